"""Shapes that the pictures of the fight HUD share."""

from content.art.palette import GOLD, GOLD_DARK, GOLD_LIGHT, INK, LACQUER, LACQUER_LIGHT
from tools.content.svg import box, clip, darken, fill, lighten, linear, oval, place, poly, radial, stroke

TRIM = linear(GOLD_LIGHT, GOLD, GOLD_DARK)
DARK = linear(LACQUER_LIGHT, LACQUER)
WELL = "#1a0e12"


def trimmed(outline, paint=DARK, width=2.5, opacity=None):
    """A shape with a gold edge, inked outside so that it reads against any scenery."""
    return stroke(outline, INK, width + 2.5) + fill(outline, paint, opacity) + stroke(outline, TRIM, width)


def medallion(x, y, radius, colour, *emblem):
    """A glossy round button with a gold rim."""
    face = oval(x, y, radius)
    paint = radial(lighten(colour, 0.22), colour, darken(colour, 0.55), centre=(0.5, 0.35), radius=0.7)
    gloss = fill(oval(x, y - radius * 0.62, radius * 0.78, radius * 0.5), linear((0, "#fff", 0.3), (1, "#fff", 0)))
    return [
        trimmed(face, paint, width=max(2.5, radius / 11)),
        clip(face, gloss),
        stroke(oval(x, y, radius * 0.88), INK, 1, 0.45),
        *emblem,
    ]


def scroll(x, y, scale=1, flip=False, paint=GOLD):
    """A wisp of cloud that curls at (x, y) and trails off to the right."""
    line = "M26 7C16 7 12 8 2 8C-9 8 -10 -7 0 -7C7 -7 8 2 1.5 2C-1.5 2 -2 -1 0 -2"
    return place(stroke(line, INK, 5), stroke(line, paint, 2.4), x=x, y=y, scale=(-scale if flip else scale, scale))


def slanted(x, y, width, height):
    """The outline of a gauge, whose right end leans like a blade's."""
    return poly([(x, y), (x + width, y), (x + width - height * 0.45, y + height), (x, y + height)])


def gauge(outline, colour, width, height):
    """The glassy filling of a bar."""
    body = fill(outline, linear(lighten(colour, 0.35), (0.45, colour), darken(colour, 0.35)))
    return body + clip(outline, fill(box(0, height * 0.12, width, height * 0.22), "#fff", 0.28))
