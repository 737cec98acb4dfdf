"""The world map: five lands from the village's morning to the citadel's night, and the landmark of each chapter."""

import random

from content.art.kit.ornament import cloud as scroll_cloud
from content.scenery import buildings as built
from content.scenery import citadel, desert, heavens, inferno, land, marsh, plants, snow, village
from content.scenery.kit import Tone

from tools.content.svg import (
    blob, box, clip, element, fill, halo, linear, mix, outlined, oval, picture, place, poly, radial, sparkle, stroke,
)  # fmt: skip

from . import lands
from .lands import LANDS
from .painting import HEIGHT, HORIZON, WIDTH, Painting, at, fields, footed, haze, skyline

# The middles of the chapter buttons, as in content/layouts/maps.yaml.
PLACES = {
    0: (260, 350),
    1: (520, 258),
    2: (720, 430),
    3: (940, 262),
    4: (1160, 420),
    100: (1335, 240),
    200: (1410, 440),
}

# fmt: off
ROAD = [(110, 215), (170, 255), (260, 290), (350, 262), (385, 205), (450, 190), (520, 205), (620, 215), (668, 262),
        (618, 318), (650, 360), (720, 372), (815, 362), (842, 312), (790, 255), (835, 200), (940, 208), (1050, 205),
        (1092, 250), (1052, 305), (1085, 352), (1160, 362), (1222, 330), (1200, 262), (1245, 205), (1335, 200)]
RIVER = [(560, 498), (505, 462), (530, 420), (455, 385), (415, 320), (372, 240), (320, 185), (335, 140), (318, 116)], 9, 36
LAVA_FLOW = [(1300, 480), (1275, 430), (1300, 375), (1370, 345), (1450, 310), (1480, 240), (1455, 170), (1478, 128)], 8, 28
# From the back to the front.
REGIONS = (
    (0, [(-60, 505), (300, 512), (640, 505), (700, 330), (520, 150), (380, 112), (220, 98), (90, 128), (-60, 104)]),
    (3, [(760, 500), (1000, 508), (1200, 500), (1260, 300), (1230, 140), (1080, 104), (900, 118), (760, 106), (690, 260)]),
    (1, [(405, 270), (470, 350), (590, 372), (720, 330), (765, 230), (745, 130), (620, 98), (480, 116), (392, 160)]),
    (4, [(1030, 505), (1300, 512), (1600, 505), (1600, 130), (1440, 108), (1270, 116), (1165, 175), (1140, 285), (1035, 340), (990, 420)]),
    (2, [(560, 508), (760, 516), (950, 506), (950, 425), (880, 350), (770, 318), (650, 335), (565, 385), (585, 440)]),
)
# fmt: on
SEA = Tone("#23749c", "#46b0c4", "#dcf8f4")


def _sky(rng):
    def across(level):
        stops = ((0.05, 0), (0.3, 0), (0.48, 2), (0.65, 3), (0.8, 4), (1, 200))
        tint = lambda chapter: mix(LANDS[chapter].sky[level], LANDS[0].sky[level], 0.5 if chapter == 2 else 0)
        return linear(*((share, tint(chapter)) for share, chapter in stops), end=(1, 0))

    def lower(level, top, bottom):
        """The sky's next colour, coming in between two levels."""
        sheet = box(0, 0, WIDTH, HEIGHT)
        fade = linear("#000", "#fff", start=(0, HEIGHT - top), end=(0, HEIGHT - bottom), points=True)
        mask = element("mask", fill(sheet, fade), id=f"sky{level}")
        return mask + fill(sheet, across(level), mask=f"url(#sky{level})")

    return [
        fill(box(0, 0, WIDTH, HEIGHT), across(0)),
        lower(1, 760, 610),
        lower(2, 630, 515),
        at(heavens.sun(0, 0, 30, "#fffbe6", "#ffe9a3"), 505, 570),
        at(heavens.moon(0, 0, 28, "#ffd9c4", "#ff8a7a"), 1275, 575),
        [sparkle(rng.uniform(1120, WIDTH), rng.uniform(10, 190), rng.uniform(2, 4.5), opacity=0.8) for _ in range(30)],
        [
            at(heavens.cloud(rng, 240, 44, "#fffdf2", "#cfe6ee", 0.85), x, y)
            for x, y in ((90, 665), (400, 700), (700, 650))
        ],
        at(heavens.cloud(rng, 260, 40, "#ffd9c4", "#d98ca0", 0.8), 990, 690),
        at(heavens.birds(rng, 0, 0, 5, "#4d7c80", 0.8), 590, 585),
    ]


