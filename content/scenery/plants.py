"""Trees and everything else that grows."""

import math

from tools.content.svg import blob, clip, curve, fill, linear, mix, oval, place, polar, ribbon, stroke

from .kit import spread


def scallop(rng, x, y, rx, ry):
    """An oval whose edge is a run of small billows."""
    count = max(7, round((rx + ry) / 5.5))
    points = [
        polar(0, 0, rng.uniform(0.86, 1.04), 360 * (index + rng.uniform(-0.2, 0.2)) / count) for index in range(count)
    ]
    points = [(x + px * rx, y + py * ry) for px, py in points]
    data = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for before, point in zip([points[-1], *points], points):
        radius = math.dist(before, point) * 0.6
        data += f"A{radius:.1f} {radius:.1f} 0 0 1 {point[0]:.1f} {point[1]:.1f}"
    return data + "Z"


def leaf(x, y, length, angle, paint, width=0.17):
    tip, left, right = (
        polar(x, y, length * reach, angle + turn) for reach, turn in ((1, 0), (0.45, -width * 130), (0.45, width * 130))
    )
    return fill(
        "M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}Z".format(
            x, y, *left, *tip, *right, x, y
        ),
        paint,
    )


def foliage(rng, x, y, rx, ry, shade):
    layers = ((0, 0, 1, shade.dark), (-0.06, -0.2, 0.86, shade.mid), (-0.24, -0.46, 0.48, shade.light))
    mass = [fill(scallop(rng, x + dx * rx, y + dy * ry, rx * size, ry * size), paint) for dx, dy, size, paint in layers]
    specks = ((x + rng.uniform(-0.8, 0.8) * rx, rng.uniform(-0.4, 0.7)) for _ in range(int(rx * ry / 130)))
    return [
        mass,
        [
            leaf(px, y + down * ry, 8, rng.uniform(30, 150), shade.light if down < 0.25 else shade.mid, 0.34)
            for px, down in specks
        ],
    ]


def bush(rng, width, shade, bloom=None):
    lobes = ((0.02, 0.3, 0.32), (-0.24, 0.12, 0.25), (0.25, 0.1, 0.24))
    flowers = (
        [
            fill(oval(x, -width * rng.uniform(0.08, 0.36), 2.6), bloom)
            for x in spread(rng, 9, -width * 0.36, width * 0.36)
        ]
        if bloom
        else ""
    )
    return [
        [foliage(rng, dx * width, -up * width, size * width, size * width * 0.72, shade) for dx, up, size in lobes],
        flowers,
    ]


def branches(rng, height, bark, girth=0.09, fan=38, depth=2, lean=0):
    """A trunk that forks `depth` times: (the wood, the tips of its twigs)."""
    wood, lights, tips = [], [], []

    def grow(x, y, angle, length, width, forks):
        bend = rng.choice((-1, 1)) * rng.uniform(10, 22)
        middle, end = polar(x, y, length / 2, angle + bend), polar(x, y, length, angle)
        thin = width * (0.62 if forks else 0.2)
        wood.append(
            fill(ribbon([(x, y, width), (*middle, (width + thin) / 2), (*end, thin)]), bark.mid)
            + fill(oval(*end, thin / 2), bark.mid)
        )
        for shift, paint in ((0.27, bark.dark), (-0.28, bark.light)):
            lights.append(
                fill(
                    ribbon(
                        [
                            (x + width * shift, y, width * 0.22),
                            (middle[0] + width * shift * 0.8, middle[1], width * 0.26),
                            (end[0] + thin * shift, end[1], 0),
                        ]
                    ),
                    paint,
                )
            )
        if not forks:
            tips.append(end)
            return
        for turn in (-fan, fan, 0)[: 3 if forks == depth else 2]:
            heading = -90 + (angle + 90) * 0.75 + turn * rng.uniform(0.7, 1.25) + rng.uniform(-8, 8)
            grow(*end, heading, length * rng.uniform(0.58, 0.76), thin * (0.85 if turn else 0.95), forks - 1)

    width = height * girth
    grow(0, 14, -90 + lean, height * 0.44, width, depth)
    roots = [
        fill(
            ribbon(
                [
                    (side * width * 0.15, -width * 1.1, width * 0.3),
                    (side * width * 0.45, -width * 0.2, width * 0.6),
                    (side * width * 1.3, 10, 2),
                ]
            ),
            paint,
        )
        for side, paint in ((-1, bark.mid), (1, bark.dark))
    ]
    return [roots, wood, lights], sorted(tips, key=lambda tip: tip[1])


