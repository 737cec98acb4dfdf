"""How each land looks on a map: its colours, its mountains and what grows in it."""

from typing import Callable, NamedTuple

from content.scenery import buildings as built
from content.scenery import citadel, desert, inferno, land, marsh, plants, snow, village
from content.scenery.kit import Tone

from .painting import Waters, footed


class Growth(NamedTuple):
    draw: Callable  # of a source of chance
    scale: float
    radius: float
    clumps: int  # on a whole chapter map
    clump: int = 1


class Land(NamedTuple):
    sky: tuple
    ground: Tone
    cliff: Tone
    paving: Tone
    timber: Tone
    waters: Waters
    style: built.Style
    mountain: Callable  # of a source of chance; about 220 wide
    growths: tuple

    def peak(self, rng):
        return footed(self.mountain(rng), 230)

    def grow(self, painting, outline, share=1, size=1):
        for growth in self.growths:
            count = max(1, round(growth.clumps * share))
            draw = lambda growth=growth: growth.draw(painting.rng)
            painting.scatter(outline, count, draw, growth.scale * size, growth.radius * size, growth.clump)


def swamp_tree(rng, height=230):
    moss = lambda x, y: plants.vine(rng, x, y, rng.uniform(40, 90), marsh.MOSS)
    return plants.tree(rng, height, marsh.BARK, marsh.CANOPY, (0.2, 0.1), moss, girth=0.13, fan=48)


def toadstools(rng):
    cap = rng.choice((marsh.VIOLET_CAP, marsh.TEAL_CAP))
    return land.glowing(plants.mushrooms(rng, 120, marsh.STEM, cap), 110, cap.light, opacity=0.35)


def fir(rng):
    return plants.fir(rng, 210, snow.BARK, snow.FIR, snow.SNOW)


def palm(rng):
    return plants.palm(rng, 200, desert.BARK, desert.PALM, rng.uniform(-0.2, 0.2))


def gems(rng, shade):
    return land.glowing(land.crystals(rng, 110, shade), 110, shade.mid, opacity=0.4)


def blossom(rng):
    return plants.tree(rng, 210, village.BARK, village.BLOSSOM, fan=46)


def bamboos(rng):
    return plants.bamboos(rng, 5, 250, village.STALK, village.JADE)


LAVA = Waters(inferno.LAVA, "#5e1c1c", "#ff6a2a")
ASH = Tone("#4a3a58", "#675272", "#8d7290")

