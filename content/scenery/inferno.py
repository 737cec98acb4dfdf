"""The boss rush: a cavern of black rock and lava."""

from functools import partial

from tools.content.svg import fill, halo, linear, place, poly, ribbon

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

HEAT = "#e2522a"
SMOKE = "#6e2428"
LAVA = Tone("#f0541e", "#ffa030", "#ffe98c")
ROCK = Tone("#170f14", "#2d2026", "#573a3a")
BASALT = Tone("#221a20", "#40333a", "#75595a")
IRON = Tone("#1a1418", "#4a3c40", "#8a7470")
RUBY = Tone("#9c1c24", "#ec4a2a", "#ffb860")
BONE = Tone("#80584c", "#c4a088", "#f2dab8")
RUINS = built.Style(ROCK, Tone("#4a1418", "#84241f", "#bd4a2c"), ROCK, BASALT, LAVA.mid)
TERRAIN = footing.Terrain(
    Tone("#3a2a30", "#7c6260", "#d8ac8c"),
    Tone("#1d1418", "#33262b", "#5c4240"),
    "#140b0e",
    footing.crust,
    partial(footing.boulders, seams="#ff6a22"),
)


def _volcano(rng, width, height):
    flows = [
        [(lean * step**1.25 + rng.uniform(-7, 7), -height + step * height / 7, 11 - step * 1.4) for step in range(8)]
        for lean in (-11, -2, 9)
    ]
    return land.crag(
        rng,
        width,
        height,
        ROCK,
        details=[
            halo(0, -height, height * 0.5, LAVA.dark, 0.9),
            [fill(ribbon(flow), linear(LAVA.light, LAVA.dark)) for flow in flows],
        ],
    )


def _vault(rng, level, depth):
    """The cavern's roof."""
    teeth = row(
        rng,
        20,
        0,
        lambda: land.crag(rng, rng.uniform(70, 150), depth * rng.uniform(0.35, 1), ROCK),
        left=-40,
        right=1640,
    )
    return [
        fill(poly([(-64, -840), (1664, -840), (1664, -level), (-64, -level)]), ROCK.dark),
        place(teeth, y=-level, scale=(1, -1)),
    ]


def _skies(rng):
    for name, colours, fire in (
        ("forge", ("#1c0c12", "#511520", "#a82e22", "#f07a2c"), LAVA),
        ("abyss", ("#130b1c", "#3a1440", "#8c2448", "#e85c38"), Tone("#d82c5c", "#ff6c58", "#ffd0a0")),
    ):
        falls = [
            place(
                halo(0, -200, 150, fire.dark, 0.5, 380),
                land.fall(rng, rng.uniform(24, 52), 560, fire),
                x=x,
                y=-180,
                opacity=0.55,
            )
            for x in spread(rng, 4, 60, 1540)
        ]
        air = [
            heavens.dome(*colours),
            falls,
            heavens.smoke(rng, 600, 400, colours[0], 0.3),
            heavens.stars(rng, 90, fire.mid),
        ]
        pillars = row(rng, 12, 210, lambda: land.crag(rng, 190, rng.uniform(150, 300), ROCK), right=1600)
        glare = mist(colours[2], (520, 0.3), (330, 0.7)) + mist(colours[3], (380, 0), (230, 1))
        yield sky(
            name,
            Coat(air),
            Coat(pillars, glare),
            Coat(_vault(rng, 690, 200), veil(colours[1], 0.6)),
            Coat([_vault(rng, 740, 180), heavens.cloud_sea(rng, colours[3], colours[2])]),
        )


