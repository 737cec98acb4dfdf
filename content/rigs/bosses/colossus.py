"""The guardian of the buried city: white stone and green bronze under a golden mask. Its fists raise sandstorms."""

import math

from content.art.cast.shapes import band, gem, limb, piece, trinket, tufts
from content.art.palette import GOLD, INK
from content.rigs.bosses import might
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame
from content.rigs.foes.kit import glare, perform, rock, slab, spike, spots, strap, studs, vein
from content.rigs.shared import fx
from tools.content.rig import Rig
from tools.content.svg import box, fill, halo, linear, mirrored, oval, place, polar, poly, ribbon, stroke

STONE, CRACK, PATINA, LAPIS, LIGHT, SAND = "#ecdcbc", "#a8886a", "#2fa89c", "#2f4a9e", "#6afff0", "#ffe2a0"
REACH = 480
_SUN = (2, -236)


def _fret(x, y, count, colour, size=12):
    """A row of square spirals."""
    unit = size / 4
    return stroke(
        "".join(
            f"M{x + n * (size + unit)} {y + size}v{-size}h{size}v{3 * unit}h{-2 * unit}v{-unit}" for n in range(count)
        ),
        colour,
        1.8,
    )


def _head():
    ears = mirrored(
        piece(
            tufts((-26, 12), (-52, -4, 0.2), (-62, -34, 0.05), (-26, -14, 0.1)),
            PATINA,
            stroke("M-32 2q-16-6-20-24", GOLD, 2.4),
        ),
        x=4,
    )
    crest = [
        piece(
            poly([(x - 8, -36), (x - 11, top), (x, top - 9), (x + 11, top), (x + 8, -36)]),
            PATINA,
            stroke(f"M{x}-42V{top}", GOLD, 2.4),
        )
        for x, top in ((-18, -54), (26, -54), (4, -68))
    ]
    mask = slab(
        poly([(-30, -30), (38, -30), (37, 18), (26, 36), (-14, 36), (-29, 18)]),
        GOLD,
        stroke("M-24 14l8 5M33 14l-5 5", "#b5761f", 2),
        shade=4,
    )
    return [ears, crest, mask, piece(box(-34, -42, 76, 17, 3), LAPIS, _fret(-28, -38, 6, GOLD, 9))]


def face(mood):
    brows = [strap("M-24-20L1-12M15-12L35-20", PATINA, 5)]
    mouth = box(-12, 21, 40, 4 if mood == "calm" else 11, 2)
    nose = trinket("M5-12h6L18 15H-1Z", "#ffd970")
    return [
        glare(mood, -11, -2, 36, 8.5, LIGHT, "#16304a"),
        brows,
        nose,
        stroke(mouth, INK, 2.4),
        fill(mouth, LIGHT if mood == "fierce" else "#16304a"),
    ]


HEAD = _head()
PORTRAIT = place(HEAD, face("calm"), scale=0.76, x=-3, y=8)


def _sun():
    rays = [spike(*polar(*_SUN, 70, angle), 26 if angle % 60 else 36, 18, angle, GOLD) for angle in range(0, 360, 30)]
    return [
        rays,
        strap(oval(*_SUN, 68), PATINA, 11),
        studs(GOLD, 2.6, *(polar(*_SUN, 68, angle) for angle in range(15, 360, 30))),
    ]


def _body():
    chest = poly([(-70, -196), (-40, -212), (44, -212), (72, -194), (62, -138), (38, -112), (-36, -112), (-62, -138)])
    collar = [
        strap("M-48-212Q6-150 54-212", LAPIS, 20),
        stroke("M-48-212Q6-150 54-212", GOLD, 12, stroke_dasharray="3 9", stroke_linecap="butt"),
    ]
    wear = stroke("M-58-150l14 4l4 12M50-136l-10-6l2-10", CRACK, 2)
    core = [halo(6, -146, 34, LIGHT, 0.8), piece(oval(6, -146, 19), PATINA), gem(6, -146, 10, LIGHT)]
    waist = piece(box(-32, -124, 66, 36, 6), PATINA, stroke("M-34-106H36", "#1f6a6e", 2))
    belt = piece(box(-47, -99, 96, 17, 4), GOLD, _fret(-41, -95, 7, "#8a5212", 9.6))
    return [
        waist,
        belt,
        slab(chest, STONE, collar, wear, vein("M-14-146h-14v14M26-146h14v14M6-126v14", "#2fd8d0"), shade=8),
        core,
    ]


def _skirt():
    flap = poly([(-44, -92), (46, -92), (56, -54), (-54, -54)])
    return [
        slab(flap, STONE, stroke("M-28-90l-6 36M32-90l6 36", CRACK, 2), band(-62, 8, LAPIS), shade=3),
        piece(poly([(-12, -92), (22, -92), (18, -38), (5, -28), (-8, -38)]), LAPIS, _fret(-1, -66, 1, GOLD)),
    ]


