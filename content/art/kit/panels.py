"""Panels, plaques, wells and rows. Most are nine-slices: content/layouts/_kit.yaml lists their insets."""

from content.art.palette import GOLD, GOLD_DARK, GOLD_LIGHT, JADE, VERMILION
from tools.content.svg import blur, box, clip, cut, fill, group, halo, linear, mirrored, oval, place, poly, stroke

from .ornament import (
    BRIGHT_GILT, EDGE, GILT, RED_LACQUER, cloud, cloud_corner, curl, enamel, gilt_rim, in_corners, kit_picture, notched,
)  # fmt: skip

PAPER = linear("#fbefd0", "#f5e3b9", "#edd5a2")
DARK = linear("#3b2123", "#2b181b", "#201114")
SEPIA = "#a9773c"


def _sunken(outline, paint, shadow, depth=3, opacity=0.6):
    rim = place(stroke(outline, shadow, depth * 2, opacity), y=depth / 3)
    return clip(outline, fill(outline, paint), blur(rim, radius=depth))


def _framed(paint, shadow, rule, side=200):
    inner = box(17, 17, side - 34, side - 34, 8)
    return group(
        gilt_rim(4, 4, side - 8, side - 8, 14, 3.5),
        fill(box(7.5, 7.5, side - 15, side - 15, 11), RED_LACQUER),
        stroke(box(9, 9, side - 18, side - 18, 10), "#d4553a", 1, 0.55),
        stroke(inner, EDGE, 6),
        stroke(inner, GOLD, 4),
        _sunken(inner, paint, shadow, 6),
        stroke(inner, EDGE, 1, 0.7),
        stroke(notched(25, 25, side - 50, side - 50, 18), rule, 1, 0.5),
        in_corners(cloud_corner(), side, side),
    )


def _fret_corner(colour, opacity):
    return stroke(
        "M7 24V15H15V7H24M11 19V11H19M7 11V7H11", colour, 1.3, opacity, stroke_linecap="square", stroke_linejoin="miter"
    )


def _card(paint, shadow, rule, side=96):
    face = box(4, 4, side - 8, side - 8, 6)
    rules = f"M28 8H{side - 28}M28 {side - 8}H{side - 28}M8 28V{side - 28}M{side - 8} 28V{side - 28}"
    return group(
        gilt_rim(1.5, 1.5, side - 3, side - 3, 8, 2.5),
        _sunken(face, paint, shadow, 3, 0.45),
        stroke(rules, rule, 1, 0.45),
        in_corners(place(_fret_corner(rule, 0.8), x=1, y=1), side, side),
    )


def _row(paint, border, glint, line=1.5, side=72):
    face = box(2, 1.5, side - 4, side - 6, 9)
    return group(
        fill(box(2, 4, side - 4, side - 5, 10), EDGE, 0.28),
        fill(face, paint),
        stroke(box(4, 3.5, side - 8, side - 10, 7), glint, 1.5, 0.6),
        stroke(face, border, line),
    )


def _plaque(colour="#bd2f24", width=320, height=72):
    left, right = 52, width - 52
    board = f"M{left + 16} 8H{right - 16}C{right + 4} 8 {right + 4} 60 {right - 16} 60"
    board += f"H{left + 16}C{left - 4} 60 {left - 4} 8 {left + 16} 8Z"
    wing = place(cloud(), x=54, y=37, scale=(-0.72, 0.9))
    return group(
        place(stroke(board, EDGE, 11, 0.35), y=3.5),
        stroke(board, EDGE, 11),
        stroke(board, GILT, 8),
        stroke(board, EDGE, 2),
        enamel(board, colour, 8, 52),
        stroke(f"M{left + 30} 14H{right - 30}M{left + 30} 54H{right - 30}", GOLD, 1, 0.6),
        mirrored(wing, x=width / 2),
    )


def _banner(width=240, height=40):
    """A swallow-tailed strip of silk, behind a heading."""
    tail = cut(
        "M34 10H3L13 23.5L3 37H34Z", "#8c211e", fill("M24 32H34V37Z", EDGE), line=1.3, ink=EDGE, shade=0, light=0
    )
    strip = box(24, 2, width - 48, 31, 2)
    hems = f"M24 5.5H{width - 24}M24 29.5H{width - 24}"
    return group(
        mirrored(tail, x=width / 2),
        stroke(strip, EDGE, 2.6),
        fill(strip, linear("#cf4430", "#a52822")),
        stroke(hems, GOLD, 1.1, stroke_linecap="butt"),
    )


