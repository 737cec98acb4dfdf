"""Ling Zhi the warrior, and his father: their heads, and what they wear on them."""

from content.art.cast.faces import Look, ear, face, under_hair
from content.art.cast.shapes import curl, fan, fur, gem, piece, scales, streamer, tassel, trinket, tufts
from content.art.palette import (
    BRONZE,
    CRIMSON,
    EMBER,
    GOLD,
    GOLD_DARK,
    GOLD_LIGHT,
    ICE,
    INK,
    JADE,
    LEAF,
    STEEL,
    WHITE,
    WOOD,
)
from tools.content.svg import box, darken, fill, halo, lighten, linear, oval, ribbon, stroke

HAIR = linear("#a5402c", "#6a2626")
BLAZING_HAIR = linear("#fff8d0", "#ffcf4a", "#ff8a2a")
INK_HAIR = linear("#4c4d68", "#2b2a3e")
GREYING_HAIR = linear("#5d5560", "#39323f")
SCARLET = "#e03a34"

LOOK = Look("#e08a24", "#4a1c1a", height=6.6, slant=1.3)
BLAZING_LOOK = LOOK._replace(iris="#ff3b24", brow="#a8401a", slant=2.2)
FATHER_LOOK = Look("#a8642c", "#2e2730", height=4.4, slant=1.5, brow_width=3.6)

_SPIKES = tufts(
    (-17, 21, 0), (-32, 17, 0.1), (-27, 9, -0.1), (-39, 1, 0.14), (-31, -6, -0.1), (-41, -19, 0.14), (-28, -22, -0.1),
    (-30, -38, 0.16), (-16, -32, -0.05), (-8, -47, 0.2), (1, -34, -0.08), (19, -44, 0.2), (18, -31, -0.05),
    (37, -29, 0.18), (29, -21, -0.05), (37, -5, 0.2), (25, -6, 0),
)  # fmt: skip
_NAPE = tufts((-17, 21, 0), (-32, 18, 0.1), (-27, 10, -0.1), (-37, 3, 0.14), (-26, -14, 0.1), (20, -16, 0.3))
_FRINGE = tufts(
    (-27, 3, 0), (-22, -24, 0.22), (24, -23, 0.24), (31, 3, 0.18), (23, -12, -0.08), (20, -5, 0.1), (14, -14, 0.05),
    (7.5, 2, 0.18), (2, -14, 0.12), (-6, -6, 0.12), (-10, -13, 0.1), (-16.5, 13, 0.04), (-21, 0, 0.1),
)  # fmt: skip
_BROW_BAND = "M-30-9Q0-22 30-14L28-22Q0-30-29-17Z"
_DOME = "M-32-4C-36-46 32-50 31-13Q2-21-19-11L-21 8Q-28 14-36 11Z"
_DOME_RIM = "M-22-10Q2-21 32-12L32-19Q2-28-23-17Z"


def _head(hair=HAIR, covered=False):
    sheen = stroke("M-18-27q4-4 9-5M-3-33l5-.5M8-33q5 1 8 3", lighten(hair.stops[0][1], 0.4), 1.8)
    # The spikes and the fringe share one outline, so the fringe is painted again over the face without its top edge.
    crown = _NAPE if covered else _SPIKES
    paint = linear(*(colour for _, colour, _ in hair.stops), start=(0, -46), end=(0, 18), points=True)
    return [
        piece(crown, paint),
        face(under_hair(_FRINGE)),
        ear(),
        piece(_FRINGE, paint, light=0, shade=2),
        not covered and [fill(oval(0, -25, 27, 9), paint), sheen],
    ]


def _band(colour, *details):
    return piece(_BROW_BAND, colour, *details, shade=1.8, line=1.3)


def _helmet(metal, rim, *details):
    gleam = stroke("M-20-26q6-9 17-10", WHITE, 2.2, 0.7)
    return [
        _head(covered=True),
        piece(_DOME, metal, *details, gleam, shade=4),
        piece(_DOME_RIM, rim, shade=1.5, line=1.2),
    ]