def tree(rng, height, bark, green, crown=(0.17, 0.115), hanging=None, **habit):
    """`crown` is the size of one mass of leaves as shares of the height. `hanging(x, y)` draws what trails from it."""
    wood, tips = branches(rng, height, bark, **habit)
    rx, ry = crown[0] * height, crown[1] * height
    behind = [fill(scallop(rng, x * 0.8, y + ry * 0.55, rx, ry), mix(green.dark, bark.dark, 0.25)) for x, y in tips]
    trailing = [hanging(x + dx, y) for x, y in tips for dx in spread(rng, 3, -rx, rx)] if hanging else ""
    return [behind, wood, trailing, [foliage(rng, x, y, rx * rng.uniform(0.85, 1.15), ry, green) for x, y in tips]]


def bare_tree(rng, height, bark, **habit):
    return branches(rng, height, bark, **{"depth": 3, "girth": 0.1, **habit})[0]


def vine(rng, x, y, length, shade):
    sway = rng.uniform(-7, 7)
    leaves = [
        leaf(
            x + sway * math.sin(down / length * math.pi),
            y + down,
            11,
            90 + (index % 2 * 2 - 1) * 42,
            rng.choice(shade[1:]),
            0.27,
        )
        for index, down in enumerate(range(6, int(length), 7))
    ]
    return [stroke(curve([(x, y), (x + sway, y + length / 2), (x, y + length)]), shade.dark, 1.6), leaves]


def bamboo(rng, height, stalk, green, lean=0):
    def at(share):
        return lean * height * share**2, 16 - (height + 16) * share

    girth = 3 + height * 0.022
    shaft = [(*at(share), girth * (1 - 0.75 * share**2)) for share in (0, 0.35, 0.7, 1)]
    parts = [
        fill(ribbon(shaft), stalk.mid),
        fill(ribbon([(x - width * 0.22, y, width * 0.25) for x, y, width in shaft]), stalk.light),
    ]
    joints = int(height / 34)
    for index in range(1, joints + 1):
        share = index / joints
        (x, y), half = at(share), girth * (1 - 0.75 * share**2) * 0.56
        parts.append(stroke(f"M{x - half:.1f} {y:.1f}q{half:.1f} 2 {2 * half:.1f} 0", stalk.dark, 1.8))
        for side in (-1, 1) if share > 0.42 else ():
            if rng.random() < share + 0.1:
                end = (x + side * rng.uniform(12, 36), y - rng.uniform(4, 20))
                parts.append(stroke(curve([(x, y), (x + (end[0] - x) * 0.5, end[1] + 2), end]), stalk.dark, 1.1))
                parts += [
                    leaf(*end, rng.uniform(22, 36), 90 - side * (turn + rng.uniform(-10, 10)), rng.choice(green))
                    for turn in (-8, 28, 62, 98)
                ]
    return parts


def bamboos(rng, count, height, stalk, green):
    places = spread(rng, count, -count * 11, count * 11)
    dim = [0.3 * (1 - index / count) for index in range(count)]
    return [
        place(
            bamboo(
                rng,
                height * rng.uniform(0.72, 1),
                stalk.towards(green.dark, far),
                green.towards(green.dark, far),
                x / 620 + rng.uniform(-0.04, 0.04),
            ),
            x=x,
        )
        for x, far in zip(places, dim)
    ]


