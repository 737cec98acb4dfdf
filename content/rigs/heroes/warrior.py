"""Ling Zhi, who fights with a broad sword, and his father. Plain attacks play at 1.75 times this speed."""

from content.art.cast import armour, warrior
from content.art.cast.weapons import SWORDS
from content.rigs.heroes import figure, moves
from content.rigs.heroes.figure import express, pose
from content.rigs.shared import fx
from tools.content.svg import place

FIRE, GOLD, HEAT = "#ff6a1e", "#ffbe2e", "#fff9c4"
ARC = dict(density=1)

STANCE = pose((0, 4), 4, (-38, -78), 38, (28, -18), (11, 0, 0), (-11, 0, 0))
BEARING = moves.Bearing(
    STANCE,
    running=pose((4, 4), 19, (-25, -70), 62, (32, -38), (0, 0, 0), (0, 0, 0), nod=6, cape=24, hair=10),
    carry=dict(lead=(-55, -80), aim=58),
    guard=pose((-3, 11), 9, (-78, -92), 10, (-55, -100), (16, 0, 0), (-17, 0, 0), nod=6, cape=22, hair=14),
    colour=GOLD,
)
LUNGE = dict(front=(32, 0, 0), back=(-16, 0, 22))


def _combo(rig):
    raised = pose((-6, 4), -12, (-160, -180), -28, (-35, -85), (13, -4, -12), (-13, 0, 0), nod=-4)
    cut = pose((16, 11), 22, (-88, -85), 92, (55, 25), nod=8, cape=14, **LUNGE)
    low = pose((19, 14), 28, (-52, -40), 116, (70, 45), nod=12, cape=20, **LUNGE)
    motion = moves.strike(rig, "attackOne", 0.52, STANCE, raised, cut, low)
    fx.slash(motion, motion.blow, (52, -72), 112, -125, 42, FIRE, 40, 0.3, HEAT, **ARC)

    coiled = pose((-3, 14), 22, (50, 80), 268, (-30, -80), (20, 0, 0), (-15, 0, 0), nod=8)
    rip = pose((18, 6), 4, (-92, -100), 72, (50, 20), nod=-4, cape=14, **LUNGE)
    high = pose((20, 3), -9, (-135, -150), 8, (62, 50), nod=-10, cape=20, **LUNGE)
    motion = moves.strike(rig, "attackTwo", 0.54, STANCE, coiled, rip, high)
    fx.pop(
        motion,
        motion.blow - 0.03,
        (48, -70),
        fx.crescent(126, 135, -62, 48, GOLD, HEAT),
        0.3,
        (0.92, 1.05),
        -18,
        flatten=0.6,
        **ARC
    )

    arched = pose((-4, -10), -22, (-170, -190), -42, (75, 40), (14, -26, 10), (-12, -18, 45), nod=-12, figure_sy=1.06)
    cleave = pose((20, 14), 30, (-85, -78), 102, (-55, -70), nod=14, cape=30, figure_sx=1.06, figure_sy=0.95, **LUNGE)
    buried = pose((22, 18), 36, (-62, -55), 110, (-38, -55), nod=18, cape=34, **LUNGE)
    motion = moves.strike(rig, "attackThree", 0.86, STANCE, arched, cleave, buried, at=0.42)
    fx.slash(motion, motion.blow, (46, -84), 146, -165, 40, "#f5402a", 62, 0.4, HEAT, **ARC)
    fx.impact(motion, motion.blow, (150, -14), GOLD, 62, 0.4, **ARC)


def _up_attack(rig):
    crouch = pose((-2, 20), 28, (45, 75), 272, (-20, -70), (17, 0, 0), (-16, 0, 0), nod=10, figure_sy=0.95)
    rising = pose((14, -8), -2, (-115, -130), 42, (45, 25), (22, -24, 20), (-4, -6, 55), nod=-12, figure_sy=1.07)
    peak = pose((16, -20), -12, (-150, -168), -4, (55, 50), (24, -40, 25), (2, -20, 60), nod=-20, cape=-14)
    motion = moves.strike(rig, "upAttack", 0.42, STANCE, crouch, rising, peak, at=0.32)
    fx.slash(motion, motion.blow, (42, -108), 118, 70, -88, FIRE, 46, 0.24, HEAT, **ARC)
    fx.burst(motion, motion.blow, (120, -70), fx.streak(30, 6, GOLD), 4, 120, 0.26, (-105, -60))


