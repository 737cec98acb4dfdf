"""What the interface's pictures are made of. Import from here to draw something that matches the kit."""

from content.art.palette import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT
from tools.content.svg import (
    box, clip, darken, fill, group, lighten, linear, mirrored, oval, picture, place, polar, ribbon, stroke, text,
)  # fmt: skip

SHEET = "ui/kit/kit-0"
# The talks' speech panels are all that a fight shows of the kit, most of the time, so their pieces are a small sheet
# of their own rather than keeping the whole kit in memory. Their strip for the speaker's name is a copy of the
# banner, which the screens draw among the rest of the kit.
SPEECH_SHEET, SPEECH_PIECES = "ui/kit/speech-0", ("card", "card_dark", "speech_banner")
EDGE = "#24100e"
ENGRAVING = "#8a4e14"
GILT = linear(GOLD_LIGHT, GOLD, "#d8932c", GOLD_DARK)
BRIGHT_GILT = linear("#fff6cf", GOLD_LIGHT, GOLD, "#dc9a30")
PEWTER = linear("#cfc8bf", "#9b938b", "#6d6560")
RED_LACQUER = linear("#9c2a22", "#751b1b", "#591416")
BUTTON_SIZE = (168, 60)
BUTTON_COLOURS = {"vermilion": "#dc4028", "jade": "#2c9c74", "plain": "#96541f"}


def kit_picture(name, width, height, *drawings):
    sheet = SPEECH_SHEET if name in SPEECH_PIECES else SHEET
    return picture(f"ui/kit/{name}.png", width, height, *drawings, sheet=sheet)


def _coil(x, y, radius, start, turns, direction):
    steps = round(turns * 10)
    return [
        (*polar(x, y, radius * (1 - 0.88 * step / steps), start + direction * 360 * turns * step / steps), step / steps)
        for step in range(steps + 1)
    ]


def curl(x, y, radius, width, start=90, turns=1.4, direction=1):
    """A brush stroke that winds inwards from the angle `start`, clockwise unless `direction` is -1."""
    return ribbon(
        (px, py, width * (0.25 + 0.75 * min(1, 3 * at))) for px, py, at in _coil(x, y, radius, start, turns, direction)
    )


def _scrollwork(tails, lobes, paint, ink, engraving, line):
    """Lobes (x, y, radius, start, direction), back to front, each with a curl, over tapering tails."""
    silhouette = [*tails, *(oval(x, y, radius) for x, y, radius, *_ in lobes)]
    return group(
        [stroke(shape, ink, line * 2, fill=ink) for shape in silhouette] if line else "",
        [fill(tail, paint) for tail in tails],
        [
            fill(oval(x, y, radius), paint)
            + fill(curl(x, y, radius * 0.98, radius * 0.19, start, 1.55, direction), engraving)
            for x, y, radius, start, direction in lobes
        ],
    )


def cloud(paint=BRIGHT_GILT, ink=EDGE, engraving=ENGRAVING, line=1.6):
    """An auspicious cloud around the origin, 40 high: its head reaches 34 to the left and its tail 72 to the right."""
    tail = "M-16 16C4 24 22 15 38 16C52 17 62 14 72 4C60 9 52 5 42 4C34 3 30 2 22 -2L-10 0Z"
    lobes = [(22, 3, 11, 60, -1), (-21, 5, 13, 100, 1), (0, -3, 17, 110, 1)]
    return _scrollwork([tail], lobes, paint, ink, engraving, line)


def cloud_corner(paint=BRIGHT_GILT):
    """The scroll for a top left corner; it reaches 68 along both edges."""
    tails = [
        "M30 6C44 2 52 9 68 7C60 14 54 12 46 16C42 19 36 21 30 19Z",
        "M6 30C2 44 9 52 7 68C14 60 12 54 16 46C19 42 21 36 19 30Z",
        "M20 30C26 31 31 33 37 37C33 31 31 26 30 20Z",
    ]
    lobes = [(35, 12, 9.5, 130, -1), (12, 35, 9.5, -40, 1), (17, 17, 14, 45, 1)]
    return _scrollwork(tails, lobes, paint, EDGE, ENGRAVING, 1.5)


