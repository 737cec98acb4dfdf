"""The mage's equipment. Each sort has seven looks: the six grades, then the awakened (VX) piece."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

PINK = "#ff9db8"
ROSE = "#e8806f"
POND = "#4fc0a4"
SKY = "#5aa9ec"
DUSK = "#45306e"
SPIRIT = "#c98bff"
AURORA = "#5ff0cf"
FROST = linear(WHITE, ICE, SKY)
GILT = linear(GOLD_LIGHT, GOLD)
PRISM = linear("#ffc4f0", "#a9b8ff", AURORA)


def _shaft(colour, metal):
    return rod("0,-12 0,42", colour, 4.6) + bit(box(-4.6, -10, 9.2, 5, 2), metal) + bit(
        twin_facet("0,36 3.8,36 3.8,41 0,46"), metal
    )


def weapons():
    drawings = [
        [
            rod("0,43 1,15 -2,-8 -10,-22 -4,-35 9,-33 10,-22 2,-21", WOOD, 5.4),
            bit(box(-4, 8, 9, 10, 2), SKY),
            leaf(-2, -8, 15, 8, 65, LEAF),
            flower(-10, -21, 8.5, PINK),
        ],
        [
            _shaft("#3d8a5e", BRONZE),
            leaf(0, 8, 15, 8, 50, LEAF),
            part(oval(0, -12, 16, 4.6), LEAF),
            lotus(0, -13, 29, POND),
            jewel(0, -24, 4.6, GOLD_LIGHT),
        ],
        [
            _shaft(INDIGO, STEEL),
            mirrored(crystal(3, -12, 21, 9, ICE, 38)),
            crystal(0, -12, 35, 15, ICE),
            fur("-6,-10 0,-8 6,-10", 4),
        ],
        [
            _shaft(ROSE, GOLD),
            crescent(0, -26, 17, GILT),
            jewel(0, -30, 6.5, "#ffb0a0"),
            bell(-12, -8, 3.6),
            bell(12, -8, 3.6),
            tassel(3, 0, 15, ROSE, -45),
        ],
        [
            _shaft(DUSK, BONE),
            halo(0, -27, 20, SPIRIT),
            flame(0, -26, 0.95, VIOLET, "#f3dcff"),
            dots("-3,-21 3,-21", 1.6, DUSK),
            mirrored(part(brush("1,-9,7 14,-16,6 17,-29,4 12,-38,0"), DUSK)),
        ],
        [
            _shaft(WHITE, GOLD),
            [leaf(0, -12, 24, 7, turn, FROST) for turn in (150, 210)],
            phoenix(0, -22, 0.95, FROST, SKY),
        ],
        [
            _shaft(INDIGO, GOLD),
            cord(oval(0, -26, 15), GOLD, 2.4),
            mirrored(wing(3, -10, 19, PRISM, 20)),
            part(star(0, -26, 22, 7, 4), PRISM, shade=1.5),
            jewel(0, -26, 5, AURORA),
        ],
    ]
    return [place(drawing, turn=45, scale=0.98) for drawing in drawings]


BODICE = twin("0,-25 7,-29! 13,-25! 10,-5! 0,-5")
SKIRT = twin("0,-8 9,-8! 16,10 24,29! 12,32 0,33")
SLEEVE = shape("11,-26! 22,-18 34,-4! 30,8 22,13! 16,-2 10,-12!")


def _robe(paint, trim, sash, *skirt_details, skirt=SKIRT, sleeve=SLEEVE, sleeve_paint=None):
    return [
        mirrored(part(sleeve, sleeve_paint or paint, line("35,-5 30,8 22,14", trim, 6))),
        part(skirt, paint, *skirt_details),
        part(BODICE, paint, line("-7,-28 0,-18", trim, 3.4), line("7,-28 -6,-9", trim, 3.4), shade=1.8),
        bit(box(-11, -9, 22, 6.5, 2), sash),
    ]


def _hem(colour):
    return line("-24,28 -12,31 0,32 12,31 24,28", colour, 6)


def clothes():
    petals = [
        leaf(0, -5, length, 17, turn, linear(POND, "#d6f7d8"))
        for length, turn in ((38, 148), (38, 212), (39, 166), (39, 194))
    ]
    plumes = [
        leaf(0, -5, length, 12, turn, linear(SKY, WHITE))
        for length, turn in ((40, 142), (40, 218), (39, 160), (39, 200), (40, 180))
    ]
    return [
        [
            _robe(
                "#eef0f4",
                SKY,
                SKY,
                line("-3,0 -5,30", INK, 1, 0.3),
                skirt=twin("0,-8 10,-8! 19,26! 0,29"),
                sleeve=facet("11,-26 31,-8 24,1 10,-12"),
            ),
            bow(0, -5, 0.5, SKY),
        ],
        [_robe("#d6f7d8", POND, LEAF), petals, bit(box(-11, -9, 22, 6, 2), LEAF), lotus(0, -1, 11, PINK)],
        [
            _robe(SKY, WHITE, INDIGO, snowflake(0, 13, 9, WHITE, 1.5)),
            fur("-21,29 -14,31 -7,32 0,32 7,32 14,31 21,29", 4.2),
            fur("-12,-26 -6,-23 0,-21 6,-23 12,-26", 4.8),
            mirrored(fur("32,-2 29,5 24,11", 3.8)),
        ],
        [
            mirrored(part(brush("12,-20,3 26,-12,9 23,2,5 31,14,10 27,30,0"), CREAM, shade=1.6)),
            _robe(
                linear("#ffb48a", ROSE),
                GOLD,
                GOLD,
                fill(twin_facet("0,-6 9,34"), CREAM),
                _hem(GOLD),
                sleeve=shape("11,-26! 20,-22 22,-13! 11,-13!"),
            ),
            [bell(x, 1 - abs(x) / 4, 2.8) for x in (-9, 0, 9)],
        ],
        [
            part(twin_facet("0,-26 18,-36 14,-20"), VIOLET),
            _robe(
                DUSK,
                SPIRIT,
                VIOLET,
                flame(0, 17, 0.7, VIOLET, SPIRIT, edge=0),
                skirt=twin_facet("0,-8 9,-8 27,32 16,26 10,35 0,29"),
                sleeve=facet("11,-26 24,-21 35,-3 28,2 29,18 18,4 10,-12"),
            ),
            jewel(0, -6, 4, BONE),
        ],
        [
            mirrored(wing(11, -20, 27, FROST, 8)),
            _robe(WHITE, SKY, GOLD),
            plumes,
            bit(box(-11, -9, 22, 6, 2), GOLD),
            jewel(0, -6, 5, SKY),
        ],
        [
            cord(oval(0, -14, 21), GOLD, 1.8),
            _robe(INDIGO, AURORA, GOLD, fill(twin("0,-6! 8,14 14,34! 0,36"), PRISM), _hem(GOLD), sleeve_paint=PRISM),
            mirrored(crystal(12, -22, 14, 7, AURORA, 50)), bit(star(0, -6, 10, 3.6, 4), WHITE),
        ],
    ]


def _circlet(colour):
    return cord(oval(0, 13, 26, 9), darken(colour, 0.2), 3)


def heads():
    return [
        [bow(0, -7, 1.8, SKY), dots("-20,-13 -24,-5 -14,-7 20,-13 24,-5 14,-7", 1.5, WHITE)],
        [
            rod("-29,30 8,-8", BRONZE, 3.4),
            rod("20,0 22,18", GOLD, 0.8),
            jewel(21, 10, 3, WHITE),
            leaf(22, 16, 14, 8, 180, POND),
            place(part(oval(0, 2, 17, 5), LEAF), lotus(0, 0, 28, PINK), x=7, y=-6, turn=25),
        ],
        [
            mirrored(rod("20,10 23,24", SKY, 1.6), fur("23,27", 5.5)),
            part(twin("0,-24 16,-17 24,6! 0,8"), SKY, snowflake(0, -8, 9, WHITE, 1.6)),
            fur("-23,8 -15,10 -6,11 6,11 15,10 23,8 0,11", 6.6), fur("0,-27 -3,-25 3,-25", 5.4),
        ],
        [
            part(
                twin("0,-24 20,-18 28,4 32,28! 20,24 17,0 0,-6"),
                linear("#ffb48a", ROSE),
                mirrored(line("22,-6 26,24", CREAM, 1, 0.6)),
            ),
            rod("-25,-8 -13,-3 0,-7 13,-3 25,-8", GOLD, 3),
            [rod(f"{x},-3 {x},6", GOLD, 0.6) + bell(x, 8, 3.2) for x in (-13, 13)],
            crescent(0, -17, 11, GILT), bit(twin("0,-5! 5,5 0,11"), CRIMSON),
        ],
        [
            _circlet(DUSK),
            part(
                twin("0,-27! 8,0! 17,-17! 19,3! 33,-12! 27,17! 14,22 0,23"), DUSK, line("-27,14 0,20 27,14", SPIRIT, 2)
            ),
            flame(0, -24, 0.52, VIOLET, "#f3dcff"), mirrored(jewel(17, 11, 3, SPIRIT)), crystal(0, 18, 22, 11, SPIRIT),
        ],
        [
            _circlet(GOLD),
            mirrored(rod("25,16 26,26", GOLD, 0.6), leaf(26, 23, 12, 7, 180, FROST)),
            phoenix(0, -5, 1.42, FROST, SKY),
            rod("-26,14 -14,20 0,22 14,20 26,14", GOLD, 4),
            jewel(0, 21, 5, SKY),
        ],
        [
            cord(oval(0, -5, 26), AURORA, 1.4),
            _circlet(GOLD),
            mirrored(crystal(20, 16, 24, 9, "#ffb4ec", 24), crystal(11, 18, 32, 10, "#a9b8ff", 10)),
            crystal(0, 20, 46, 13, AURORA),
            rod("-26,14 -14,20 0,22 14,20 26,14", GOLD, 4.4), bit(star(0, 21, 11, 4, 4), WHITE),
        ],
    ]


def _bangle(colour, width=7):
    return cord(oval(0, 0, 26, 18), colour, width)


def _on_bangle(angles):
    return [(polar(0, 0, 26, angle)[0], polar(0, 0, 18, angle)[1], angle + 90) for angle in angles]


def rings():
    drawings = [
        [
            [jewel(x, y, 6, WOOD) for x, y, _ in _on_bangle((270, 240, 300, 208, 332, 172, 8, 142, 38, 115, 65))],
            tassel(0, 22, 12, SKY),
            jewel(0, 18, 7, SKY),
        ],
        [
            _bangle("#5fd0a0", 10),
            line("-22,9 -14,16", WHITE, 2.4, 0.8),
            line("8,-18 18,-14 22,-9", "#2f9c70", 2),
            bit(box(-7, 11, 14, 14, 3), GOLD),
            flower(0, 18, 6, WHITE),
        ],
        [
            [crystal(x, y, 16, 9, ICE, turn) for x, y, turn in _on_bangle((230, 270, 310))],
            _bangle(STEEL),
            [jewel(x, y, 3.6, SKY) for x, y, _ in _on_bangle((40, 140))],
            bit(twin_facet("0,6 10,18 0,31"), FROST),
        ],
        [
            place(_bangle(ROSE, 3), y=-6),
            _bangle(GOLD, 4.6),
            [bell(x, y + 7, 6) for x, y, _ in _on_bangle((25, 155, 65, 115))],
        ],
        [
            [crystal(x, y, 15, 8, SPIRIT, turn) for x, y, turn in _on_bangle((215, 255, 295, 335, 25, 155))],
            _bangle(DUSK, 9),
            bit(twin("0,8 9,12 9,20 5,23! 5,28! 0,28"), BONE),
            dots("-4,17 4,17", 2.6, VIOLET),
        ],
        [_bangle(WHITE, 8), stroke(oval(0, 0, 26, 18), GOLD, 1.6), phoenix(0, 14, 1.05, FROST, SKY)],
        [
            _bangle(INDIGO, 8),
            place(cord(oval(0, 0, 33, 9), AURORA, 1.6), turn=-28),
            [jewel(x, y, 3.4, GOLD) for x, y, _ in _on_bangle((20, 160, 230, 310))],
            part(star(0, 16, 18, 7, 4), PRISM, shade=1.5),
            jewel(0, 16, 4, WHITE),
        ],
    ]
    return [place(drawing, turn=-14, y=-1) for drawing in drawings]


def _chain(colour):
    return rod("-19,-33 -14,-21 0,-12 14,-21 19,-33", colour, 1.6)


def charms():
    butterfly = [
        part(shape("1,8! 14,10 19,22 14,33! 5,22"), DUSK, dots("11,19", 3, SPIRIT)),
        part(
            shape("1,6! 10,-10 30,-15! 27,2 16,10"),
            linear(SPIRIT, VIOLET),
            dots("20,-4", 4, WHITE),
            dots("11,2", 2, DUSK),
        ),
    ]
    return [
        [
            rod("0,-12 -6,-26 0,-33 6,-26 0,-12", VERMILION, 1.6),
            tassel(0, 22, 12, SKY),
            part(twin("0,-17 11,-19! 6,-9! 19,3 17,18 0,24"), PINK),
            rod("-7,-9 7,-9", GOLD, 2.2),
            flower(0, 8, 9, WHITE),
        ],
        [
            _chain(WOOD),
            part(
                twin("0,-12 7,-12! 7,-4! 19,8 17,25 0,32"),
                linear("#58a89a", "#1f5a58"),
                [halo(x, y, 9, "#eaff70") + dots(f"{x},{y}", 2, WHITE) for x, y in ((-6, 12), (8, 9), (3, 22))],
                line("-12,5 -15,13", WHITE, 2, 0.7),
            ),
            bit(box(-7, -18, 14, 8, 2), WOOD), leaf(6, -7, 15, 8, 75, LEAF),
        ],
        [_chain(STEEL), snowflake(0, 10, 22, "#d8f3ff", 4, INK), jewel(0, 10, 6.5, SKY)],
        [
            _chain(GOLD),
            crescent(0, 10, 22, GILT, 55),
            rod("3,-11 5,3", GOLD, 0.6),
            bit(star(6, 7, 9, 4.4), ROSE),
            dots("-15,10 -11,21 -1,26", 1.6, CRIMSON),
        ],
        [_chain(STEEL), mirrored(butterfly), bit(oval(0, 7, 3.4, 13), BONE), jewel(0, -7, 3.6, SPIRIT)],
        [
            _chain(GOLD),
            [leaf(0, 14, 22, 9, turn, FROST) for turn in (150, 210, 180)],
            part(oval(0, 3, 18), GILT),
            jewel(0, 3, 14, INDIGO),
            phoenix(0, 4, 1.05, FROST, SKY),
        ],
        [
            _chain(GOLD),
            mirrored(wing(8, 8, 26, PRISM, 12)),
            part(twin("0,-15! 12,2 17,18 0,33"), GILT),
            part(twin("0,-7! 8,4 12,17 0,28"), PRISM, line=1, shade=2),
            sparkle(0, 14, 10),
        ],
    ]


def costumes():
    blossom = [
        _robe(linear("#ffe3ea", PINK), WHITE, LEAF, _hem("#f06a94"), flower(-8, 18, 6, WHITE), flower(9, 10, 5, WHITE)),
        bow(0, -6, 0.6, LEAF),
        flower(-20, -25, 9, PINK), leaf(24, -22, 9, 6, 40, PINK, False), leaf(29, 27, 9, 6, -30, PINK, False),
    ]
    night = linear("#27306e", "#6a55c8")
    stars = [sparkle(x, y, r, GOLD_LIGHT) for x, y, r in ((-7, 10, 4), (9, 20, 5), (-13, 24, 3), (5, 3, 2.5))]
    galaxy = [
        _robe(night, "#bfe3ff", GOLD, line("-22,32 -4,18 12,6", "#bfe3ff", 8, 0.35), stars),
        bit(star(0, -6, 8, 4), GOLD_LIGHT),
        mirrored(sparkle(23, -6, 4, GOLD_LIGHT)),
    ]
    return [blossom, galaxy]
