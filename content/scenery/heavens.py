"""Skies, and what is in them."""

import math

from tools.content.formats.maps.metrics import SHAKE
from tools.content.svg import (
    blur,
    box,
    curve,
    fill,
    halo,
    linear,
    mix,
    oval,
    place,
    polar,
    poly,
    radial,
    sparkle,
    stroke,
)

from .kit import SKY_HEIGHT, SKY_WIDTH, spread

_HORIZON = 250


def dome(*colours):
    """The whole sky, graded from the top to the horizon."""
    return fill(
        box(-2 * SHAKE, -SKY_HEIGHT - SHAKE, SKY_WIDTH + 2 * SHAKE, SKY_HEIGHT + 3 * SHAKE),
        linear(*colours, start=(0, -720), end=(0, -_HORIZON), points=True),
    )


def sun(x, level, radius, colour, light):
    rings = [fill(oval(x, -level, radius * scale), light, 0.13) for scale in (1.35, 1.8)]
    return [halo(x, -level, radius * 7, light, 0.7), rings, fill(oval(x, -level, radius), colour)]


def moon(x, level, radius, colour, light):
    seas = ((-0.3, -0.25, 0.26), (0.32, 0.12, 0.2), (-0.05, 0.45, 0.15), (0.25, -0.48, 0.1), (-0.58, 0.25, 0.1))
    marks = [
        fill(oval(x + dx * radius, -level + dy * radius, size * radius), mix(colour, light, 0.8), 0.3)
        for dx, dy, size in seas
    ]
    return [sun(x, level, radius, colour, light), marks]


def rays(rng, x, level, colour, opacity=0.2):
    paint = radial((0, colour, opacity), (1, colour, 0), centre=(x, -level), radius=820, points=True)
    angles = ((angle, rng.uniform(2, 6)) for angle in spread(rng, 15, 0, 360))
    return [
        fill(poly([(x, -level), polar(x, -level, 820, angle - half), polar(x, -level, 820, angle + half)]), paint)
        for angle, half in angles
    ]


def stars(rng, count, colour="#ffffff"):
    places = [(rng.uniform(0, SKY_WIDTH), rng.uniform(380, SKY_HEIGHT)) for _ in range(count)]
    dots = [
        fill(oval(x, -level, rng.uniform(0.6, 1.6)), colour, min(1, (level - 360) / 260) * rng.uniform(0.4, 1))
        for x, level in places
    ]
    return [dots, [sparkle(x, -level, rng.uniform(4, 7), colour, 0.85) for x, level in places[:14] if level > 470]]


def cloud_outline(rng, width, height):
    """Billows on a flat base that tails off at both ends, around x 0."""
    x, data = (
        -width * 0.34,
        f"M{-width / 2:.1f} 0Q{-width * 0.4:.1f} {-height * 0.04:.1f} {-width * 0.34:.1f} {-height * 0.16:.1f}",
    )
    crest = rng.uniform(-0.1, 0.1) * width
    while x < width * 0.3:
        step = height * rng.uniform(0.45, 0.85)
        x += step
        rise = height * (0.14 + 0.62 * math.exp(-(((x - crest) / (width * 0.2)) ** 2)))
        data += f"A{step * 0.66:.1f} {step * 0.6:.1f} 0 0 1 {x:.1f} {-rise:.1f}"
    return (
        data
        + f"Q{x + 20:.1f} {-height * 0.04:.1f} {max(width / 2, x + 40):.1f} 0Q0 {height * 0.14:.1f} {-width / 2:.1f} 0Z"
    )


def cloud(rng, width, height, light, shade, opacity=1):
    back = fill(
        cloud_outline(rng, width, height),
        linear((0, light, opacity), (0.55, mix(light, shade), opacity), (1, shade, opacity * 0.25)),
    )
    front = fill(cloud_outline(rng, width * 0.7, height * 0.55), linear((0, light, opacity), (1, shade, opacity * 0.1)))
    return back + place(front, x=rng.uniform(-0.2, 0.2) * width, y=height * 0.16)


def clouds(rng, count, low, high, light, shade, opacity=0.85):
    sizes = ((x, rng.uniform(0.6, 1.25)) for x in spread(rng, count, 0, SKY_WIDTH))
    return [
        place(cloud(rng, 380, 58, light, shade, opacity), x=x, y=-rng.uniform(low, high), scale=size)
        for x, size in sizes
    ]


def cloud_sea(rng, light, shade):
    """What lies below the horizon. It shows only once a hero has flown above the ridges."""
    banks = [fill(box(-2 * SHAKE, -200, SKY_WIDTH + 2 * SHAKE, 260), linear((0, shade, 0), (1, shade, 0.9)))]
    for level, scale in ((170, 0.9), (105, 1.25), (35, 1.6), (-30, 2)):
        for x in spread(rng, round(7 / scale), -100, SKY_WIDTH + 100):
            banks.append(place(cloud(rng, 420, 62, light, shade), x=x, y=rng.uniform(-14, 14) - level, scale=scale))
    return banks


def birds(rng, x, level, count, colour, size=1):
    wings = "M-11 -3Q-5 -7 0 0Q5 -8 12 -5Q5 -4 0 3Q-5 -3 -11 -3Z"
    flock = (
        (x + index * 26 + rng.uniform(-8, 8), level + index % 3 * 13 + rng.uniform(-9, 9) + index * 4)
        for index in range(count)
    )
    return [
        place(fill(wings, colour), x=left, y=-up, scale=size * rng.uniform(0.6, 1), turn=rng.uniform(-18, 10))
        for left, up in flock
    ]


def aurora(rng, level, colour):
    phase, curtains = rng.uniform(0, 6), []
    for x in range(-40, SKY_WIDTH, 9):
        hem = level + 46 * math.sin(x / 190 + phase) + 18 * math.sin(x / 67)
        strength, height = 0.2 + 0.16 * math.sin(x / 240 - phase) + rng.uniform(0, 0.12), rng.uniform(110, 190)
        curtains.append(
            fill(box(x, -hem - height, 13, height), linear((0, colour, 0), (0.88, colour, 1), (1, colour, 0)), strength)
        )
    return blur(curtains, radius=3)


def lightning(rng, x, top, bottom, colour):
    points = [(x + rng.uniform(-26, 26) + step * 9, -top + (top - bottom) * step / 9) for step in range(10)]
    fork = [
        points[4],
        *((points[4][0] - step * 20 + rng.uniform(-12, 12), points[4][1] + step * 24) for step in range(1, 5)),
    ]
    bolt = poly(points, False) + poly(fork, False)
    return [
        halo(x + 40, -(top + bottom) / 2, 260, colour, 0.35),
        stroke(bolt, colour, 8, 0.25),
        stroke(bolt, "#ffffff", 2, 0.9),
    ]


def smoke(rng, x, level, colour, opacity=0.5):
    """A plume that leans with the wind."""
    puffs = ((x + step**1.6 * 7 + rng.uniform(-6, 6), level + step * 24, 26 + step * 12) for step in range(10))
    return [halo(left, -up, radius, colour, opacity) for left, up, radius in puffs]


def streaks(rng, count, low, high, colour, opacity=0.35):
    """High, thin cloud."""
    lines = []
    for x in spread(rng, count, -100, SKY_WIDTH):
        level, length = rng.uniform(low, high), rng.uniform(180, 420)
        lines.append(
            stroke(
                curve([(x, -level), (x + length / 2, -level - 5), (x + length, -level - 2)]),
                linear((0, colour, 0), (0.5, colour, opacity), (1, colour, 0), end=(1, 0)),
                rng.uniform(3, 9),
            )
        )
    return lines