def fir(rng, height, bark, green, snow, tiers=5):
    parts = [fill(ribbon([(0, 16, height * 0.06), (0, -height * 0.5, height * 0.03)]), bark.mid)]
    for index in range(tiers):
        share = index / tiers
        hem, half = -height * (0.12 + share * 0.8), height * 0.27 * (1 - share * 0.86) * rng.uniform(0.92, 1.08)
        top = max(hem - height * 1.7 / tiers, -height)

        def skirt(reach, droop):
            base = top + (hem - top) * droop
            teeth = [
                (
                    half * reach * (1 - step / 3),
                    base + (hem - top) * (0.08 if step % 2 == 0 else -0.05) * rng.uniform(0.6, 1.4),
                )
                for step in range(1, 6)
            ]
            return blob(
                [
                    (0, top, 0),
                    (half * reach * 0.42, top + (base - top) * 0.6),
                    (half * reach, base, 0),
                    *teeth,
                    (-half * reach, base, 0),
                    (-half * reach * 0.42, top + (base - top) * 0.6),
                ]
            )

        for outline, paint in ((skirt(1, 1), green), (skirt(0.8, 0.8), snow)):
            parts.append(
                fill(
                    outline,
                    linear(
                        (0.3, paint.light if paint is snow else paint.mid),
                        (0.55, paint.mid),
                        (0.56, paint.dark),
                        end=(1, 0),
                    ),
                )
            )
    return parts


def grass(rng, height, shade, count=9):
    blades = []
    for x in spread(rng, count, -height * 0.4, height * 0.4):
        tall = height * rng.uniform(0.55, 1)
        blades.append(
            fill(
                ribbon(
                    [
                        (x * 0.6, 12, 3 + height * 0.05),
                        (x * 0.9, -tall * 0.55, 2 + height * 0.04),
                        (x * 1.9 + rng.uniform(-4, 4), -tall, 0),
                    ]
                ),
                rng.choice(shade),
            )
        )
    return blades


def flowers(rng, height, green, petal, heart="#ffe27a"):
    blooms = []
    for x in spread(rng, 5, -height * 0.6, height * 0.6):
        top = (x, -height * rng.uniform(0.55, 1))
        blooms.append(stroke(curve([(x * 0.5, 8), (x * 0.7, top[1] / 2), top]), green.dark, 1.5))
        blooms += [
            fill("".join(oval(*polar(*top, 3.6, turn), 2.9) for turn in range(0, 360, 72)), petal),
            fill(oval(*top, 2), heart),
        ]
    return [blooms, grass(rng, height * 0.6, green)]


def reeds(rng, height, green, head):
    stems = []
    for x in spread(rng, 4, -height * 0.22, height * 0.22):
        top = -height * rng.uniform(0.7, 0.95)
        stems += [
            stroke(curve([(x * 0.5, 10), (x * 0.8, top / 2), (x * 1.3, top - 5)]), green.dark, 1.6),
            stroke(f"M{x * 1.27:.1f} {top:.1f}l{-x * 0.12:.1f} {height * 0.14:.1f}", head, height * 0.065),
        ]
    return [stems, grass(rng, height * 0.68, green, 7)]


def fern(rng, height, shade):
    fronds = []
    for lean in (-1, 1, -0.55, 0.55, 0.05):
        long, paint = height * rng.uniform(0.85, 1.05), rng.choice(shade)
        spine = [
            (lean * long * share**1.3, 8 - long * (share * 1.25 - abs(lean) * 0.75 * share**2) * 0.85)
            for share in (step / 9 for step in range(10))
        ]
        fronds.append(stroke(curve(spine), paint, 1.5))
        for step, (before, point) in enumerate(zip(spine[1:], spine[2:])):
            heading = math.degrees(math.atan2(point[1] - before[1], point[0] - before[0]))
            fronds += [leaf(*point, long * 0.25 * (1 - step / 10), heading + turn, paint, 0.2) for turn in (-62, 62)]
    return fronds


