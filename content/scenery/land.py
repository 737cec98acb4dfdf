"""Mountains, hills, water and stones. The light always comes from the upper left."""

from tools.content.formats.maps.metrics import RIDGE_WIDTH
from tools.content.svg import (
    blob,
    box,
    clip,
    curve,
    fill,
    halo,
    linear,
    mirrored,
    mix,
    oval,
    place,
    poly,
    ribbon,
    stroke,
)

from .kit import spread
from .plants import foliage

_FOOT = 150  # Mountains continue this far below their origin, so that they can stand on any crest.


def hills(level, shade, rim=5, left=-16, right=RIDGE_WIDTH + 16):
    def outline(dx, dy):
        return poly([(left, 0), *((x, dy - level(x - dx)) for x in range(left, right + 1, 8)), (right, 0)])

    return fill(outline(0, 0), shade.light) + fill(outline(9, rim), shade.mid)


def _roughen(rng, start, end, amount, depth=3):
    """The points after `start` of a broken line to `end`."""
    if not depth:
        return [end]
    middle = tuple((a + b) / 2 + rng.uniform(-amount, amount) for a, b in zip(start, end))
    return _roughen(rng, start, middle, amount * 0.55, depth - 1) + _roughen(rng, middle, end, amount * 0.55, depth - 1)


def crag(rng, width, height, shade, cap=None, line=0.5, details=""):
    """A sharp peak. `cap` is the tone of the snow that covers it down to `line`, a share of its height."""
    summit, rough = (rng.uniform(-0.06, 0.06) * width, -height), min(width, height) * 0.055

    def flank(side):
        shoulder = (side * width * rng.uniform(0.17, 0.25), -height * rng.uniform(0.45, 0.58))
        return _roughen(rng, summit, shoulder, rough) + _roughen(rng, shoulder, (side * width / 2, 0), rough)

    def spur(start, length, lean):
        return [
            (
                start[0] + lean * step + (step % 2 - 0.5) * rng.uniform(0.2, 1) * width * 0.06,
                start[1] + length * step / 5,
            )
            for step in range(1, 6)
        ]

    left, right = flank(-1), flank(1)
    outline = poly([(-width * 0.6, _FOOT), *left[::-1], summit, *right, (width * 0.6, _FOOT)])
    shadows = poly(
        [summit, *spur(summit, height, width * 0.02), (width * 0.15, _FOOT), (width, _FOOT), (width, -height)]
    )
    gullies = "".join(
        poly([at, *spur(at, height * 0.42, -width * 0.008), (at[0] + width * 0.07, at[1] + height * 0.2)])
        for at in left[2:13:4]
    )
    ribs = "".join(
        poly([at, *spur(at, height * 0.36, width * 0.012), (at[0] - width * 0.045, at[1] + height * 0.17)])
        for at in right[3:13:4]
    )

    def faces(paint):
        return fill(outline, paint.light) + fill(gullies, paint.mid) + fill(shadows, paint.dark) + fill(ribs, paint.mid)

    snow = ""
    if cap:
        hem = [
            (x, -height * (line + rng.uniform(0.02, 0.14) * (index % 2 * 2 - 1)))
            for index, x in enumerate(sorted(spread(rng, 22, -width / 2, width / 2)))
        ]
        snow = clip(poly([(-width, -2 * height), *hem, (width, -2 * height)]), faces(cap))
    return clip(outline, faces(shade), snow, details)


