"""Gems, and the stones that strengthen, rank up and star equipment."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

CHAPTER_STONES = ("#8fa6a8", "#62c05a", "#6cc4f5", "#f2b440", "#f0503a")


def faceted(corners, colour, *details, table=0.55, centre=(0, 0)):
    """A cut stone: a flat table, and a ring of facets toned by how they face the light."""
    inner = [(centre[0] + (x - centre[0]) * table, centre[1] + (y - centre[1]) * table) for x, y in corners]
    facets = []
    for index, (first, second) in enumerate(zip(corners, corners[1:] + corners[:1])):
        x, y = (first[axis] + second[axis] - 2 * centre[axis] for axis in (0, 1))
        lit = -(0.6 * x + 0.8 * y) / (x * x + y * y) ** 0.5
        tone = lighten(colour, 0.65 * lit) if lit > 0 else darken(colour, -0.45 * lit)
        outline = poly([first, second, inner[(index + 1) % len(inner)], inner[index]])
        facets.append(fill(outline, tone) + stroke(outline, lighten(colour, 0.6), 0.6, 0.5))
    top = fill(poly(inner), linear(lighten(colour, 0.45), colour, end=(0.7, 1)))
    return part(poly(corners), colour, facets, top, *details, line=1.8, shade=0, light=0) + sparkle(*inner[-1], 6)


def _regular(sides, radius, turn=-90):
    return [polar(0, 0, radius, turn + 360 * index / sides) for index in range(sides)]


def gems():
    shell = stroke(poly(_regular(6, 8)), "#7a4a1a", 1.4) + "".join(around(6, line("0,-8 0,-17", "#7a4a1a", 1.4)))
    brilliant = part(
        twin_facet("0,-22 17,-22 31,-6 0,30"), "#ffe27a",
        fill(facet("-17,-22 -31,-6 -11,-6"), WHITE),
        fill(facet("0,-22 -11,-6 11,-6"), "#fff6cf"),
        fill(facet("17,-22 31,-6 11,-6"), GOLD),
        fill(facet("-11,-6 11,-6 0,30"), GOLD), fill(facet("11,-6 31,-6 0,30"), "#d88a24"), shade=0, light=0, line=1.8,
    )
    return {
        0: faceted(points("-12,-22 14,-20 25,-4 20,19 -6,24 -24,13 -24,-9"), "#d9a95a"),
        1: faceted(points("0,-28 21,0 0,28 -21,0"), "#6fd0e0"),
        2: faceted(_regular(6, 30), "#e8963a", shell, table=0.62),
        3: [
            jewel(0, -4, 23, "#58a8f0"),
            stroke("M-12 2a12 12 0 1 1 12 7a7 7 0 1 1 6-10", WHITE, 2, 0.7),
            cloud(-11, 20, 0.95, GOLD),
            cloud(12, 21, 0.85, GOLD),
        ],
        4: [brilliant, sparkle(-13, -16, 8)],
        5: [
            [
                crystal(0, 20, height, 15, "#c9b4ff", turn)
                for height, turn in ((33, -66), (33, 66), (41, -33), (41, 33))
            ],
            crystal(0, 21, 50, 19, "#e8dcff"),
            part(oval(0, 22, 15, 5), JADE),
        ],
        100: faceted(points("0,-32 14,-11 22,8 16,24 0,30 -16,24 -22,8 -14,-11"), "#e02a44", centre=(0, 7)),
        101: [
            faceted(points("0,-14 13,-24 27,-17 29,-1 0,29 -29,-1 -27,-17 -13,-24"), "#45cf6e"),
            leaf(0, -14, 19, 10, 20, LEAF),
        ],
        102: faceted(
            [polar(0, 2, 19 if index % 2 else 32, 36 * index - 90) for index in range(10)], "#5577f5", centre=(0, 2)
        ),
    }


def strengthening_stones():
    """Rough ore, one kind from each chapter."""
    grey, green, blue, gold, red = CHAPTER_STONES
    return [
        [
            faceted(
                points("-10,-21 12,-23 26,-4 22,18 -4,23 -26,14 -25,-6"), grey, line("-4,-8 3,-1! -1,6", INK, 1, 0.5)
            ),
            bit(facet("18,20 27,16 32,24 22,28"), grey),
        ],
        [
            faceted(points("-4,-26 17,-17 24,8 12,25 -15,24 -25,0"), green),
            rod("-24,10 -6,12 12,2 20,-12", "#3d7a3a", 2.6),
            leaf(19, -11, 16, 9, 25, LEAF),
            leaf(-6, 12, 12, 7, 200, LEAF),
        ],
        [
            crystal(-12, 20, 32, 15, blue, -24),
            crystal(13, 20, 28, 14, blue, 28),
            crystal(0, 20, 50, 20, blue),
            fur("-19,22 -10,24 0,24 10,24 19,22", 6),
        ],
        [
            faceted(points("-2,-27 14,-22 19,-5 4,6 -12,-6"), gold, centre=(4, -11)),
            faceted(points("-17,-8 2,-2 5,20 -14,25 -29,11"), gold, centre=(-11, 9)),
            faceted(points("14,-2 29,7 26,23 6,25 2,9"), gold, centre=(15, 12)),
        ],
        [
            flame(0, -12, 1.15),
            part(
                facet("-14,-11 12,-13 27,4 20,26 -16,27 -27,8"),
                "#4a3a48",
                stroke("M-12-10l7 13-10 10 3 13M-5 3l13 3 8-16M8 6l5 19M8 6l18 2", red, 4),
                stroke("M-12-10l7 13-10 10 3 13M-5 3l13 3 8-16M8 6l5 19", GOLD_LIGHT, 1.4),
            ),
        ],
    ]


def rank_stones():
    """Carved tablets with a rising mark; each chapter's has a shape and a setting of its own."""
    grey, green, blue, gold, red = CHAPTER_STONES
    mark = [bit(twin_facet(f"0,{y} 10,{y + 9} 10,{y + 15} 0,{y + 7}"), linear(WHITE, GOLD_LIGHT)) for y in (-2, -14)]
    tablets = [
        [
            part(star(0, 0, 35, 25, 4), BRONZE),
            faceted(points("-13,-22 13,-22 22,-13 22,13 13,22 -13,22 -22,13 -22,-13"), grey, table=0.72),
        ],
        [
            mirrored(leaf(8, 24, 26, 12, 58, LEAF)),
            faceted(points("0,-32 20,-12 20,12 0,30 -20,12 -20,-12"), green, table=0.72),
        ],
        [part(star(0, 0, 34, 19, 6), STEEL), faceted(_regular(6, 24, 0), blue, table=0.72)],
        [part(star(0, 0, 34, 25, 12), BRONZE), faceted(_regular(8, 25, 22.5), gold, table=0.72)],
        [
            mirrored(part(brush("12,14,12 27,-4,9 24,-30,0"), "#4a3a48")),
            faceted(points("0,-30 19,-16 21,10 0,33 -21,10 -19,-16"), red, table=0.72),
        ],
    ]
    return [[tablet, mark] for tablet in tablets]


