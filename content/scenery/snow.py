"""Chapter 2: the snow pass and its tombs, in ice blue, white and indigo."""

from tools.content.svg import fill, place, poly, stroke

from . import buildings as built
from . import footing, heavens, land, plants
from .kit import Coat, Tone, buried, coat, drawn, landmark, mist, props, ridge, row, sky, swell, veil, wisps

MIST = "#c9def5"
SNOW = Tone("#9db6e2", "#d6e7f9", "#ffffff")
DRIFT = Tone("#86a2d6", "#b4cdee", "#eef6ff")
ROCK = Tone("#39447f", "#5463a3", "#7888c2")
ICE = Tone("#4b93d6", "#86cdf2", "#dcf7ff")
FIR = Tone("#1f3a5c", "#2d5f75", "#4a8a8f")
BARK = Tone("#2e2a48", "#4a4260", "#746a86")
WOOD = Tone("#43304a", "#6c4a52", "#9a7068")
STONE = Tone("#4d5884", "#7b88b0", "#aebbd8")
HALLS = built.Style(
    Tone("#9aa2c4", "#d8dcec", "#f2f2f8"), Tone("#6e2738", "#a63c48", "#d4665e"), ROCK, STONE, "#ffd68a", SNOW
)
FLAGS = ("#e2574c", "#f4c95a", "#58b9e8", "#63c08c", "#ffffff")
TERRAIN = footing.Terrain(SNOW, Tone("#2b3468", "#475596", "#6f80bd"), "#1b2048", footing.snowdrift, footing.boulders)


def _fir(rng, height, tiers=5):
    return plants.fir(rng, height, BARK, FIR, SNOW, tiers)


def _peak(rng, width, height):
    return land.crag(rng, width, height, ROCK, SNOW, 0.48)


def _skies(rng):
    clear = [heavens.rays(rng, 360, 570, "#ffffff"), heavens.sun(360, 570, 34, "#ffffff", "#eaf6ff")]
    night = [
        heavens.stars(rng, 200),
        heavens.aurora(rng, 520, "#6cffc8"),
        heavens.aurora(rng, 610, "#b48cff"),
        heavens.moon(820, 560, 34, "#f4faff", "#b7ccff"),
    ]
    dawn = [heavens.stars(rng, 50), heavens.sun(700, 440, 50, "#fff6e4", "#ffd0b4")]
    for name, colours, lights, cloud in (
        ("clear", ("#3f6fc9", "#6fa8e6", "#aed6f5", MIST), clear, 0.85),
        ("aurora", ("#131a4a", "#253780", "#5878bd", "#a9c4ec"), night, 0.14),
        ("dawn", ("#414c9c", "#8f8bcc", "#f2bcc6", "#dcdcf2"), dawn, 0.6),
    ):
        air = [heavens.dome(*colours), lights, heavens.clouds(rng, 4, 470, 690, "#ffffff", colours[2], cloud)]
        peaks = row(rng, 6, 220, lambda: _peak(rng, 560, 310), (0.7, 1.05), right=1600)
        yield sky(
            name,
            Coat(air),
            Coat(peaks, mist(colours[2], (540, 0.3), (330, 0.66)) + mist(colours[3], (380, 0), (240, 1))),
            Coat(heavens.cloud_sea(rng, "#f4faff", colours[3])),
        )


def _ridges(rng):
    peaks = row(rng, 7, 250, lambda: _peak(rng, 400, 180), (0.6, 1))
    yield ridge(
        "far",
        coat(
            peaks,
            land.hills(swell(rng, 264, 280, 3, 7), DRIFT),
            wash=[mist(MIST, (430, 0.12), (255, 0.78)), wisps(rng, "#ffffff", 270, 320)],
        ),
    )

    crest = swell(rng, 232, 280, 2, 5)
    wall = [(x, -crest(x)) for x in range(-16, 1560, 8)]
    battlement = [
        place(stroke(poly(wall, False), STONE.mid, 6, stroke_dasharray="4.8 3.2", stroke_linecap="butt"), y=-15),
        place(stroke(poly(wall, False), STONE.mid, 16), y=-6),
        place(stroke(poly(wall, False), SNOW.light, 1.6), y=-13),
    ]
    towers = row(rng, 4, lambda x: crest(x) - 4, lambda: built.keep(rng, 110, 90, HALLS, 1), (0.3, 0.34))
    woods = row(rng, 40, lambda x: crest(x) - rng.uniform(24, 50), lambda: _fir(rng, 44, 3), (0.55, 1))
    yield ridge(
        "middle",
        coat(battlement, towers, land.hills(crest, DRIFT), woods, wash=mist("#b4cbee", (320, 0.34), (195, 0.6))),
    )

    bank = swell(rng, 192, 212, 3, 8)
    lake = land.water(rng, 182, "#7fb4e4", "#b9e4f8", "#ffffff")
    firs = [place(row(rng, 4, 190, lambda: _fir(rng, 100, 4), (0.55, 1), -55, 55), x=x) for x in (190, 700, 1210)]
    floes = row(rng, 12, 178, lambda: land.rock(rng, 44, 16, ROCK, SNOW), (0.4, 1)) + row(
        rng, 4, 180, lambda: land.crystals(rng, 40, ICE), (0.6, 1)
    )
    yield ridge("near", coat(firs, land.hills(bank, DRIFT), lake, floes, wash=veil("#98b4e4", 0.32)))


