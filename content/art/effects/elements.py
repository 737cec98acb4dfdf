"""Fire, ice, stone and light: what strikes and shots are drawn from. Each stands on, or is centred at, (0, 0)."""

import math
import random

from content.art.cast.shapes import tufts
from content.art.icons.kit import around, brush, facet, twin_facet
from content.art.palette import GOLD, STEEL, WHITE

from tools.content.svg import (
    blob, box, cut, darken, fill, halo, lighten, linear, oval, place, polar, poly, radial, ribbon, star, stroke,
)  # fmt: skip

# Flames, from the edge to the heart.
FIRE = ("#d8321e", "#ff7a1f", "#ffc93c", "#fff8d8")
SPIRIT = ("#3660d8", "#43a8ff", "#9fe6ff", "#ffffff")
STARLIGHT = ("#5b3fd0", "#8a8cff", "#b8e8ff", "#ffffff")
CURSE = ("#3a1560", "#8a35d0", "#e07cff", "#fff0ff")
VENOM = ("#2f7a2a", "#74c62e", "#c8f24c", "#f8ffd0")
SHADOW = ("#b04cf0", "#5a2390", "#331452", "#1b0b2c")

ICE = "#8fd8ff"
ROCK = "#8d7f78"
TONGUES = 4


def _flame_outline(width, height, phase):
    def side(sign, shift):
        for index in range(TONGUES):
            up = 0.2 + 0.7 * (index + shift % 1) / TONGUES
            out = sign * width / 2 * (1 - up**1.9)
            yield (out * 1.12, -height * up), (out * 0.68, -height * (up - 0.055))

    left = [point for tip, notch in side(-1, phase) for point in ((*tip, 0.16), (*notch, -0.25))]
    right = [point for tip, notch in side(1, phase + 0.5) for point in ((*tip, -0.25), (*notch, 0.16))]
    top = (width * 0.09 * math.sin(math.tau * phase), -height, -0.06)
    return tufts((-width * 0.3, -width * 0.09, 0.3), *left, top, *right[::-1], (width * 0.3, -width * 0.09, 0.16))


def blaze(width, height, tones=FIRE, phase=0):
    """A fire whose tongues climb as the phase goes from 0 to 1."""
    layers = zip(tones, (1, 0.8, 0.56, 0.32), (1, 0.86, 0.68, 0.46))
    return [
        place(fill(_flame_outline(width * wide, height * tall, phase + index * 0.3), tone), y=-width * 0.03 * index)
        for index, (tone, wide, tall) in enumerate(layers)
    ]


def flickering(draw, count=4):
    """The frames of `draw(phase)`."""
    return [draw(index / count) for index in range(count)]


def comet(radius, length, tones=FIRE, phase=0):
    """A ball of fire flying to the right."""
    return [
        halo(0, 0, radius * 1.9, tones[1], 0.6),
        place(blaze(radius * 2.6, length, tones, phase), turn=-90, x=radius * 0.95),
        fill(oval(0, 0, radius), radial((0.45, tones[3]), (0.8, tones[2]), (1, tones[1]))),
    ]


def billow(radius, tones=FIRE, seed=0):
    """The rolling cloud of an explosion."""
    chance = random.Random(seed)

    def lobes(size):
        spots = [
            (*polar(0, 0, size * 0.6, at + chance.uniform(-12, 12)), size * chance.uniform(0.3, 0.44))
            for at in range(0, 360, 40)
        ]
        return oval(0, 0, size * 0.65) + "".join(oval(*spot) for spot in spots)

    return [fill(lobes(radius * size), tone) for tone, size in zip(tones, (1, 0.86, 0.66, 0.42))]


def icicle(height, width, colour=ICE):
    half, shoulder = width / 2, -height * 0.68
    outline = poly([(0, -height), (half, shoulder), (half * 0.7, 0), (-half * 0.7, 0), (-half, shoulder * 0.9)])
    ridge = (half * 0.1, shoulder * 0.94)
    return [
        stroke(outline, darken(colour, 0.55), 1.4 + width * 0.04),
        fill(outline, linear(lighten(colour, 0.6), colour, darken(colour, 0.25))),
        fill(poly([(0, -height), (half, shoulder), (half * 0.7, 0), (0, 0), ridge]), darken(colour, 0.4), 0.45),
        fill(poly([(0, -height), ridge, (-half, shoulder * 0.9)]), WHITE, 0.85),
        fill(
            poly([(-half * 0.6, shoulder * 0.8), (-half * 0.3, shoulder * 0.82), (-half * 0.35, -height * 0.12)]),
            WHITE,
            0.7,
        ),
    ]


def splinter(length, colour=ICE):
    """A shard flying to the right."""
    outline = facet("1,0 0.1,0.3 -1,0 0.1,-0.3")
    edge = stroke(outline, darken(colour, 0.45), 3 / length)
    return place(edge, fill(outline, colour), fill(facet("1,0 -1,0 0.1,-0.3"), WHITE), scale=length / 2)


def rock(radius, colour=ROCK, *details, seed=0, corners=7):
    chance = random.Random(seed)
    rim = [
        polar(0, 0, radius * chance.uniform(0.86, 1.04), (at + chance.random() * 0.5) * 360 / corners)
        for at in range(corners)
    ]
    line = min(2, 0.7 + radius * 0.06)
    return cut(blob(rim, 0.4), colour, *details, line=line, shade=radius * 0.26, light=radius * 0.09)