def _leaf_helm():
    veins = stroke("M-24-12Q-18-34 2-40M-4-18Q0-32 4-40M17-18Q16-32 6-40", darken(WOOD, 0.3), 1)
    vine = stroke("M-22-13l5-5M-12-16l5-5M-2-18l5-4M9-18l5-4M20-16l5-4", darken(WOOD, 0.5), 1)
    return [
        fan(2, -38, ((20, -140), (22, -80)), 10, LEAF),
        _helmet("#c8904e", CRIMSON, veins),
        vine,
        fan(-23, -9, ((19, 195), (22, 228)), 9, LEAF),
        gem(-23, -9, 2.6, SCARLET, BRONZE),
    ]


def _silver_helm():
    spike = trinket("M-3-38L1-55L6-38Z", STEEL)
    peak = piece("M1-19L11-33L20-18L10-12Z", WHITE, line=1.2, shade=1.6)
    return [
        spike,
        _helmet(STEEL, "#5f86c4", stroke("M3-40Q12-32 11-20", "#8fa5c2", 1.2)),
        fur([(-34, 10), (-28, 11), (-22, 8), (-22, 1), (-22, -6)], 3.8),
        peak,
        gem(10.5, -20, 2.6, ICE, STEEL),
    ]


def _gold_helm():
    crest = piece(
        tufts(
            (10, -12),
            (-2, -24, -0.1),
            (-5, -39, 0.2),
            (5, -28, -0.1),
            (11, -45, 0.1),
            (16, -28, 0.1),
            (27, -37, -0.1),
            (22, -22, 0.2),
        ),
        GOLD_LIGHT,
        line=1.2,
        shade=1.6,
    )
    return [
        _helmet(GOLD, CRIMSON, scales(-40, -8, -18, 14, GOLD_DARK)),
        fan(-22, -8, ((20, 180), (26, 205), (29, 232)), 9, GOLD_LIGHT),
        gem(-22, -8, 2.8, JADE),
        crest,
        gem(10.5, -22, 3, SCARLET),
    ]


def _horned_helm():
    horn = linear("#ffd76a", EMBER, "#8a1f24")
    cracks = stroke("M-10-40l3 8-5 6 3 7M-30-8l-1 8 3 6", EMBER, 1.2)
    far = piece(ribbon([(20, -26, 11), (33, -34, 9), (37, -46, 5), (32, -58, 0)]), horn)
    near = piece(ribbon([(-15, -22, 13), (-30, -31, 11), (-35, -45, 6), (-28, -60, 0)]), horn)
    return [
        far,
        _helmet("#4a3c52", CRIMSON, cracks),
        near,
        piece("M2-21L10-36L19-20L10-10Z", "#33283b", line=1.2),
        halo(10, -21, 9, EMBER),
        gem(10.3, -21, 2.8, "#ffb02e", CRIMSON),
    ]


def _dragon_crown():
    def antler(x, side):
        prong = ribbon([(x + 9 * side, -36, 4), (x + 6 * side, -44, 3), (x + 2 * side, -49, 0)])
        return piece(
            ribbon([(x, -20, 6), (x + 8 * side, -33, 5), (x + 16 * side, -43, 3.5), (x + 17 * side, -57, 0)]) + prong,
            GOLD_LIGHT,
            line=1.2,
            shade=1.5,
        )

    flame = tufts(
        (10, -12),
        (0, -25, 0.15),
        (3, -36, -0.1),
        (7, -30, 0),
        (12, -47, -0.15),
        (16, -30, 0.1),
        (21, -35, 0),
        (20, -23, 0.1),
    )
    return [
        antler(20, 0.8),
        _head(),
        antler(-8, -1),
        _band(GOLD, stroke("M-28-13Q0-26 29-18", WHITE, 1.2)),
        fan(-24, -11, ((19, 170), (25, 196), (26, 222)), 8, WHITE),
        gem(-24, -11, 2.6, SCARLET),
        piece(flame, linear(WHITE, GOLD), line=1.2, shade=1.5),
        gem(10.3, -22, 3.3, SCARLET),
    ]