def _ranges(rng):
    spans = ((0, -20, 560), (3, 930, 1100), (4, 1090, 1580), (2, 590, 950))
    far = [skyline(rng, lambda: LANDS[c].mountain(rng), a, b, 52, HORIZON, (0.3, 0.48)) for c, a, b in spans]
    near = [skyline(rng, lambda: LANDS[c].mountain(rng), a, b, 84, HORIZON - 8, (0.24, 0.4)) for c, a, b in spans]
    return [place(far, opacity=0.5), near]


def _sea(rng):
    paint = linear((0, SEA.mid), (0.7, SEA.mid), (1, "#5a4a90"), end=(1, 0))
    waves = "".join(
        f"M{x + rng.uniform(-20, 20) + y % 40:.0f} {HEIGHT - y}q7 -7 14 0q7 -7 14 0"
        for y in (14, 36, 58)
        for x in range(0, WIDTH, 96)
    )
    return [
        fill(box(0, HEIGHT - 300, WIDTH, 300), paint),
        haze("#143c70", 120, 0, 0.65),
        stroke(waves, SEA.light, 1.8, 0.5),
    ]


def _junk():
    sail = "M0 -8V-58Q26 -46 28 -12Z"
    return [
        fill(oval(0, 3, 36, 4), SEA.light, 0.5),
        fill(sail, "#f3e0b5") + clip(sail, stroke("M0 -46H30M0 -34H30M0 -22H30", "#b5761f", 1.4)),
        fill("M-5 -10V-40Q-22 -30 -22 -12Z", "#e2482d"),
        stroke("M0 -4V-62", village.WOOD.dark, 2),
        fill("M-32 -12Q0 -2 34 -14Q26 4 0 4Q-24 4 -32 -12Z", village.WOOD.dark),
    ]


def _cascade(shade, width):
    """Where a river goes over the cliff into the sea."""
    half = width / 2
    foam = "".join(oval(half * share, 34 - 3 * abs(share), 7, 5) for share in (-1.1, -0.55, 0, 0.55, 1.1))
    streaks = "".join(f"M{half * share} {6 + 8 * abs(share)}v22" for share in (-0.6, -0.15, 0.3, 0.7))
    sheet = fill(box(-half, -2, width, 36), linear(shade.mid, mix(shade.mid, shade.light)))
    return [sheet, stroke(streaks, shade.light, 1.8), fill(foam, "#ffffff", 0.92)]


def _sights(world):
    rng = world.rng
    world.lay(fields(175, 200, 3, 3, ("#d9e27a", "#b4d862", "#f1dc7c")))
    for x in (180, 225, 265):
        world.reserve(x, 172, 34)
        world.reserve(x, 140, 30)
    for chapter, x, y, scale in (
        (0, 40, 440, 0.5), (0, 120, 462, 0.42), (0, 395, 452, 0.44), (0, 452, 470, 0.3), (2, 600, 455, 0.46),
        (2, 850, 445, 0.58), (2, 912, 462, 0.4), (3, 985, 378, 0.36), (4, 1040, 440, 0.42), (4, 1500, 400, 0.5),
    ):  # fmt: skip
        world.stand(LANDS[chapter].peak(rng), x, y, scale, 90 * scale)
    world.stand(LANDS[200].peak(rng), 1302, 468, 0.36, 40)
    for drawing, x, y, scale in (
        (built.gate(220, village.SHRINES, "霁川"), 112, 210, 0.26),
        (built.house(170, village.HOMES), 140, 150, 0.24),
        (built.house(150, village.HOMES, 2), 70, 175, 0.24),
        (built.pavilion(124, village.SHRINES), 462, 420, 0.26),
        (built.house(150, marsh.HUTS), 700, 180, 0.24),
        (built.tent(170, desert.RUST, desert.BONE), 1092, 150, 0.26),
        (land.ribcage(rng, 110, desert.BONE), 815, 145, 0.34),
        (built.stupa(200, desert.SANDSTONE, desert.TURQUOISE.mid), 1108, 290, 0.24),
        (built.obelisk(170, citadel.STONE, citadel.EMBER), 1262, 300, 0.3),
    ):
        world.stand(drawing, x, y, scale)
    for x, y, scale in ((70, 48, 0.8), (1090, 60, 0.6)):
        world.stand(_junk(), x, y, scale, shadow=False)


