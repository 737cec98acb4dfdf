"""What all scenery is made with: tones, mist, and the kinds of pieces (docs/content/maps.md).

Drawings stand on the origin and grow towards negative y. Helpers that take a `level` count it upwards, as the map does.
"""

import math
import random
from typing import NamedTuple

from tools.content.formats.maps import metrics
from tools.content.formats.maps.metrics import RIDGE_WIDTH, SEAM, SHAKE
from tools.content.formats.maps.scenery import Box, Coat, Piece
from tools.content.svg import box, darken, fill, halo, lighten, linear, mix, place

SKY_WIDTH = metrics.WIDEST_VIEW + 2 * SHAKE
SKY_HEIGHT = metrics.TALLEST_VIEW + SHAKE
_SINK = 16  # Props continue this far below their feet, behind the ground.
_TALLEST_RIDGE = 640
_PROP_ROOM = {"small": (200, 160), "front": (320, 160), "large": (560, 440), "grove": (640, 600)}


class Tone(NamedTuple):
    dark: str
    mid: str
    light: str

    def towards(self, colour, amount):
        return Tone(*(mix(each, colour, amount) for each in self))


def tone(colour, shade=0.28, light=0.3):
    return Tone(darken(colour, shade), colour, lighten(colour, light))


def swell(rng, low, high, *waves, period=RIDGE_WIDTH):
    """A rolling level between `low` and `high` that repeats with the period. `waves` count crests a period."""
    phases = [(count, rng.uniform(0, math.tau), 1 / math.sqrt(count)) for count in waves]
    total = sum(weight for _, _, weight in phases)

    def level(x):
        height = sum(weight * math.sin(math.tau * count * x / period + phase) for count, phase, weight in phases)
        return low + (high - low) * (height / total + 1) / 2

    return level


def spread(rng, count, left=0, right=RIDGE_WIDTH, jitter=0.7):
    """`count` uneven places between two x, in no order."""
    step = (right - left) / count
    places = [left + step * (index + 0.5 + rng.uniform(-jitter, jitter) / 2) for index in range(count)]
    rng.shuffle(places)
    return places


def row(rng, count, level, draw, sizes=(1, 1), left=0, right=RIDGE_WIDTH):
    """`count` drawings along a level (a number or a function of x), each at a scale between the two sizes."""
    at = level if callable(level) else lambda _: level
    return [place(draw(), x=x, y=-at(x), scale=rng.uniform(*sizes)) for x in spread(rng, count, left, right)]


def wrapped(*drawings, period=RIDGE_WIDTH):
    """Each drawing with its neighbours on both sides, so that what leaves one end of a strip enters the other."""
    return [[place(drawing, x=shift) for shift in (-period, 0, period)] for drawing in drawings]


def mist(colour, top, bottom):
    """A wash between two (level, strength) pairs."""
    paint = linear((0, colour, top[1]), (1, colour, bottom[1]), start=(0, -top[0]), end=(0, -bottom[0]), points=True)
    return fill(box(-SKY_WIDTH, -SKY_HEIGHT, 3 * SKY_WIDTH, 2 * SKY_HEIGHT), paint)


def wisps(rng, colour, low, high, count=6, opacity=0.55):
    """Banks of mist lying across a strip."""
    return wrapped(
        [
            halo(x, -rng.uniform(low, high), rng.uniform(150, 300), colour, opacity, rng.uniform(16, 34))
            for x in spread(rng, count)
        ]
    )


def coat(*drawings, wash=""):
    """One coat of a ridge."""
    return Coat(wrapped(*drawings), wash)


def sky(name, *coats):
    return f"sky-{name}", Piece(Box(-SHAKE, -SHAKE, SKY_WIDTH, SKY_HEIGHT + SHAKE), list(coats))


def ridge(name, *coats):
    bottom = metrics.RIDGES[name].bottom
    return f"ridge-{name}", Piece(
        Box(0, bottom, RIDGE_WIDTH + SEAM, _TALLEST_RIDGE - bottom), list(coats), metrics.RIDGE_COLUMNS
    )


def landmark(name, drawing, wash):
    """A sight that rises from behind the middle ridge; the drawing stands at that ridge's lowest crest."""
    foot = metrics.MIDDLE.solid - 8
    return f"landmark-{name}", Piece(Box(-400, foot, 800, 440), [Coat(place(drawing, y=-foot), wash)], fit=True)


def props(family, wash, *drawings):
    """Numbered things that stand on their origin."""
    width, height = _PROP_ROOM[family.partition("-")[0]]
    room = Box(-width // 2, -_SINK, width, height)
    return [
        (f"{family}-{index}", Piece(room, [Coat(drawing, wash)], fit=True)) for index, drawing in enumerate(drawings)
    ]


def buried(wash, *drawings):
    """Things that show in the ground's cut face, drawn around the origin."""
    return [
        (f"buried-{index}", Piece(Box(-64, -36, 128, 72), [Coat(each, wash)])) for index, each in enumerate(drawings)
    ]


def veil(colour, strength):
    """An even wash."""
    return mist(colour, (1, strength), (0, strength))


def drawn(*families):
    """The pieces of functions that each take their own chance, so that changing one leaves the others as they are."""
    return [piece for family in families for piece in family(random.Random(family.__name__))]
