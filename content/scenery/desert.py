"""Chapter 3: the desert ruins, in ochre, rust and dusk rose."""

from tools.content.svg import blob, fill, place, poly, stroke

from . import buildings as built
from . import footing, heavens, land, plants
from .kit import Coat, Tone, buried, coat, drawn, landmark, mist, props, ridge, row, sky, swell, veil, wisps

MIST = "#f7c9a8"
ROSE = "#e0a0a0"
SAND = Tone("#c9854a", "#eab565", "#fde3a0")
DUNE = Tone("#a85a48", "#dc9556", "#f7c87c")
CLIFF = Tone("#7e3d44", "#b85d42", "#e8945c")
SANDSTONE = Tone("#935638", "#c98b55", "#efc183")
BONE = Tone("#b3907a", "#e8d5b4", "#fff6dc")
BARK = Tone("#4d2a28", "#774432", "#a66a44")
GOLD_LEAF = Tone("#c2662a", "#eda232", "#ffdb66")
PALM = Tone("#3d6048", "#62864c", "#9cb05a")
SCRUB = Tone("#7d5a34", "#a58444", "#cdb062")
TURQUOISE = Tone("#1f6c74", "#35a0a0", "#7fd6c4")
RUST = Tone("#7a2a28", "#b5432f", "#dd7048")
TEMPLES = built.Style(SANDSTONE, RUST, TURQUOISE, SANDSTONE, "#4d2a28")
TERRAIN = footing.Terrain(SAND, Tone("#7d3f30", "#ad6038", "#d68f50"), "#48242a", footing.sand, footing.earth)


def _skies(rng):
    for name, colours, lights, cloud in (
        (
            "dusk",
            ("#6a4c8c", "#c9759a", "#f7a484", "#fbd3a4"),
            heavens.sun(430, 470, 84, "#fff0c8", "#ffc080"),
            "#ffd9bd",
        ),
        (
            "blaze",
            ("#4d9cbd", "#a2c9c4", "#f7dfa8", "#fbd9ac"),
            [heavens.rays(rng, 420, 570, "#fffbe0", 0.26), heavens.sun(420, 570, 42, "#ffffff", "#fff2b8")],
            "#fffaea",
        ),
        (
            "night",
            ("#231f50", "#54397c", "#b56c90", "#eeb29c"),
            [heavens.stars(rng, 220), heavens.moon(760, 540, 50, "#fff3d8", "#e8b8c8")],
            "#b583a8",
        ),
    ):
        air = [
            heavens.dome(*colours),
            lights,
            heavens.streaks(rng, 14, 400, 720, cloud, 0.5),
            heavens.clouds(rng, 3, 500, 690, cloud, colours[1], 0.6),
        ]
        buttes = row(
            rng,
            7,
            230,
            lambda: land.mesa(rng, rng.uniform(200, 420), rng.uniform(140, 230), CLIFF),
            (0.7, 1),
            right=1600,
        )
        yield sky(
            name,
            Coat(air),
            Coat(buttes, mist(colours[2], (480, 0.58), (330, 0.76)) + mist(colours[3], (380, 0), (240, 1))),
            Coat(heavens.cloud_sea(rng, "#ffe9cc", colours[3])),
        )


def _caravan():
    camel = blob(
        [
            (-17, -17),
            (-11, -27),
            (-5, -22),
            (2, -28),
            (8, -20),
            (14, -21),
            (16, -32),
            (24, -31),
            (24, -28),
            (20, -27),
            (17, -15),
            (6, -12),
            (-12, -12),
        ]
    )
    beast = (
        fill(camel, BARK.mid)
        + stroke("M-14 -15l-3 17M-10 -14l2 16M5 -14l-2 16M9 -15l4 17", BARK.mid, 2.2)
        + fill(poly([(-9, -25), (-1, -25), (0, -14), (-9, -14)]), RUST.light)
    )
    return [place(beast, x=step * 40, scale=0.72) for step in range(4)]


def _ridges(rng):
    buttes = row(rng, 6, 255, lambda: land.mesa(rng, rng.uniform(110, 300), rng.uniform(100, 170), CLIFF), (0.6, 1))
    yield ridge(
        "far",
        coat(
            buttes,
            land.hills(swell(rng, 264, 282, 3, 7), DUNE),
            wash=[
                mist(ROSE, (420, 0.3), (260, 0.4)),
                mist(MIST, (400, 0), (255, 0.74)),
                wisps(rng, "#ffe6c4", 270, 310),
            ],
        ),
    )

    city = row(rng, 5, 245, lambda: built.stupa(rng.uniform(50, 80), SANDSTONE, SANDSTONE.dark)) + row(
        rng, 5, 240, lambda: built.ruin(rng, 220, 150, SANDSTONE), (0.25, 0.4)
    )
    dunes = row(rng, 6, 215, lambda: land.dune(rng, 520, rng.uniform(44, 76), DUNE))
    yield ridge(
        "middle",
        coat(city, land.hills(swell(rng, 230, 246, 3, 5), DUNE), dunes, wash=mist(MIST, (320, 0.34), (195, 0.46))),
    )

    drifts = row(rng, 5, 160, lambda: land.dune(rng, 560, rng.uniform(40, 62), DUNE))
    relics = row(
        rng,
        6,
        182,
        lambda: place(
            built.column(rng, rng.uniform(90, 190), SANDSTONE, rng.random() < 0.7), turn=rng.uniform(-12, 12)
        ),
        (0.34, 0.44),
    )
    oasis = place(
        row(rng, 3, 184, lambda: plants.palm(rng, 110, BARK, PALM, rng.uniform(-0.2, 0.2)), (0.65, 0.95), -50, 50),
        x=1000,
    )
    yield ridge(
        "near",
        coat(
            [relics, oasis],
            land.hills(swell(rng, 184, 196, 4, 9), DUNE),
            drifts,
            place(_caravan(), x=420, y=-176),
            wash=[veil("#b8707c", 0.26), veil(MIST, 0.06)],
        ),
    )