LANDS = {
    0: Land(
        ("#62b8d6", "#b5e0d2", "#fdf0bc"),
        Tone("#5aa257", "#92cb6a", "#d2e98c"),
        Tone("#7a5238", "#a87648", "#bd8c58"),
        Tone("#b98a4e", "#f0d79a", "#fbf0cd"),
        village.WOOD,
        Waters(Tone("#3494a4", "#62c6cc", "#e6fbf4"), "#e9e3a6"),
        village.SHRINES,
        lambda rng: land.karst(rng, 170, rng.uniform(170, 260), village.LIMESTONE, village.JADE),
        (
            Growth(bamboos, 0.3, 15, 12, 5),
            Growth(blossom, 0.3, 19, 9, 3),
            Growth(lambda rng: plants.tree(rng, 200, village.BARK, village.GREEN, fan=44), 0.3, 18, 14, 4),
            Growth(lambda rng: plants.bush(rng, 80, village.GREEN, "#ffe27a"), 0.42, 12, 22, 2),
            Growth(lambda rng: land.rocks(rng, 70, village.STONE, village.GREEN), 0.36, 12, 10),
            Growth(
                lambda rng: plants.flowers(rng, 42, village.GREEN, rng.choice(("#fffaf0", "#f58fa4"))), 0.45, 7, 36, 2
            ),
        ),
    ),
    1: Land(
        ("#4c4488", "#9886c4", "#c4c2dc"),
        Tone("#33645a", "#4f8a68", "#8db878"),
        Tone("#2c2c42", "#4a4558", "#6d5c66"),
        Tone("#5a4a38", "#b09c6c", "#d4c490"),
        marsh.WOOD,
        Waters(Tone("#1a5060", "#2c8f94", "#a8f4dc"), "#6f9c62"),
        marsh.SHRINES,
        lambda rng: land.karst(rng, 210, rng.uniform(110, 190), Tone("#3f4a70", "#55688a", "#7f94a8"), marsh.CANOPY),
        (
            Growth(swamp_tree, 0.36, 24, 17, 3),
            Growth(toadstools, 0.36, 15, 16, 2),
            Growth(lambda rng: plants.thorns(rng, 100, marsh.BARK), 0.36, 11, 10, 2),
            Growth(lambda rng: plants.fern(rng, 60, marsh.MOSS), 0.45, 10, 20, 2),
            Growth(lambda rng: plants.reeds(rng, 80, marsh.MOSS, marsh.WOOD.light), 0.4, 7, 34, 3),
        ),
    ),
    2: Land(
        ("#2f3f8c", "#7299d8", "#d8e8fa"),
        Tone("#a4bde6", "#dfecfb", "#ffffff"),
        Tone("#4a5a9c", "#7388c4", "#9db6e2"),
        Tone("#6f7fb4", "#aebbdc", "#ccd6ee"),
        snow.WOOD,
        Waters(snow.ICE, "#ffffff"),
        snow.HALLS,
        lambda rng: land.crag(rng, 230, rng.uniform(170, 250), snow.ROCK, snow.SNOW, 0.42),
        (
            Growth(fir, 0.3, 13, 28, 6),
            Growth(lambda rng: gems(rng, snow.ICE), 0.28, 12, 10),
            Growth(lambda rng: land.rocks(rng, 70, snow.STONE, snow.SNOW), 0.42, 13, 20, 2),
            Growth(lambda rng: plants.bare_tree(rng, 150, snow.BARK), 0.3, 12, 8),
        ),
    ),
    3: Land(
        ("#8a6cb0", "#f0a49c", "#ffe0a0"),
        Tone("#d29450", "#edbd6e", "#fde3a0"),
        desert.CLIFF,
        Tone("#a8603c", "#d48e58", "#e6ac70"),
        desert.BARK,
        Waters(Tone("#1f7c88", "#45bcb8", "#d8fbec"), "#a9b860"),
        desert.TEMPLES,
        lambda rng: land.mesa(rng, 190, rng.uniform(100, 170), desert.CLIFF),
        (
            Growth(lambda rng: footed(land.dune(rng, 260, 62, desert.DUNE), 230), 0.42, 34, 11, 2),
            Growth(lambda rng: plants.tree(rng, 190, desert.BARK, desert.GOLD_LEAF), 0.3, 17, 7, 3),
            Growth(lambda rng: built.column(rng, rng.uniform(70, 140), desert.SANDSTONE, True), 0.34, 9, 7, 3),
            Growth(lambda rng: land.rocks(rng, 70, desert.CLIFF), 0.38, 12, 16, 2),
            Growth(lambda rng: plants.grass(rng, 46, desert.SCRUB), 0.42, 7, 34, 2),
        ),
    ),
    4: Land(
        ("#1e1430", "#5c2f72", "#d8566a"),
        ASH,
        citadel.ROCK,
        Tone("#2f2740", "#9686a4", "#b4a4bc"),
        citadel.IRON,
        LAVA,
        citadel.FORTRESS,
        lambda rng: land.crag(rng, 190, rng.uniform(170, 270), citadel.ROCK),
        (
            Growth(lambda rng: footed(land.crag(rng, 120, 190, citadel.ROCK), 130), 0.34, 18, 12, 3),
            Growth(lambda rng: plants.bare_tree(rng, 190, citadel.ROCK), 0.34, 15, 16, 2),
            Growth(lambda rng: gems(rng, citadel.AMETHYST), 0.32, 13, 15, 2),
            Growth(lambda rng: built.swords(rng, 110, citadel.STEEL, citadel.CRIMSON), 0.34, 12, 12),
            Growth(lambda rng: land.rocks(rng, 70, citadel.STONE), 0.36, 11, 20, 2),
        ),
    ),
    200: Land(
        ("#160c12", "#5c1a20", "#f0702c"),
        Tone("#33242a", "#4c373a", "#755350"),
        inferno.ROCK,
        Tone("#221a20", "#8a6c62", "#aa8874"),
        inferno.IRON,
        LAVA,
        inferno.RUINS,
        lambda rng: land.crag(rng, 210, rng.uniform(160, 260), inferno.ROCK, inferno.RUBY, 0.78),
        (
            Growth(lambda rng: land.columns(rng, 6, 150, inferno.BASALT), 0.34, 22, 16, 2),
            Growth(lambda rng: gems(rng, inferno.RUBY), 0.32, 13, 16, 2),
            Growth(lambda rng: land.ribcage(rng, 90, inferno.BONE), 0.36, 18, 5),
            Growth(lambda rng: land.glowing(built.flame(60), 70, "#ff9a2e"), 0.4, 9, 14),
            Growth(lambda rng: land.rocks(rng, 70, inferno.BASALT), 0.38, 11, 20, 2),
        ),
    ),
}
