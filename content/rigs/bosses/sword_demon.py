"""The lord of the citadel, and the father's old rival. Five swords wait at his back."""

from content.art.cast.shapes import band, gem, limb, piece, scales, tassel, trinket, tufts
from content.art.palette import CRIMSON, GOLD, STEEL, WHITE
from content.rigs.bosses import might
from content.rigs.foes import fighter
from content.rigs.foes.fighter import AIRBORNE, Fighter, Frame, Pose
from content.rigs.foes.kit import glare, horn, knuckles, maw, perform, slab, spike, spots, strap, vein
from content.rigs.shared import fx
from tools.content.rig import Rig
from tools.content.svg import blob, box, fill, halo, linear, mirrored, place, polar, poly, stroke

PLATE, UNDER, BLOOD, ASH = "#474460", "#2c2838", "#ff3b4e", "#ead9e2"
MANE = dict(shadow="#b4b0d6", light=0)
REACH, RAGING_REACH = 360, 480
_WHEEL = (-14, -176)


def _head():
    crown = tufts(
        (-20, 30), (-42, 20, 0.1), (-34, 8), (-50, -6, 0.1), (-36, -13), (-44, -34, 0.1), (-24, -31), (-16, -50, 0.15),
        (-2, -36), (16, -44, 0.15), (20, -31), (34, -10, 0.25), (30, 26, 0.1),
    )  # fmt: skip
    jaw = blob([(-24, -14), (0, -28), (26, -16), (29, 8), (22, 24), (10, 33, 0), (-12, 25), (-23, 10)])
    fringe = tufts(
        (-29, 0), (-18, -29, 0.2), (24, -27, 0.2), (34, 14, 0.15), (24, -13, -0.05), (9, -3, -0.1), (2, -16, 0.05),
        (-14, -10, -0.1), (-17, 40, 0.06), (-29, 0, 0.1),
    )  # fmt: skip
    horns = linear(BLOOD, "#5a1c34", "#33283a")
    return [
        horn([(18, -24, 12), (34, -36, 11), (40, -54, 7), (33, -72, 0)], horns),
        slab(crown, WHITE, **MANE),
        piece(jaw, ASH, stroke("M-5 10l2 11M21 10l-1 9", CRIMSON, 2.2), shadow="#c4a8c4", shade=(-2.5, 2), light=0),
        piece(fringe, WHITE, stroke("M-12-24q8-5 16-4M-21-8l-1 22", MANE["shadow"], 1.2), **MANE),
        horn([(-12, -22, 15), (-30, -36, 14), (-36, -58, 9), (-24, -80, 0)], horns),
        trinket(poly([(7, -36), (14, -22), (8, -11), (1, -22)]), GOLD, spots(BLOOD, (7.5, -22, 2.6, 4.5))),
    ]


def face(mood):
    return [glare(mood, -4, 3, 23, 6, BLOOD, "#2a1428"), maw(mood, 9, 20, 15, 0.14)]


HEAD = _head()
HAIR = slab(
    tufts(
        (-16, -26), (-14, 44), (-36, 78, 0.1), (-38, 56), (-66, 84, 0.12), (-60, 54), (-88, 58, 0.12), (-62, 26, 0.1),
        (-74, 22), (-16, -26, 0.2),
    ),
    WHITE,
    stroke("M-34 4Q-44 36-56 56M-26 26q-2 18-8 32M-46 10q-8 22-22 36", MANE["shadow"], 1.4),
    **MANE,
)  # fmt: skip
PORTRAIT = place(HAIR, HEAD, face("calm"), scale=0.86, y=10)