def _world():
    rng = random.Random(9)
    world = Painting(rng)
    world.lay(_sky(rng), _ranges(rng), _sea(rng))
    world.lay(
        [
            place(stroke(blob([(x, HEIGHT - y) for x, y in shore]), SEA.light, 34, 0.35), y=22)
            for _, shore in REGIONS[:4]
        ]
    )
    shores = [(c, world.terrace(shore, LANDS[c].ground, LANDS[c].cliff, 18)) for c, shore in REGIONS]
    world.waters(LANDS[0].waters, [RIVER])
    world.waters(LANDS[1].waters, lakes=[(660, 150, 52, 20), (705, 285, 30, 14), (450, 150, 30, 13)])
    world.waters(LANDS[3].waters, lakes=[(1135, 182, 24, 11)])
    world.waters(lands.LAVA, [LAVA_FLOW])
    world.lay(at(_cascade(LANDS[0].waters.tone, 34), 317, 112), at(_cascade(inferno.LAVA, 26), 1479, 124))
    world.road(ROAD, LANDS[0].paving, 15)
    world.bridges(ROAD, RIVER, village.WOOD, 15)
    for chapter, (x, y) in PLACES.items():
        if chapter != 200:
            for dx, dy in ((-55, -50), (55, -50), (0, -20), (-50, -100), (50, -100)):
                world.reserve(x + dx, y + dy, 46)
    _sights(world)
    # The front land is planted first and then fenced off, so that nothing grows on its neighbour.
    for chapter, shore in reversed(shores):
        inland = [(min(max(x, 0), WIDTH), min(max(y, 128), HORIZON)) for x, y in shore]
        LANDS[chapter].grow(world, inland, 0.42, 0.72)
        world.fenced.append(shore)
    return world.picture("ui/worldScene/imgWorldMap.png")


def _plinth(rng, place_of, rx=104, ry=26):
    """The raised ground that a landmark stands on."""
    top = blob(
        [
            (rx * c * rng.uniform(0.94, 1.03), ry * s)
            for c, s in ((1, 0), (0.72, 0.72), (0, 1), (-0.72, 0.72), (-1, 0), (-0.7, -0.8), (0, -1), (0.7, -0.8))
        ]
    )
    ground, cliff = place_of.ground, place_of.cliff
    return [
        [place(fill(top, paint), y=drop) for drop, paint in ((15, cliff.dark), (10, cliff.mid), (4, ground.dark))],
        fill(top, linear(ground.mid, mix(ground.mid, ground.light, 0.7))),
        fill("M-9 0L-20 26Q0 29 20 26L9 0Z", place_of.paving.mid),
    ]


def _group(*things):
    return [place(drawing, x=x, y=y, scale=scale) for drawing, x, y, scale in things]


def _village(rng):
    return _group(
        (plants.tree(rng, 200, village.BARK, village.GREEN), 66, -14, 0.37),
        (built.pagoda(4, village.SHRINES), 38, -18, 0.5),
        (lands.blossom(rng), -56, -12, 0.43),
        (built.house(180, village.HOMES, 2), -8, -2, 0.5),
        (built.house(130, village.HOMES), 64, 8, 0.38),
        (built.water_wheel(62, village.WOOD), -72, 12, 0.38),
        (plants.bush(rng, 60, village.GREEN, "#ffe27a"), -42, 19, 0.5),
        (plants.bush(rng, 60, village.BLOSSOM), 36, 21, 0.44),
    )


def _marsh(rng):
    hollow = halo(0, -26, 44, marsh.GLOW, 0.7) + fill(built.arch(0, 0, 30, 46), linear("#2fb5ab", marsh.GLOW))
    trunk = fill("M-62 8Q-26 -6 -24 -60L-34 -110H34L24 -60Q26 -6 62 8Q0 18 -62 8Z", marsh.BARK.mid)
    eyes = fill("M-18 -72l13 6l-11 4zM18 -72l-13 6l11 4z", "#ffd982")
    crown = [
        plants.foliage(rng, x, y, 50, 27, marsh.CANOPY) for x, y in ((0, -146), (-56, -122), (56, -122), (0, -116))
    ]
    vines = [plants.vine(rng, x, -110, rng.uniform(36, 62), marsh.MOSS) for x in (-90, -68, -46, 48, 72, 92)]
    return _group(
        ([trunk, vines, crown, hollow, eyes], 0, 0, 0.84),
        (plants.mushrooms(rng, 120, marsh.STEM, marsh.VIOLET_CAP), -68, 10, 0.52),
        (plants.mushrooms(rng, 120, marsh.STEM, marsh.TEAL_CAP), 70, 12, 0.42),
        (plants.reeds(rng, 70, marsh.MOSS, marsh.WOOD.light), 36, 20, 0.42),
    )


def _pass(rng):
    crag = lambda height: footed(land.crag(rng, 200, height, snow.ROCK, snow.SNOW, 0.45), 180)
    return _group(
        (crag(250), -36, -10, 0.56),
        (crag(220), 46, -8, 0.52),
        (built.keep(rng, 220, 90, snow.HALLS), 0, -6, 0.42),
        (lands.fir(rng), -82, 6, 0.32),
        (lands.fir(rng), -62, 16, 0.25),
        (lands.fir(rng), 80, 8, 0.3),
        (land.crystals(rng, 100, snow.ICE), 56, 17, 0.3),
    )


