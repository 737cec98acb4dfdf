"""The six chapter maps and the towers that stand on them."""

import random

from content.scenery import buildings as built
from content.scenery import citadel, desert, heavens, inferno, land, marsh, plants, snow, village
from content.scenery.kit import tone
from tools.content.svg import box, fill, halo, linear, mix, outlined, oval, picture, place, sparkle

from . import lands
from .lands import LANDS
from .painting import HEIGHT, HORIZON, WIDTH, Painting, area, at, fields, haze, skyline

# The middles of the stage buttons and of the tower, as in content/layouts/maps.yaml.
# fmt: off
STOPS = {
    0: [(190, 250), (335, 160), (480, 290), (630, 180), (770, 320), (910, 170), (1080, 160), (1050, 330), (1200, 400), (1345, 290)],
    1: [(180, 160), (330, 240), (500, 150), (670, 210), (590, 370), (770, 410), (900, 280), (1030, 150), (1190, 220), (1340, 330)],
    2: [(180, 170), (360, 150), (480, 270), (640, 370), (760, 210), (930, 140), (1090, 200), (990, 350), (1160, 410), (1340, 310)],
    3: [(180, 280), (290, 160), (470, 200), (600, 350), (770, 380), (830, 200), (1000, 140), (1080, 310), (1230, 160), (1340, 330)],
    4: [(180, 170), (350, 230), (530, 150), (650, 300), (800, 400), (890, 240), (1020, 130), (1190, 180), (1120, 350), (1335, 320)],
    200: [(220, 240), (430, 370), (640, 190), (860, 350), (1080, 190), (1320, 320)],
}
TOWER = (320, 432)
# Rivers as (points, first width, last width), and lakes as (x, y, rx, ry).
WATERS = {
    0: ([([(640, 500), (600, 455), (640, 390), (590, 320), (555, 235), (480, 150), (470, 70), (380, -20)], 14, 60),
         ([(1090, 500), (1120, 440), (1130, 350), (1190, 250), (1230, 140), (1340, 70), (1380, -20)], 12, 52)], [(770, 95, 85, 34)]),
    1: ([([(900, 500), (950, 440), (1010, 370), (990, 280), (950, 200), (860, 130), (800, 50), (820, -20)], 14, 58)],
        [(130, 60, 150, 44), (470, 290, 66, 32), (600, 62, 110, 34), (770, 290, 56, 30), (1140, 370, 84, 40), (1330, 100, 130, 50)]),
    2: ([([(830, 500), (800, 440), (850, 370), (870, 290), (850, 180), (780, 90), (690, -20)], 10, 44)], [(610, 150, 96, 50), (1290, 100, 110, 38)]),
    3: ([], [(470, 90, 96, 34), (680, 235, 58, 28)]),
    4: ([([(500, 500), (470, 430), (510, 350), (470, 270), (435, 180), (380, 90), (400, -20)], 12, 54),
         ([(980, 500), (1010, 430), (990, 340), (1060, 265), (1170, 262), (1290, 190), (1340, 90), (1440, -20)], 10, 46)], [(750, 120, 90, 34)]),
    200: ([([(620, 500), (650, 440), (590, 360), (530, 270), (450, 180), (430, 80), (330, -20)], 16, 64),
           ([(1060, 500), (1090, 430), (1040, 350), (970, 270), (900, 170), (920, 70), (1000, -20)], 16, 64)],
          [(110, 90, 130, 44), (720, 60, 100, 30), (1330, 110, 160, 54), (230, 420, 80, 26)]),
}
# fmt: on