def in_corners(drawing, width, height):
    """A drawing for the top left corner, mirrored into all four."""
    top = mirrored(drawing, x=width / 2)
    return top + place(top, scale=(1, -1), about=(0, height / 2))


def notched(x, y, width, height, notch):
    """A rectangle whose corners are bitten inwards, like a carved tablet."""
    arc, right, bottom = f"A{notch} {notch} 0 0 0 ", x + width, y + height
    return (
        f"M{x + notch} {y}H{right - notch}{arc}{right} {y + notch}V{bottom - notch}{arc}{right - notch} {bottom}"
        f"H{x + notch}{arc}{x} {bottom - notch}V{y + notch}{arc}{x + notch} {y}Z"
    )


def gilt_rim(x, y, width, height, radius, rim=3, metal=GILT):
    """A plate of metal with a dark line around it; draw the face `rim` further in."""
    plate = box(x, y, width, height, radius)
    seat = box(x + rim - 1, y + rim - 1, width - 2 * rim + 2, height - 2 * rim + 2, max(1, radius - rim + 1))
    return stroke(plate, EDGE, 3) + fill(plate, metal) + fill(seat, EDGE)


def enamel(outline, colour, top, height, *details, pressed=False):
    """A glossy face, whose outline spans `height` from `top`."""
    if pressed:
        return clip(outline, fill(outline, linear(darken(colour, 0.6), darken(colour, 0.25), colour)), *details)
    return clip(
        outline,
        fill(outline, linear((0, lighten(colour, 0.2)), (0.45, colour), (1, darken(colour, 0.42)))),
        *details,
        fill(box(-999, top, 1998, height * 0.46), linear((0, "#fff", 0.26), (1, "#fff", 0.04))),
        stroke(outline, lighten(colour, 0.55), 2.4, 0.55),
    )


def button_face(colour, width=BUTTON_SIZE[0], height=BUTTON_SIZE[1], pressed=False, metal=GILT):
    face = box(6, 6, width - 12, height - 14, 12)
    tone = lighten(colour, 0.6)
    curls = fill(curl(17, height - 19, 11, 2.4, 150) + curl(13, height - 37, 6, 1.6, 120, 1.2), tone, 0.3)
    return group(
        fill(box(2, 6, width - 4, height - 6, 16), EDGE, 0.35),
        gilt_rim(2, 2, width - 4, height - 6, 16, 4, metal),
        enamel(face, colour, 6, height - 14, mirrored(curls, x=width / 2), pressed=pressed),
    )


def caption(words, x, y, size=28, paint=CREAM):
    """Words that look like the title font."""
    layers = ((1, EDGE, 2), (0, EDGE, 2), (0, paint, 0.25))
    return group(text(words, x, y + drop, size, ink, line=line, ink=ink, spacing=1.5) for drop, ink, line in layers)


def captioned_button(path, words, colour="vermilion", width=BUTTON_SIZE[0], height=BUTTON_SIZE[1], **options):
    """A button with its caption drawn in, for one whose picture the game swaps to change what it says."""
    face = button_face(BUTTON_COLOURS[colour], width, height)
    return picture(path, width, height, face, caption(words, width / 2, height / 2 - 2), **options)


def medallion(size, colour, *emblem, pressed=False):
    """A round button in a petalled gold mount."""
    middle, radius = size / 2, size / 2 - 5
    petals = "".join(oval(*polar(middle, middle, radius - 6, 45 * i + 22.5), 9.3) for i in range(8))
    petals += oval(middle, middle, radius)
    return group(
        stroke(petals, EDGE, 3),
        fill(petals, linear(GOLD_LIGHT, GOLD, GOLD_DARK, start=(0, 4), end=(0, size), points=True)),
        fill(oval(middle, middle, radius - 2.5), EDGE),
        enamel(oval(middle, middle, radius - 4), colour, 9, size - 18, pressed=pressed),
        *emblem,
    )


def symbol(outline, width=5.5):
    """A cream line with a dark edge: the sign on a `medallion`."""
    return place(stroke(outline, EDGE, width + 3.5), y=0.7) + stroke(outline, CREAM, width)