def _landmarks(rng):
    haze = mist(MIST, (480, 0.22), (235, 0.5))
    niche = fill(built.arch(0, 0, 150, 226), CLIFF.dark)
    caves = [
        fill(built.arch(x, y, 16, 26), CLIFF.dark)
        for x, y in ((-108, -70), (-100, -130), (-140, -50), (104, -90), (130, -50))
    ]
    yield landmark(
        "colossus",
        [land.mesa(rng, 440, 260, CLIFF), niche, caves, place(built.guardian(196, SANDSTONE, SANDSTONE.dark), y=-16)],
        haze,
    )
    wings = [place(built.stupa(130, SANDSTONE, TURQUOISE.mid), x=x, y=-46) for x in (-140, 140)]
    yield landmark(
        "citadel",
        [
            wings,
            place(built.rampart(rng, 560, 90, TEMPLES), scale=0.62),
            place(built.keep(rng, 230, 150, TEMPLES, 3), scale=0.66),
        ],
        haze,
    )


def _props(rng):
    palms = [place(plants.palm(rng, 250, BARK, PALM, 0.24), x=14), plants.palm(rng, 350, BARK, PALM, -0.08)]
    yield from props(
        "grove",
        mist(MIST, (420, 0.16), (40, 0.44)),
        palms,
        place(built.column(rng, 230, SANDSTONE), scale=1.3, turn=5),
        land.mesa(rng, 170, 290, CLIFF),
    )
    air = veil(MIST, 0.1)
    poplar = plants.tree(rng, 270, BARK, GOLD_LEAF, (0.14, 0.1), girth=0.13, lean=-8)
    yield from props(
        "large-wild",
        air,
        poplar,
        land.ribcage(rng, 170, BONE),
        plants.bare_tree(rng, 220, BARK, girth=0.14, fan=46),
        land.rocks(rng, 160, CLIFF),
        [plants.palm(rng, 260, BARK, PALM), plants.fern(rng, 60, PALM)],
    )
    colonnade = [place(built.column(rng, 190, SANDSTONE), x=x) for x in (-70, 30)] + [
        built.slab(-108, -230, 172, 24, SANDSTONE),
        stroke("M-98 -218h150", TURQUOISE.mid, 6, stroke_dasharray="9 5", stroke_linecap="butt"),
        place(built.column(rng, 96, SANDSTONE, True), x=108),
    ]
    sunken = [
        place(built.guardian(250, SANDSTONE, TURQUOISE.dark), y=76, turn=-9),
        place(land.rocks(rng, 60, SANDSTONE), x=-84),
    ]
    yield from props(
        "large-built",
        air,
        built.ruin(rng, 250, 190, SANDSTONE),
        colonnade,
        built.tent(210, BONE, RUST),
        sunken,
        built.stupa(220, SANDSTONE, TURQUOISE.mid),
    )
    yield from props(
        "small",
        air,
        plants.grass(rng, 44, SCRUB),
        plants.thorns(rng, 48, SCRUB),
        plants.flowers(rng, 38, PALM, "#e8607a"),
        land.rocks(rng, 58, CLIFF),
        place(land.skull(BONE), y=-20, turn=16, scale=0.75),
        place(built.stele(60, SANDSTONE), turn=7),
        place(built.column(rng, 84, SANDSTONE, True), scale=0.8, turn=-6),
        built.banner(rng, 124, BARK, RUST, BONE.light),
    )
    shadow = Tone("#2f1620", "#42202a", "#5c2f30")
    yield from props(
        "front", "", plants.thorns(rng, 104, shadow), land.rocks(rng, 128, shadow), plants.grass(rng, 98, shadow, 12)
    )
    wall = [built.slab(x, y, 40, 20, SANDSTONE, 3) for x, y in ((-42, 0), (0, 0), (-20, -22))]
    yield from buried(
        veil(TERRAIN.deep, 0.4),
        land.skull(BONE),
        land.ammonite(BONE),
        wall,
        place(built.jar(42, TURQUOISE), turn=-58, x=14, y=8),
    )


def _footing(rng):
    def awning(x):
        return fill(poly([(x - 16, 20), (x + 16, 20), (x + 16, 50), (x, 64), (x - 16, 50)]), RUST.mid) + fill(
            poly([(x, 32), (x + 7, 41), (x, 50), (x - 7, 41)]), SAND.light
        )

    paving = Tone(SANDSTONE.dark, SANDSTONE.light, "#fff0c4")
    yield from footing.ground(rng, TERRAIN)
    yield from footing.isles(rng, TERRAIN)
    yield from footing.decks(
        paving,
        Tone("#6b3630", "#9c5638", "#c98550"),
        awning,
        footing.post(SANDSTONE, 28, TURQUOISE.mid),
        board=64,
        rail=False,
    )
    yield footing.mover(paving, RUST, "#7ff5e0")
    yield footing.block(TURQUOISE, footing.fret(TURQUOISE.dark, 6), footing.fret(SAND.light, 2.4))


def pieces():
    return drawn(_skies, _ridges, _landmarks, _props, _footing)
