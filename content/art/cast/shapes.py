"""Shapes and ornaments that the people of the story share."""

from content.art.palette import GOLD, INK, WHITE
from tools.content.svg import blob, box, cut, darken, fill, lighten, oval, place, polar, poly, radial, ribbon, stroke

LINE = 1.5


def piece(outline, paint, *details, **style):
    """`cut` at the scale of a figure."""
    return cut(outline, paint, *details, **{"line": LINE, "shade": 2.6, "light": 1.2, **style})


def trinket(outline, paint, *details, **style):
    """`cut` for small things."""
    return cut(outline, paint, *details, **{"line": 1.05, "shade": 1.1, "light": 0.8, **style})


def tufts(*points):
    """A closed outline of bowed edges between sharp corners, for hair, fur, feathers and flames.

    Go clockwise. A point's third item bows the edge that arrives at it: outwards when positive.
    """
    data = f"M{points[0][0]:g} {points[0][1]:g}"
    for (x0, y0, *_), (x, y, *bow) in zip(points, (*points[1:], points[0])):
        bow = bow[0] if bow else 0
        data += f"Q{(x0 + x) / 2 + (y - y0) * bow:.2f} {(y0 + y) / 2 - (x - x0) * bow:.2f} {x:g} {y:g}"
    return data + "Z"


def leaf(x, y, length, width, angle):
    """A leaf, petal or feather that grows from (x, y)."""
    return tufts((x, y, width / length), (*polar(x, y, length, angle), width / length))


def fan(x, y, blades, width, paint, *details):
    """Overlapping leaves, from (length, angle) pairs."""
    return [trinket(leaf(x, y, length, width, angle), paint, *details) for length, angle in blades]


def gem(x, y, radius, colour, setting=GOLD):
    stone = fill(
        oval(x, y, radius), radial(lighten(colour, 0.55), colour, darken(colour, 0.3), centre=(0.4, 0.35), radius=0.7)
    )
    return [
        trinket(oval(x, y, radius * 1.35), setting),
        stone,
        fill(oval(x - radius * 0.35, y - radius * 0.4, radius * 0.28), WHITE),
    ]


def blossom(x, y, radius, colour, heart=GOLD, turn=0):
    petals = "".join(oval(*polar(x, y, radius * 0.56, turn - 90 + 72 * n), radius * 0.46) for n in range(5))
    return [trinket(petals, colour, line=0.8), fill(oval(x, y, radius * 0.26), heart)]


def fur(points, radius, colour=WHITE):
    """A fluffy border along the points."""
    return piece(
        "".join(oval(x, y, radius * (1 + 0.16 * (n % 2))) for n, (x, y) in enumerate(points)),
        colour,
        line=1.2,
        shade=1.8,
        shadow="#d5dcef",
    )


def tassel(x, y, length, colour):
    threads = tufts((x, y + 2, 0.12), (x + length * 0.22, y + length, 0.12), (x - length * 0.22, y + length, 0.1))
    return [trinket(threads, colour), trinket(oval(x, y + 2, 1.7), GOLD, line=0.8)]


def scales(left, top, right, bottom, colour, size=5):
    """Rows of scallops, to be clipped to a plate."""
    rows = range(int((bottom - top) / (size * 0.72)) + 1)
    starts = [
        (left + size * (n + row % 2 / 2), top + row * size * 0.72)
        for row in rows
        for n in range(int((right - left) / size) + 1)
    ]
    return stroke("".join(f"M{x:.1f} {y:.1f}q{size / 2} {size * 0.9} {size} 0" for x, y in starts), colour, 0.8)


def curl(x, y, size, colour, width=1):
    """A cloud scroll."""
    return place(
        stroke("M-1.6 .7C-.6 1 1 .9 1 -.1C1 -1 -.4 -1 -.4 -.2C-.4 .3 .3 .3 .3 -.1", colour, width / size),
        x=x,
        y=y,
        scale=size,
    )


def band(y, depth, colour, slope=0):
    """A stripe across a whole part, with an inked edge."""
    outline = poly(
        [(-60, y - 60 * slope), (60, y + 60 * slope), (60, y + depth + 60 * slope), (-60, y + depth - 60 * slope)]
    )
    return [fill(outline, colour), stroke(outline, INK, 0.7, 0.75)]


def limb(x, top, bottom, upper, lower):
    """A tapering limb, round about both its joints; `upper` and `lower` are the radii there."""
    return f"M{x - upper} {top}A{upper} {upper} 0 0 1 {x + upper} {top}L{x + lower} {bottom}A{lower} {lower} 0 0 1 {x - lower} {bottom}Z"


def fist(x, y, skin):
    knuckles = stroke(f"M{x + 1.5} {y - 1.6}h3.5M{x + 1.5} {y + 1.4}h3.5", darken(skin, 0.45), 0.7)
    return piece(box(x - 5, y - 4.8, 10.4, 9.8, 4.4), skin, knuckles, shade=1.6, line=1.3, shadow="#f0b08e")


def streamer(points, colour, *details):
    return piece(ribbon(points), colour, *details, line=1.2, shade=1.5, light=0.8)


def wing(colour, tip, spread=1):
    """Feathers that sweep up and back from (0, 0)."""
    long = [(34, 150), (44, 168), (53, 186), (60, 204), (62, 222)]
    feathers = [piece(leaf(0, 0, length * spread, 13, angle), tip, line=1.2, shade=2) for length, angle in long]
    down = blob([(3, 3), (-12, 8), (-22, 2, 0), (-18, -2), (-29, -8, 0), (-22, -11), (-29, -24, 0), (-10, -16)])
    return [feathers, place(piece(down, colour, line=1.2), scale=spread)]
