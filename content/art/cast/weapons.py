"""Swords and staves by skin, drawn upright with the grip at (0, 0)."""

from content.art.cast.mage import AZURE, PINK, bow, lotus
from content.art.cast.shapes import blossom, curl, fan, fur, gem, piece, tassel, trinket, tufts
from content.art.cast.warrior import SCARLET
from content.art.palette import (
    BRONZE,
    CRIMSON,
    EMBER,
    GOLD,
    GOLD_DARK,
    GOLD_LIGHT,
    ICE,
    IRON,
    JADE,
    LEAF,
    LEATHER,
    STEEL,
    VIOLET,
    WHITE,
    WOOD,
)
from tools.content.svg import (
    box,
    darken,
    fill,
    halo,
    lighten,
    linear,
    mirrored,
    oval,
    place,
    poly,
    ribbon,
    sparkle,
    star,
    stroke,
)


def _straight(length, half_width, flare=1):
    wide = half_width * flare
    return poly(
        [(-half_width, -9), (-wide, -length + wide * 1.7), (0, -length), (wide, -length + wide * 1.7), (half_width, -9)]
    )


def _blade(outline, paint, *details):
    facet = fill(box(0, -140, 30, 140), "#38205a", 0.2)
    return piece(outline, paint, facet, stroke(outline, WHITE, 2.6, 0.65), *details, shade=0, light=0)


def _hilt(grip, metal):
    wrap = stroke("".join(f"M-3 {y}l6 2" for y in range(-6, 10, 3)), darken(grip, 0.5), 0.8)
    return [trinket(box(-2.6, -9, 5.2, 20, 2), grip, wrap), trinket(oval(0, 12, 3.8), metal)]


def _bar(half_width, metal):
    return piece(box(-half_width, -13, half_width * 2, 6, 3), metal, shade=1.6, line=1.3)


def _winged_guard(span, metal, jewel):
    half = tufts((0, -19), (7, -14, -0.1), (span, -22, -0.3), (span - 5, -9, 0.2), (0, -5, -0.1))
    return [mirrored(piece(half, metal, line=1.2, shade=1.5)), gem(0, -12, 3, jewel, metal)]


def _flame_edge(length, width):
    barbs = [-24 - n * (length - 50) / 2 for n in range(3)]
    right = [point for y in barbs for point in ((width * 1.1, y - 6), (width * 0.62, y - 4))]
    return poly([(-width * 0.5, -9), *((-x, y) for x, y in right), (0, -length - 6), *right[::-1], (width * 0.5, -9)])


def _aura(length, colour):
    return halo(0, -length * 0.58, 25, colour, 0.75, length * 0.62)


_SABRE = "M-6-9Q-5-52-15-84L-9-82L-12-100Q14-82 12-58Q10-30 7-9Z"
_VINE = "M-8-16Q10-22 7-30Q-10-36-7-44Q9-50 6-58"

