"""What the icons are drawn with. An icon is 80 points square and is drawn around (0, 0).

Outlines are written as "x,y x,y! ...", where ! makes a sharp corner.
"""

from content.art.palette import CREAM, EMBER, GOLD, GOLD_DARK, GOLD_LIGHT, INK, VERMILION, WHITE
from tools.content import svg
from tools.content.svg import box, darken, fill, halo, lighten, linear, oval, place, polar, poly, sparkle, stroke

SIZE = 80


def centred(*drawing):
    return place(*drawing, x=SIZE / 2, y=SIZE / 2)


def item(drawing, aura=None, scale=1):
    """An item ready for its box: lifted off it by a shadow and, if it is precious, by an aura and glints."""
    behind = halo(0, 0, 40, aura, 0.85) if aura else ""
    glints = [sparkle(-27, -25, 6), sparkle(29, 22, 4.5), sparkle(-20, -32, 2.5)] if aura else ""
    return centred(behind, svg.drop_shadow(place(drawing, scale=scale), y=1.5, radius=1), glints)


def points(text):
    return [(*map(float, word.rstrip("!").split(",")), *((0,) if word.endswith("!") else ())) for word in text.split()]


def _with_left_half(text):
    right = points(text)
    return right + [(-x, *rest) for x, *rest in reversed(right) if x]


def shape(text):
    return svg.blob(points(text))


def facet(text):
    return poly(points(text))


def twin(text):
    """A smooth, symmetric outline from its right half, top to bottom."""
    return svg.blob(_with_left_half(text))


def twin_facet(text):
    return poly(_with_left_half(text))


def brush(text):
    """A tapering stroke through "x,y,width ..." points."""
    return svg.ribbon(points(text))


def part(outline, paint, *details, line=1.6, shade=2.6, light=1.3, **options):
    return svg.cut(outline, paint, *details, line=line, shade=shade, light=light, **options)


def bit(outline, paint, *details):
    """A `part` too small for full rims."""
    return part(outline, paint, *details, line=1.2, shade=1.3, light=0.7)


def line(text, paint=INK, width=1.3, opacity=None):
    return stroke(svg.curve(points(text)), paint, width, opacity)


def cord(outline, colour, width=3):
    """An outlined, rounded line: shafts, strings, wire and rings."""
    shine = place(stroke(outline, lighten(colour, 0.45), width * 0.3), x=-width * 0.15, y=-width * 0.18)
    return stroke(outline, INK, width + 2.8) + stroke(outline, colour, width) + shine


def rod(text, colour, width=3):
    return cord(svg.curve(points(text)), colour, width)


def dots(text, radius, colour, opacity=None):
    return fill("".join(oval(x, y, radius) for x, y in points(text)), colour, opacity)


def around(count, *drawing, start=0):
    return [place(*drawing, turn=start + 360 * index / count) for index in range(count)]


def shine(x, y, radius):
    return place(fill(oval(0, 0, radius, radius * 0.55), WHITE, 0.85), x=x, y=y, turn=-40)


def jewel(x, y, radius, colour):
    paint = svg.radial(lighten(colour, 0.5), colour, darken(colour, 0.35), centre=(0.38, 0.34), radius=0.72)
    ball = part(oval(x, y, radius), paint, line=min(1.6, 0.7 + radius / 10), shade=0, light=0)
    return ball + shine(x - radius * 0.35, y - radius * 0.4, radius * 0.3)


def crystal(x, y, height, width, colour, turn=0):
    """A pointed prism standing on (x, y)."""
    half, shoulder = width / 2, -height + width * 0.7
    outline = poly([(0, -height), (half, shoulder), (half * 0.7, 0), (-half * 0.7, 0), (-half, shoulder)])
    dark = fill(
        poly([(0, -height), (half, shoulder), (half, 0), (half * 0.2, 0), (half * 0.3, shoulder + 2)]),
        darken(colour, 0.22),
    )
    bright = fill(poly([(0, -height), (-half, shoulder), (-half * 0.2, shoulder + 2)]), lighten(colour, 0.75))
    paint = linear(lighten(colour, 0.4), colour)
    return place(part(outline, paint, dark, bright, line=1.4, shade=0, light=0), x=x, y=y, turn=turn)


def leaf(x, y, length, width, turn, paint, vein=True):
    """A leaf, petal or feather that grows upwards from (x, y) before it is turned."""
    outline = twin(f"0,{-length}! {width / 2},{-length * 0.52} 0,0!")
    rib = line(f"0,0 0,{-length * 0.7}", INK, 0.8, 0.35) if vein else ""
    return place(bit(outline, paint, rib), x=x, y=y, turn=turn)


def wing(x, y, length, paint, turn=0):
    """A right wing spreading from (x, y)."""
    feathers = [
        leaf(0, 0, length * size, length * 0.3, angle, paint) for size, angle in ((0.62, 105), (0.8, 78), (1, 50))
    ]
    return place(feathers, x=x, y=y, turn=turn)


def flower(x, y, radius, colour, heart=GOLD):
    petal = bit(oval(0, -radius * 0.56, radius * 0.42, radius * 0.46), colour)
    return place(around(5, petal), fill(oval(0, 0, radius * 0.28), heart), x=x, y=y)


def lotus(x, y, size, colour):
    paint = linear(lighten(colour, 0.7), colour)
    return [
        leaf(x, y, size * length, size * 0.48, turn, paint)
        for length, turn in ((0.8, -70), (0.8, 70), (0.92, -35), (0.92, 35), (1, 0))
    ]


FLAME = shape("2,-20! 7,-9 10,-13! 13,0 9,10 0,13 -10,9 -13,-1 -9,-11! -6,-6 -3,-13")


