"""Chapter 4, and the tutorial: the demon's citadel, in charcoal, ember red and purple."""

from tools.content.svg import box, fill, halo, place, stroke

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

MIST = "#b0527a"
DUSK = "#6f4488"
EMBER = "#ff7a3a"
ROCK = Tone("#211830", "#372a48", "#5f466c")
STONE = Tone("#2f2740", "#504562", "#7f7190")
IRON = Tone("#1d1826", "#453c56", "#857a9c")
STEEL = Tone("#6a6890", "#9c9cbc", "#d8daee")
CRIMSON = Tone("#5e1428", "#a82436", "#e0483c")
AMETHYST = Tone("#532a94", "#8f52d8", "#d9a6ff")
BONE = Tone("#7c6c84", "#bcaeb8", "#ece2dc")
GHOST_FIRE = ("#7a3ae0", "#b87cff", "#f4e4ff")
FORTRESS = built.Style(ROCK, CRIMSON, Tone("#16111f", "#2d2440", "#5a4a78"), STONE, "#ffa040")
TERRAIN = footing.Terrain(
    Tone("#4d4060", "#857499", "#bfaac6"),
    Tone("#251d33", "#3e3450", "#5f5074"),
    "#150f1e",
    footing.flagstones,
    footing.masonry,
)


def _spire(rng, height):
    return land.crag(rng, height * rng.uniform(0.55, 0.85), height, ROCK)


def _skies(rng):
    for name, colours, lights in (
        (
            "blood",
            ("#1d1230", "#4a2058", "#993560", "#d9605c"),
            [heavens.stars(rng, 70, "#ffd8d0"), heavens.moon(620, 490, 104, "#ffb08c", "#f0483c")],
        ),
        (
            "storm",
            ("#14122c", "#33285e", "#6c449c", "#b866a0"),
            [heavens.lightning(rng, 700, 720, 330, "#c9a0ff"), heavens.lightning(rng, 180, 680, 400, "#c9a0ff")],
        ),
        (
            "eclipse",
            ("#1a0f22", "#4f1838", "#a8343c", "#ec7c4c"),
            [
                heavens.rays(rng, 560, 520, EMBER, 0.3),
                heavens.sun(560, 520, 70, "#ffe0a0", EMBER),
                heavens.sun(557, 522, 67, "#1f1024", "#1f1024")[2],
            ],
        ),
    ):
        air = [
            heavens.dome(*colours),
            lights,
            heavens.clouds(rng, 8, 560, 760, colours[1], colours[2], 0.8),
            heavens.clouds(rng, 3, 410, 470, colours[1], colours[3], 0.6),
        ]
        spires = row(rng, 13, 220, lambda: _spire(rng, rng.uniform(150, 270)), right=1600)
        flock = heavens.birds(rng, 540, 470, 7, "#24122c", 1.2)
        yield sky(
            name,
            Coat(air),
            Coat(spires, mist(colours[2], (490, 0.42), (330, 0.7)) + mist(colours[3], (380, 0), (235, 1))),
            Coat([heavens.cloud_sea(rng, colours[3], colours[2]), flock]),
        )


def _ridges(rng):
    spires = row(rng, 10, 250, lambda: _spire(rng, rng.uniform(80, 170)))
    towers = row(rng, 3, 270, lambda: built.pagoda(5, FORTRESS), (0.36, 0.48))
    yield ridge(
        "far",
        coat(
            towers,
            spires,
            land.hills(swell(rng, 264, 290, 3, 7), ROCK),
            wash=[mist(MIST, (430, 0.24), (255, 0.74)), wisps(rng, "#e8806c", 265, 300)],
        ),
    )

    wall = [place(built.rampart(rng, 772, 200, FORTRESS), x=x, y=-152, scale=0.5) for x in (192, 576, 960, 1344)]
    keeps = [
        place(built.keep(rng, 190, 190, FORTRESS, 1 + index % 2), x=index * 384, y=-184, scale=0.46)
        for index in range(4)
    ]
    torches = [place(built.flame(10), x=x + 32, y=-228) for x in range(0, 1536, 64) if 40 < x % 384 < 300]
    torchlight = wrapped([halo(x + 32, -232, 26, EMBER, 0.4) for x in range(0, 1536, 64)])
    yield ridge(
        "middle",
        coat(
            wall,
            keeps,
            torches,
            wash=[mist(DUSK, (340, 0.18), (230, 0.3)), mist(MIST, (280, 0), (185, 0.66)), torchlight],
        ),
    )

    crest = swell(rng, 184, 202, 4, 9)
    fangs = row(rng, 9, 176, lambda: _spire(rng, rng.uniform(36, 74)))
    blades = row(
        rng,
        22,
        lambda x: crest(x) - rng.uniform(0, 26),
        lambda: place(built.sword(rng.uniform(24, 44), STEEL.towards(DUSK, 0.4), CRIMSON), turn=rng.uniform(-20, 20)),
    )
    flags = row(rng, 4, 184, lambda: built.banner(rng, 130, IRON, CRIMSON, EMBER), (0.5, 0.62))
    embers = wrapped([halo(x, -150, 130, EMBER, 0.4, 34) for x in spread(rng, 5)])
    yield ridge(
        "near",
        coat(fangs, flags, land.hills(crest, ROCK, 3), blades, wash=[mist(DUSK, (250, 0.2), (150, 0.42)), embers]),
    )