def cracks(radius, colour, width=3, count=7, seed=0):
    """Splits that run out from the centre."""
    chance = random.Random(seed)

    def split(angle):
        reach = radius * chance.uniform(0.7, 1)
        spine = [polar(0, 0, reach * step / 4, angle + chance.uniform(-22, 22)) for step in range(5)]
        return [stroke(poly(spine[step : step + 2], False), colour, width * (1 - step * 0.22)) for step in range(4)]

    return [split(index * 360 / count) for index in range(count)]


def scorch(radius, tones=FIRE):
    """Glowing, broken ground; it is laid flat."""
    return [
        halo(0, 0, radius, tones[0], 0.9),
        cracks(radius, tones[1], radius * 0.1),
        cracks(radius, tones[3], radius * 0.04),
    ]


def rune(radius, colour):
    """A magic circle of the eight trigrams."""

    def trigram(number):
        rows = [(-radius * (0.66 + row * 0.09), number >> row & 1) for row in range(3)]
        half, gap = radius * 0.15, radius * 0.04
        bars = "".join(f"M{-half} {y}H{-gap * broken}M{gap * broken} {y}H{half}" for y, broken in rows)
        return place(stroke(bars, lighten(colour, 0.7), radius * 0.045, stroke_linecap="butt"), turn=number * 45)

    rings = oval(0, 0, radius * 0.96) + oval(0, 0, radius * 0.55) + star(0, 0, radius * 0.55, radius * 0.3, 8)
    return [
        fill(oval(0, 0, radius), radial((0, colour, 0.15), (0.9, colour, 0.6), (1, colour, 0.3))),
        stroke(rings, colour, radius * 0.075),
        stroke(rings, lighten(colour, 0.75), radius * 0.03),
        [trigram(number) for number in range(8)],
    ]


def shaft(width, height, colour):
    """A column of light that fades upwards, thin enough to show who stands in it."""
    bands = ((1, colour, 0.3), (0.66, lighten(colour, 0.4), 0.2), (0.26, WHITE, 0.25))
    return [
        fill(
            box(-width * part / 2, -height, width * part, height + 6, 9),
            linear((0, tone, 0), (0.8, tone, alpha), (1, tone, alpha * 0.5)),
        )
        for part, tone, alpha in bands
    ]


def rays(radius, colour, count=12, spread=0.11, hollow=0):
    """`hollow` is the fraction of the radius that stays clear."""
    stops = ((hollow, WHITE, 0), (hollow + 0.1, WHITE, 0.95), (0.45 + hollow / 2, colour, 0.7), (1, colour, 0))
    paint = radial(*stops, centre=(0, 0), radius=radius, points=True)
    return around(count, fill(poly([(0, 0), (-radius * spread, -radius), (radius * spread, -radius)]), paint))


def gash(length, width, colour):
    """A straight cut, level."""
    outline = ribbon([(-length / 2, 0, 0), (0, 0, width), (length / 2, 0, 0)])
    return [
        halo(0, 0, length * 0.45, colour, 0.7, width * 1.7),
        fill(outline, colour),
        place(fill(outline, WHITE), scale=(0.88, 0.5)),
    ]


def droplet(radius, colour):
    """Flying to the right."""
    outline = blob([(-radius * 2.4, 0, 0), (0, -radius), (radius, 0), (0, radius)])
    return cut(outline, colour, line=0.9, ink=darken(colour, 0.55), shade=radius * 0.3, light=radius * 0.25)


def bubble(radius, colour):
    skin = radial((0.3, colour, 0.45), (1, colour, 0.95))
    return [
        fill(oval(0, 0, radius), skin),
        stroke(oval(0, 0, radius), darken(colour, 0.45), 1.2),
        fill(oval(-radius * 0.35, -radius * 0.38, radius * 0.26), WHITE, 0.9),
    ]


def thorn(height, width, colour, tip):
    """A crooked spike of wood."""
    spine = [
        (0, 4, width),
        (-width * 0.1, -height * 0.35, width * 0.75),
        (width * 0.12, -height * 0.7, width * 0.4),
        (0, -height, 0),
    ]
    barbs = [
        ribbon(
            [
                (0, -height * up, width * 0.4),
                (side * width * 0.5, -height * (up + 0.06), width * 0.2),
                (side * width * 0.75, -height * (up + 0.17), 0),
            ]
        )
        for side, up in ((-1, 0.25), (1, 0.45))
    ]
    grain = stroke(f"M{-width * 0.15} 0q-2 {-height * 0.25} 1 {-height * 0.5}", darken(colour, 0.4), 1)
    paint = linear((0, tip), (0.45, colour))
    return [
        [cut(barb, paint, line=1.3, shade=1, light=0.6) for barb in barbs],
        cut(ribbon(spine), paint, grain, line=1.6, shade=width * 0.2),
    ]


def sword(length, blade=STEEL, trim=GOLD, aura="#ffb030"):
    """Point upwards, with its guard at the ground."""
    outline = twin_facet("0,-200 17,-168 14,-24 0,-24")
    faces = [fill(facet("0,-200 20,-168 20,0 0,0"), darken(blade, 0.25)), fill(brush("0,-160,0 0,-90,6 0,-24,8"), aura)]
    return place(
        halo(0, -105, 40, aura, 0.75, 115),
        cut(box(-6, -14, 12, 20, 2), darken(trim, 0.5), line=1.6, shade=0, light=0),
        cut(outline, linear(WHITE, blade), faces, line=1.8, shade=0, light=2),
        cut(twin_facet("0,-40 12,-29 34,-38 28,-18 9,-13 0,-7"), trim, fill(oval(0, -23, 5), aura), line=1.8),
        scale=length / 200,
    )