def _whirlwind(phase):
    """A funnel of sand, wound about with gusts. Phases from 0 to 1 make the frames of a loop."""

    def ring(height):
        return (
            16 * math.sin(height / 42 - math.tau * phase) * min(1, height / 60),
            -height,
            9 + height * 0.2 + height**2 / 900,
        )

    def gust(height, colour, width):
        x, y, radius = ring(height)
        arc = ((-1.1, -9, 0), (-1.15, 1, 0.6), (-0.3, 8, 1), (0.7, 1, 0.7), (1.25, -12, 0))
        return fill(ribbon((x + radius * across, y + drop, width * girth) for across, drop, girth in arc), colour)

    rings = [ring(height) for height in range(0, 199, 11)]
    funnel = poly((x + radius * side, y) for side in (-1, 1) for x, y, radius in rings[::side])
    top = ring(198)
    grit = [
        spots("#7a3f22", (ring(height)[0] + (ring(height)[2] + 16) * math.cos(height + math.tau * phase), -height, 3))
        for height in range(30, 210, 22)
    ]
    return [
        fill(funnel, linear((0, "#b5622a", 0.9), (1, "#e8a850", 0.95))),
        fill(oval(top[0], top[1], top[2], 15), "#7a3f22", 0.9),
        [
            [gust(height - 7, "#8a4a26", 6), gust(height, "#fff3d0", 7 + height / 30)]
            for height in (n + 30 * phase for n in range(16, 190, 30))
        ],
        gust(192, SAND, 12),
        grit,
    ]


def _storm(motion, start, end, size, delay=0):
    """A whirlwind that runs from one x to another."""
    frames = [_whirlwind(step / 4) for step in range(4)]
    part = might.surge(motion, None, (start, 2), end, 0.7, (size * 0.5, size), delay, frames=frames, density=1)
    motion.flip(part, [0, 1, 2, 3] * 8)


def rigs():
    rig = Rig("actor/boss/ZEKO-JuXiang.ExportJson")
    fist = [
        slab(box(-29, -8, 58, 46, 11), STONE, stroke("M-14 18v22M0 18v22M14 18v22", CRACK, 2.4)),
        piece(box(19, -2, 16, 26, 7), STONE),
        studs(GOLD, 3.6, (-21, 14), (-7, 14), (7, 14)),
    ]
    colossus = Fighter(
        rig,
        Frame(-78, -184, (10, -234), (-70, 70), (-26, 26), 48, -14),
        fighter.BRAWLING._replace(at=(0, 2), lean=2, lead=(-18, -48), rear=(14, -10)),
        body=_body(),
        skirt=_skirt(),
        head=HEAD,
        face=face,
        hand=fist,
        pauldron=[
            slab(
                poly([(-36, 16), (-42, -26), (-26, -16), (14, -24), (30, -8), (28, 16)]),
                PATINA,
                _fret(-26, -8, 3, GOLD, 13),
                band(11, 6, GOLD),
                shade=3,
            )
        ],
        arm=[slab(limb(0, 0, 48, 20, 16), STONE, band(26, 6, LAPIS))],
        forearm=[
            piece(oval(0, 0, 17), PATINA),
            slab(
                poly([(-19, 4), (19, 4), (28, 42), (-28, 42)]),
                STONE,
                band(20, 16, LAPIS),
                _fret(-21, 23, 4, GOLD, 9),
                shade=4,
            ),
        ],
        thigh=slab(limb(0, 0, 32, 20, 17), STONE),
        shin=[
            slab(poly([(-17, 0), (17, 0), (23, 32), (-22, 32)]), STONE, band(20, 7, LAPIS), shade=4),
            piece(oval(3, 0, 15, 13), PATINA, spots(GOLD, (4, 0, 5))),
        ],
        foot=slab(
            poly([(-25, 14), (-22, -4), (20, -4), (38, 4), (38, 14)]),
            STONE,
            stroke("M18 5v10M28 6v9", CRACK, 2),
            shade=3,
        ),
    )
    rig.part("sun", _SUN, _sun(), on="body", behind=True)
    punch, pound = perform(
        rig,
        colossus.march(1.3, 12, 7, 2, 12).spin("sun", 1 / 6),
        colossus.recoil(),
        attack=colossus.strike(1.8, fighter.PUNCH),
        attack1=colossus.strike(1.9, fighter.POUND),
    )

    might.gather(might.warn(punch.spin("sun", 0.5), REACH), "hand2", (70, -74), LIGHT)
    fx.impact(punch, punch.blow, (250, -122), LIGHT, 76, density=1)
    _storm(punch, 250, REACH - 40, 1.15)
    fx.dust(punch, punch.blow, (300, -10), 190, 24, 0.55, SAND)

    reach = REACH / might.RAGING_SCALE
    might.gather(might.warn(pound.spin("sun", 1), reach + 20), "body", (6, -146), LIGHT)
    might.quake(pound, 170, 240, LIGHT)
    _storm(pound, 170, reach - 20, 1.35)
    _storm(pound, 150, reach - 150, 0.9, 0.06)
    rubble = rock([(-12, 0), (-6, -10), (8, -10), (12, 4), (0, 11)], STONE)
    fx.burst(pound, pound.blow, (180, -20), rubble, 8, 200, 0.6, (-150, -20), 90, aim=False)
    yield rig
