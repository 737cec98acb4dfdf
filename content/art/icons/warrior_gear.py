"""The warrior's equipment. Each sort has seven looks: the six grades, then the awakened (VX) piece."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

NIGHT = "#453a4e"
HOT = linear(GOLD_LIGHT, EMBER)
GILT = linear(GOLD_LIGHT, GOLD, "#e09a2c")
STORM = "#6b3fc4"
BOLT = "#8ff3ff"


def _hilt(grip, pommel):
    wraps = [line(f"-4,{y + 1} 4,{y - 1}", INK, 0.9, 0.55) for y in (26, 30, 34)]
    return bit(box(-3.4, 20, 6.8, 18, 2), grip, wraps) + jewel(0, 39, 4.6, pommel)


def _blade(outline, paint, *details):
    return part(outline, paint, fill(box(0, -50, 20, 80), "#302050", 0.2), *details, shade=0)


def weapons():
    drawings = [
        [
            _blade(twin_facet("0,-44 7,-34 7,18"), STEEL, line("7,-14 3,-12 7,-10", INK, 1)),
            _hilt(LEATHER, IRON),
            part(box(-13, 15, 26, 6.5, 3), IRON),
        ],
        [
            _blade(twin("0,-46! 10,-26 7,0 6,18!"), linear("#e0f7d0", JADE)),
            _hilt(WOOD, LEAF),
            rod("-7,14 7,6", "#3d8a3e", 2.4), rod("-8,0 8,-8", "#3d8a3e", 2.4), leaf(8, -8, 12, 7, 40, LEAF),
            mirrored(leaf(0, 20, 21, 10, 72, LEAF)), jewel(0, 19, 4, GOLD),
        ],
        [
            _blade(
                twin_facet("0,-45 11,-35 10,6 7,9 8,18"), linear(WHITE, "#8fb9dd"), line("0,-28 0,10", "#4f8fd6", 3)
            ),
            _hilt(INDIGO, ICE), part(twin_facet("0,11 7,15 18,10 16,21 0,25"), STEEL), jewel(0, 18, 4, "#4fb4f5"),
        ],
        [
            part(
                shape("-7,-44! 6,-36 13,-20 10,2 6,18! -5,18! -4,0 -5,-18 -10,-27! -6,-31!"),
                GILT,
                line("-4,-40 7,-28 9,-14 4,14", WHITE, 2.4, 0.8),
            ),
            [cord(oval(-6, y, 2.8), GOLD, 1.2) for y in (-16, -6, 4)],
            tassel(2, 37, 12, turn=-120),
            _hilt(CRIMSON, GOLD),
            part(oval(0, 19, 14, 4.6), BRONZE),
            jewel(0, 19, 3.4, JADE),
        ],
        [
            _blade(
                twin_facet("0,-47 10,-32 7,-26 13,-20 8,-11 13,-5 8,3 9,18"),
                NIGHT,
                fill(twin_facet("0,-36 4,-22 2,-14 4.5,-4 2,18"), HOT),
            ),
            _hilt(NIGHT, EMBER), mirrored(part(brush("0,21,9 13,19,7 19,6,0"), CRIMSON)), jewel(0, 19, 5, EMBER),
        ],
        [
            flame(-7, -14, 0.8, turn=-25), flame(8, -22, 0.7, turn=25),
            _blade(twin("0,-48! 11,-33! 8,-8 11,12!"), GILT, fill(twin_facet("0,-37 4.5,-29 3,12"), CRIMSON)),
            _hilt(CRIMSON, GOLD), mirrored(wing(3, 20, 21, GILT, 8)), place(dragon_face(0, 0, 0.68), y=18),
        ],
        [
            _blade(
                twin_facet("0,-49 13,-30 8,-24 10,2 15,8 6,18"),
                linear("#c9a8ff", STORM),
                fill(facet("1,-38 -5,-15 0,-16 -3,10 6,-21 1,-20"), BOLT),
            ),
            _hilt(NIGHT, BOLT), part(twin_facet("0,10 8,15 22,6 17,20 21,26 7,23 0,27"), GILT), jewel(0, 18, 5, BOLT),
        ],
    ]
    return [place(drawing, turn=45, scale=0.98) for drawing in drawings]


TORSO = twin("0,-19 8,-25! 20,-21! 18,-2 15,9 16,14! 0,14")


def _belt(colour, buckle):
    return bit(box(-17, 8, 34, 7, 2), colour) + jewel(0, 11.5, 4.6, buckle)


def _scales(colour, top=-14, rows=4):
    arcs = "".join(
        f"M{x + 3.5 * (row % 2)} {top + 5.5 * row}a3.5 4 0 0 0 7 0" for row in range(rows) for x in range(-28, 22, 7)
    )
    return stroke(arcs, colour, 1)


def _tassets(paint, trim):
    plate = part(shape("1,12! 16,12! 23,28! 13,31 3,31!"), paint, line("2,28 13,28 23,25", trim, 2.4))
    return mirrored(plate)


def clothes():
    cloth = "#c4493f"
    return [
        [
            mirrored(part(facet("14,-23 33,-10 27,1 14,-6"), cloth, line("31,-12 25,0", CREAM, 3))),
            part(
                twin("0,-22 9,-25! 18,-21! 16,6 21,28! 0,30"),
                cloth,
                fill(facet("-9,-26 9,-26 0,-11"), "#7a2a2a"),
                line("-9,-25 0,-11", CREAM, 4),
                line("9,-25 -8,2", CREAM, 4),
                bit(box(6, 17, 8, 7, 1), PARCHMENT_DARK),
            ),
            bit(box(-17, 5, 34, 6, 2), LEATHER), bit(brush("-5,8,4 -9,16,4 -8,24,3"), LEATHER),
        ],
        [
            _tassets(LEATHER, LEAF),
            part(
                TORSO,
                WOOD,
                line("0,-19 0,10"),
                [line(f"-4,{y} 4,{y + 4}", CREAM) + line(f"4,{y} -4,{y + 4}", CREAM) for y in (-14, -7, 0)],
            ),
            mirrored([leaf(13, -22, 23, 12, turn, LEAF) for turn in (145, 118, 90)]), _belt("#3d8a3e", BRONZE),
        ],
        [
            _tassets(STEEL, INDIGO), part(TORSO, STEEL, _scales("#6f86ad")),
            mirrored(part(shape("15,-22 27,-21 33,-9! 30,-4! 18,-7!"), STEEL, line("17,-10 32,-8", INDIGO, 2.6))),
            fur("-15,-24 -9,-21 -3,-18 3,-18 9,-21 15,-24", 5), _belt(INDIGO, ICE),
        ],
        [
            _tassets(GILT, CRIMSON),
            bit(twin_facet("0,12 6,12 6,29 0,34"), CRIMSON),
            part(TORSO, GILT, _scales(GOLD_DARK, -2, 2)),
            mirrored(
                jewel(8.5, -8, 7, GOLD_LIGHT),
                [part(shape(f"16,{y}! 27,{y - 1} 35,{y + 5}! 28,{y + 9} 18,{y + 7}!"), GILT) for y in (-12, -18, -24)],
            ),
            bit(twin("0,-21 11,-27! 10,-20 0,-14!"), CRIMSON), _belt(CRIMSON, JADE),
        ],
        [
            mirrored(part(facet("1,12 16,12 26,32 15,27 8,34"), NIGHT, line("10,15 15,26", EMBER, 1.6))),
            part(
                TORSO,
                NIGHT,
                mirrored(line("0,-6 8,-11! 12,-8! 18,-14", EMBER, 1.8), line("0,-4 6,2! 14,1", EMBER, 1.8)),
            ),
            mirrored(
                bit(brush("24,-18,8 31,-25,5 30,-35,0"), BONE), part(facet("14,-24 28,-22 36,-8 27,-10 20,-4"), CRIMSON)
            ),
            halo(0, -6, 13, EMBER), jewel(0, -6, 5.5, EMBER), _belt(CRIMSON, BONE),
        ],
        [
            part(twin("0,-20 22,-20 31,30! 20,27! 10,33! 0,29"), CRIMSON),
            _tassets(GILT, VERMILION),
            part(TORSO, CRIMSON, _scales(GOLD)),
            mirrored(wing(17, -17, 23, GILT, -8), jewel(20, -17, 6, GOLD)),
            _belt(GOLD, VERMILION),
            dragon_face(0, -7, 0.82),
        ],
        [
            _tassets(STORM, GOLD), bit(twin_facet("0,12 7,12 0,35"), GILT),
            part(TORSO, STORM, fill(twin_facet("0,-14 19,-24 19,-17 0,5"), GOLD)),
            mirrored(crystal(23, -18, 18, 7, BOLT, 22), part(facet("13,-24 25,-22 37,-24 32,-9 19,-6"), GILT)),
            halo(0, -7, 14, BOLT), bit(twin_facet("0,-17 6,-8 0,2"), linear(WHITE, BOLT)), _belt(NIGHT, BOLT),
        ],
    ]


def _helmet(paint, *details):
    inside = part(twin("0,-6 20,-4 20,22! 0,19"), "#2c1c22", shade=0, light=0)
    shell = twin("0,-20 16,-14 23,2 26,24! 15,28! 12,12 13,5! 0,7!")
    return inside + part(shell, paint, *details, shade=3.4)


def _brow(paint):
    return part(twin("0,-2 12,-4 23,-3! 24,4! 12,3 0,9!"), paint, shade=1.6)


def heads():
    return [
        [
            part(brush("19,-4,6 29,6,10 27,25,0"), VERMILION), part(brush("19,-4,6 29,-14,9 35,-7,0"), VERMILION),
            part(oval(-5, -6, 25, 11), "#7a2a2a", shade=0, light=0),
            part(
                shape("-30,-6! -20,1 -5,3 10,1 20,-6! 20,7! 10,14 -5,16 -20,14 -30,7!"),
                VERMILION,
                line("-26,6 -14,10", INK, 1, 0.35),
            ),
            bit(box(-13, 4.5, 16, 10, 3), BRONZE, flame(-5, 10.5, 0.25, CRIMSON, CRIMSON, edge=0)),
            part(oval(20, -1, 5.5, 6.5), VERMILION),
        ],
        [
            [leaf(0, -16, 19, 9, turn, LEAF) for turn in (-42, 42, 0)],
            _helmet(WOOD, line("0,-20 0,6"), mirrored(line("9,-17 14,-4", INK, 1, 0.5))),
            mirrored(leaf(21, 2, 24, 12, 172, LEAF)),
            rod("-23,1 -12,3 0,1 12,3 23,1", "#3d8a3e", 4.4),
            jewel(0, 1, 4, GOLD),
        ],
        [
            bit(twin_facet("0,-36 4,-26 2,-18"), STEEL), _helmet(STEEL, line("0,-20 0,0", "#6f86ad", 2)), _brow(INDIGO),
            mirrored(fur("23,9 24,16 22,23 17,26", 5.4)), jewel(0, 2, 4.6, ICE),
        ],
        [
            part(brush("0,-20,5 4,-31,11 18,-31,10 30,-19,0"), VERMILION),
            _helmet(GILT, mirrored([line(f"12,{y} 27,{y - 2}", GOLD_DARK) for y in (12, 18, 24)])),
            bit(oval(0, -20, 5, 3.4), BRONZE),
            mirrored(leaf(19, 4, 22, 9, 40, GILT)),
            _brow(CRIMSON),
            jewel(0, 1, 5, JADE),
        ],
        [
            mirrored(
                part(
                    brush("14,-6,13 28,-13,10 31,-24,6 24,-35,0"),
                    BONE,
                    line("21,-17 25,-4", INK, 1, 0.4),
                    line("25,-21 35,-17", INK, 1, 0.4),
                )
            ),
            _helmet(NIGHT, line("0,-20 -3,-13! 2,-9! 0,-2", EMBER, 1.8)),
            mirrored(fill(facet("3,13 11,9 9,14"), EMBER)),
            _brow(CRIMSON),
            bit(
                twin_facet("0,17 14,18 15,28 0,32"), NIGHT, mirrored(line("4,21 4,27", EMBER), line("9,21 9,26", EMBER))
            ),
        ],
        [
            flame(0, -21, 0.85),
            mirrored(wing(17, 3, 25, GILT, -18)),
            _helmet(CRIMSON, _scales(GOLD, -16, 8)),
            _brow(GILT),
            dragon_face(0, -5, 0.85),
        ],
        [
            mirrored(part(facet("15,2 21,-17 25,-14 33,-35 31,-8 27,-11 24,8"), linear(WHITE, BOLT), shade=1.6)),
            _helmet(STORM, mirrored(line("19,6 21,25", GOLD, 2.4))), mirrored(fill(facet("3,13 11,9 9,14"), BOLT)),
            part(twin_facet("0,-33 6,-10 13,-16 14,-5 24,-3 23,4 12,3 0,11"), GILT), jewel(0, -2, 5, BOLT),
        ],
    ]


def _band(colour, width=7):
    return cord(oval(0, 10, 18, 17), colour, width)


def rings():
    return [
        [
            _band(BRONZE),
            part(box(-12, -17, 24, 17, 5), BRONZE, stroke("M-6 -5V-12H6V-5H-1V-8.5", darken(BRONZE, 0.5), 1.6)),
        ],
        [
            _band("#6f8a3a", 6),
            [place(line("-3,-20 3,-14", INK, 1, 0.6), y=10, turn=turn) for turn in range(30, 360, 30)],
            mirrored(leaf(2, -7, 24, 12, 65, LEAF)),
            part(twin("0,-29! 9,-13 7,-4 0,-1"), linear("#c8ffd8", JADE)),
            shine(-3, -13, 3),
        ],
        [
            _band(STEEL),
            part(star(0, -11, 22, 10, 4, 45), STEEL),
            part(star(0, -11, 23, 7.5, 4), linear(WHITE, "#4fa4f0")),
            jewel(0, -11, 4.4, ICE),
        ],
        [
            _band(GOLD),
            [jewel(x, y, r, GOLD) for x, y, r in ((8, -13, 5), (12, -20, 4.4), (9, -27, 4), (2, -30, 3.6))],
            bit(facet("0,-33 -10,-26 1,-27"), CRIMSON),
            mirrored(rod("6,-5 17,-3 21,-8", GOLD, 2.6), bit(shape("19,-6 19,-17! 23,-11! 28,-16! 26,-7"), GOLD)),
            part(oval(0, -6, 11, 8), GILT),
            jewel(0, -6, 5, CRIMSON),
        ],
        [
            _band(NIGHT, 8),
            [place(bit(facet("-4,-10 0,-22 4,-10"), CRIMSON), y=-9, turn=turn) for turn in (-70, -35, 0, 35, 70)],
            part(oval(0, -9, 18, 13), NIGHT),
            bit(shape("-14,-9! 0,-17.5 14,-9! 0,-0.5"), radial(GOLD_LIGHT, EMBER), fill(oval(0, -9, 2.2, 7), INK)),
            shine(-5, -12, 2),
        ],
        [
            _band(GOLD, 8),
            stroke(oval(0, 10, 18, 17), CRIMSON, 3, stroke_dasharray="1 5"),
            dragon_face(0, -9, 1.08),
            jewel(0, 9, 5, VERMILION),
        ],
        [
            _band(STORM, 8),
            stroke(oval(0, 10, 18, 17), GOLD, 1.6),
            mirrored(wing(4, -4, 27, GILT, 8)),
            crystal(0, -2, 31, 17, BOLT),
            part(twin_facet("0,-7 11,-10 8,1 0,4"), GILT),
        ],
    ]


def _string(colour, bottom=-12):
    return rod(f"0,{bottom} -12,-25 -8,-33 0,-34 8,-33 12,-25 0,{bottom}", colour, 1.8)


def charms():
    def disc(radius, paint, *details):
        return part(oval(0, 3, radius), paint, *details)

    return [
        [
            _string(VERMILION),
            tassel(0, 21, 13),
            disc(18, "#bfe6c4", stroke(oval(0, 3, 12), JADE, 1, 0.6)),
            fill(oval(0, 3, 5.5), INK),
            rod("0,-16 0,0", VERMILION, 2),
            jewel(0, -17, 3, VERMILION),
        ],
        [
            _string(WOOD),
            part(
                shape("0,-14 14,-13 21,3 14,20 3,34! -12,21 -20,3 -13,-12"),
                linear("#b8ee6a", "#3fa04e"),
                line("0,-12 0,10 3,30", CREAM, 1.6),
                [mirrored(line(f"0,{y} 12,{y + 8}", CREAM, 1, 0.8)) for y in (-5, 4, 13)],
            ),
            jewel(9, -2, 4, ICE), jewel(0, -14, 4, BRONZE),
        ],
        [
            _string(INDIGO),
            part(
                shape("-10,-8! 10,-8! 10,10 1,26 -14,35! -8,18"),
                linear(WHITE, BONE),
                line("-3,0 -2,14 -6,25", WHITE, 2),
            ),
            part(box(-12, -14, 24, 11, 3), STEEL),
            jewel(0, -8.5, 3.6, ICE),
            mirrored(jewel(8, -20, 3.6, ICE), jewel(12, -26, 3, WHITE)),
        ],
        [
            _string(CRIMSON),
            part(star(0, 7, 28, 18, 12), GILT, shade=1.5),
            part(oval(0, 7, 16), BRONZE),
            jewel(0, 7, 11, EMBER),
            stroke("M0 7a2 2 0 0 1 4 0a4 4 0 0 1-8 0a6 6 0 0 1 10-4.5", GOLD_LIGHT, 1.6),
        ],
        [
            _string(CRIMSON), mirrored(bit(brush("10,-10,7 20,-14,5 23,-24,0"), BONE)),
            part(
                twin_facet("0,-19 17,-11 15,24 0,35"), NIGHT, stroke(twin_facet("0,-14 13,-8 11,22 0,30"), CRIMSON, 1.6)
            ),
            halo(0, 8, 16, EMBER, 0.8),
            flame(0, 9, 0.72, edge=0),
        ],
        [
            _string(GOLD),
            mirrored(tassel(15, 20, 13, turn=-15)),
            disc(23, GILT),
            jewel(0, 3, 18, CRIMSON),
            dragon_face(0, 5, 0.88),
            tassel(0, 25, 10),
        ],
        [
            _string(GOLD),
            mirrored(wing(10, 6, 26, GILT)),
            part(poly(polar(0, 7, 22, 30 + 60 * i) for i in range(6)), GILT),
            jewel(0, 7, 15, STORM), bit(facet("4,-10 -9,10 -1,9 -4,25 9,3 1,4"), linear(WHITE, BOLT)),
        ],
    ]


def costumes():
    lion_side = [
        fur("22,-14 27,-5 28,5 25,15 18,23", 7, GOLD_LIGHT), part(oval(19, -21, 7), VERMILION), fur("19,-26 24,-22", 3)
    ]
    lion_eye = [bit(oval(11, -4, 7), WHITE), jewel(10, -3, 4, "#27594a"), fur("5,-13 11,-14 17,-12", 3.4)]
    lion = [
        mirrored(lion_side), bit(twin("0,-35! 5,-22 0,-18"), GOLD), part(oval(0, 0, 24, 23), VERMILION),
        bit(twin("0,12 15,10! 11,21 0,24"), "#5a1420", fill(oval(0, 24, 8, 5), BLUSH)),
        fur("-16,10 -10,12 -4,11 4,11 10,12 16,10", 3.6),
        fur("-10,26 -4,28 4,28 10,26", 4.4),
        mirrored(lion_eye), jewel(0, 5, 4.6, JADE), jewel(0, -17, 3.6, GOLD),
    ]
    ranger = [
        rod("-22,26 26,-28", STEEL, 4), rod("21,-22 29,-32", CRIMSON, 4),
        part(
            twin("0,-6 15,-3 24,14 29,32! 15,28! 8,34! 0,30"), "#39405c", mirrored(line("8,10 13,27", "#8791b8", 1.2))
        ),
        part(oval(0, -3, 13, 11), "#1d1a28", shade=0, light=0), mirrored(fill(facet("3,-1 10,-4 8,0"), WHITE)),
        part(brush("-13,6,7 2,9,9 16,6,7 33,12,0"), CRIMSON),
        part(
            twin("0,-29! 15,-19 34,-9! 16,-6 0,-5"),
            "#caa25e",
            [line(f"0,-29 {x},-5", LEATHER, 1) for x in (-22, -10, 0, 10, 22)],
        ),
    ]
    return [lion, ranger]
