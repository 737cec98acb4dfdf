"""Everything that is stood on: the ground, ledges, moving platforms and blocks. A floor's line is y 0."""

from typing import NamedTuple

from tools.content.formats.maps.dressing import slope_name
from tools.content.formats.maps.metrics import (
    BLOCK_SIZE,
    CELL,
    GROUND_COLUMNS,
    GROUND_DEPTH,
    LEDGE_CELLS,
    MOVER_WIDTH,
    POST_HEIGHT,
    SEAM,
    SLOPES,
    SUBSOIL_HEIGHT,
)
from tools.content.formats.maps.scenery import Box, Coat, Piece
from tools.content.svg import box, clip, cut, fill, group, halo, linear, mirrored, mix, oval, place, poly, stroke

from .buildings import slab
from .kit import Tone, spread, swell, wrapped
from .land import pebble

PERIOD = GROUND_COLUMNS * CELL
_BACK = -11  # The floor is seen a little from above: its far edge lies here, behind the actors' feet.
_FRONT = 13
_BODY_DEPTH = GROUND_DEPTH - 8  # The last of the ground is plain, to meet the subsoil without a line.


class Terrain(NamedTuple):
    top: Tone
    soil: Tone
    deep: str
    hem: object  # hem(rng, left, right, terrain) draws the floor's top and the edge that hangs from it.
    body: object  # body(rng, terrain) draws one period of the cut face.


def _band(rng, left, right, drop, step, edge):
    """An outline from the far edge to a hanging hem. `edge(width, depth)` is one lobe, leftwards, as path data."""
    bulge = 0 if (left, right) == (0, PERIOD) else 12  # A ledge has round ends; the ground runs on.
    count = max(1, round((right - left) / step))
    stops = [right, *sorted(spread(rng, count - 1, left + step / 2, right - step / 2), reverse=True), left]
    lobes = "".join(edge(before - after, drop * rng.uniform(0.35, 1)) for before, after in zip(stops, stops[1:]))
    return f"M{left} {_BACK}H{right}Q{right + bulge} 0 {right} {_FRONT}{lobes}Q{left - bulge} 0 {left} {_BACK}Z"


def _lobe(width, depth):
    return f"c0 {depth:.1f} {-width:.2f} {depth:.1f} {-width:.2f} 0"


def _tooth(width, depth):
    return f"q{-width * 0.1:.2f} {depth * 0.6:.1f} {-width * 0.6:.2f} {depth:.1f}q0 {-depth * 0.6:.1f} {-width * 0.4:.2f} {-depth:.1f}"


def _ripple(width, depth):
    return f"c{-width * 0.35:.2f} 0 {-width * 0.3:.2f} {depth:.1f} {-width * 0.55:.2f} {depth:.1f}s{-width * 0.2:.2f} {-depth:.1f} {-width * 0.45:.2f} {-depth:.1f}"


def _surface(outline, top):
    """A dark line along the far edge keeps a pale floor apart from pale scenery."""
    return place(fill(outline, top.dark), y=-1.6) + fill(
        outline,
        linear(
            (0, top.light),
            (0.4, mix(top.light, top.mid, 0.6)),
            (1, top.mid),
            start=(0, _BACK),
            end=(0, _FRONT + 4),
            points=True,
        ),
    )


def turf(rng, left, right, terrain):
    top, under = terrain.top, _band(rng, left, right, 20, 19, _tooth)
    tufts = "".join(
        f"M{x:.0f} {_BACK + 1}l-2 -6l4 4l2 -8l2 8l4 -5l-1 7Z"
        for x in spread(rng, int((right - left) / 34), left + 6, right - 12)
    )
    flecks = "".join(
        f"M{x:.0f} {rng.uniform(-3, 11):.0f}l-2 -4m5 4l1 -5"
        for x in spread(rng, int((right - left) / 26), left + 8, right - 10)
    )
    return [
        place(fill(under, terrain.deep, 0.4), y=9),
        place(fill(under, top.dark), y=4),
        [
            _surface(_band(rng, left, right, 11, 24, _lobe), top),
            fill(tufts, top.light),
            stroke(flecks, top.dark, 1.3, 0.45),
        ],
    ]