def _lion_hood():
    def eye(x, size):
        return [
            fur([(x - size, -37), (x, -41), (x + size, -38)], 3.4),
            trinket(oval(x, -31, size), GOLD),
            fill(oval(x, -31, size * 0.72), WHITE),
            fill(oval(x + 0.8, -31, size * 0.45), INK),
            fill(oval(x - 0.4, -32.4, 1), WHITE),
        ]

    hood = piece(
        "M-36 8C-44-54 38-58 33-13Q2-21-19-11L-20 16Q-30 20-36 8Z",
        SCARLET,
        curl(-27, -16, 5, GOLD, 1.4),
        curl(-29, 2, 4, GOLD, 1.4),
        shade=4,
    )
    rim = [
        (-22, 16),
        (-21, 8),
        (-21, 0),
        (-20, -8),
        (-14, -14),
        (-6, -16),
        (2, -17),
        (10, -18),
        (18, -17),
        (25, -16),
        (31, -13),
    ]
    return [
        _head(covered=True),
        trinket("M1-42Q2-54 11-58Q9-48 12-42Z", GOLD),
        trinket(oval(-22, -37, 7, 8), WHITE, fill(oval(-22, -36, 4, 5), GOLD)),
        hood,
        fur(rim, 4.1),
        eye(-3, 6.5),
        eye(23, 5.5),
        trinket(oval(11, -25, 4.6, 3.4), JADE),
    ]


def _bamboo_hat():
    weave = stroke("".join(f"M0-46L{x} -10" for x in range(-48, 49, 12)) + "M-24-31Q0-26 26-33", "#9a7a44", 0.8)
    return [
        _head(INK_HAIR, covered=True),
        piece(
            "M-50-14Q-20-28-1-47Q22-32 50-21Q4-8-50-14Z", "#dcc088", weave, stroke("M-50-14Q4-8 50-21", "#4a4660", 5)
        ),
        tassel(-42, -13, 15, SCARLET),
    ]


def _blazing():
    fire = tufts(
        (-30, 0),
        (-48, -30, 0.2),
        (-32, -26, -0.1),
        (-36, -56, 0.2),
        (-18, -40, -0.1),
        (-12, -68, 0.2),
        (2, -42, -0.1),
        (18, -60, 0.15),
        (22, -36, -0.1),
        (36, -44, 0),
        (28, -10, 0.2),
    )
    marks = fill("M-16 15l9 2-8 2ZM27 15l-6 2 5 2Z", SCARLET)
    return [
        piece(fire, linear("#ffb02e", SCARLET), ink="#8a1f1a"),
        _head(BLAZING_HAIR),
        marks,
        trinket("M9-28L13-19L9-11L5-19Z", SCARLET),
    ]


