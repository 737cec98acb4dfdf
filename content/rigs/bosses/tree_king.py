"""The thorn king of the marsh, whose roots come up wherever he wills."""

from content.art.cast.shapes import blossom, limb, piece, tufts
from content.art.palette import GOLD
from content.rigs.bosses import might
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame, Pose
from content.rigs.foes.kit import foliage, glare, horn, perform, shag, slab, spike, spots, strap, vein
from content.rigs.shared import fx
from tools.content.rig import Rig
from tools.content.svg import clip, fill, halo, linear, oval, place, stroke

BARK, GRAIN, HOLLOW = "#8a6448", "#55382f", "#261420"
SAP, THORN, VINE, MOSS = "#ffc83a", "#ffe9b8", "#4fae4a", "#a8d86a"
REACH = 320
_FACE = (12, -164)


def _canopy():
    def clump(x, y, rx, ry, colour):
        return slab(
            shag(x, y, rx, ry, int(rx / 3), 9, 0.1),
            colour,
            [
                foliage(x + rx * dx, y + ry * dy, 15, 60, "#ff9a6a")
                for dx, dy in ((-0.55, -0.3), (0.05, -0.55), (0.4, 0))
            ],
            shade=9,
        )

    crown = [
        horn([(x * 0.4, -250, 16), (x * 0.9, -286, 11), (x, top, 0)], THORN)
        for x, top in ((-52, -304), (58, -304), (-22, -318), (28, -318))
    ]
    far = [clump(*lump, "#a8244e") for lump in ((-84, -226, 40, 24), (88, -228, 38, 24), (2, -262, 54, 26))]
    near = [clump(*lump, "#e8434e") for lump in ((-48, -244, 44, 24), (54, -246, 42, 23), (2, -228, 46, 17))]
    creepers = [
        [
            strap(f"M{x}-210q-6 14 0 {drop}", VINE, 2.5),
            halo(x, drop - 204, 15, SAP, 0.8),
            piece(oval(x, drop - 204, 5.5, 7), SAP),
        ]
        for x, drop in ((-108, 26), (108, 32), (78, 18))
    ]
    return [crown, creepers, far, near, blossom(-66, -232, 8, "#fff0f0"), blossom(36, -256, 7, "#fff0f0")]


def _trunk():
    outline = tufts(
        (-66, -226), (-30, -212), (0, -230), (32, -212), (68, -226), (52, -150, -0.12), (46, -84, 0.06),
        (66, -38, -0.14), (38, -50), (22, -30), (2, -50), (-22, -30), (-36, -52), (-68, -38), (-46, -86, -0.14),
        (-52, -150, 0.06), (-66, -226, -0.12),
    )  # fmt: skip
    grain = stroke(
        "M-38-206q10 30 0 60t2 70M-22-110q-6 30-2 62M38-112q-6 26 4 54M-18-212l3 18M34-208l-3 14M10-60v12", GRAIN, 2.2
    )
    briar = [
        [
            spike(x, y, 13, 8, angle, THORN)
            for x, y, angle in ((-40, -98, -80), (-22, -82, 120), (0, -76, -80), (20, -68, 100), (40, -68, -70))
        ],
        strap("M-48-102Q-10-66 50-68", VINE, 7),
    ]
    return [slab(outline, BARK, grain, spots(MOSS, (-52, -44, 22, 14), (56, -42, 16, 10)), shade=9), briar]


def face(mood):
    depth = {"calm": 14, "fierce": 38, "hurt": 24}[mood]
    mouth = f"M-26 26l9-6l7 8l9-10l8 10l9-9l7 8l9-6l-4 {depth}l-8-6l-7 10l-8-8l-9 9l-7-9l-9 5Z"
    beard = piece(
        tufts(
            (-30, 28), (34, 26), (30, 66, 0.1), (20, 58), (12, 84, 0.1), (2, 62), (-10, 78), (-16, 58), (-28, 66),
            (-30, 28, 0.1),
        ),
        MOSS,
    )  # fmt: skip
    brows = [
        horn([(0, -10, 10), (-20, -21, 13), (-44, -36, 0)], MOSS),
        horn([(10, -10, 9), (28, -21, 12), (48, -36, 0)], MOSS),
    ]
    nose = piece("M2-14h8L22 12Q10 19-2 13Z", "#a87c58")
    fire = fill(mouth, linear(HOLLOW, "#e8702a" if mood == "fierce" else HOLLOW))
    return [beard, stroke(mouth, GRAIN, 5), fire, glare(mood, -15, -3, 41, 10, SAP, HOLLOW), brows, nose]