def _divider(width=400):
    line = fill(box(0, 7.3, width / 2 - 30, 1.5), linear((0, GOLD_DARK, 0), (0.6, GOLD_DARK, 1), end=(1, 0)))
    scroll = fill(curl(width / 2 - 19, 8, 6.5, 1.8, 180), GOLD_DARK)
    lozenge = poly([(width / 2 - 7, 8), (width / 2, 2), (width / 2 + 7, 8), (width / 2, 14)])
    return mirrored(line, scroll, x=width / 2) + fill(lozenge, GOLD_DARK)


def _slot(side=80):
    face = box(4.5, 4.5, side - 9, side - 9, 7)
    bracket = stroke("M3 17V10Q3 3 10 3H17", GOLD_LIGHT, 2.4)
    return group(
        gilt_rim(1.5, 1.5, side - 3, side - 3, 10, 3, linear("#c69a55", "#7d5226")),
        _sunken(face, "#3a2322", "#000", 3),
        halo(side / 2, side / 2, side * 0.44, "#8a5a3c", 0.55),
        in_corners(bracket, side, side),
    )


def _tassel():
    threads = [stroke(f"M{16 + 1.6 * i} 68L{16 + 3.2 * i} 106", "#8f1f1c", 0.9) for i in range(-2, 3)]
    return group(
        stroke("M16 1V60", EDGE, 4.5),
        stroke("M16 1V60", VERMILION, 2),
        cut(oval(16, 14, 3.5), GOLD, line=1.2, shade=1, light=1),
        cut(oval(16, 36, 12), JADE, stroke(oval(16, 36, 8), "#bdf0d4", 1, 0.7), line=1.4, shade=2),
        fill(oval(16, 36, 4), EDGE),
        cut("M11 64H21C23 80 25 94 26 106Q16 111 6 106C7 94 9 80 11 64Z", VERMILION, threads, line=1.4, shade=2),
        stroke(box(10, 56, 12, 10, 4), EDGE, 2.6),
        fill(box(10, 56, 12, 10, 4), BRIGHT_GILT),
    )


def pictures():
    yield kit_picture("lacquer", 200, 200, _framed(DARK, "#000", GOLD_DARK))
    yield kit_picture("parchment", 200, 200, _framed(PAPER, "#a86a28", SEPIA))
    yield kit_picture("card", 96, 96, _card(PAPER, "#b9803a", SEPIA))
    yield kit_picture("card_dark", 96, 96, _card(DARK, "#000", GOLD))

    well = box(1, 1, 62, 62, 9)
    yield kit_picture("well", 64, 64, _sunken(well, "#e3c992", "#8a5a24", 2, 0.55), stroke(well, SEPIA, 1.2, 0.8))
    yield kit_picture("well_dark", 64, 64, _sunken(well, "#1b0e11", "#000", 2.5), stroke(well, "#7a4f2c", 1.2))
    yield kit_picture("row", 72, 72, _row(linear("#fff8e3", "#f6e4b8"), SEPIA, "#fff"))
    yield kit_picture("row_dark", 72, 72, _row(linear("#54302c", "#3a2021"), "#94642f", "#7a4a3a"))
    yield kit_picture("row_chosen", 72, 72, _row(linear("#ffefb4", "#fbcf78"), VERMILION, "#fff", 2.6))
    pill = box(1.5, 1.5, 77, 37, 18.5)
    yield kit_picture(
        "pill", 80, 40, _sunken(pill, "#1b0e11", "#000", 2), stroke(pill, EDGE, 3), stroke(pill, GILT, 1.6)
    )
    yield kit_picture("slot", 80, 80, _slot())

    yield kit_picture("plaque", 320, 72, _plaque())
    yield kit_picture("plaque_dark", 320, 72, _plaque("#24141a"))
    yield kit_picture("banner", 240, 40, _banner())
    yield kit_picture("speech_banner", 240, 40, _banner())  # The same strip, on the speech panels' own sheet.
    yield kit_picture("divider", 400, 16, _divider())
    yield kit_picture("tassel", 32, 112, _tassel())
    yield kit_picture("cloud", 112, 48, place(cloud(), x=37, y=24))
    yield kit_picture("glow", 128, 128, halo(64, 64, 64, "#ffffff"))