def _landmarks(rng):
    haze = mist(MIST, (520, 0.08), (235, 0.46))
    wings = [place(built.pagoda(4, FORTRESS), x=x, y=-50, scale=0.55) for x in (-130, 130)]
    yield landmark(
        "palace",
        [wings, land.crag(rng, 440, 110, ROCK), place(built.keep(rng, 240, 140, FORTRESS, 4), y=-30, scale=0.7)],
        haze,
    )
    chains = [built.chain((0, -228), (side * 190, 10), 26, IRON) for side in (-1, 1)]
    yield landmark(
        "blade",
        [
            chains,
            place(built.sword(330, STEEL.towards(AMETHYST.mid, 0.3), CRIMSON), turn=2),
            land.crag(rng, 260, 80, ROCK),
        ],
        haze,
    )


def _dead_tree(rng, height):
    return plants.tree(rng, height, ROCK, CRIMSON, (0.06, 0.04), depth=3, girth=0.12, fan=40)


def _props(rng):
    shackles = [
        built.chain((-90, -270), (90, -210), 34, IRON, 7),
        place(built.obelisk(320, ROCK, AMETHYST.mid), x=-90),
        place(built.obelisk(250, ROCK, AMETHYST.mid), x=90),
    ]
    yield from props(
        "grove",
        mist(DUSK, (420, 0.1), (40, 0.46)),
        shackles,
        plants.bare_tree(rng, 330, ROCK, fan=30),
        place(built.banner(rng, 190, IRON, CRIMSON, EMBER), scale=1.8),
    )
    air = veil(DUSK, 0.1)
    shards = [land.glowing(land.crystals(rng, 180, AMETHYST), 120, AMETHYST.mid, 90), land.rocks(rng, 70, STONE)]
    yield from props(
        "large-wild",
        air,
        _dead_tree(rng, 260),
        shards,
        [built.swords(rng, 200, STEEL, CRIMSON), land.rocks(rng, 80, STONE)],
        land.ribcage(rng, 160, BONE),
    )
    horned = [
        built.column(rng, 130, STONE),
        halo(0, -176, 60, EMBER, 0.3),
        place(land.skull(BONE.towards(STONE.mid, 0.4), EMBER), y=-180, scale=1.7),
    ]
    altar = [built.obelisk(230, STONE, EMBER), [place(built.brazier(IRON, GHOST_FIRE), x=x) for x in (-70, 70)]]
    yield from props(
        "large-built",
        air,
        built.gate(220, FORTRESS, "魔城"),
        horned,
        altar,
        built.keep(rng, 170, 130, FORTRESS, 1),
        built.pavilion(124, FORTRESS),
    )
    yield from props(
        "small",
        air,
        built.brazier(IRON),
        built.brazier(IRON, GHOST_FIRE),
        built.swords(rng, 66, STEEL, CRIMSON),
        land.glowing(land.crystals(rng, 48, AMETHYST), 40, AMETHYST.light),
        plants.flowers(rng, 40, Tone("#2a2a3c", "#3c4450", "#58606c"), "#f0403c", "#ffb060"),
        land.rocks(rng, 56, STONE),
        built.banner(rng, 126, IRON, CRIMSON, "#ffc070"),
        place(land.skull(BONE), y=-24, turn=-10, scale=0.8),
    )
    shadow = Tone("#0b0712", "#140d1e", "#241830")
    yield from props(
        "front",
        "",
        plants.thorns(rng, 110, shadow),
        built.swords(rng, 116, shadow, shadow),
        land.crystals(rng, 100, shadow),
    )
    grate = [
        halo(0, 0, 62, EMBER, 0.35, 34),
        built.window(0, -22, 44, 44, FORTRESS._replace(timber=IRON, window=EMBER), True),
    ]
    crack = "M-50 -12l18 8l10 -10l16 18l14 -6l12 16l24 -4M-6 4l-6 20"
    yield from buried(
        veil(TERRAIN.deep, 0.25),
        grate,
        stroke(crack, CRIMSON.mid, 6, 0.5) + stroke(crack, EMBER, 2),
        land.skull(STONE, EMBER),
        built.chain((-56, -20), (56, -20), 16, STEEL.towards(IRON.mid, 0.6), 7),
    )


def _footing(rng):
    yield from footing.ground(rng, TERRAIN)
    yield from footing.isles(
        rng, TERRAIN, lambda x: built.chain((x, 24), (x + 1, rng.uniform(60, 96)), 0, STEEL.towards(IRON.mid, 0.5))
    )
    yield from footing.decks(
        TERRAIN.top,
        CRIMSON,
        lambda x: built.lantern(x, 20, 9, "#8f52d8", "#f4e4ff"),
        footing.post(STONE, 22, CRIMSON.light),
        board=42,
    )
    yield footing.mover(TERRAIN.top, STONE, "#d9a6ff")
    yield footing.block(
        STEEL, fill(box(-31, -27, 60, 52, 4), CRIMSON.dark), place(land.skull(BONE, EMBER), x=-1, scale=0.85)
    )


def pieces():
    return drawn(_skies, _ridges, _landmarks, _props, _footing)