PORTRAIT = place(place(_trunk(), _canopy(), x=-_FACE[0], y=-_FACE[1]), face("calm"), scale=0.66, y=2)


def _root():
    """An arch of root that has broken the ground."""
    barbs = [spike(x, y, 13, 8, angle, THORN) for x, y, angle in ((-20, -22, -150), (0, -36, -90), (20, -22, -30))]
    return clip(
        "M-60-80H60V0H-60Z",
        barbs,
        horn(
            [(-26, 6, 15), (-18, -22, 14), (0, -33, 13), (18, -22, 12), (26, 6, 11)],
            BARK,
            vein("M-20-14Q0-46 20-14", SAP, 1.5),
        ),
    )


def rigs():
    rig = Rig("actor/boss/ZEKO-ShuWang.ExportJson")
    coil = [
        [spike(x, y, 13, 8, angle, THORN) for x, y, angle in ((-16, 14, 190), (17, 24, -10), (-18, 36, 170))],
        slab(limb(0, 0, 46, 13, 19), BARK, strap("M-18 10L18 24M-20 32L20 44", VINE, 5), shade=4),
    ]
    fingers = [
        horn([(x * 0.5, 0, 13), (x * 1.2, 22, 11), (x, 46 - abs(x) / 2, 0)], linear(BARK, THORN))
        for x in (-20, 20, -7, 8)
    ]
    king = Fighter(
        rig,
        Frame(-54, -168, _FACE, (-54, 54), (-26, 26), 48, -10),
        Pose((0, 3), 0, (-32, -42), 0, (30, 4)),
        body=_trunk(),
        head="",
        face=face,
        forearm=coil,
        hand=[fingers, piece(oval(0, 2, 19, 11), BARK)],
        arm=[
            spike(-12, 18, 20, 10, 205, THORN),
            slab(limb(0, 0, 48, 18, 13), BARK, stroke("M-4 8v30M6 14v18", GRAIN, 2), shade=4),
        ],
        pauldron=[spike(-8, -10, 26, 12, -135, THORN), piece(shag(0, -4, 19, 12, 9, 7, 0), MOSS)],
        thigh=piece(limb(0, 0, 22, 18, 15), GRAIN),
        shin=piece(limb(0, 0, 20, 15, 16), GRAIN),
        foot=piece(
            tufts((-15, -6), (15, -6), (44, 10, 0.12), (18, 7), (12, 12), (-2, 7), (-34, 11), (-15, -6, 0.12)), BARK
        ),
    )
    rig.bones["head"].pivot = _FACE
    rig.part("canopy", (0, -212), _canopy(), on="body", behind="arm")
    rooted = tuple(pose._replace(lean=pose.lean * 0.6, nod=pose.lean * 0.6) for pose in fighter.POUND)
    roar = (
        Pose((0, 12), 14, (-20, -70), 0, (-10, -50), nod=14),
        Pose((0, -1), -9, (-115, -150), 0, (115, 150), nod=-9),
        Pose((0, 0), -11, (-125, -165), 0, (125, 165), nod=-11),
    )
    stab, rage = perform(
        rig,
        king.march(1.3, 13, 7, 2, 9),
        king.recoil(),
        attack=king.strike(1.8, rooted),
        attack1=king.strike(1.5, roar),
    )
    for motion in rig.motions.values():
        motion.wave("canopy", 2, 2, lag=0.1 * motion.loop)

    leaf = foliage(0, 0, 22, 0, "#e8434e")
    might.erupt(might.warn(stab, REACH), _root(), 150, REACH - 20, 3, (1, 1.2))
    might.quake(stab, 120, 170, GOLD)
    fx.burst(stab, stab.blow, (80, -220), leaf, 8, 150, 0.75, fall=90, aim=False)

    might.gather(rage, "body", (_FACE[0], _FACE[1] + 34), SAP)
    for delay in (0, 0.14, 0.28):
        fx.pop(
            rage,
            rage.blow + delay,
            (0, -2),
            fx.hoop(160, 9, SAP),
            0.38,
            (0.5, 4.6),
            flatten=0.07,
            behind=True,
            density=1,
        )
    fx.burst(rage, rage.blow, (0, -240), leaf, 14, 300, 0.65, fall=110, aim=False)
    for side in (-1, 1):
        might.erupt(rage, _root(), 130 * side, 330 * side, 3, (1.1, 0.7))
    yield rig
