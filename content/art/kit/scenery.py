"""What lies behind a full-screen menu, and the ink wash on a dialog's parchment."""

import random

from content.art.palette import GOLD_DARK
from tools.content.svg import (
    LOOSE, blob, box, curve, fill, group, halo, linear, mirrored, oval, picture, place, polar, ribbon, stroke,
)  # fmt: skip

from .ornament import EDGE, GILT, cloud, kit_picture

# Centred on the 960 x 640 design area, this covers every screen from 4:3 to 20:9.
WIDTH, HEIGHT = 1440, 800


def peaks(seed, width, base, tall, span, bottom):
    """A ridge of round-shouldered karst towers."""
    chance = random.Random(seed)
    points, x = [(-span, bottom, 0), (-span, base)], -span * 0.6
    while x < width + span:
        wide, high = span * chance.uniform(0.6, 1.25), tall * chance.uniform(0.35, 1)
        shoulder = chance.uniform(0.45, 0.8)
        points += [
            (x + wide * 0.18, base - high * shoulder), (x + wide * 0.33, base - high * 0.93), (x + wide * 0.5, base - high),
            (x + wide * 0.68, base - high * (1.3 - shoulder)), (x + wide * 0.82, base - high * 0.42),
            (x + wide, base - tall * chance.uniform(0, 0.2)),
        ]  # fmt: skip
        x += wide
    return blob([*points, (x, bottom, 0)])


def misty_ridge(seed, base, tall, span, colour, mist):
    paint = linear(colour, mist, start=(0, base - tall * 0.75), end=(0, base + 50), points=True)
    return fill(peaks(seed, WIDTH, base, tall, span, HEIGHT + 10), paint)


def pagoda(colour, storeys=5):
    parts = [stroke(f"M0 {-storeys * 26}V{-storeys * 26 - 30}", colour, 3)]
    for storey in range(storeys):
        half, y = 25 - 3 * storey, -26 * storey
        eave = half + 17
        parts += [
            fill(box(-half, y - 26, 2 * half, 27), colour),
            place(mirrored(fill(f"M-1 -33H{half - 8}Q{half} -19 {eave} -23Q{half} -12 -1 -16Z", colour)), y=y),
            halo(0, y - 7, 16, "#ffb454", 0.5) + fill(box(-3.5, y - 12, 7, 10, 3), "#ffd587"),
        ]
    return group(parts)


def bamboo(seed, colour):
    chance, parts = random.Random(seed), []
    for x, lean, width in ((20, 20, 8), (62, 26, 13), (138, 36, 9)):
        for joint in range(10):
            (x0, y0), (x1, y1) = ((x + lean * (at / 10) ** 2, HEIGHT - 86 * at) for at in (joint, joint + 0.965))
            parts.append(stroke(f"M{x0} {y0}L{x1} {y1}", colour, width, stroke_linecap="butt"))
            if joint > 1 and chance.random() < 0.6:
                heading = chance.choice((10, 30, 150))
                root = polar(x1, y1, 26, heading - 50 if heading < 90 else heading + 50)
                parts.append(stroke(curve([(x1, y1), root]), colour, 1.6))
                for fan in (-28, 4, 38):
                    length, angle = chance.uniform(48, 74), heading + fan + chance.uniform(-8, 8)
                    belly, tip = polar(*root, length * 0.35, angle - 5), polar(*root, length, angle)
                    parts.append(fill(ribbon([(*root, 1), (*belly, 11), (*tip, 0.3)]), colour))
    return group(parts)


def _backdrop():
    between = random.Random(7).uniform
    stars = [
        fill(oval(between(0, WIDTH), between(0, 380), between(0.7, 1.7)), "#fff1cf", between(0.3, 0.8))
        for _ in range(110)
    ]
    fireflies = [halo(between(0, WIDTH), between(470, 780), between(3, 7), "#ffe08a", 0.9) for _ in range(46)]
    crag = blob([(40, 810, 0), (110, 640), (170, 565), (290, 558), (350, 640), (470, 810, 0)])
    wisp = cloud("#54748a", "#d8b877", "#d8b877", 0.7)
    clouds = [(200, 250, 1.5), (520, 200, -1.0), (1150, 300, -1.7), (890, 215, 1.1), (1330, 195, 1.0), (700, 350, 1.3)]
    return group(
        fill(box(0, 0, WIDTH, HEIGHT), linear("#111a33", "#1f3653", "#3f6878", "#9a9a86", "#9a9a86")),
        stars,
        halo(1210, 245, 240, "#ffe9b5", 0.4),
        fill(oval(1210, 245, 66), linear("#fff8de", "#f3d99b")),
        misty_ridge(3, 520, 230, 170, "#3d6078", "#7f948f"),
        [place(wisp, x=x, y=y, scale=(scale, abs(scale)), opacity=0.6) for x, y, scale in clouds],
        misty_ridge(11, 620, 250, 230, "#25475c", "#557b7e"),
        place(pagoda("#152f3f"), x=232, y=564),
        fill(crag, linear("#152f3f", "#2d5259")),
        misty_ridge(5, 740, 170, 300, "#142d3b", "#2a4f55"),
        misty_ridge(9, 830, 130, 380, "#0b1a24", "#0b1a24"),
        bamboo(2, "#09151d"),
        place(bamboo(6, "#09151d"), x=WIDTH, scale=(-1, 1)),
        fireflies,
    )


def _header(width=32, height=160):
    """The beam across the top of a menu. It is plain, so it may be stretched to any width; its last 8 are shadow."""
    hem = height - 8
    return group(
        fill(box(0, hem, width, 8), linear((0, "#000", 0.5), (1, "#000", 0))),
        fill(box(0, 0, width, hem), linear((0, "#190c0f"), (0.55, "#2b1517"), (1, "#4a211f"))),
        fill(box(0, hem - 9, width, 9), EDGE),
        fill(box(0, hem - 10, width, 1), GOLD_DARK),
        fill(box(0, hem - 8, width, 3.5), "#9c2a22"),
        fill(box(0, hem - 4, width, 3), GILT),
    )


def _wash(width=480, height=150):
    def ridge(seed, base, tall, span, strength):
        paint = linear(
            (0, "#8a5a2c", strength), (1, "#8a5a2c", 0), start=(0, base - tall), end=(0, base + 6), points=True
        )
        return fill(peaks(seed, width, base, tall, span, height), paint)

    return ridge(4, 120, 110, 84, 0.15) + ridge(8, 146, 74, 110, 0.2)


def pictures():
    yield picture("ui/kit/backdrop.png", WIDTH, HEIGHT, _backdrop(), sheet=LOOSE, density=1.125)
    yield kit_picture("header", 32, 160, _header())
    yield kit_picture("wash", 480, 150, _wash())
