"""Chapter 1: the vine marsh, in moss, teal and violet mist."""

from tools.content.svg import fill, halo, oval, place, stroke

from . import buildings as built
from . import footing, heavens, land, plants
from .kit import (
    Coat,
    Tone,
    buried,
    coat,
    drawn,
    landmark,
    mist,
    props,
    ridge,
    row,
    sky,
    spread,
    swell,
    veil,
    wisps,
    wrapped,
)

MIST = "#b3a8d6"
TEAL_MIST = "#8fbdbd"
GLOW = "#9dffdc"
CANOPY = Tone("#1c4a4c", "#2c716a", "#57a583")
MOSS = Tone("#35583a", "#5f8f45", "#a3c464")
BARK = Tone("#2c2536", "#463a4b", "#6d5c66")
WOOD = Tone("#3f3029", "#65503a", "#927650")
STONE = Tone("#44545e", "#6b7f84", "#a0b2a8")
STEM = Tone("#8f86ac", "#cfc8dc", "#f4f0ea")
VIOLET_CAP = Tone("#5a3596", "#8f5ad0", "#d19af0")
TEAL_CAP = Tone("#1a7480", "#2fb5ab", "#93f0cf")
HUTS = built.Style(Tone("#5a4c40", "#7f6c52", "#9a8662"), WOOD, Tone("#4a5230", "#77803f", "#a8ab5c"), STONE, "#ffd982")
SHRINES = HUTS._replace(wall=STONE, timber=Tone("#4d2c44", "#7a4560", "#a66a7c"), tiles=CANOPY, window=GLOW)
TERRAIN = footing.Terrain(
    Tone("#2f5c3e", "#5f9a48", "#b0d468"), Tone("#332c40", "#4f4352", "#73626a"), "#1b1a28", footing.turf, footing.earth
)


def _old_tree(rng, height, **habit):
    def trailing(x, y):
        return plants.vine(rng, x, y, height * rng.uniform(0.14, 0.42), MOSS.towards(CANOPY.mid, 0.4))

    return plants.tree(rng, height, BARK, CANOPY, (0.19, 0.08), trailing, **{"girth": 0.13, "fan": 50, **habit})


def _fireflies(rng, count, left, right, low, high):
    places = [(x, -rng.uniform(low, high)) for x in spread(rng, count, left, right)]
    return [halo(*at, 9, "#e6ff9c", 0.7) + fill(oval(*at, 1.5), "#fbffd8") for at in places]


def _skies(rng):
    for name, colours, disc, light, (x, level, size) in (
        ("moon", ("#232c58", "#4c4c8c", "#8d7cbc", MIST), "#f6f6dc", "#c9c4f2", (640, 520, 58)),
        ("fog", ("#2a5563", "#4a8288", "#8ab0b0", "#b6b4d2"), "#e8f7dc", "#c2ecd0", (380, 560, 38)),
        ("dusk", ("#33295e", "#74498f", "#cf84ac", "#c9aed6"), "#ffeed6", "#ffb9c8", (780, 470, 70)),
    ):
        air = [
            heavens.dome(*colours),
            heavens.stars(rng, 30 if name == "fog" else 150),
            heavens.rays(rng, x, level, light, 0.12),
            heavens.moon(x, level, size, disc, light),
        ]
        air.append(heavens.clouds(rng, 5, 450, 690, light, colours[1], 0.45))
        giants = row(rng, 6, 210, lambda: _old_tree(rng, 280), (0.7, 1.05), right=1600)
        yield sky(
            name,
            Coat(air),
            Coat(giants, mist(colours[2], (500, 0.66), (330, 0.86)) + mist(colours[3], (380, 0), (250, 1))),
            Coat(heavens.cloud_sea(rng, "#d4cdea", colours[3])),
        )