def karst(rng, width, height, shade, green):
    """A limestone tower with shrubs on its shoulders."""
    lean = rng.uniform(-0.12, 0.12) * width
    profile = ((0.66, -0.4), (0.54, 0), (0.42, 0.28), (0.37, 0.52), (0.28, 0.66), (0.25, 0.86), (0.12, 0.98))
    sides = [
        [
            (side * width * (half + rng.uniform(-0.035, 0.035)) + lean * up, -height * (up + rng.uniform(-0.03, 0.03)))
            for half, up in profile
        ]
        for side in (-1, 1)
    ]
    outline = blob(sides[0] + sides[1][::-1])
    shadow = [(x * 0.25 + width * rng.uniform(-0.07, 0.07) + lean * 0.6, y) for x, y in sides[1]]
    creases = []
    for x in spread(rng, 7, -width * 0.36, width * 0.36):
        top, length = -height * rng.uniform(0.4, 0.95), height * rng.uniform(0.2, 0.45)
        creases.append(
            fill(
                ribbon([(x, top, 0), (x * 1.08 - 2, top + length / 2, width * 0.04), (x * 1.25, top + length, 0)]),
                shade.dark,
                0.55,
            )
        )
    body = clip(
        outline,
        fill(outline, shade.light),
        place(fill(outline, shade.mid), x=width * 0.07, y=5),
        fill(blob([*shadow, (width, -height * 1.1, 0), (width, height, 0)]), shade.dark, 0.75),
        creases,
    )
    perches = [(lean, -height), *(point for side in sides for point in side[2:] if rng.random() < 0.6)]
    return [
        body,
        [foliage(rng, x * 0.86, y + 5, width * rng.uniform(0.08, 0.13), width * 0.04, green) for x, y in perches],
    ]


def mesa(rng, width, height, shade):
    """A flat-topped butte, banded with strata, on its skirt of scree."""
    profile = ((0.8, -0.5), (0.6, 0), (0.36, 0.36), (0.33, 0.62), (0.29, 0.66), (0.28, 0.92), (0.23, 1))
    sides = [
        [
            (side * width * (half + rng.uniform(-0.025, 0.025)), -height * (up + rng.uniform(-0.02, 0.02)))
            for half, up in profile
        ]
        for side in (-1, 1)
    ]
    outline = poly(sides[0] + sides[1][::-1])
    shadow = poly(
        [
            *((x * 0.4 + rng.uniform(-0.04, 0.04) * width, y) for x, y in sides[1]),
            (width * 0.1, -height * 1.1),
            (width, -height * 1.1),
            (width, height),
        ]
    )
    strata = [
        fill(box(-width, -up, 2 * width, rng.uniform(3, 10)), rng.choice((shade.light, shade.dark)), 0.4)
        for up in spread(rng, 8, height * 0.3, height)
    ]
    clefts = [
        fill(
            poly([(x, -height), (x + rng.uniform(5, 12), -height), (x + 2, -height * rng.uniform(0.35, 0.65))]),
            shade.dark,
            0.6,
        )
        for x in spread(rng, 1, -width * 0.25, width * 0.1)
    ]
    return clip(
        outline,
        fill(outline, shade.light),
        place(fill(outline, shade.mid), x=7, y=5),
        clefts,
        fill(shadow, shade.dark),
        strata,
    )


def dune(rng, width, height, shade):
    half = width / 2
    outline = f"M{-half * 2} {_FOOT}Q{-half * 1.4} {height * 0.2} {-half} 0C{-half * 0.5} {-height * 0.2} {-half * 0.3} {-height * 0.9} 0 {-height}C{half * 0.25} {-height * 0.75} {half * 0.5} {-height * 0.15} {half} 0Q{half * 1.4} {height * 0.2} {half * 2} {_FOOT}Z"
    bend = rng.uniform(0.12, 0.3) * half
    lee = f"M0 {-height}C{bend} {-height * 0.6} {-bend} {-height * 0.45} {-bend * 0.3} {-height * 0.15}S{bend * 2} 30 {half * 2} 60V{-height}Z"
    ripples = [
        stroke(f"M{x:.0f} {-up:.0f}q20 -7 44 -4t40 -6", shade.light, 1.6, 0.7)
        for x, up in zip(spread(rng, 6, -half * 0.7, -60), spread(rng, 6, -10, height * 0.5))
    ]
    return clip(
        outline,
        fill(outline, linear(shade.light, shade.mid, start=(0, -height), end=(0, 10), points=True)),
        ripples,
        fill(lee, linear((0, shade.dark, 1), (1, shade.dark, 0.1))),
    )


