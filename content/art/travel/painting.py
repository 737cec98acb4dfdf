"""What the world map and the chapter maps are painted with.

Places are given as in the layouts, with y running up from the bottom. The top 128 points show only on tall screens.
"""

import math
from typing import NamedTuple

from content.scenery.kit import Tone
from tools.content.svg import LOOSE, blob, box, clip, curve, fill, halo, linear, mix, oval, picture, place, poly, stroke

WIDTH, HEIGHT = 1536, 768
HORIZON = 500


def down(points):
    return [(x, HEIGHT - y) for x, y in points]


def at(drawing, x, y, scale=1, **options):
    return place(drawing, x=x, y=HEIGHT - y, scale=scale, **options)


def trace(points, closed=False, steps=12):
    """Points along the smooth line through `points`."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    return [
        tuple(
            b + t * ((c - a) + t * ((2 * a - 5 * b + 4 * c - d) + t * (3 * (b - c) + d - a))) / 2
            for a, b, c, d in zip(*ring[index : index + 4])
        )
        for index in range(len(ring) - 3)
        for t in (step / steps for step in range(steps))
    ] + ([] if closed else [points[-1]])


def is_inside(outline, x, y):
    edges = zip(outline, outline[1:] + outline[:1])
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges) % 2


def ragged(rng, points, amount=5):
    """A closed outline with small bays and points."""
    return [
        (x + rng.uniform(-amount, amount), y + rng.uniform(-amount, amount) * 0.6) for x, y in trace(points, True, 4)
    ]


def footed(mountain, width):
    """A mountain made to rise from behind a ridge, cut off to stand on open ground."""
    reach = width * 0.56
    return clip(f"M{-reach} -900V-4Q0 {width * 0.2} {reach} -4V-900Z", mountain)


def haze(colour, top, bottom, strength):
    """Air that thickens towards the level `bottom`."""
    return fill(box(0, HEIGHT - top, WIDTH, top - bottom), linear((0, colour, 0), (1, colour, strength)))


class Waters(NamedTuple):
    """A river's or a lake's colours, be it water, ice or lava."""

    tone: Tone
    bank: str
    glow: str = ""


class Painting:
    """Flat things are laid down in order; standing things are drawn over them from the back to the front."""

    def __init__(self, rng):
        self.rng = rng
        self.flat, self.standing = [], []
        self.taken = []  # (x, y, radius) of what nothing may stand on
        self.fenced = []  # outlines that nothing may stand in

    def lay(self, *drawings):
        self.flat += drawings

    def reserve(self, x, y, radius):
        self.taken.append((x, y, radius))

    def is_free(self, x, y, radius):
        return all(math.hypot(x - tx, (y - ty) * 1.3) > radius + tr for tx, ty, tr in self.taken) and not any(
            is_inside(outline, x, y + lift) for outline in self.fenced for lift in (-8, 8)
        )

    def terrace(self, outline, ground, cliff, depth=14):
        """A sheet of land that stands `depth` above what is under it."""
        points = ragged(self.rng, outline)
        shape = blob(down(points))
        cracks = "".join(
            f"M{x:.0f} {y + 2:.0f}v{depth * self.rng.uniform(0.4, 0.9):.0f}" for x, y in down(trace(points, True, 2))
        )
        self.lay(
            place(fill(shape, "#1c1428", 0.16), y=depth + 7),
            [place(fill(shape, paint), y=depth * share) for share, paint in ((1, cliff.dark), (0.62, cliff.mid))],
            stroke(cracks, cliff.dark, 1.6, 0.7),
            place(fill(shape, ground.dark), y=3.5),
            fill(shape, ground.mid),
            clip(shape, self._mottling(points, ground), stroke(shape, ground.light, 5, 0.75)),
        )
        return points

    def _mottling(self, points, ground):
        xs, ys = zip(*points)
        count = round((max(xs) - min(xs)) * (max(ys) - min(ys)) / 9000)
        rng, marks = self.rng, []
        for index in range(count * 6):
            x, y = rng.uniform(min(xs), max(xs)), HEIGHT - rng.uniform(min(ys), max(ys))
            if index < count:
                size = rng.uniform(40, 110)
                marks.append(halo(x, y, size, rng.choice((ground.light, ground.light, ground.dark)), 0.42, size * 0.4))
            else:
                marks.append(stroke(f"M{x:.0f} {y:.0f}q5 -3 10 0m3 3q3 -2 7 0", rng.choice(ground[::2]), 1.6, 0.5))
        return marks

    def _ripples(self, points, colour, spread):
        rng = self.rng
        marks = [(x + rng.uniform(-spread, spread), y + rng.uniform(-spread, spread) / 2) for x, y in down(points)]
        return stroke("".join(f"M{x - 8:.0f} {y:.0f}q4 -3 8 0t8 0" for x, y in marks), colour, 1.6, 0.75)

    def waters(self, look, rivers=(), lakes=()):
        """Rivers, as (points, first width, last width), and lakes, as (x, y, rx, ry), run together into one surface."""
        shapes, ripples = [], []
        for points, first, last in rivers:
            course = trace(points, steps=40)
            for index, (x, y) in enumerate(course):
                radius = (first + (last - first) * index / len(course)) / 2
                shapes.append(oval(x, HEIGHT - y, radius, radius * 0.72))
                if index % 5 == 0:
                    self.reserve(x, y, radius + 4)
            ripples.append(self._ripples(course[30::14], look.tone.light, first / 4))
        for x, y, rx, ry in lakes:
            reaches = [(math.tau * step / 9, self.rng.uniform(0.82, 1.1)) for step in range(9)]
            shore = [(x + rx * reach * math.cos(turn), y + ry * reach * math.sin(turn)) for turn, reach in reaches]
            self.fenced.append(shore)
            shapes.append(blob(down(shore)))
            ripples.append(self._ripples([((x + sx) / 2, (y + sy) / 2) for sx, sy in shore[::2]], look.tone.light, 8))
        if look.glow:
            self.lay([halo(x, HEIGHT - y, rx * 1.6, look.glow, 0.5, ry * 2) for x, y, rx, ry in lakes])
            self.lay(
                [halo(x, y, 70, look.glow, 0.2, 50) for points, *_ in rivers for x, y in down(trace(points, steps=3))]
            )
        self.lay(
            [stroke(shape, look.bank, 9) for shape in shapes],
            [stroke(shape, look.tone.dark, 2, fill=look.tone.dark) for shape in shapes],
            place([fill(shape, look.tone.mid) for shape in shapes], y=2.5),
            [halo(x, HEIGHT - y - 2, rx * 0.8, look.tone.light, 0.55, ry * 0.7) for x, y, rx, ry in lakes],
            [stroke(curve(down(points)), look.tone.light, first * 0.8, 0.28) for points, first, _ in rivers],
            ripples,
        )

    def road(self, points, paving, width=22):
        line = curve(down(points))
        course = trace(points, steps=10)
        for x, y in course:
            self.reserve(x, y, width / 2 + 3)
            self.reserve(x, y - 16, width / 2)
        kerbs = [
            oval(
                x + self.rng.uniform(-3, 3),
                y + self.rng.choice((-1, 1)) * (width / 2 + 3),
                self.rng.uniform(2.5, 4.5),
                2.2,
            )
            for x, y in down(course[::2])
        ]
        wander = lambda: self.rng.uniform(-0.26, 0.26) * width
        flagstones = [
            oval(x + wander(), y + wander(), width * self.rng.uniform(0.13, 0.22), width * 0.11)
            for x, y in down(course)
        ]
        self.lay(
            place(stroke(line, "#1c1428", width + 7, 0.18), y=3),
            stroke(line, paving.dark, width + 5),
            stroke(line, paving.mid, width),
            stroke(line, paving.light, width * 0.55, 0.6),
            fill("".join(kerbs), mix(paving.dark, paving.mid, 0.4)),
            fill("".join(flagstones), paving.dark, 0.38),
        )

    def bridges(self, road, river, timber, width=22):
        """Planks wherever the road crosses the river."""
        points, _, breadth = river
        stream = trace(points, steps=30)
        course = down(trace(road, steps=24))
        for (x, y), ahead in zip(course, course[1:]):
            if min(math.dist((x, HEIGHT - y), point) for point in stream) < breadth / 2 + 10:
                plank = fill(box(-5, -width * 0.72, 10, width * 1.44), timber.dark) + fill(
                    box(-3, -width * 0.6, 6, width * 1.2, 1), timber.light
                )
                self.lay(place(plank, x=x, y=y, turn=math.degrees(math.atan2(ahead[1] - y, ahead[0] - x))))

    def stand(self, drawing, x, y, scale=1, radius=20, shadow=True):
        self.reserve(x, y, radius)
        under = halo(x + radius * 0.15, HEIGHT - y + 3, radius * 1.35, "#1c1428", 0.36, radius * 0.42) if shadow else ""
        self.standing.append((y, [under, at(drawing, x, y, scale)]))

    def scatter(self, outline, count, draw, scale, radius, clump=1):
        """Up to `count` clumps of what `draw` gives, on the free ground inside an outline. Far things are smaller."""
        rng = self.rng
        variants = [draw() for _ in range(5)]
        xs, ys = zip(*outline)
        for _ in range(count * 12):
            x, y = rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys))
            if count == 0 or not (is_inside(outline, x, y) and self.is_free(x, y, radius)):
                continue
            count -= 1
            for _ in range(clump):
                size = rng.uniform(0.8, 1.15) * (1.2 - 0.4 * y / HORIZON)
                if is_inside(outline, x, y) and self.is_free(x, y, radius * size * 0.6):
                    self.stand(rng.choice(variants), x, y, scale * size, radius * size)
                x, y = x + rng.choice((-1, 1)) * rng.uniform(1.4, 2.4) * radius, y + rng.uniform(-1.3, 1.3) * radius

    def picture(self, path, *over):
        standing = [drawing for _, drawing in sorted(self.standing, key=lambda thing: -thing[0])]
        return picture(path, WIDTH, HEIGHT, self.flat, standing, over, sheet=LOOSE, density=1.25)


def area(left, bottom, right, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def skyline(rng, draw, left, right, step, level, scales):
    """A range of mountains along a level."""
    xs = [x + rng.uniform(-0.3, 0.3) * step for x in range(left, right, step)]
    rng.shuffle(xs)
    return [at(draw(), x, level, rng.uniform(*scales)) for x in xs]


def fields(x, y, columns, rows, colours):
    """A patchwork of paddies."""
    plots = []
    for row in range(rows):
        for column in range(columns):
            left, top = x + column * 36 - row * 10, HEIGHT - y + row * 19
            plot = poly([(left, top), (left + 32, top), (left + 24, top + 15), (left - 8, top + 15)])
            furrows = "".join(f"M{left + 6 + 7 * i} {top + 3}l-5 9" for i in range(4))
            colour = colours[(row * 2 + column) % len(colours)]
            plots += [stroke(plot, "#5d8a45", 4, fill=colour), fill(plot, colour), stroke(furrows, "#5d8a45", 1.2, 0.6)]
    return plots