def _father():
    hair = tufts(
        (-18, 18),
        (-31, 10, 0.1),
        (-22, -25, 0.22),
        (24, -24, 0.3),
        (29, -4, 0.15),
        (20, -17, -0.15),
        (8, -13, -0.1),
        (-9, -17, -0.1),
        (-16, 10, -0.12),
        (-21, 0, 0),
    )
    combed = [
        stroke("M8-15Q2-28-10-31M19-19Q12-30 0-33M-10-19Q-16-24-22-22", "#2a2430", 0.9),
        stroke("M-15-2Q-17-14-26-15M3-16Q-3-26-15-28", "#cfcad6", 2.4),
    ]
    beard = tufts(
        (-15, 13),
        (-2, 23, -0.2),
        (19, 23, -0.2),
        (26, 17, 0),
        (19, 32, 0.15),
        (17, 29),
        (10, 41, 0.1),
        (3, 31, 0.1),
        (0, 34),
        (-9, 26, 0.1),
    )
    moustache = tufts((9.5, 14.5, 0.25), (21, 21, 0.25), (9.5, 17, 0.05), (-4, 22, 0.05))
    knot = [
        piece(oval(-7, -39, 10, 9), GREYING_HAIR),
        trinket(ribbon([(-27, -33, 3), (-7, -38, 2.6), (12, -43, 1)]), JADE),
        trinket(box(-16, -38, 18, 9, 3), GOLD),
        gem(-6, -34, 2, SCARLET),
    ]
    scar = stroke("M-9 12l-3 6M-12.5 14l4 2", "#c97a62", 0.9)
    return [
        face(under_hair(hair), scar, blush=0.15, jaw=2),
        piece(hair, GREYING_HAIR, combed),
        ear(),
        piece(beard, GREYING_HAIR, stroke("M10 28v8", "#cfcad6", 1.4), line=1.2),
        trinket(moustache, "#4a424f"),
        knot,
    ]


HEADS = {
    "eq0": _head(),
    "eq1": [_head(), _band(SCARLET, curl(10, -20.5, 2.6, GOLD_LIGHT))],
    "eq2": _leaf_helm(),
    "eq3": _silver_helm(),
    "eq4": _gold_helm(),
    "eq5": _horned_helm(),
    "eq6": _dragon_crown(),
    "eqVX_0": _blazing(),
    "eqSZ_0": _lion_hood(),
    "eqSZ_1": _bamboo_hat(),
    "eq_father": _father(),
}
LOOKS = dict.fromkeys(HEADS, LOOK) | {"eqVX_0": BLAZING_LOOK, "eq_father": FATHER_LOOK}


def _ponytail(paint):
    return piece(
        tufts(
            (-24, -6), (-42, 14, 0.05), (-41, 3, 0), (-57, 8, 0.2), (-50, -3, -0.1), (-62, -8, 0.15), (-22, -22, 0.4)
        ),
        paint,
    )


def _ties(colour):
    return [
        streamer([(-27, -12, 4), (-38, -4, 6), (-47, 4, 6), (-58, 6, 1)], darken(colour, 0.15)),
        streamer([(-27, -13, 4), (-41, -17, 6.5), (-53, -12, 6.5), (-67, -16, 1)], colour),
    ]


def _plume(paint):
    return piece(
        tufts(
            (-4, -18),
            (-28, -22, -0.2),
            (-44, -4, -0.15),
            (-43, -18, 0.1),
            (-56, -16, 0.1),
            (-46, -31, 0.1),
            (-55, -36, 0.1),
            (2, -44, 0.34),
        ),
        paint,
    )


def _pheasant_feather(lift):
    spine = [
        (-4, -16, 2),
        (-2, -38, 3),
        (-12, -58 - lift, 4.5),
        (-38, -66 - lift * 1.6, 5),
        (-62, -50 - lift * 2, 4),
        (-72, -26 - lift * 3, 0),
    ]
    return streamer(spine, SCARLET, stroke("".join(f"M{x} -90l6 70" for x in range(-76, -10, 8)), GOLD_LIGHT, 2))


# What streams behind the head.
TAILS = {
    "eq0": _ponytail(HAIR),
    "eq1": _ties(SCARLET),
    "eq2": _ties(SCARLET),
    "eq3": _plume(SCARLET),
    "eq4": [_pheasant_feather(5), _pheasant_feather(0)],
    "eq5": _ponytail(linear(EMBER, CRIMSON)),
    "eq6": [_ponytail(HAIR), _ties(GOLD_LIGHT)],
    "eqVX_0": _ponytail(BLAZING_HAIR),
    "eqSZ_0": _ties(GOLD),
    "eqSZ_1": _ponytail(INK_HAIR),
    "eq_father": streamer([(-12, -34, 4), (-30, -32, 5), (-42, -18, 5), (-56, -12, 1)], SCARLET),
}