def columns(rng, count, height, shade, width=26):
    """A stand of basalt columns, tallest in the middle."""
    shafts = []
    for index in sorted(range(count), key=lambda index: abs(index - count / 2)):
        x, top = (index - count / 2) * width * 0.86, -height * (
            1 - abs(index - count / 2 + 0.4) / count * 1.4
        ) * rng.uniform(0.8, 1)
        shafts.append(fill(poly([(x, 40), (x, top), (x + width, top), (x + width, 40)]), shade.mid))
        shafts.append(fill(box(x + width * 0.6, top, width * 0.4, 40 - top), shade.dark))
        shafts.append(
            fill(
                poly([(x, top), (x + width * 0.4, top - 5), (x + width, top), (x + width * 0.6, top + 5)]), shade.light
            )
        )
        shafts.append(
            [
                stroke(f"M{x + 1:.0f} {y:.0f}l{width * 0.56:.0f} 3", shade.dark, 1.3, 0.7)
                for y in spread(rng, 3, top + 12, 0)
            ]
        )
    return shafts


def water(rng, level, far, near, glint):
    """A sheet of water, or lava, from its far shore at `level` down."""
    sheet = fill(
        box(-16, -level, RIDGE_WIDTH + 32, level),
        linear(far, near, start=(0, -level), end=(0, 70 - level), points=True),
    )
    lines = [
        stroke(
            f"M{x:.0f} {rng.uniform(3, 90) - level:.0f}h{rng.uniform(14, 80):.0f}",
            glint,
            rng.uniform(1, 2.4),
            rng.uniform(0.35, 0.85),
        )
        for x in spread(rng, 70, 20, RIDGE_WIDTH - 100)
    ]
    return [sheet, lines]


def fall(rng, width, height, shade):
    """Water or lava pouring down to the origin."""
    sheet = ribbon(
        [(0, -height, width * 0.5), (2, -height * 0.8, width * 0.8), (0, -height * 0.4, width), (0, 20, width * 1.3)]
    )
    threads = [
        stroke(
            f"M{x:.0f} {-height * rng.uniform(0.3, 1):.0f}v{height * rng.uniform(0.2, 0.5):.0f}",
            rng.choice((shade.light, shade.light, shade.dark)),
            2,
            0.8,
        )
        for x in spread(rng, 12, -width / 2, width / 2)
    ]
    return clip(sheet, fill(sheet, shade.mid), threads)


def rock(rng, width, height, shade, cap=None):
    """A boulder. `cap` is the tone of the moss or snow on it."""
    corners = ((-0.5, -0.3), (-0.5, 0.25), (-0.36, 0.78), (-0.08, 1), (0.26, 0.9), (0.46, 0.45), (0.52, -0.3))
    points = [(width * (x + rng.uniform(-0.04, 0.04)), -height * (up + rng.uniform(-0.07, 0.07))) for x, up in corners]
    outline, knot = blob(points, 0.35), (width * rng.uniform(0, 0.14), -height * 0.56)
    faces = fill(poly([points[1], (-width, -height * 2), points[4], knot, (-width * 0.24, -height * 0.5)]), shade.light)
    faces += fill(poly([knot, points[4], (width, -height), (width, height), (-width * 0.05, height)]), shade.dark)
    for x, up in ((-0.3, 0.42), (-0.08, 0.24), (-0.14, 0.8)) if width > 50 else ():
        crack = [(width * (x + step * 0.05), -height * (up + rng.uniform(-0.05, 0.05))) for step in range(4)]
        faces += stroke(poly(crack, False), shade.dark, 1.5, 0.55)
    cover = ""
    if cap:
        hem = [(width * (x / 4 - 0.6), -height * (0.68 + x % 2 * 0.14 + rng.uniform(-0.05, 0.05))) for x in range(6)]
        patch = blob([*hem, (width, -2 * height, 0), (-width, -2 * height, 0)])
        cover = place(fill(patch, cap.dark), y=3) + fill(
            patch, linear(cap.light, cap.mid, start=(0, -height), end=(0, -height * 0.6), points=True)
        )
    return clip(outline, fill(outline, shade.mid), faces, cover)


def rocks(rng, size, shade, cap=None):
    return [
        rock(rng, size, size * 0.72, shade, cap),
        place(rock(rng, size * 0.5, size * 0.34, shade, cap), x=size * rng.choice((-0.42, 0.42))),
    ]


