"""Ling Han the mage: her head, and what she wears on it."""

from content.art.cast.faces import Look, face, under_hair
from content.art.cast.shapes import blossom, fan, fur, gem, leaf, piece, streamer, tassel, trinket, tufts
from content.art.palette import GOLD, GOLD_LIGHT, ICE, JADE, STEEL, VIOLET, WHITE
from tools.content.svg import darken, halo, lighten, linear, oval, place, sparkle, star, stroke

HAIR = ("#e4f3ff", "#9cc6f2", "#6f93dc")
FROST_HAIR = ("#ffffff", "#e6fbff", "#6fe0ff")
PEACH_HAIR = ("#8a5560", "#63384a", "#4a2a3e")
NIGHT_HAIR = ("#8d86e8", "#5a52b8", "#c77fe0")
AZURE = "#3d7fdc"
PINK = "#ffb3c7"

LOOK = Look("#2f8fe8", "#4a5f9e", height=7.4, lashes=True, brow_width=1.4)

_BACK = tufts((-14, 25), (-30, 22, 0.15), (-24, -20, 0.2), (27, -18, 0.3), (29, 22, 0.16), (18, 24, 0))
_FRINGE = tufts(
    (-29, 4, 0.05), (-24, -22, 0.16), (26, -20, 0.52), (31, 8, 0.16), (26, 27, 0.1), (25, -6, -0.06), (20, -13, 0),
    (18, -4, 0.1), (11, -15, 0.05), (7, -1, 0.14), (1, -14, 0.14), (-5, -4, 0.1), (-10, -13, 0.14), (-15, 4, -0.1),
    (-15, 31, -0.08), (-24, 12, 0.14),
)  # fmt: skip


def hair_paint(tones, top=-36, bottom=34):
    return linear(*tones, start=(0, top), end=(0, bottom), points=True)


def girl(tones=HAIR, buns=True):
    """A face under a parted fringe and side locks."""
    paint = hair_paint(tones)
    sheen = stroke("M-20-17q3-6 8-8M-6-27l6-1M7-28q6 0 11 4", lighten(tones[0], 0.6), 2.2)
    strands = stroke(
        "M1-14Q1-22 4-27M11-15Q12-21 10-26M-10-13Q-9-20-5-24M-21 10Q-23-2-20-10", darken(tones[1], 0.25), 0.8
    )

    def bun(x, y, radius):
        return piece(
            oval(x, y, radius), paint, stroke(f"M{x - 6} {y + 2}q1-8 10-6", darken(tones[1], 0.2), 0.9), shadow=tones[1]
        )

    return [
        buns and [bun(21, -31, 9.5), bun(-22, -30, 11)],
        piece(_BACK, darken(tones[2], 0.1)),
        face(under_hair(_FRINGE), blush=0.75),
        piece(_FRINGE, paint, strands, sheen, light=0, shade=2.2),
    ]


def long_hair(tones=HAIR):
    fall = tufts(
        (-6, -10),
        (-4, 36, 0.1),
        (-14, 54, 0.15),
        (-18, 44, 0),
        (-33, 62, 0.15),
        (-32, 48, -0.1),
        (-50, 52, 0.2),
        (-36, 20, -0.2),
        (-26, -18, 0.14),
    )
    return piece(
        fall, hair_paint(tones, -40, 56), stroke("M-28 10Q-28 34-38 46M-18 24Q-18 38-26 50", darken(tones[1], 0.3), 0.9)
    )


def bow(x, y, size, colour):
    loops = [
        trinket(tufts((0, 0, 0.15), (side * 10, -6 * side, 0.15), (side * 10, 5 * side, 0.25)), colour)
        for side in (-1, 1)
    ]
    tails = [trinket(leaf(0, 0, 14, 5, angle), colour) for angle in (75, 115)]
    return place(tails, loops, trinket(oval(0, 0, 2.6), lighten(colour)), x=x, y=y, scale=size, turn=-25)


def lotus(x, y, size, colour=PINK):
    petals = [
        fan(0, 0, ((13, -170), (13, -10)), 7, JADE),
        fan(0, 0, ((15, -145), (15, -35), (17, -115), (17, -65), (18, -90)), 9, linear(colour, WHITE)),
    ]
    return place(petals, x=x, y=y, scale=size)


def _fur_hat():
    ears = [
        piece(leaf(x, -30, 27, 19, angle), WHITE, trinket(leaf(x, -32, 19, 9, angle), PINK, line=0), shadow="#d5dcef")
        for x, angle in ((-15, -116), (15, -68))
    ]
    cap = piece("M-32-8C-34-48 32-50 31-14Z", "#6fb4f0", sparkle(0, -31, 5, WHITE))
    rim = [(-30, -6), (-25, -12), (-18, -16), (-10, -19), (-2, -20), (6, -21), (14, -20), (22, -18), (29, -14)]
    return [girl(buns=False), ears, cap, fur(rim, 4.6), stroke("M-31-2v16", AZURE, 1.2), fur([(-31, 16)], 4.6)]


