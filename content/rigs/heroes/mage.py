"""Ling Han, who casts frost from a staff. Her plain attack plays at 2.5 times this speed."""

from content.art.cast import mage, robes
from content.art.cast.weapons import STAFF_HEAD, STAVES
from content.rigs.heroes import figure, moves
from content.rigs.heroes.figure import express, flutter, pose
from content.rigs.shared import fx
from tools.content.svg import cut, fill, halo, oval, place, poly, sparkle, star, stroke

FROST, DEEP = "#5fd0ff", "#3d8cf0"
ARC = dict(density=1)
TIP = (figure.GRIP[0], figure.GRIP[1] + STAFF_HEAD)

STANCE = pose((0, 1.5), 0, (-42, -88), 13, (16, -12), (5, 0, 0), (-5, 0, 0))
BEARING = moves.Bearing(
    STANCE,
    running=pose((4, 3), 15, (-30, -80), 42, (22, -30), (0, 0, 0), (0, 0, 0), nod=4, cape=26, hair=26),
    carry=dict(lead=(-55, -85), aim=36),
    guard=pose((-2, 7), 6, (-78, -92), 8, (-60, -105), (12, 0, 0), (-13, 0, 0), nod=7, cape=24, hair=24, skirt_sx=1.1),
    colour=FROST,
)
STEP = dict(front=(22, 0, 0), back=(-11, 0, 25))


def _snowflake(radius):
    arm = f"M0 0V{-radius}M{-radius * 0.22} {-radius * 0.82}L0 {-radius * 0.58}L{radius * 0.22} {-radius * 0.82}"
    strokes = ((DEEP, radius * 0.17), ("#ffffff", radius * 0.085))
    return [
        halo(0, 0, radius * 1.3, FROST, 0.7),
        [place(stroke(arm, *style), turn=turn) for style in strokes for turn in range(0, 360, 60)],
    ]


def _sigil(radius):
    lines = oval(0, 0, radius) + oval(0, 0, radius * 0.84) + star(0, 0, radius * 0.84, radius * 0.46, 8)
    return [halo(0, 0, radius * 1.15, FROST, 0.45), stroke(lines, DEEP, 4.5, 0.7), stroke(lines, "#e6faff", 2)]


def _icicles():
    def shard(height, lean):
        facet = fill(poly([(0, -height), (20, -height * 0.6), (20, 0), (3, 0)]), "#58aef0")
        outline = poly([(-11, 0), (-13, -height * 0.62), (0, -height), (13, -height * 0.66), (11, 0)])
        return place(cut(outline, "#d4f4ff", facet, ink="#2f62b8", line=1.5, shade=0), turn=lean)

    return [shard(56, -28), shard(66, 40), shard(98, 10)]


def _shot(rig):
    drawn = pose((-5, 3), -9, (-85, -140), -24, (-30, -80), (8, 0, 0), (-9, 0, 0), nod=-3)
    # The staff's head ends where the shot appears.
    point = pose((6, 10), 15, (-25, -30), 92, (62, 50), nod=5, cape=18, hair=16, **STEP)
    motion = moves.strike(rig, "attackOne", 0.72, STANCE, drawn, point, point | dict(hips_x=3, weapon=112), at=0.4)
    fx.pop(motion, 0.04, TIP, fx.orb(9, FROST), 0.26, (0.3, 1.2), on="weapon")
    fx.slash(motion, motion.blow, (26, -62), 82, -100, 22, FROST, 20, 0.3, **ARC)
    fx.pop(motion, motion.blow, (96, -40), _snowflake(26), 0.38, spin=60)


def _up_attack(rig):
    low = pose((-2, 13), 20, (40, 70), 266, (-20, -70), (12, 0, 0), (-12, 0, 0), nod=8)
    rising = pose((10, -8), -2, (-110, -125), 44, (55, 45), (14, -18, 35), (0, -7, 55), nod=-12, figure_sy=1.06)
    peak = pose((12, -20), -10, (-140, -160), 4, (70, 80), (14, -32, 40), (4, -21, 60), nod=-18, skirt_sx=1.12)
    motion = moves.strike(rig, "upAttack", 0.44, STANCE, low, rising, peak, at=0.32)
    fx.slash(motion, motion.blow, (40, -104), 112, 70, -85, FROST, 40, 0.24, **ARC)
    fx.pop(motion, motion.blow - 0.02, (150, 2), _icicles(), 0.3, (0.4, 1.35))
    fx.burst(motion, motion.blow, (140, -70), _snowflake(10), 4, 110, 0.28, (-115, -55), aim=False)