def flame(x, y, scale, colour=EMBER, heart=GOLD_LIGHT, turn=0, edge=1.3):
    core = place(fill(FLAME, heart), y=5, scale=0.55)
    body = part(FLAME, linear(colour, svg.mix(colour, heart, 0.4)), core, line=edge / scale, shade=0, light=0)
    return place(body, x=x, y=y, scale=scale, turn=turn)


def snowflake(x, y, radius, colour=WHITE, width=2.2, edge=None):
    r = radius
    arm = f"M0 0V{-r}M{-r * 0.26} {-r * 0.8}L0 {-r * 0.55}L{r * 0.26} {-r * 0.8}"
    under = around(6, stroke(arm, edge, width + 2.6)) if edge else ""
    return place(under, around(6, stroke(arm, colour, width)), x=x, y=y)


def crescent(x, y, radius, paint, turn=0):
    """Open at the top before it is turned."""
    r = radius
    x, y, inner = r * 0.55, -r * 0.835, r * 0.72
    outline = f"M{x} {y}A{r} {r} 0 1 1 {-x} {y}A{inner} {inner} 0 1 0 {x} {y}Z"
    return place(part(outline, paint, shade=1.8), x=x, y=y, turn=turn)


def tassel(x, y, length=14, colour=VERMILION, turn=0):
    strands = line(f"-1.5,4 -2,{length}", INK, 0.7, 0.4), line(f"1.5,4 2,{length}", INK, 0.7, 0.4)
    skirt = bit(twin(f"0,0 3,3 5,{length}! 0,{length + 1}"), colour, strands)
    return place(skirt, jewel(0, 1, 2.6, GOLD), x=x, y=y, turn=turn)


def fur(text, radius=4, colour=WHITE):
    """A row of tufts with one outline."""
    return part(
        "".join(oval(x, y, radius) for x, y in points(text)), colour, line=1.3, shade=1.8, light=0, shadow="#c5d3ea"
    )


def bow(x, y, scale, colour):
    half = bit(shape("0,0! 7,13 13,17! 8,18! 6,22! 2,12"), darken(colour, 0.1)) + bit(
        shape("0,0! 10,-9 17,-6 16,4 9,5"), colour, line("2,0 9,-2", INK, 0.9, 0.5)
    )
    return place(svg.mirrored(half), bit(oval(0, 0, 3.6, 4.2), colour), x=x, y=y, scale=scale)


def bell(x, y, radius):
    return jewel(x, y, radius, GOLD) + line(
        f"{x},{y + radius * 0.2} {x},{y + radius}", INK, 1.2
    ) + dots(f"{x},{y + radius * 0.2}", 1.2, INK)


def cloud(x, y, scale, colour=CREAM):
    puffs = oval(-10, 2, 6) + oval(-1, -2, 8) + oval(9, 2, 6) + box(-12, 2, 24, 6, 3)
    return place(bit(puffs, colour, line("3,1 -1,3 -4,0 -1,-3 2,-2", darken(colour, 0.4), 1.1)), x=x, y=y, scale=scale)


def dragon_face(x, y, scale, paint=GOLD, eye=VERMILION):
    side = [
        bit(brush("5,-8,5 10,-16,4 9,-24,0"), CREAM),
        bit(facet("8,-7 19,-9 14,-3 20,1 12,4 15,10 6,8"), VERMILION),
    ]
    face = part(twin("0,-12! 6,-9 11,-5 10,3 6,7 6,13 0,15"), paint, shade=1.8, line=1.4)
    features = [
        bit(facet("2.5,0 9,-4.5 7.5,1"), eye), dots("2.4,10.5", 1, INK), line("5,9 11,11 13,16 17,17", GOLD_LIGHT, 1.4)
    ]
    return place(
        svg.mirrored(side), face, svg.mirrored(features), line("0,-7 0,5", GOLD_DARK, 1), x=x, y=y, scale=scale
    )


def phoenix(x, y, scale, paint, accent):
    """A bird rising with its wings spread."""
    crest = [leaf(0, -14, 9, 3.5, turn, accent, False) for turn in (-55, -20)]
    body = bit(shape("1,-17 5,-14 10,-12! 4,-10 4,-3 5,4 0,14! -5,4 -3,-5 -4,-13"), WHITE)
    return place(
        svg.mirrored(wing(2, 2, 26, paint)),
        crest,
        body,
        dots("1.6,-13.4", 1, INK),
        jewel(0, 2, 2.8, accent),
        x=x,
        y=y,
        scale=scale,
    )


def ingot(x, y, scale=1, turn=0):
    back = part(oval(0, -4, 24, 7), GOLD_DARK, shade=0, light=0)
    dome = part(oval(0, -6, 13, 12), linear(GOLD_LIGHT, GOLD), shine(-5, -12, 4))
    hull = part(
        twin("0,2 15,-1 30,-11! 26,5 16,16 0,18"),
        linear("#ffd95e", "#f0a52c"),
        line("-22,-1 -12,4 0,6 12,4 22,-1", GOLD_LIGHT, 1.6),
        shade=3.5,
    )
    return place(back, dome, hull, x=x, y=y, scale=scale, turn=turn)


def coin(x, y, radius):
    r = radius
    marks = [fill(oval(*polar(x, y, r * 0.52, angle), r * 0.09), GOLD_DARK) for angle in range(0, 360, 90)]
    hole = fill(box(x - r * 0.24, y - r * 0.24, r * 0.48, r * 0.48), "#6b3d14")
    return part(
        oval(x, y, r),
        linear("#ffd95e", GOLD),
        stroke(oval(x, y, r * 0.76), GOLD_DARK, r * 0.07),
        marks,
        hole,
        line=1.4,
        shade=r * 0.14,
        light=r * 0.08,
    )