def _ridges(rng):
    cones = row(rng, 3, 250, lambda: _volcano(rng, 400, 170), (0.7, 1)) + row(
        rng, 7, 250, lambda: land.crag(rng, 120, 100, ROCK), (0.5, 1)
    )
    yield ridge(
        "far",
        coat(
            cones,
            land.hills(swell(rng, 264, 284, 3, 7), ROCK),
            wash=[mist(HEAT, (420, 0.14), (255, 0.66)), wisps(rng, LAVA.mid, 255, 285, opacity=0.4)],
        ),
    )

    cliffs = row(rng, 13, 215, lambda: land.columns(rng, 7, rng.uniform(50, 100), BASALT, 18))
    spills = row(rng, 5, 180, lambda: land.fall(rng, 16, 54, LAVA))
    yield ridge(
        "middle",
        coat(
            cliffs,
            land.hills(swell(rng, 230, 240, 3, 8), ROCK, 3),
            spills,
            wash=[veil(SMOKE, 0.3), mist(HEAT, (270, 0), (185, 0.62))],
        ),
    )

    shore = [
        row(rng, 12, 188, lambda: land.crag(rng, 60, rng.uniform(24, 60), ROCK)),
        land.hills(swell(rng, 192, 202, 5, 11), ROCK, 2),
    ]
    lake = land.water(rng, 188, "#ffb63c", "#c8321a", LAVA.light)
    rafts = [
        place(land.pebble(rng, 0, 0, rng.uniform(10, 28), ROCK), x=x, y=-rng.uniform(150, 182), scale=(1, 0.3))
        for x in spread(rng, 22)
    ]
    yield ridge(
        "near",
        coat(
            shore,
            lake,
            rafts,
            wash=[veil(SMOKE, 0.16), wrapped([halo(x, -190, 120, LAVA.mid, 0.45, 26) for x in spread(rng, 7)])],
        ),
    )


def _landmarks(rng):
    haze = mist(HEAT, (500, 0.04), (230, 0.42))
    maw = [
        land.crag(rng, 560, 290, ROCK),
        place(land.fall(rng, 34, 110, LAVA)),
        place(land.skull(BONE.towards(ROCK.light, 0.3), LAVA.mid), y=-170, scale=4.2),
    ]
    yield landmark("skull", maw, haze)
    chains = [built.chain((0, -210), (side * 200, 10), 24, IRON) for side in (-1, 1)]
    yield landmark(
        "prison", [chains, place(built.pagoda(6, RUINS), y=-30, scale=0.74), land.crag(rng, 320, 70, ROCK)], haze
    )


def _props(rng):
    yield from props(
        "grove",
        mist(SMOKE, (400, 0.1), (40, 0.5)),
        land.crag(rng, 150, 320, ROCK),
        land.columns(rng, 5, 300, BASALT, 34),
        built.obelisk(310, ROCK, LAVA.dark),
    )
    air = veil(SMOKE, 0.08)
    embers = [land.glowing(land.crystals(rng, 160, RUBY), 110, LAVA.dark, 84), land.rocks(rng, 70, BASALT)]
    yield from props("large-wild", air, land.ribcage(rng, 180, BONE), embers, land.columns(rng, 6, 170, BASALT, 32))
    yield from props(
        "large-built",
        air,
        built.gate(210, RUINS, "炼狱"),
        built.guardian(200, BASALT, LAVA.mid),
        built.ruin(rng, 230, 170, BASALT),
    )
    yield from props(
        "small",
        air,
        built.brazier(IRON),
        land.glowing(land.crystals(rng, 48, RUBY), 40, LAVA.mid),
        land.rocks(rng, 58, BASALT),
        place(land.skull(BONE, LAVA.dark), y=-24, turn=10, scale=0.85),
        built.swords(rng, 62, IRON.towards(BONE.mid, 0.4), RUBY),
    )
    shadow = Tone("#080406", "#110a0c", "#241416")
    yield from props(
        "front", "", land.crystals(rng, 108, shadow), land.rocks(rng, 130, shadow), plants.thorns(rng, 100, shadow)
    )
    yield from buried(
        veil(TERRAIN.deep, 0.3),
        place(land.crystals(rng, 42, RUBY), y=16),
        land.skull(BONE, LAVA.dark),
        land.ammonite(RUBY),
    )


def _footing(rng):
    def drip(x):
        return fill(ribbon([(x, 24, 7), (x + 1, 44, 3), (x, rng.uniform(58, 92), 0)]), linear(LAVA.dark, LAVA.light))

    yield from footing.ground(rng, TERRAIN)
    yield from footing.isles(rng, TERRAIN, drip)
    yield from footing.decks(
        TERRAIN.top,
        RUINS.timber,
        lambda x: built.chain((x - 40, 22), (x + 40, 22), 12, IRON),
        footing.post(BASALT, 24, LAVA.dark),
        board=42,
        rail=False,
    )
    yield footing.mover(TERRAIN.top, BASALT, LAVA.mid)


def pieces():
    return drawn(_skies, _ridges, _landmarks, _props, _footing)