def _sand_circlet():
    veil = piece("M-14-32Q-46-30-44 20Q-34 26-26 18Q-30-10-14-32Z", "#f7b9a0", stroke("M-44 18Q-34 24-26 16", GOLD, 4))
    coins = [
        trinket(oval(x, y, 1.9), GOLD, line=0.7) for x, y in ((-20, -10), (-11, -13), (-2, -14), (19, -14), (26, -12))
    ]
    moon = trinket("M3-38A10 10 0 1 0 17-38A7.5 7.5 0 1 1 3-38Z", GOLD_LIGHT)
    return [
        veil,
        girl(),
        trinket("M-28-13Q2-22 29-15L28-19Q2-26-27-17Z", GOLD),
        coins,
        moon,
        gem(9.5, -18, 3, "#2fc4b8"),
    ]


def _nether_crown():
    spikes = tufts(
        (-19, -22),
        (-29, -47, 0.15),
        (-11, -35, -0.15),
        (-8, -52, 0.05),
        (0, -37, 0),
        (7, -61, 0),
        (13, -37, 0),
        (22, -51, 0),
        (21, -33, 0),
        (34, -42, -0.15),
        (25, -20, 0.1),
        (4, -23, -0.1),
    )
    return [
        girl(buns=False),
        piece(spikes, linear(VIOLET, "#3a2a66"), stroke("M-19-24Q4-30 25-22", STEEL, 3)),
        halo(6, -33, 12, "#7dffd8", 0.8),
        gem(6, -33, 3.4, "#4fe8c0", STEEL),
        tassel(-26, -22, 20, VIOLET),
    ]


def _phoenix_crown():
    plumes = fan(
        5,
        -24,
        ((24, -160), (24, -20), (29, -135), (29, -45), (33, -112), (33, -68), (38, -90)),
        9,
        linear(WHITE, ICE, AZURE),
    )
    return [
        plumes,
        girl(),
        trinket("M-20-21Q5-31 26-20L20-30L13-28L6-39L-2-29L-12-31Z", GOLD_LIGHT),
        gem(6, -28, 3.2, AZURE),
        fan(-25, -10, ((18, 165), (23, 192), (22, 218)), 7, WHITE),
        tassel(-27, -6, 20, ICE),
        gem(-25, -10, 2.5, ICE),
    ]


def _frost():
    shards = [
        trinket(leaf(3, -18, length, 8, angle), linear(WHITE, "#4fc8ff"), ink="#1f4f9e")
        for length, angle in ((44, -165), (42, -15), (46, -140), (44, -40), (42, -116), (42, -64), (54, -90))
    ]
    return [
        halo(2, -22, 50, ICE, 0.6),
        shards,
        girl(FROST_HAIR, buns=False),
        trinket("M8-27L12-19L8-11L4-19Z", "#3fb8ff"),
    ]


def _peach():
    flowers = [
        blossom(*at, PINK, turn=at[0] * 7) for at in ((24, -24, 6), (-12, -28, 5.5), (-28, -14, 6), (-20, -21, 8))
    ]
    return [
        girl(PEACH_HAIR),
        fan(-24, -22, ((17, 200), (15, 250)), 7, "#8fd070"),
        tassel(-30, -10, 20, "#f2557a"),
        flowers,
    ]


def _stars():
    ring = [stroke(oval(0, -44, 24, 6), GOLD_LIGHT, 2), sparkle(20, -48, 6, WHITE)]
    return [
        ring,
        girl(NIGHT_HAIR),
        [
            trinket(star(x, y, size, size / 2, turn=x), GOLD_LIGHT)
            for x, y, size in ((-20, -19, 8), (24, -22, 5), (-28, -6, 4))
        ],
    ]


HEADS = {
    "eq0": girl(),
    "eq1": [girl(), bow(23, -23, 0.75, AZURE), bow(-21, -20, 1, AZURE)],
    "eq2": [girl(), tassel(-30, -16, 20, JADE), place(lotus(0, 0, 1), x=-18, y=-19, turn=-30), gem(23, -23, 2.2, JADE)],
    "eq3": _fur_hat(),
    "eq4": _sand_circlet(),
    "eq5": _nether_crown(),
    "eq6": _phoenix_crown(),
    "eqVX_0": _frost(),
    "eqSZ_0": _peach(),
    "eqSZ_1": _stars(),
}
LOOKS = dict.fromkeys(HEADS, LOOK) | {
    "eqVX_0": LOOK._replace(iris="#19d2ff", slant=1.6),
    "eqSZ_0": LOOK._replace(brow="#4a2a3e"),
    "eqSZ_1": LOOK._replace(brow="#352e78"),
}

_RIBBON = [(-24, -20, 3), (-38, -12, 5), (-44, 4, 5), (-58, 14, 1)]
TAILS = dict.fromkeys(HEADS, long_hair()) | {
    "eq1": [long_hair(), streamer(_RIBBON, AZURE)],
    "eq6": [long_hair(), streamer(_RIBBON, GOLD_LIGHT)],
    "eqVX_0": long_hair(FROST_HAIR),
    "eqSZ_0": [long_hair(PEACH_HAIR), streamer(_RIBBON, PINK)],
    "eqSZ_1": [
        long_hair(NIGHT_HAIR),
        [sparkle(x, y, size, WHITE) for x, y, size in ((-33, 32, 3.5), (-24, 46, 2.5), (-39, 45, 2))],
    ],
}