def _ruins(rng):
    return _group(
        (built.stupa(220, desert.SANDSTONE, desert.TURQUOISE.mid), 62, -14, 0.46),
        (built.ruin(rng, 190, 170, desert.CLIFF), -52, -8, 0.48),
        (built.guardian(250, desert.SANDSTONE, "#7ff5e0"), 0, 4, 0.56),
        (lands.palm(rng), -72, 8, 0.4),
        (built.column(rng, 110, desert.SANDSTONE, True), 84, 6, 0.42),
        (built.tent(170, desert.RUST, desert.BONE), 54, 18, 0.26),
    )


def _citadel(rng):
    flag = lambda: built.banner(rng, 170, citadel.IRON, citadel.CRIMSON, "#ffc860")
    return _group(
        (built.pagoda(3, citadel.FORTRESS), -62, -8, 0.48),
        (built.pagoda(3, citadel.FORTRESS), 62, -8, 0.48),
        (built.keep(rng, 220, 110, citadel.FORTRESS, 3), 0, -10, 0.43),
        (flag(), -90, 6, 0.4),
        (flag(), 90, 6, 0.4),
        (land.crystals(rng, 100, citadel.AMETHYST), -58, 18, 0.3),
        (land.crystals(rng, 100, citadel.AMETHYST), 60, 18, 0.24),
    )


def _abyss(rng):
    whirl = [place(stroke("M0 0C20 -26 62 -14 66 22", "#d9a6ff", 3.5, 0.7), turn=turn) for turn in range(0, 360, 60)]
    pit = [fill(oval(0, 0, 78), radial("#08040f", "#2a1058", "#a45cf0")), whirl, halo(0, 0, 44, "#08040f")]
    stone = lambda: built.obelisk(170, citadel.STONE, "#d9a6ff")
    beam = fill(poly([(-58, -4), (-44, -110), (44, -110), (58, -4)]), linear((0, "#b87cff", 0), (1, "#d9a6ff", 0.7)))
    glints = [sparkle(x, y, size, "#f4e4ff") for x, y, size in ((-20, -52, 7), (18, -76, 5), (26, -34, 6))]
    stones = _group(
        (stone(), -52, -16, 0.42), (stone(), 52, -16, 0.42), (stone(), -90, 6, 0.36), (stone(), 90, 6, 0.36)
    )
    return [stones[:2], place(pit, scale=(1, 0.29)), stones[2:]], [beam, glints]


def _inferno(rng):
    keel = poly([(-80, 0), (-58, 26), (-42, 22), (-22, 46), (-6, 38), (6, 56), (28, 30), (46, 36), (80, 0)])
    cave = halo(0, -20, 50, "#ff7a2a", 0.8) + fill(built.arch(0, 4, 42, 44), linear("#f0541e", "#ffe98c"))
    return [
        fill(keel, linear(inferno.BASALT.light, inferno.BASALT.dark)),
        stroke("M-34 12l8 12l-2 10M14 14l-6 14l3 12M44 10l-4 14", inferno.LAVA.mid, 2.5),
        fill(oval(0, 0, 80, 16), inferno.BASALT.light),
        _group(
            (built.flame(60), 0, -88, 0.7),
            (footed(land.crag(rng, 240, 190, inferno.BASALT, inferno.RUBY, 0.72), 220), 0, -2, 0.56),
            (cave, 0, 0, 1),
            (land.skull(inferno.BONE, "#ff5a1f"), 0, -52, 0.95),
            (land.crystals(rng, 100, inferno.RUBY), -60, 6, 0.32),
            (land.crystals(rng, 100, inferno.RUBY), 60, 6, 0.28),
        ),
        fill("M-19 3Q0 8 19 3L14 16Q10 44 4 16Q-4 60 -9 16Z", inferno.LAVA.mid),
    ]


def _landmark(chapter, drawing, unlined=""):
    edged = outlined(outlined(drawing, colour="#2a1418", width=1.8), colour="#fff6d8", width=2.2)
    path = f"ui/worldScene/btUI_worldStage_{chapter}.png"
    return picture(path, 232, 208, place(edged, unlined, x=116, y=136 if chapter == 200 else 160))


def pictures():
    yield _world()
    rng = random.Random(4)
    for chapter, draw in enumerate((_village, _marsh, _pass, _ruins, _citadel)):
        yield _landmark(chapter, [_plinth(rng, LANDS[chapter]), draw(rng)])
    pit, light = _abyss(rng)
    yield _landmark(100, [_plinth(rng, LANDS[4])[:2], pit], light)
    yield _landmark(200, _inferno(rng))
    yield picture("ui/worldScene/imgSpotlightHole.png", 288, 288, fill(oval(144, 144, 142), "#fff"))
    wisp = scroll_cloud(linear("#ffffff", "#e4f0f6"), "#9cb8cc", "#b4ccdc", 0.8)
    yield picture("ui/worldScene/imgCloud.png", 116, 52, place(wisp, x=38, y=26))