SWORDS = {
    "eq0": [
        _hilt(LEATHER, WOOD),
        _blade(_straight(72, 5.5), "#d9a864", stroke("M-2-18v-22M2-34v-20", WOOD, 0.8)),
        _bar(10, WOOD),
    ],
    "eq1": [
        _hilt(CRIMSON, BRONZE),
        _blade(_straight(82, 6.5, 1.15), "#c4dde0", stroke("M0-14V-64", "#6f8f9e", 1.2)),
        _bar(12, BRONZE),
        gem(0, -10, 2, SCARLET),
    ],
    "eq2": [
        _hilt(LEATHER, JADE),
        _blade(_straight(86, 6.5, 1.35), linear("#d8f7dc", "#5fc898")),
        stroke(_VINE, "#2f6e3c", 2.4),
        fan(7, -30, ((10, -40),), 6, LEAF),
        fan(-7, -44, ((10, -140),), 6, LEAF),
        fan(0, -9, ((18, -160), (18, -20)), 9, LEAF),
        gem(0, -10, 2.6, GOLD, WOOD),
    ],
    "eq3": [
        _hilt("#39436e", STEEL),
        _blade(
            _straight(94, 10, 1.1),
            linear("#e6f4ff", "#7f9cc8"),
            fill(box(-2.5, -70, 5, 58, 2), "#3c4a96"),
            [sparkle(0, y, 4, ICE) for y in (-28, -44, -60)],
        ),
        _bar(16, IRON),
        gem(0, -11, 3, ICE, STEEL),
    ],
    "eq4": [
        _hilt(CRIMSON, GOLD),
        [stroke(oval(x, y, 3.2), GOLD_DARK, 1.8) for x, y in ((-8, -34), (-9.5, -48), (-12, -62))],
        _blade(_SABRE, linear("#fff4c2", GOLD), [curl(2, y, 3, GOLD_DARK) for y in (-28, -44, -60)]),
        _winged_guard(15, GOLD, JADE),
    ],
    "eq5": [
        _aura(96, EMBER),
        _hilt("#33283b", CRIMSON),
        _blade(
            _flame_edge(96, 13),
            "#4a3c52",
            stroke(_flame_edge(96, 13), EMBER, 4),
            stroke("M0-14l-2-14 4-12-4-14 3-12-1-14", "#ffc23e", 2),
        ),
        _winged_guard(19, CRIMSON, "#ffb02e"),
    ],
    "eq6": [
        _aura(104, "#ffd24a"),
        _hilt(SCARLET, GOLD),
        _blade(
            _straight(106, 8.5, 1.5),
            linear(WHITE, GOLD_LIGHT, GOLD),
            fill(ribbon([(0, -12, 8), (-3, -32, 7), (3, -52, 6), (-2, -72, 4), (0, -92, 0)]), SCARLET),
        ),
        fan(0, -12, ((25, -135), (25, -45)), 9, WHITE),
        _winged_guard(22, GOLD, SCARLET),
        sparkle(9, -88, 8),
    ],
    "eqVX_0": [
        _aura(112, "#ff5a2a"),
        _hilt("#3a2230", GOLD),
        piece(
            _flame_edge(110, 16),
            linear("#ffb02e", SCARLET),
            place(fill(_flame_edge(110, 16), "#fff6c8"), scale=(0.5, 0.9)),
            ink="#8a1f1a",
            shade=0,
        ),
        _winged_guard(22, GOLD, SCARLET),
    ],
    "eqSZ_0": [
        tassel(0, 13, 16, SCARLET),
        _hilt(GOLD, SCARLET),
        _blade(
            _straight(92, 8, 1.3),
            SCARLET,
            [
                [trinket(oval(0, y, 4.6), GOLD, line=0.6), fill(box(-1.4, y - 1.4, 2.8, 2.8), CRIMSON)]
                for y in range(-72, -20, 12)
            ],
        ),
        fur([(-10, -10), (-4, -11), (4, -11), (10, -10)], 4),
        gem(0, -11, 3, JADE),
    ],
    "eqSZ_1": [
        tassel(0, 13, 16, SCARLET),
        _hilt("#24222f", STEEL),
        _blade(_straight(100, 5), linear(WHITE, "#9a9cb4", "#24222f")),
        _bar(9, "#3a3850"),
        gem(0, -10, 2, JADE, STEEL),
    ],
    "eq_father": [
        _hilt("#2f4468", GOLD),
        _blade(_straight(104, 9, 1.2), linear(WHITE, STEEL), stroke("M0-14V-82", GOLD_DARK, 2.4)),
        _winged_guard(18, GOLD, SCARLET),
    ],
}

STAFF_HEAD = -66  # Where spells leave a staff.


def _shaft(paint, metal=None):
    rod = piece(box(-2.2, -54, 4.4, 92, 2.2), paint, shade=1.4, light=0.8, line=1.3)
    return [rod, metal and [trinket(box(-3.4, y, 6.8, 4, 1.5), metal) for y in (-52, -16, 33)]]


def _crystal(y, height, colour):
    wide = height * 0.3
    facet = fill(poly([(0, y - height), (wide, y - height * 0.1), (0, y + height * 0.55)]), darken(colour, 0.2))
    return piece(
        poly([(0, y - height * 0.75), (wide, y - height * 0.1), (0, y + height * 0.55), (-wide, y - height * 0.1)]),
        lighten(colour, 0.4),
        facet,
        line=1.2,
        shade=0,
    )