def pebble(rng, x, y, size, shade):
    outline = blob(
        [
            (x + size * dx * rng.uniform(0.8, 1.15), y + size * dy * rng.uniform(0.8, 1.15))
            for dx, dy in ((-1, 0.1), (-0.55, -0.55), (0.4, -0.62), (1, -0.05), (0.55, 0.55), (-0.45, 0.58))
        ],
        0.8,
    )
    return (
        place(fill(outline, shade.dark), x=size * 0.08, y=size * 0.2)
        + fill(outline, shade.light)
        + place(fill(outline, shade.mid), scale=0.9, about=(x + size, y + size))
    )


def crystals(rng, height, shade, count=5):
    shards = []
    for index in sorted(range(count), key=lambda index: -abs(index - count // 2)):
        side = index - count // 2
        long, half = height * (1 - abs(side) * 0.24) * rng.uniform(0.85, 1), height * 0.11
        shard = fill(
            poly([(-half * 0.7, 10), (-half, -long * 0.76), (0, -long), (half, -long * 0.76), (half * 0.7, 10)]),
            shade.mid,
        )
        shard += fill(
            poly(
                [(-half * 0.7, 10), (-half, -long * 0.76), (0, -long), (-half * 0.2, -long * 0.72), (-half * 0.1, 10)]
            ),
            shade.light,
        )
        shard += fill(
            poly([(half * 0.7, 10), (half, -long * 0.76), (0, -long), (half * 0.5, -long * 0.72), (half * 0.35, 10)]),
            shade.dark,
        )
        shards.append(place(shard, x=side * half * 1.1, turn=side * 19 + rng.uniform(-5, 5)))
    return shards


def glowing(drawing, radius, colour, up=None, opacity=0.5):
    return [halo(0, -(up or radius * 0.6), radius, colour, opacity), drawing]


def ribcage(rng, height, shade, count=5):
    """The bones of some huge beast."""
    bones = []
    for index in range(count):
        x, tall = (index - count / 2) * height * 0.24, height * (1 - abs(index - 1.2) * 0.14)
        for bend, paint in ((-0.5, shade.dark), (1, shade.mid)):
            arc = [
                (x - bend * tall * 0.06, 14, 15),
                (x - bend * tall * 0.17, -tall * 0.4, 15),
                (x - bend * tall * 0.05, -tall * 0.78, 10),
                (x + bend * tall * 0.2, -tall * (0.8 + bend * 0.2), 1),
            ]
            bones.append(place(fill(ribbon(arc), paint), x=0 if bend > 0 else height * 0.2))
        bones.append(stroke(curve([(px - 3, py) for px, py, _ in arc[:3]]), shade.light, 3))
    return bones


def skull(shade, eyes=None):
    """A horned skull around the origin, about 70 wide."""
    horns = [
        fill(ribbon([(side * 10, -10, 9), (side * 26, -13, 7), (side * 33, -28, 0)]), shade.dark) for side in (-1, 1)
    ]
    head = blob([(-15, -10), (0, -17), (15, -10), (16, 4, 0), (10, 9), (9, 17, 0), (-9, 17, 0), (-10, 9), (-16, 4, 0)])
    fangs = mirrored(fill(poly([(9, 15), (7, 25), (4.5, 16), (2.4, 21), (0, 16)]), shade.mid))
    hollow = mix(shade.dark, "#1c0e14", 0.6)
    sockets = mirrored(
        fill(blob([(2.5, 0, 0), (12.5, -6, 0), (11.5, 2), (6, 3.5)]) + poly([(0, 5), (2.6, 11), (0, 10)]), hollow),
        fill(oval(8, -0.4, 2.2), eyes or hollow),
    )
    bone = clip(
        head,
        fill(head, shade.dark),
        place(fill(head, linear(shade.light, shade.mid)), x=-2.6, y=-0.6),
        stroke("M-2 -17l2 5l-2 3l2 3", shade.dark, 0.8),
    )
    return [horns, fangs, bone, sockets]


def ammonite(shade):
    spiral = "M0 0a3 3 0 0 1 6 0a6 6 0 0 1 -12 0a10 10 0 0 1 20 0a14 14 0 0 1 -28 0a17 17 0 0 1 17 -17"
    return (
        stroke(spiral, shade.dark, 9)
        + stroke(spiral, shade.mid, 6)
        + stroke(spiral, shade.light, 5, stroke_dasharray="1.5 4", stroke_linecap="butt")
    )