def _village(scene, rng):
    scene.lay(fields(100, 110, 5, 3, ("#d9e27a", "#b4d862", "#f1dc7c")))
    for x in range(100, 280, 40):
        scene.reserve(x, 82, 36)
    stockade = built.Style(village.WOOD, village.BARK, tone("#77803f"), village.WOOD, "#ffdf94")
    return [
        (built.gate(220, village.SHRINES, "霁川"), 95, 215, 0.42),
        (built.house(180, village.HOMES, 2), 175, 360, 0.42),
        (built.house(160, village.HOMES), 95, 335, 0.36),
        (built.house(150, village.HOMES), 350, 262, 0.36),
        ([place(built.house(140, village.HOMES), x=-110), built.water_wheel(66, village.WOOD)], 572, 362, 0.46),
        (built.boat(village.WOOD, tone("#c9a765")), 775, 92, 0.7),
        (built.pavilion(124, village.SHRINES), 905, 385, 0.46),
        *((lands.bamboos(rng), x, y, 0.42) for x, y in ((690, 400), (740, 430), (800, 415), (680, 275), (870, 290))),
        (land.rocks(rng, 120, village.STONE, village.GREEN), 985, 245, 0.5),
        (built.keep(rng, 240, 80, stockade), 1350, 385, 0.46),
        *((built.banner(rng, 170, village.BARK, tone("#4a3a44"), "#efe6cf"), x, 375, 0.46) for x in (1280, 1425)),
    ]


def _marsh(scene, rng):
    for x, y in ((450, 285), (490, 298), (570, 58), (640, 68), (760, 288), (1110, 365), (1290, 90), (1380, 110)):
        pad = fill("M0 0L11 -3A12 6 0 1 0 12 1Z", marsh.MOSS.light) + fill(oval(-2, -3, 3.5), "#f5a3d0")
        scene.lay(at(pad, x, y))
    return [
        (built.house(160, marsh.HUTS), 150, 275, 0.42),
        (built.boat(marsh.WOOD, marsh.MOSS), 140, 62, 0.8),
        (built.lamp_post(marsh.WOOD, "#2fb5ab", marsh.GLOW), 262, 105, 0.5),
        (place(built.boat(marsh.WOOD, marsh.BARK), turn=-22), 1150, 365, 0.8),
        (lands.toadstools(rng), 680, 440, 0.55),
        (lands.toadstools(rng), 868, 385, 0.6),
        (built.pavilion(124, marsh.SHRINES), 1085, 255, 0.42),
        (lands.swamp_tree(rng, 300), 1345, 385, 0.62),
        *((plants.thorns(rng, 130, marsh.BARK), x, y, 0.55) for x, y in ((1255, 345), (1430, 290), (1420, 360))),
    ]


def _snow(scene, rng):
    return [
        (built.house(150, snow.HALLS), 130, 275, 0.4),
        (built.pennants(rng, 200, 120, snow.WOOD, snow.FLAGS), 270, 235, 0.46),
        (built.keep(rng, 260, 90, snow.HALLS), 640, 440, 0.4),
        *(
            (built.stele(110, snow.STONE, snow.SNOW), x, y, 0.38)
            for x, y in ((940, 235), (975, 250), (830, 50), (1040, 60))
        ),
        *((built.stone_lantern(snow.HALLS), x, y, 0.6) for x, y in ((935, 405), (1050, 420), (1160, 290))),
        (built.guardian(200, snow.STONE, "#86cdf2"), 1250, 420, 0.36),
        (built.keep(rng, 240, 100, snow.HALLS._replace(timber=snow.ICE, window="#9fe8ff")), 1355, 385, 0.46),
    ]


def _desert(scene, rng):
    return [
        (land.ribcage(rng, 120, desert.BONE), 130, 130, 0.55),
        (built.tent(170, desert.RUST, desert.BONE), 500, 385, 0.38),
        (built.tent(150, desert.TURQUOISE, desert.BONE), 590, 440, 0.34),
        *((lands.palm(rng), x, y, 0.42) for x, y in ((365, 80), (575, 95), (600, 70), (630, 215), (735, 255))),
        (built.ruin(rng, 200, 150, desert.SANDSTONE), 690, 435, 0.42),
        (built.ruin(rng, 220, 170, desert.SANDSTONE), 945, 250, 0.46),
        (LANDS[3].peak(rng), 900, 420, 0.6),
        (built.stupa(220, desert.SANDSTONE, desert.TURQUOISE.mid), 1095, 395, 0.5),
        (built.guardian(260, desert.SANDSTONE, "#7ff5e0"), 1345, 390, 0.6),
        *((built.column(rng, 170, desert.SANDSTONE), x, 380, 0.5) for x in (1255, 1435)),
    ]