def _ridges(rng):
    crest = swell(rng, 266, 292, 3, 7)
    forest = [
        row(rng, 7, 255, lambda: _old_tree(rng, 260), (0.45, 0.72)),
        row(rng, 26, lambda x: crest(x) - 8, lambda: plants.bush(rng, 80, CANOPY), (0.5, 1)),
    ]
    yield ridge(
        "far",
        coat(
            forest,
            land.hills(crest, CANOPY),
            wash=[mist(MIST, (440, 0.36), (250, 0.84)), wisps(rng, "#ddd4f2", 270, 330)],
        ),
    )

    bank = swell(rng, 230, 250, 3, 5)
    growth = [
        row(rng, 4, 225, lambda: plants.bare_tree(rng, 200, BARK), (0.45, 0.62)),
        row(rng, 6, 226, lambda: plants.mushrooms(rng, 100, STEM, rng.choice((VIOLET_CAP, TEAL_CAP))), (0.5, 0.95)),
    ]
    scrub = row(rng, 22, lambda x: bank(x) - 6, lambda: plants.bush(rng, 56, CANOPY), (0.5, 1))
    yield ridge(
        "middle",
        coat(
            growth,
            scrub,
            land.hills(bank, CANOPY, 3),
            wash=[
                mist(MIST, (340, 0.24), (240, 0.42)),
                mist(TEAL_MIST, (260, 0), (195, 0.6)),
                wisps(rng, "#d4cdea", 205, 240),
            ],
        ),
    )

    pool = land.water(rng, 194, "#58a5a0", "#1f5560", "#c6f5e6")
    pads = [
        fill(oval(x, -level, size, size * 0.2), MOSS.mid)
        + fill(oval(x - 2, -level - 1, size * 0.7, size * 0.12), MOSS.light)
        for x, level, size in ((x, rng.uniform(150, 188), rng.uniform(9, 20)) for x in spread(rng, 34))
    ]
    lotus = row(
        rng,
        9,
        170,
        lambda: [
            plants.leaf(0, 0, 14, angle, "#f5b4dc" if angle % 60 else "#ffe3f2", 0.3)
            for angle in (-170, -10, -140, -40, -120, -60, -90)
        ],
        (0.7, 1.1),
    )
    shore = [
        row(rng, 20, 194, lambda: plants.reeds(rng, 46, CANOPY, BARK.light), (0.6, 1.1)),
        row(rng, 12, 194, lambda: plants.bush(rng, 50, MOSS), (0.4, 0.8)),
    ]
    sparks = wrapped(_fireflies(rng, 26, 0, 1536, 160, 215))
    yield ridge(
        "near",
        coat(
            shore,
            land.hills(swell(rng, 196, 204, 4, 9), MOSS, 2),
            pool,
            pads,
            lotus,
            wash=[veil(TEAL_MIST, 0.2), wisps(rng, "#d4cdea", 180, 200, 5, 0.4), sparks],
        ),
    )


def _landmarks(rng):
    haze = mist(MIST, (500, 0.14), (230, 0.56))
    dwelling = [
        _old_tree(rng, 320, girth=0.2),
        built.window(2, -92, 20, 20, HUTS, True),
        [built.lantern(x, y, 6, "#57d6a8", GLOW) for x, y in ((-70, -190), (66, -176), (20, -214))],
    ]
    yield landmark("tree", dwelling, haze)
    yield landmark(
        "tower",
        [
            place(built.pagoda(5, SHRINES), scale=0.8, turn=9),
            [plants.vine(rng, x, y, 60, MOSS) for x, y in ((-42, -92), (-22, -132), (66, -112), (62, -156))],
            plants.bush(rng, 150, CANOPY),
        ],
        haze,
    )


def _stilt_hut(rng):
    legs = [built.slab(x - 5, -50, 10, 66, WOOD) for x in (-70, -24, 24, 70)]
    home = [
        place(built.storey(140, 88, HUTS, True), y=-52),
        built.slab(-88, -54, 176, 12, WOOD),
        place(built.roof(220, 70, HUTS, 0.3), y=-136),
    ]
    return [
        stroke("M-70 -40L-24 6M70 -40L24 6", WOOD.dark, 4),
        legs,
        home,
        [plants.vine(rng, x, -142, rng.uniform(30, 70), MOSS) for x in (-96, -80, 60, 92)],
    ]