def mushroom(rng, height, stem, cap, lean=0):
    half, x = height * 0.46, lean * height
    stalk = [(0, 14, height * 0.2), (x * 0.2, -height * 0.35, height * 0.12), (x, -height * 0.76, height * 0.11)]
    dome = blob(
        [
            (-half, 0),
            (-half * 0.7, -height * 0.2),
            (0, -height * 0.31),
            (half * 0.7, -height * 0.2),
            (half, 0),
            (0, -height * 0.02),
        ]
    )
    spots = [
        fill(
            oval(px, -height * rng.uniform(0.07, 0.22), height * rng.uniform(0.03, 0.06), height * 0.028),
            stem.light,
            0.9,
        )
        for px in spread(rng, 6, -half * 0.8, half * 0.8)
    ]
    gills = [
        stroke(f"M0 {height * 0.05:.1f}L{px:.1f} 0", stem.dark, 1, 0.6)
        for px in spread(rng, 12, -half * 0.9, half * 0.9, 0)
    ]
    head = [
        fill(oval(0, 0, half * 0.95, height * 0.075), mix(stem.mid, cap.light)),
        gills,
        clip(
            dome,
            fill(dome, cap.dark),
            place(fill(dome, linear(cap.light, cap.mid)), x=-half * 0.1, y=-height * 0.03),
            spots,
        ),
    ]
    return [
        fill(ribbon(stalk), linear(stem.light, stem.mid, stem.dark, end=(1, 0))),
        place(head, x=x, y=-height * 0.74, turn=lean * 50),
    ]


def mushrooms(rng, height, stem, cap):
    return [
        place(mushroom(rng, height * size, stem, cap, lean), x=height * dx)
        for size, lean, dx in ((1, -0.06, 0), (0.55, 0.25, 0.2), (0.36, -0.3, -0.2))
    ]


def thorns(rng, height, shade):
    briars = []
    for lean in (-0.8, 0.7, -0.25, 0.3):
        tall, paint = height * rng.uniform(0.65, 1), rng.choice(shade[:2])
        stem = [
            (lean * 10, 12, 8),
            (lean * tall * 0.15, -tall * 0.4, 6),
            (lean * tall * 0.5, -tall * 0.85, 4),
            (lean * tall * 0.9, -tall * 0.9, 0),
        ]
        briars.append(fill(ribbon(stem), paint))
        for before, after in zip(stem, stem[1:3]):
            briars += [
                leaf(
                    before[0] + (after[0] - before[0]) * share,
                    before[1] + (after[1] - before[1]) * share,
                    12,
                    rng.choice((-25, -155)),
                    paint,
                    0.2,
                )
                for share in (0.35, 0.65, 0.95)
            ]
    return briars


def palm(rng, height, bark, green, lean=0.15):
    top = (lean * height, -height * 0.8)
    spine = [(0, 14), (top[0] * 0.25, top[1] * 0.5), top]
    parts = [
        stroke(curve(spine), bark.mid, height * 0.05),
        stroke(curve(spine), bark.dark, height * 0.05, stroke_dasharray="2 9", stroke_linecap="butt"),
    ]
    for angle in (165, 15, 195, -15, 228, -48, 265):
        long, paint = height * rng.uniform(0.3, 0.38), rng.choice(green)
        rib = [
            (polar(*top, long * share, angle)[0], polar(*top, long * share, angle)[1] + long * 0.42 * share**2)
            for share in (step / 10 for step in range(11))
        ]
        parts.append(stroke(curve(rib), paint, 2.4))
        parts += [
            leaf(*point, long * 0.3 * (1 - step / 17), 90 - (point[0] - top[0]) / long * turn, paint, 0.16)
            for step, point in enumerate(rib[1:])
            for turn in (20, 85)
        ]
    return parts


def roots(rng, shade):
    """A tangle around the origin, for the ground's cut face."""
    main = [(x, x * 0.2 + rng.uniform(-8, 8), 9 - abs(x) * 0.15) for x in range(-60, 61, 20)]
    hairs = [
        ribbon([(x, y, 4), (x + rng.uniform(4, 12), y + side * 10, 3), (x + rng.uniform(10, 22), y + side * 20, 0)])
        for (x, y, _), side in zip(main[1:5], (1, -1, 1, -1))
    ]
    return [
        [fill(each, shade.mid) for each in (*hairs, ribbon(main))],
        fill(ribbon([(x, y - width / 4, width / 3) for x, y, width in main]), shade.light),
    ]