def _citadel(scene, rng):
    flag = lambda: built.banner(rng, 170, citadel.IRON, citadel.CRIMSON, "#ffc860")
    return [
        (land.ribcage(rng, 110, citadel.BONE), 140, 290, 0.45),
        (built.rampart(rng, 260, 80, citadel.FORTRESS), 560, 385, 0.36),
        (built.keep(rng, 230, 100, citadel.FORTRESS, 1), 650, 378, 0.42),
        (built.pagoda(3, citadel.FORTRESS), 915, 345, 0.44),
        *((built.brazier(citadel.IRON), x, y, 0.55) for x, y in ((270, 120), (780, 250), (930, 75), (1110, 80))),
        (built.obelisk(170, citadel.STONE, citadel.EMBER), 1210, 410, 0.44),
        (built.keep(rng, 240, 110, citadel.FORTRESS, 3), 1345, 395, 0.46),
        *((flag(), x, 372, 0.5) for x in (1265, 1425)),
    ]


def _inferno(scene, rng):
    skull = lambda: place(land.skull(inferno.BONE, "#ff5a1f"), y=-24)
    return [
        *((built.brazier(inferno.IRON), x + side, y - 20, 0.6) for x, y in STOPS[200] for side in (-84, 84)),
        (skull(), 730, 410, 1.1),
        (built.ruin(rng, 200, 160, inferno.BASALT), 290, 110, 0.45),
        (built.obelisk(180, inferno.BASALT, inferno.LAVA.mid), 1180, 400, 0.5),
        (built.gate(240, inferno.RUINS, "炼狱"), 1320, 385, 0.6),
    ]


SIGHTS = {0: _village, 1: _marsh, 2: _snow, 3: _desert, 4: _citadel, 200: _inferno}
# The sun or moon, and the colour of what floats in the air.
AIR = {
    0: (heavens.sun, "#fffbe6", "#ffe9a3", "#ffd0d8"),
    1: (heavens.moon, "#f0f4e0", "#c8f4dc", marsh.GLOW),
    2: (heavens.moon, "#ffffff", "#cfe4ff", "#ffffff"),
    3: (heavens.sun, "#fff3d0", "#ffc978", "#fff3d0"),
    4: (heavens.moon, "#ffc4b4", "#ff6a6a", "#ff9a4a"),
    200: (heavens.sun, "#ffb860", "#f0541e", "#ffb03a"),
}


def _distance(rng, chapter):
    region = LANDS[chapter]
    orb, colour, light, _ = AIR[chapter]
    mountain = lambda: region.mountain(rng)
    cloud_light = mix(region.sky[2], "#ffffff", 0.6 if chapter < 4 else 0)
    return [
        fill(box(0, 0, WIDTH, HEIGHT - HORIZON + 30), linear(*region.sky)),
        at(orb(0, 0, 32, colour, light), 1030, 590),
        [
            at(heavens.cloud(rng, 260, 42, cloud_light, region.sky[1], 0.7), x, rng.uniform(600, 720))
            for x in range(100, WIDTH, 330)
        ],
        skyline(rng, mountain, -20, WIDTH + 60, 66, HORIZON, (0.36, 0.56)),
        haze(region.sky[2], 680, HORIZON - 30, 0.9),
        skyline(rng, mountain, 0, WIDTH + 60, 118, HORIZON - 12, (0.26, 0.46)),
        haze(region.sky[2], 550, HORIZON - 30, 0.45),
        fill(box(0, HEIGHT - HORIZON + 20, WIDTH, HORIZON), region.ground.mid),
    ]