def _props(rng):
    yield from props(
        "grove",
        mist("#6f84a8", (440, 0.16), (40, 0.5)),
        _old_tree(rng, 380, fan=30),
        plants.bare_tree(rng, 340, BARK, fan=28),
        place(plants.mushroom(rng, 290, STEM, VIOLET_CAP, 0.08), scale=(0.8, 1)),
    )
    air = veil(TEAL_MIST, 0.08)
    toadstools = [
        land.glowing(plants.mushrooms(rng, 210, STEM, cap), 125, cap.light, 130, 0.35) for cap in (VIOLET_CAP, TEAL_CAP)
    ]
    snag = [plants.bare_tree(rng, 230, BARK, lean=-10), place(plants.mushrooms(rng, 50, STEM, TEAL_CAP), x=30)]
    yield from props(
        "large-wild", air, [_old_tree(rng, 280), _fireflies(rng, 7, -110, 110, 50, 170)], *toadstools, snag
    )
    overgrown = [
        built.gate(200, SHRINES, "青藤"),
        [
            plants.vine(rng, x, y, rng.uniform(40, 96), MOSS)
            for x, y in ((-112, -138), (-70, -194), (-56, -190), (66, -192), (104, -136))
        ],
    ]
    idol = [
        built.guardian(200, STONE, GLOW),
        place(plants.bush(rng, 90, MOSS), x=-66),
        place(plants.fern(rng, 60, CANOPY), x=70),
    ]
    yield from props(
        "large-built",
        air,
        _stilt_hut(rng),
        overgrown,
        idol,
        [built.ruin(rng, 220, 160, STONE), place(plants.bush(rng, 100, MOSS), x=70)],
    )
    yield from props(
        "small",
        air,
        land.glowing(plants.mushrooms(rng, 50, STEM, TEAL_CAP), 44, GLOW),
        land.glowing(plants.mushrooms(rng, 44, STEM, VIOLET_CAP), 40, VIOLET_CAP.light),
        plants.reeds(rng, 76, MOSS, WOOD.light),
        plants.fern(rng, 58, CANOPY),
        plants.fern(rng, 46, MOSS),
        plants.flowers(rng, 42, CANOPY, "#d19af0", GLOW),
        land.rocks(rng, 60, STONE, MOSS),
        built.lamp_post(WOOD, "#3fbf9a", GLOW),
    )
    shadow = Tone("#0f1c26", "#152b33", "#1e3f42")
    yield from props(
        "front",
        "",
        plants.fern(rng, 108, shadow),
        plants.reeds(rng, 120, shadow, shadow.mid),
        plants.thorns(rng, 104, shadow),
    )
    yield from buried(
        veil(TERRAIN.deep, 0.35),
        plants.roots(rng, WOOD),
        place(plants.roots(rng, BARK.towards(WOOD.light, 0.5)), scale=(-1, 1)),
        land.pebble(rng, 0, 0, 26, STONE),
        land.ammonite(TEAL_CAP),
    )


def _footing(rng):
    planks = Tone("#55502f", "#94915a", "#cfd08a")
    yield from footing.ground(rng, TERRAIN)
    yield from footing.isles(rng, TERRAIN, lambda x: plants.vine(rng, x, 20, rng.uniform(40, 72), CANOPY))
    yield from footing.decks(
        planks,
        WOOD,
        lambda x: [plants.vine(rng, x + dx, 18, rng.uniform(22, 42), MOSS) for dx in (-14, 0, 17)],
        footing.post(WOOD, 15, MOSS.mid),
    )
    yield footing.mover(planks, WOOD, GLOW)
    yield footing.block(
        STONE.towards(STEM.mid, 0.4),
        footing.fret(STONE.dark, 5),
        footing.fret(GLOW, 1.6),
        [plants.foliage(rng, x, -36, 22, 11, MOSS) for x in (-28, 4)],
    )


def pieces():
    return drawn(_skies, _ridges, _landmarks, _props, _footing)