def _orb(radius, colour, y=STAFF_HEAD):
    return [halo(0, y, radius * 3.2, colour, 0.7), gem(0, y, radius, colour, lighten(colour, 0.6))]


_CROOK = ribbon([(0, -48, 5), (-8, -60, 5.5), (-7, -74, 5), (4, -79, 4.5), (12, -71, 3.5), (10, -63, 1.5)])
_MOON = "M8-86A18 18 0 1 0 17-60A14 14 0 1 1 8-86Z"
_PRONG = ribbon([(1, -50, 5), (12, -58, 5), (14, -72, 4), (7, -88, 0)])

STAVES = {
    "eq0": [_shaft("#c9a06a"), fan(0, -50, ((13, -150), (12, -25)), 6, LEAF), _orb(4, ICE, -58)],
    "eq1": [_shaft(WOOD), piece(_CROOK, WOOD, shade=1.5, line=1.3), _orb(4.2, "#4fb8f5"), bow(0, -47, 0.65, AZURE)],
    "eq2": [_shaft(JADE, GOLD), _orb(4.5, "#7fe8d0", -77), lotus(0, -53, 1.2, "#8fd8f0"), tassel(6, -52, 16, PINK)],
    "eq3": [
        _shaft("#5f86c4", STEEL),
        halo(0, -70, 26, ICE, 0.7),
        mirrored(place(_crystal(-14, 17, "#6fc4f5"), y=-52, turn=42)),
        _crystal(-70, 29, "#6fc4f5"),
        fur([(-4, -52), (0, -51), (4, -52)], 3.2),
    ],
    "eq4": [
        _shaft("#b5532f", GOLD),
        piece(_MOON, GOLD, line=1.3, shade=2),
        place(_orb(4.6, "#2fd0c4", -71), x=4),
        tassel(-13, -58, 16, "#2fb4b0"),
    ],
    "eq5": [
        _shaft("#3a2a66", STEEL),
        mirrored(piece(_PRONG, VIOLET, line=1.3, shade=1.6)),
        trinket(tufts((0, -58, 0.5), (2, -96, 0.06), (7, -68, 0.05)), "#7dffd8", line=0),
        _orb(5.5, "#3fe0b8", -68),
        gem(0, -52, 2.4, VIOLET, STEEL),
    ],
    "eq6": [
        _shaft(WHITE, GOLD),
        halo(0, -72, 34, ICE, 0.8),
        mirrored(fan(2, -54, ((22, -8), (29, -30), (34, -52)), 9, linear(WHITE, ICE))),
        _crystal(-76, 32, "#4fb0ff"),
        mirrored(trinket(ribbon([(0, -50, 4), (8, -58, 4), (9, -68, 0)]), GOLD)),
        gem(0, -55, 3, AZURE),
        sparkle(8, -90, 7),
    ],
    "eqVX_0": [
        _shaft("#2b4fb0", "#bff4ff"),
        halo(0, -72, 38, "#3fd0ff", 0.85),
        [place(_crystal(-15, 17, "#3fb8ff"), y=-72, turn=angle) for angle in range(0, 360, 60)],
        _orb(5, "#bff4ff", -72),
    ],
    "eqSZ_0": [
        _shaft("#7a4a3c"),
        piece(_CROOK, "#7a4a3c", shade=1.5, line=1.3),
        halo(0, -68, 24, PINK, 0.6),
        fan(-6, -62, ((14, 170), (13, 215)), 6, LEAF),
        [blossom(*at, PINK, turn=at[1] * 5) for at in ((-9, -73, 7), (5, -80, 8), (12, -66, 6), (-2, -56, 6))],
        tassel(12, -61, 15, "#f2557a"),
    ],
    "eqSZ_1": [
        _shaft("#34388e", GOLD),
        halo(0, -70, 30, "#b9a0ff", 0.8),
        stroke(oval(0, -70, 16), GOLD_DARK, 3.6),
        stroke(oval(0, -70, 16), GOLD_LIGHT, 1.8),
        piece(star(0, -70, 12, 6), GOLD_LIGHT, line=1.2, shade=1.6),
        gem(13, -80, 2.2, "#b06fe0"),
        gem(-14, -63, 1.8, ICE),
    ],
}