def _body():
    cuirass = blob([(-30, -168), (0, -174), (30, -166), (35, -140), (22, -98, 0), (-22, -98, 0), (-35, -140)])
    trim = [scales(-30, -130, 32, -100, "#7d7a9c", 7), strap("M-36-142Q-14-126 5-138Q22-126 37-142", GOLD, 2.6)]
    collar = piece(tufts((-34, -186), (4, -166, -0.1), (34, -184, -0.1), (26, -160), (5, -150), (-26, -160)), CRIMSON)
    buckle = [
        mirrored(spike(-3, -104, 15, 7, -140, GOLD), x=5),
        piece(
            poly([(-7, -107), (17, -107), (15, -95), (5, -86), (-5, -95)]),
            GOLD,
            fill("M-3-103l7 4l-6 2ZM13-103l-7 4l6 2Z", CRIMSON),
        ),
    ]
    return [
        slab(cuirass, PLATE, trim, shade=4),
        collar,
        halo(5, -143, 18, BLOOD, 0.7),
        gem(5, -143, 5.5, BLOOD),
        piece(box(-26, -106, 52, 13, 4), CRIMSON),
        buckle,
    ]


def _skirt():
    def tasset(side):
        outline = poly(
            [(4 + 6 * side, -100), (24 * side, -100), (42 * side, -62), (28 * side, -52), (4 + 10 * side, -60)]
        )
        return piece(outline, PLATE, scales(-44, -96, 44, -54, "#7d7a9c", 7), stroke(outline, GOLD, 4.5))

    apron = tufts((-8, -100), (18, -100), (18, -42), (5, -28), (-8, -42))
    return [
        piece(apron, CRIMSON, stroke(apron, GOLD, 3.5), fill(poly([(5, -74), (11, -60), (5, -44), (-1, -60)]), GOLD)),
        tasset(1),
        tasset(-1),
    ]


def _sword():
    blade = poly(
        [
            (-11, -18), (-13, -48), (-19, -56), (-13, -62), (-16, -138), (0, -174), (16, -138), (13, -62), (19, -56),
            (13, -48), (11, -18),
        ]
    )  # fmt: skip
    core = [
        fill("M0-174V0H30V-174Z", "#a9aed0", 0.7),
        fill(poly([(-6, -18), (-8, -134), (0, -154), (8, -134), (6, -18)]), UNDER),
        vein("M0-24v-30l-3-8l6-10l-6-10l6-10l-3-8v-38", BLOOD, 2.4),
    ]
    guard = mirrored(piece(tufts((0, -24), (16, -22), (31, -38, -0.15), (18, -10, 0.25), (0, -8)), GOLD))
    return [
        halo(0, -96, 36, BLOOD, 0.55, 96),
        piece(box(-4, -10, 8, 36, 2), CRIMSON),
        piece(blade, "#f0f4ff", core, shade=0),
        guard,
        gem(0, -17, 5, BLOOD),
        gem(0, 28, 3.5, BLOOD),
        tassel(0, 32, 20, CRIMSON),
    ]


def _spirit_sword():
    """Its point is at (0, 0), downwards."""
    blade = poly([(0, 0), (-7, -16), (-5, -62), (5, -62), (7, -16)])
    style = dict(ink="#7a1430", shade=0)
    return [
        halo(0, -38, 18, BLOOD, 0.6, 52),
        trinket(box(-2, -82, 4, 20, 2), CRIMSON, **style),
        trinket(blade, "#ff8a94", stroke("M0-8v-52", WHITE, 2.4), **style),
        trinket(poly([(-13, -60), (0, -68), (13, -60), (0, -62)]), GOLD, **style),
    ]


def _add_wheel(rig):
    rig.bone("wheel", _WHEEL, on="body")
    for index, angle in enumerate(range(-190, -50, 32)):
        rig.part(
            f"blade{index}a",
            polar(*_WHEEL, 132, angle),
            _spirit_sword(),
            on="wheel",
            turn=angle - 90,
            local=True,
            behind=True,
        )


def _rain_swords(motion, reach):
    """The swords leave his back in the wind-up, and fall along the whole reach."""
    motion.track("wheel_s", (0, 1), (0.45, 1.25, "back"), (motion.blow, 1, "step"))
    for index in range(5):
        motion.track(f"blade{index}a_a", (0.4, 1), (0.55, 0), (motion.duration - 0.3, 0), (motion.duration, 1))
        x, landing, name = 130 + (reach - 130) * index / 4, motion.blow + (index - 2) * 0.025, f"falling{index}"
        motion.rig.part(name, (x, 8), place(_spirit_sword(), scale=1.5), alpha=0, local=True, density=1)
        motion.track(f"{name}_y", (0.45, -190), (landing - 0.1, -230, "out"), (landing, 0, "in"))
        motion.track(f"{name}_a", (0.45, 0), (0.6, 1), (landing + 0.35, 1), (landing + 0.55, 0))
        fx.pop(motion, landing, (x, -8), fx.starburst(48, BLOOD), 0.3, density=1)