def snowdrift(rng, left, right, terrain):
    top, under = terrain.top, _band(rng, left, right, 24, 52, _lobe)
    icicles = [
        fill(poly([(x - 4, 18), (x + 4, 18), (x, rng.uniform(38, 62))]), top.dark)
        for x in spread(rng, int((right - left) / 36), left + 10, right - 10)
    ]
    dents = [
        fill(oval(x, rng.uniform(0, 12), rng.uniform(8, 22), 1.8), top.dark, 0.35)
        for x in spread(rng, int((right - left) / 48), left + 24, right - 24)
    ]
    return [
        [place(fill(under, terrain.deep, 0.35), y=11), icicles],
        place(fill(under, top.dark), y=5),
        [_surface(under, top), dents],
    ]


def sand(rng, left, right, terrain):
    top, under = terrain.top, _band(rng, left, right, 15, 84, _ripple)
    ripples = "".join(
        f"M{x:.0f} {rng.uniform(-4, 11):.0f}q9 -3 18 0t18 0"
        for x in spread(rng, int((right - left) / 46), left + 6, right - 42)
    )
    return [
        place(fill(under, terrain.deep, 0.3), y=10),
        place(fill(under, top.dark), y=4),
        [_surface(under, top), stroke(ripples, top.dark, 1.3, 0.5)],
    ]


def flagstones(rng, left, right, terrain):
    top, stones = terrain.top, []
    for x in range(int(left), int(right), 64):
        shade = top.towards(rng.choice((top.light, top.dark)), rng.uniform(0, 0.22))
        stones += [
            _surface(box(x + 1, _BACK, 62, 24, 2), shade),
            fill(box(x + 1, 10, 62, 17, 2), shade.dark),
            stroke(f"M{x + 3} 10.5h58", shade.light, 2),
        ]
        if rng.random() < 0.4:
            stones.append(stroke(f"M{x + rng.uniform(14, 48):.0f} 26l3 -8l-4 -7l6 -8", terrain.deep, 1.2, 0.6))
    return [
        fill(box(left, 20, right - left, 15), terrain.deep, 0.45),
        fill(box(left, _BACK + 1, right - left, 37), terrain.deep),
        stones,
    ]


def crust(rng, left, right, terrain):
    top, under = terrain.top, _band(
        rng,
        left,
        right,
        16,
        40,
        lambda width, depth: f"l{-width * 0.2:.2f} {depth:.1f}h{-width * 0.5:.2f}l{-width * 0.3:.2f} {-depth:.1f}",
    )
    cracks = "".join(
        f"M{x:.0f} {rng.uniform(-4, 8):.0f}l9 3l8 -4l11 3"
        for x in spread(rng, int((right - left) / 70), left + 6, right - 34)
    )
    return [
        place(fill(under, "#ff6a22"), y=8),
        place(fill(under, top.dark), y=5),
        [_surface(under, top), stroke(cracks, top.dark, 1.4)],
    ]


def earth(rng, terrain, stone=None):
    """Strata and pebbles."""
    soil, strata = terrain.soil, []
    for depth, paint in ((52, soil.light), (66, soil.mid), (98, soil.dark), (112, soil.mid), (132, soil.dark)):
        level = swell(rng, depth - 10, depth + 10, 2, 3, 7, period=PERIOD)
        strata.append(
            fill(
                poly([(0, _BODY_DEPTH), *((x, level(x)) for x in range(0, PERIOD + 1, 8)), (PERIOD, _BODY_DEPTH)]),
                mix(soil.mid, paint, 0.5),
            )
        )
    stone = stone or soil.towards(soil.light, 0.4)
    return [
        strata,
        [
            pebble(rng, x, rng.uniform(44, 140), rng.choice((3, 3, 4, 5, 6, 9, 13)), stone)
            for x in spread(rng, 34, 0, PERIOD)
        ],
    ]