def _down_attack(rig):
    aloft = pose((0, -26), -10, (-145, -165), -6, (100, 125), (8, -40, 35), (-4, -29, 55), nod=-14, figure_sy=1.05)
    planted = pose(
        (8, 17),
        20,
        (-70, -80),
        8,
        (75, 85),
        (20, 0, 0),
        (-16, 0, 30),
        nod=14,
        cape=45,
        hair=35,
        skirt_sx=1.25,
        figure_sy=0.95,
    )
    motion = moves.strike(
        rig, "downAttack", 0.82, STANCE, aloft, planted, planted | dict(figure_sy=1, cape=12, hair=8), at=0.42
    )
    fx.pop(motion, 0.08, TIP, _snowflake(26), 0.26, spin=90, on="weapon")
    fx.pop(motion, motion.blow, (150, -2), _sigil(170), 0.46, (0.3, 1.1), 40, flatten=0.16, behind=True, density=0.7)
    fx.impact(motion, motion.blow - 0.02, (50, -8), FROST, 48, 0.3)
    for index, (x, size) in enumerate(((100, 0.6), (165, 0.85), (235, 1.1), (310, 1.3))):
        fx.pop(motion, motion.blow + index * 0.04, (x, 3), _icicles(), 0.35, (size * 0.3, size))


def _hail(rig):
    """She hangs in the air while the shots fall from the sigil above her."""
    calling = pose(
        (0, -2), -7, (-130, -160), 6, (115, 140), (4, -12, 45), (-3, -2, 60), nod=-16, cape=36, hair=36, skirt_sx=1.15
    )
    motion = rig.animate("jumpDownAttack", 0.8, loop=True).key(0, calling).wave("figure_y", 3).wave("arm", 6)
    rig.bone("sky", (0, -205)).part("sigil", (0, -205), _sigil(95), on="sky", alpha=0, local=True, **ARC)
    motion.track("sky_sy", (0, 0.28)).track("sigil_a", (0, 1)).spin("sigil", 0.25)
    fx.stream(motion, (0, -30), sparkle(0, 0, 7, "#e6faff"), 4, (55, 20), (0, -130))
    express(flutter(motion, 3, 7), (0, "closed"))


def _skill(rig):
    gathering = pose(
        (-2, -8), -7, (-135, -160), 2, (-50, -115), (5, -14, 35), (-4, -8, 50), nod=-10, cape=34, hair=34, skirt_sx=1.15
    )
    point = pose((9, 5), 12, (-92, -98), 62, (78, 88), nod=2, cape=42, hair=36, skirt_sx=1.1, **STEP)
    motion = moves.strike(rig, "skillShow", 0.62, STANCE, gathering, point, point | dict(hips_x=12), at=0.45)
    fx.pop(motion, 0, (0, -2), _sigil(95), 0.58, (0.4, 1), 70, flatten=0.22, behind=True, **ARC)
    fx.pop(motion, 0.04, TIP, fx.orb(9, FROST), 0.24, (0.3, 1.5), on="weapon")
    fx.pop(motion, motion.blow, (118, -98), _snowflake(26), 0.32, (0.6, 2), 60)


def rigs():
    rig = figure.skeleton("actor/hero/ZEKO-Hero1/heroTwo.json", "#b5d8ff")
    for skin, staff in STAVES.items():
        figure.dress(rig, skin, mage, robes.parts(robes.ROBES[skin]), staff)
    moves.add_moves(rig, BEARING)
    for add in (_shot, _up_attack, _down_attack, _hail, _skill):
        add(rig)
    flight = pose(
        (8, 0), 38, (-92, -92), 84, (85, 95), (-10, -12, 70), (-26, -12, 85), nod=10, cape=34, hair=44, skirt=42
    )
    moves.dash(rig, flight, FROST, "#e6faff")
    figure.add_costume_twins(rig, moves.gliding(BEARING))
    yield rig