def _down_attack(rig):
    aloft = pose((2, -30), -18, (-168, -185), -36, (85, 55), (16, -48, 10), (-8, -40, 45), nod=-10, figure_sy=1.06)
    smash = pose(
        (14, 20),
        36,
        (-70, -60),
        112,
        (-45, -60),
        (30, 0, 0),
        (-22, 0, 30),
        nod=18,
        cape=45,
        figure_sx=1.08,
        figure_sy=0.93,
    )
    motion = moves.strike(
        rig, "downAttack", 0.82, STANCE, aloft, smash, smash | dict(figure_sx=1, figure_sy=1, cape=15), at=0.42
    )
    fx.slash(motion, motion.blow, (30, -84), 122, -140, 42, FIRE, 46, 0.24, HEAT, **ARC)
    fx.pop(
        motion, motion.blow, (130, -2), fx.hoop(170, 14, GOLD), 0.42, (0.2, 1.1), flatten=0.16, behind=True, density=0.7
    )
    for index, (x, size) in enumerate(((115, 0.8), (185, 1.05), (262, 1.3))):
        fx.pop(motion, motion.blow + index * 0.05, (x, 2), fx.flame(62, 96, "#f5502a"), 0.34, (size * 0.4, size), **ARC)
    fx.burst(motion, motion.blow, (130, -8), fx.streak(30, 6, GOLD), 5, 150, 0.4, (-120, -15))


def _whirl(rig):
    ball = pose((0, -8), 30, (-95, -100), 62, (-45, -95), (9, -28, 30), (6, -24, 40), nod=36)
    motion = rig.animate("jumpDownAttack", 0.4, loop=True).key(0, ball).spin("figure").event("attack", 0.16)
    wheel = [fx.crescent(112, -190, -15, 34, FIRE, HEAT), place(fx.crescent(104, -170, -15, 22, GOLD), turn=180)]
    rig.part("wheel", figure.MIDDLE, wheel, on="figure", alpha=0, local=True, behind=True, **ARC)
    express(motion.track("wheel_a", (0, 1)), (0, "fierce"))


def _skill(rig):
    raised = pose(
        (-2, 0), -8, (-140, -165), 4, (35, -20), (12, 0, 0), (-13, 0, 0), nod=-14, cape=30, hair=20, figure_sy=1.04
    )
    point = pose((14, 11), 16, (-92, -92), 86, (70, 60), nod=4, cape=40, hair=20, **LUNGE)
    motion = moves.strike(rig, "skillShow", 0.6, STANCE, raised, point, point | dict(hips_x=17), at=0.45)
    fx.pop(motion, 0, (0, -2), fx.hoop(85, 8, GOLD), 0.4, flatten=0.22, behind=True, **ARC)
    fx.pop(motion, 0.1, (figure.GRIP[0], figure.GRIP[1] - 78), fx.starburst(34, GOLD, 4), 0.16, spin=70, on="weapon")
    fx.slash(motion, motion.blow, (54, -76), 128, -100, 30, GOLD, 36, 0.26, HEAT, **ARC)


def _rig(path, skins):
    rig = figure.skeleton(path, "#ffc98a")
    for skin in skins:
        figure.dress(rig, skin, warrior, armour.parts(armour.OUTFITS[skin]), SWORDS[skin])
    moves.add_moves(rig, BEARING)
    return rig


def rigs():
    rig = _rig("actor/hero/ZEKO-Hero0/heroOne.json", SWORDS)
    for add in (_combo, _up_attack, _down_attack, _whirl, _skill):
        add(rig)
    thrust = pose((8, 2), 42, (-95, -92), 88, (85, 95), (6, -16, 50), (-30, -14, 80), nod=12, cape=30, hair=14)
    moves.dash(rig, thrust, FIRE, "#ffe9a0")
    figure.add_costume_twins(rig, moves.gliding(BEARING))
    yield rig
    yield _rig("actor/hero/ZEKO-Hero2/heroThree.json", ["eq_father"])