def boulders(rng, terrain, seams=None):
    """Close-packed rock; `seams` is the colour of what glows between."""
    soil = terrain.soil
    back = fill(
        box(0, 0, PERIOD, _BODY_DEPTH),
        linear(seams, mix(seams, terrain.deep, 0.6), terrain.deep, end=(0, GROUND_DEPTH), points=True)
        if seams
        else soil.dark,
    )
    rows, columns = 5, 8
    knots = [
        [
            (PERIOD * (index + line % 2 / 2) / columns + rng.uniform(-14, 14), 8 + line * 42 + rng.uniform(-11, 11))
            for index in range(columns)
        ]
        for line in range(rows)
    ]
    stones = []
    for upper, lower in zip(knots, knots[1:]):
        upper, lower = ([*line, (line[0][0] + PERIOD, line[0][1])] for line in (upper, lower))
        for index in range(columns):
            corners = [upper[index], upper[index + 1], lower[index + 1], lower[index]]
            centre = tuple(sum(axis) / 4 for axis in zip(*corners))
            paint = mix(soil.mid, rng.choice((soil.light, soil.dark)), rng.uniform(0, 0.45))
            face = stroke(poly(corners), paint, 8, fill=paint) + stroke(
                poly(corners[:2], False), mix(paint, soil.light, 0.7), 4
            )
            stones.append(place(face, scale=(0.84, 0.79), about=centre))
    return [back, stones]


def masonry(rng, terrain):
    soil = terrain.soil
    blocks = [
        slab(
            x + line % 2 * 32 + 1,
            28 + line * 30,
            62,
            28,
            soil.towards(rng.choice((soil.light, soil.dark)), rng.uniform(0, 0.35)),
            3,
        )
        for line in range(5)
        for x in range(0, PERIOD, 64)
    ]
    return [fill(box(0, 0, PERIOD, _BODY_DEPTH), terrain.deep), blocks]


def ground(rng, terrain):
    def face(depth, paint):
        return fill(box(-CELL, 0, PERIOD + 2 * CELL, depth), paint)

    darkness = face(
        GROUND_DEPTH, linear((0.2, terrain.deep, 0), (0.9, terrain.deep, 1), end=(0, GROUND_DEPTH), points=True)
    )
    level = [
        face(_BODY_DEPTH, terrain.soil.mid),
        wrapped(*terrain.body(rng, terrain), period=PERIOD),
        darkness,
        wrapped(*terrain.hem(rng, 0, PERIOD, terrain), period=PERIOD),
    ]
    for rise in SLOPES.values():
        climb = rise * GROUND_COLUMNS
        extent = Box(0, min(0, climb) - GROUND_DEPTH, PERIOD + SEAM, GROUND_DEPTH + abs(climb) + 32)
        yield f"ground-{slope_name(rise)}", Piece(
            extent, [Coat(group(level, transform=f"matrix(1 {-rise / CELL} 0 1 0 0)"))], GROUND_COLUMNS
        )
    yield "subsoil", Piece(
        Box(0, 0, CELL + SEAM, SUBSOIL_HEIGHT + SEAM), [Coat(fill(box(-8, -CELL, 2 * CELL, 2 * CELL), terrain.deep))]
    )


def _underside(rng, half, depth, soil):
    count = int(half / 17)
    shares = [step / count * 2 - 1 for step in range(count + 1)]
    points = [
        (
            half * share + rng.uniform(-5, 5),
            18 + depth * (1 - abs(share) ** 1.6) * (rng.uniform(0.8, 1) if step % 2 else rng.uniform(0.45, 0.7)),
        )
        for step, share in enumerate(shares)
    ]
    outline = poly([(-half, 0), *points, (half, 0)])
    facets = [
        fill(poly([tip, after, (after[0] + 4, 0), (tip[0] + 6, 0)]), soil.dark, 0.75)
        + fill(poly([tip, (tip[0] - 2, 10), (tip[0] - 12, 10)]), soil.light, 0.5)
        for tip, after in zip(points[1::2], points[2::2])
    ]
    return clip(outline, fill(outline, soil.mid), facets)


def isles(rng, terrain, trailing=None):
    """Floating ledges. `trailing(x)` draws something that hangs from them."""
    for cells in LEDGE_CELLS:
        half = cells * CELL // 2
        hanging = [trailing(x) for x in spread(rng, cells * 2, 16 - half, half - 16)] if trailing else ""
        drawing = [_underside(rng, half - 4, 58, terrain.soil), hanging, terrain.hem(rng, -half, half, terrain)]
        yield f"isle-{cells}", Piece(Box(-half - 16, -104, 2 * half + 32, 128), [Coat(drawing)])