def rigs():
    rig = Rig("actor/boss/ZEKO-JianMo.ExportJson")
    cape = tufts(
        (6, -172), (10, -40), (-14, -20), (-24, -40), (-48, -14), (-54, -42), (-84, -24), (-80, -52), (-104, -50),
        (-26, -172, 0.04),
    )  # fmt: skip
    plate = tufts((-26, 12), (-34, -20, 0.1), (-16, -14), (20, -4, 0.35), (18, 10), (-26, 12, -0.15))
    demon = Fighter(
        rig,
        Frame(-92, -156, (5, -198), (-31, 29), (-13, 13), 31, -10),
        fighter.ARMED._replace(at=(0, 2), aim=42, front=(6, 0, 0), back=(-7, 0, 0)),
        body=_body(),
        skirt=_skirt(),
        head=HEAD,
        hair=HAIR,
        face=face,
        weapon=_sword(),
        cape=slab(
            cape, linear("#8a1830", "#e8323c"), stroke("M-22-150Q-40-100-52-46M-8-130Q-16-80-24-44", "#6a1428", 2)
        ),
        pauldron=[
            piece("M-22 6l-2 18q20-6 38-2l2-16Z", PLATE, strap("M-24 24q20-6 38-2", GOLD, 3)),
            spike(-6, -12, 22, 10, -105, STEEL),
            piece(plate, PLATE, stroke(plate, GOLD, 5)),
            gem(-3, -1, 3.5, BLOOD),
        ],
        arm=piece(limb(0, 0, 31, 11, 9), UNDER),
        hand=knuckles(10, PLATE),
        forearm=[
            spike(-7, 8, 20, 9, -135, STEEL),
            piece(limb(0, 0, 26, 10, 9), PLATE, band(2, 3, GOLD), band(18, 4, GOLD)),
        ],
        thigh=piece(limb(0, 0, 41, 14, 11), UNDER),
        shin=[
            piece(limb(0, 0, 40, 11, 9), PLATE, band(28, 4, GOLD), vein("M3 12v12", BLOOD, 1.5)),
            piece(poly([(-8, 0), (6, -16), (14, 0), (4, 10)]), GOLD),
        ],
        foot=piece("M-10-6H9Q14 0 22 1L30-3Q30 10 20 10H-11Z", PLATE, spots(GOLD, (30, 3, 10)), band(7, 4, CRIMSON)),
    )
    _add_wheel(rig)
    aloft = Pose(
        (-2, -18),
        -10,
        (-160, -178),
        -20,
        (70, 100),
        nod=-14,
        **AIRBORNE | dict(front=(10, -26, 25), back=(-6, -20, 45)),
    )
    sweep, storm = perform(
        rig,
        demon.march(0.9, 12, 6),
        demon.recoil(),
        attack=demon.strike(1.5, fighter.SWEEP),
        attack1=demon.strike(1.7, (aloft, *fighter.CHOP[1:])),
    )
    rig.motions["running"].wave("wheel", 4).wave("wheel_s", 0.03, 2)

    might.gather(might.warn(sweep, REACH), "weapon", (29, -220), BLOOD)
    fx.slash(sweep, sweep.blow, (60, -150), 225, 42, -75, BLOOD, 70, 0.3, **might.SOFT)
    might.surge(sweep, place(fx.crescent(130, 62, -62, 40, BLOOD), x=-130), (220, -115), REACH)

    reach = RAGING_REACH / might.RAGING_SCALE
    might.gather(might.warn(storm, reach + 20), "weapon", (29, -220), BLOOD)
    fx.slash(storm, storm.blow, (70, -130), 230, -105, 32, "#b05cff", 76, 0.3, **might.SOFT)
    _rain_swords(storm, reach)
    might.quake(storm, 260, 170, BLOOD)
    yield rig