def star_stone(index):
    """An orb in its quality's colour that holds as many stars as it grants."""
    colour, count = QUALITY[index], index + 1
    ring = count - 1 if count > 5 else count
    spots = [(0, 0)] if count == 1 else [
        polar(0, 0, 9 + ring, 360 * step / ring - 90) for step in range(ring)
    ] + [(0, 0)] * (count - ring)
    size = {1: 16, 2: 11, 3: 10, 4: 9}.get(count, 7.4)
    setting = part(star(0, 0, 35, 24, count + 3), BRONZE if index < 3 else GOLD, shade=1.6)
    return [
        setting,
        jewel(0, 0, 25, darken(colour, 0.15)),
        [bit(star(x, y, size, size * 0.48), "#fff3b0") for x, y in spots],
    ]


def pictures():
    for gem, drawing in gems().items():
        yield picture(f"ui/goods/gem/{gem}.png", SIZE, SIZE, item(drawing, GOLD_LIGHT if gem >= 4 else None))
    stones = {
        **{f"5-{grade}": drawing for grade, drawing in enumerate(strengthening_stones())},
        **{f"5-{6 + grade}": drawing for grade, drawing in enumerate(rank_stones())},
        **{f"7-{index}": star_stone(index) for index in range(len(QUALITY))},
    }
    for name, drawing in stones.items():
        yield picture(f"ui/goods/props/{name}.png", SIZE, SIZE, item(drawing))