def _landmarks(rng):
    haze = mist(MIST, (480, 0.16), (235, 0.46))
    yield landmark(
        "pass",
        [
            place(_peak(rng, 300, 190), x=-150),
            place(_peak(rng, 280, 160), x=150),
            place(built.keep(rng, 250, 130, HALLS, 3), scale=0.62),
        ],
        haze,
    )
    yield landmark(
        "tomb", [_peak(rng, 480, 290), place(built.guardian(190, ICE.towards(STONE.mid, 0.45), "#ffffff"), y=-14)], haze
    )


def _props(rng):
    yield from props(
        "grove",
        mist(MIST, (420, 0.14), (40, 0.42)),
        _fir(rng, 360, 7),
        [place(_fir(rng, 230), x=50), _fir(rng, 310, 6)],
        plants.bare_tree(rng, 320, BARK, fan=26, girth=0.07),
    )
    air = veil(MIST, 0.1)
    plum = plants.tree(rng, 240, BARK, Tone("#b03a56", "#e2647c", "#ffe6ee"), (0.055, 0.04), depth=3, fan=42)
    spires = [land.glowing(land.crystals(rng, 180, ICE), 110, ICE.light, 90), land.rocks(rng, 70, ROCK, SNOW)]
    yield from props(
        "large-wild",
        air,
        [place(_fir(rng, 180), x=56), _fir(rng, 280, 6)],
        plum,
        spires,
        land.rocks(rng, 170, ROCK, SNOW),
        built.pennants(rng, 230, 170, WOOD, FLAGS),
    )
    graves = [
        place(built.stele(height, STONE, SNOW), x=x, turn=turn)
        for height, x, turn in ((84, -70, -6), (72, 68, 7), (136, 0, 0))
    ]
    yield from props(
        "large-built",
        air,
        built.stupa(230, Tone("#8494c4", "#c6d2ec", "#f6f9ff"), "#e9bd62"),
        graves,
        built.gate(210, HALLS._replace(timber=STONE), "寒陵"),
        built.house(170, HALLS),
        built.guardian(190, STONE, ICE.light),
    )
    cairn = [
        land.pebble(rng, x, y, size, STONE) for x, y, size in ((0, -10, 21), (2, -28, 15), (-1, -42, 10), (1, -52, 6))
    ]
    yield from props(
        "small",
        air,
        land.glowing(land.crystals(rng, 54, ICE), 42, ICE.light),
        land.rocks(rng, 62, ROCK, SNOW),
        _fir(rng, 78, 3),
        place(built.stele(64, STONE, SNOW), turn=-5),
        built.fence(rng, WOOD, SNOW),
        built.stone_lantern(HALLS),
        plants.grass(rng, 40, Tone("#7a6a6c", "#a8927e", "#d4c2a0")),
        cairn,
    )
    shadow = Tone("#131838", "#1d2650", "#2f3d74")
    yield from props(
        "front", "", land.crystals(rng, 104, shadow), land.rocks(rng, 130, shadow, ROCK), plants.thorns(rng, 96, shadow)
    )
    yield from buried(
        veil(TERRAIN.deep, 0.3),
        place(land.crystals(rng, 46, ICE), y=18),
        land.ammonite(ICE),
        place(land.crystals(rng, 36, ICE, 3), y=12, turn=24),
        land.skull(DRIFT),
    )


def _footing(rng):
    def icicles(x):
        return [
            fill(poly([(x + dx - 4, 20), (x + dx + 4, 20), (x + dx, rng.uniform(34, 58))]), rng.choice(ICE[1:]))
            for dx in (-22, -10, 0, 12, 26)
        ]

    yield from footing.ground(rng, TERRAIN)
    yield from footing.isles(rng, TERRAIN)
    yield from footing.decks(SNOW, WOOD, icicles, footing.post(WOOD, 15, STONE.light), board=64)
    yield footing.mover(SNOW, ROCK, "#8ff0ff")
    yield footing.block(
        ICE,
        stroke("M-26 -8L-8 -26M-28 8L6 -26M10 24L26 8", "#ffffff", 4, 0.7),
        stroke("M30 -20L14 -6L18 4L2 14", ICE.dark, 1.6),
    )


def pieces():
    return drawn(_skies, _ridges, _landmarks, _props, _footing)