def _map(chapter):
    rng = random.Random(chapter + 30)
    region, stops, (rivers, lakes) = LANDS[chapter], STOPS[chapter], WATERS[chapter]
    scene = Painting(rng)
    scene.lay(_distance(rng, chapter))
    shore = [(x, HORIZON + rng.uniform(-8, 6)) for x in range(-200, WIDTH + 300, 200)]
    scene.terrace([*shore, (WIDTH + 200, -100), (WIDTH / 2, -100), (-200, -100)], region.ground, region.cliff)
    upland = region.ground.towards(region.ground.light, 0.3)
    for x, y, rx, ry in ((270, 400, 190, 72), (1370, 415, 190, 66)) if chapter != 200 else ():
        scene.terrace(
            [
                (x - rx, y),
                (x - rx / 2, y + ry),
                (x + rx / 2, y + ry),
                (x + rx * 0.9, y),
                (x + rx / 2, y - ry),
                (x - rx / 2, y - ry * 0.9),
            ],
            upland,
            region.cliff,
            12,
        )
    scene.waters(region.waters, rivers, lakes)

    road = [(-40, stops[0][1] - 70), (70, stops[0][1] - 50), *((x, y - 14) for x, y in stops)]
    if chapter != 200:
        x, y = TOWER
        scene.road([road[2], (road[2][0] + 70, (road[2][1] + y - 80) / 2 + 10), (x, y - 80)], region.paving, 11)
        scene.reserve(x, y - 85, 62)
    scene.road(road, region.paving)
    for river in rivers:
        scene.bridges(road, river, region.timber)
    for x, y in stops:
        scene.lay(
            at([fill(oval(0, 3, 56, 25), region.paving.dark), fill(oval(0, 0, 53, 22), region.paving.mid)], x, y - 22)
        )
        for dx, dy in ((0, 0), (-34, -62), (34, -62), (0, -92)):
            scene.reserve(x + dx, y + dy, 40)

    for drawing, x, y, scale in SIGHTS[chapter](scene, rng):
        scene.stand(drawing, x, y, scale, 72 * min(scale, 0.55))
    for (source, *_), *_ in rivers:
        scene.stand(region.peak(rng), source[0] + 4, source[1] - 14, 0.4, 36)
    scene.scatter(area(0, 440, WIDTH, 485), 7, lambda: region.peak(rng), 0.42, 40)
    region.grow(scene, area(0, 0, WIDTH, HORIZON - 12))
    mote = AIR[chapter][3]
    motes = [(rng.uniform(0, WIDTH), rng.uniform(140, HEIGHT), rng.uniform(1.2, 2.4)) for _ in range(70)]
    air = [halo(x, y, size * 3.5, mote, 0.5) + fill(oval(x, y, size), mote, 0.9) for x, y, size in motes]
    return scene.picture(f"ui/worldScene/imgChapterMap_{chapter}.png", air, haze("#1c1428", 90, 0, 0.3))


def _tower(chapter):
    region = LANDS[chapter]
    base = fill(oval(0, 14, 80, 22), region.cliff.mid) + fill(oval(0, 8, 80, 20), region.paving.mid)
    tower = place(base, built.pagoda(5, region.style, 104), x=64, y=166, scale=0.52)
    edged = outlined(outlined(tower, colour="#2a1418", width=1.6), colour="#fff6d8", width=2)
    return picture(
        f"ui/worldScene/btUI_taskStage_{chapter}.png", 128, 200, edged, sparkle(98, 44, 7), sparkle(28, 84, 5)
    )


def pictures():
    for chapter in STOPS:
        yield _map(chapter)
        if chapter != 200:
            yield _tower(chapter)