def _boards(half, top, beam, board):
    joints = "".join(f"M{x} -8l-3 14" for x in range(board - half, half, board))
    pegs = "".join(oval(x, 14, 1.8) for x in range(18 - half, half, 44))
    return [
        slab(-half, 5, 2 * half, 17, beam, 3),
        fill(box(-half - 3, -8, 2 * half + 6, 15, 3), linear(top.light, top.mid)),
        stroke(joints, top.dark, 1.2, 0.7),
        stroke(f"M{-half} 7H{half}", beam.dark, 1.6),
        fill(pegs, top.light, 0.8),
    ]


def decks(top, beam, trim, post, board=22, rail=True):
    """Built ledges, and the post that is stacked under them. `trim(x)` draws something that hangs from the beam."""
    for cells in LEDGE_CELLS:
        half = cells * CELL // 2
        balusters = [slab(x - 3, -38, 6, 32, beam, 2) for x in range(8 - half, half, (2 * half - 16) // (cells * 2))]
        railing = (
            [stroke(f"M{8 - half} -30H{half - 8}M{8 - half} -19H{half - 8}", beam.dark, 3), balusters] if rail else ""
        )
        braces = mirrored(stroke(f"M{half - 36} 54L{half - 74} 18M{half - 36} 46L{half - 10} 18", beam.dark, 6))
        drawing = [railing, braces, [trim(x) for x in range(CELL - half, half, CELL)], _boards(half, top, beam, board)]
        yield f"deck-{cells}", Piece(Box(-half - 8, -72, 2 * half + 16, 116), [Coat(drawing)])
    yield "post", Piece(Box(-20, -POST_HEIGHT - SEAM, 40, POST_HEIGHT + SEAM), [Coat(post)])


def post(shade, width=14, band=None):
    shaft = fill(
        box(-width / 2, -4, width, POST_HEIGHT + 12),
        linear((0, shade.light), (0.3, shade.mid), (0.7, shade.mid), (0.71, shade.dark), end=(1, 0)),
    )
    return [shaft, [fill(box(-width / 2 - 1.5, y, width + 3, 3.4, 1.5), band or shade.dark) for y in (46, 51, 56)]]


def mover(top, beam, light):
    """A platform borne by a glowing charm, so that it reads as the one that moves."""
    half = MOVER_WIDTH // 2
    keel = fill(f"M{14 - half} 20Q-30 26 0 46Q30 26 {half - 14} 20Z", beam.dark)
    curls = mirrored(stroke("M18 36q16 10 34 2q12 -6 22 0a5 5 0 1 1 -6 6", light, 2.6, 0.9))
    gem = fill(poly([(0, 16), (11, 30), (0, 50), (-11, 30)]), light) + fill(
        poly([(0, 16), (0, 50), (-11, 30)]), "#ffffff", 0.6
    )
    drawing = [
        halo(0, 36, 92, light, 0.55, 34),
        keel,
        curls,
        _boards(half, top, beam, 24),
        stroke(f"M{8 - half} 14H{half - 8}", light, 2),
        gem,
    ]
    return "mover", Piece(Box(-half - 8, -72, MOVER_WIDTH + 16, 84), [Coat(drawing)])


def block(shade, *details):
    """A solid. Like the actors, and unlike the scenery, it has an outline. `details` are drawn around its centre."""
    width, height = BLOCK_SIZE
    face = cut(
        box(2, 2 - height, width - 4, height - 4, 6),
        shade.mid,
        place(details, x=width / 2, y=-height / 2),
        shade=6,
        light=4,
        shadow=shade.dark,
        highlight=shade.light,
    )
    return "block", Piece(Box(0, 0, width, height), [Coat(face)])


def fret(colour, width=3):
    """A carved key pattern for a block."""
    return stroke(box(-30, -27, 58, 52, 3) + "M-18 14V-15H16V13H-7V-4H5V3", colour, width)
