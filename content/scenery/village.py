"""Chapter 0: the river village and its bamboo forest, in jade, cream and morning gold."""

from tools.content.svg import box, place, stroke

from . import buildings as built
from . import footing, heavens, land, plants
from .kit import Coat, Tone, buried, coat, drawn, landmark, mist, props, ridge, row, sky, swell, tone, veil, wisps

MIST = "#eef5da"
LIMESTONE = Tone("#3f8583", "#5fa596", "#a3cfa8")
GREEN = Tone("#2f7d5a", "#55a861", "#a3d474")
JADE = Tone("#27705c", "#3f9a70", "#82c986")
WILLOW = Tone("#5a9a4a", "#8cc258", "#cfe67f")
BLOSSOM = Tone("#d9738c", "#f5a3b0", "#ffdcd8")
STALK = Tone("#3c7a48", "#6fb45e", "#bfe08a")
BARK = Tone("#573a30", "#7c5540", "#a67c58")
WOOD = Tone("#6b4029", "#9c6238", "#c98f54")
STONE = Tone("#6f807c", "#9aa79b", "#cfd3ba")
HOMES = built.Style(
    Tone("#cdbd9c", "#f3e8cb", "#fff8e4"), WOOD, Tone("#2f4a52", "#4b6f76", "#7c9f9c"), STONE, "#ffdf94"
)
SHRINES = HOMES._replace(timber=tone("#cf5238"), tiles=Tone("#22594f", "#3a8570", "#72b590"))
TERRAIN = footing.Terrain(
    Tone("#3d8a4c", "#74bd54", "#cdea80"), Tone("#6a432f", "#96643e", "#bd8c58"), "#3d2a26", footing.turf, footing.earth
)


def _skies(rng):
    def distance(colour):
        peaks = row(
            rng, 13, 230, lambda: land.karst(rng, 150, rng.uniform(170, 290), LIMESTONE, JADE), (0.7, 1), right=1600
        )
        return Coat(peaks, mist(colour, (520, 0.66), (250, 1)))

    for name, colours, light, haze, (x, level, size) in (
        ("dawn", ("#6cbcc8", "#b5e0d2", "#fdeeb8", "#fbf3cf"), "#ffe9a3", "#ecf0cf", (700, 500, 46)),
        ("noon", ("#4ea6dc", "#8fd0e6", "#d5f0e6", MIST), "#ffffff", "#d5eee2", (330, 585, 32)),
        ("dusk", ("#7b94c4", "#eab5ae", "#ffd699", "#fdeec2"), "#ffc978", "#f7dfb8", (560, 470, 62)),
    ):
        air = [
            heavens.dome(*colours),
            heavens.rays(rng, x, level, "#fffbe0"),
            heavens.sun(x, level, size, "#fffbe6", light),
        ]
        air += [heavens.streaks(rng, 8, 520, 740, "#ffffff"), heavens.clouds(rng, 5, 470, 700, "#fffdf2", colours[2])]
        yield sky(
            name,
            Coat(air),
            distance(haze),
            Coat([heavens.cloud_sea(rng, "#fffdf2", haze), heavens.birds(rng, x + 90, level + 6, 6, "#4d7c80")]),
        )


def _ridges(rng):
    towers = row(
        rng, 7, 240, lambda: land.karst(rng, rng.uniform(130, 190), rng.uniform(100, 200), LIMESTONE, JADE), (0.7, 1)
    )
    yield ridge(
        "far",
        coat(
            towers,
            land.hills(swell(rng, 266, 305, 3, 7), LIMESTONE),
            wash=[mist(MIST, (480, 0.3), (250, 0.88)), wisps(rng, "#ffffff", 300, 380)],
        ),
    )

    upper, lower = swell(rng, 236, 300, 2, 5), swell(rng, 230, 262, 3, 4)
    woods = row(rng, 34, lambda x: upper(x) - 5, lambda: plants.bush(rng, 44, JADE), (0.5, 1.1))
    terraces = [
        land.hills(
            lambda x, drop=drop: upper(x) - drop * (upper(x) - 200) / 90, GREEN.towards("#e5e07a", drop / 110), 2.5
        )
        for drop in (0, 16, 32, 48)
    ]
    hamlet = row(
        rng,
        7,
        lambda x: lower(x) - 3,
        lambda: built.house(rng.uniform(110, 170), HOMES, rng.choice((1, 1, 2))),
        (0.2, 0.26),
    )
    orchard = row(
        rng, 16, lambda x: lower(x) - 3, lambda: plants.bush(rng, 44, rng.choice((BLOSSOM, GREEN, GREEN))), (0.6, 1)
    )
    yield ridge(
        "middle",
        coat(woods, terraces, wash=mist(MIST, (320, 0.42), (220, 0.66))),
        coat(hamlet, orchard, land.hills(lower, GREEN, 3), wash=mist(MIST, (290, 0.34), (195, 0.66))),
    )

    bank = swell(rng, 200, 214, 4, 9)
    trees = row(rng, 4, 200, lambda: _willow(rng, 220), (0.3, 0.42))
    river = land.water(rng, 196, "#5cb7a8", "#bfe9dc", "#ffffff")
    shore = [
        row(rng, 18, 197, lambda: plants.bush(rng, 50, GREEN), (0.4, 0.9)),
        row(rng, 9, 195, lambda: land.rocks(rng, 24, STONE), (0.5, 1)),
    ]
    traffic = [
        row(rng, 2, 176, lambda: built.boat(WOOD, tone("#c9a765")), (0.7, 0.9)),
        place(built.bridge(230, STONE), x=1100, y=-192, scale=0.8),
    ]
    yield ridge(
        "near", coat(trees, land.hills(bank, GREEN, 3), river, shore, traffic, wash=mist(MIST, (300, 0.26), (180, 0.3)))
    )


def _willow(rng, height):
    return plants.tree(
        rng,
        height,
        BARK,
        WILLOW,
        (0.15, 0.08),
        lambda x, y: plants.vine(rng, x, y, height * rng.uniform(0.25, 0.5), WILLOW),
    )


def _landmarks(rng):
    haze = mist(MIST, (480, 0.26), (240, 0.62))
    hill = land.karst(rng, 300, 110, LIMESTONE, JADE)
    yield landmark("pagoda", [place(built.pagoda(5, SHRINES), y=-100, scale=0.58), hill], haze)
    cliffs = [
        place(land.karst(rng, 190, height, LIMESTONE, JADE), x=x) for x, height in ((0, 230), (-84, 280), (90, 210))
    ]
    cascade = place(land.fall(rng, 34, 205, Tone("#9fdad8", "#dcf6ef", "#ffffff")), x=6)
    yield landmark("falls", [cliffs, cascade, place(built.pavilion(120, SHRINES), x=92, y=-208, scale=0.26)], haze)


def _props(rng):
    yield from props(
        "grove",
        mist(MIST, (440, 0.2), (40, 0.46)),
        *(plants.bamboos(rng, count, height, STALK, JADE) for count, height in ((4, 400), (3, 340), (5, 370)))
    )
    air = veil(MIST, 0.12)
    pine = [
        place(plants.tree(rng, 250, BARK, JADE, (0.2, 0.055), fan=54, lean=12), x=-20),
        place(land.rocks(rng, 84, STONE, GREEN), x=24),
    ]
    thicket = [plants.bamboos(rng, 4, 300, STALK, GREEN), plants.bush(rng, 90, GREEN)]
    yield from props("large-wild", air, plants.tree(rng, 260, BARK, BLOSSOM, fan=46), pine, thicket, _willow(rng, 280))
    yield from props(
        "large-bamboo",
        air,
        *(
            [plants.bamboos(rng, count, 320, STALK, green), land.rocks(rng, 70, STONE, GREEN)]
            for count, green in ((6, JADE), (4, GREEN))
        )
    )
    mill = [place(built.water_wheel(66, WOOD), x=-92), place(built.house(130, HOMES), x=50)]
    homes = built.house(190, HOMES), built.house(170, HOMES, 2), mill
    yield from props(
        "large-built",
        air,
        *homes,
        built.gate(220, SHRINES, "霁川"),
        built.pavilion(124, SHRINES),
        plants.tree(rng, 230, BARK, BLOSSOM)
    )
    wine = [place(built.jar(size, tone("#8a5a3c"), "#e2482d"), x=x, y=-8) for size, x in ((40, -12), (28, 16))]
    yield from props(
        "small",
        air,
        plants.flowers(rng, 42, GREEN, "#fffaf0"),
        plants.flowers(rng, 44, GREEN, "#f58fa4"),
        plants.grass(rng, 44, GREEN),
        plants.bush(rng, 86, GREEN, "#ffe27a"),
        land.rocks(rng, 58, STONE, GREEN),
        built.fence(rng, WOOD),
        built.stone_lantern(HOMES),
        wine,
        plants.fern(rng, 52, JADE),
    )
    shadow = Tone("#173a30", "#1f4c3a", "#2b6244")
    yield from props(
        "front", "", plants.fern(rng, 104, shadow), plants.grass(rng, 100, shadow, 14), plants.bush(rng, 170, shadow)
    )
    yield from buried(
        veil(TERRAIN.deep, 0.42),
        plants.roots(rng, WOOD),
        land.pebble(rng, 0, 0, 28, STONE),
        land.ammonite(STONE),
        place(built.jar(40, tone("#b9794a")), turn=64, x=-14, y=8),
    )


def _footing(rng):
    planks = Tone("#8a5a34", "#d2a060", "#f3d391")
    yield from footing.ground(rng, TERRAIN)
    yield from footing.isles(rng, TERRAIN, lambda x: plants.vine(rng, x, 20, rng.uniform(30, 70), GREEN))
    yield from footing.decks(planks, WOOD, lambda x: built.lantern(x, 20), footing.post(WOOD, band="#e3c98a"))
    yield footing.mover(planks, WOOD, "#7ff0c0")
    slats = (
        stroke("M-14 -30v60M12 -30v60", WOOD.dark, 1.5)
        + stroke("M-30 -26L28 24M28 -26L-30 24" + box(-31, -28, 60, 54), WOOD.dark, 10)
        + stroke("M-30 -26L28 24M28 -26L-30 24" + box(-31, -28, 60, 54), planks.mid, 7)
    )
    yield footing.block(WOOD, slats)


def pieces():
    return drawn(_skies, _ridges, _landmarks, _props, _footing)
