"""Small pictures that many screens share: money, stars, pointers and strips of digits."""

from content.art.palette import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, IRON, SKIN, VERMILION, WHITE
from tools.content.svg import (
    LOOSE, box, cut, fill, group, linear, oval, picture, place, polar, poly, radial, sparkle, star, stroke, text,
)  # fmt: skip

from .ornament import BRIGHT_GILT, EDGE, ENGRAVING, curl, gilt_rim


def coin():
    """40 x 40, as is `ingot`."""
    field = stroke(oval(20, 20, 14.2), ENGRAVING, 1, fill="#e5a02f")
    marks = [place(stroke("M17 9.5H23M20 7.5V11.5", ENGRAVING, 1.5), turn=90 * i, about=(20, 20)) for i in range(4)]
    return group(
        cut(oval(20, 20, 17.5), GOLD, field, marks, line=1.6, shade=2),
        fill(box(14, 14, 12, 12, 1.5), GOLD_LIGHT),
        fill(box(15.8, 15.8, 8.4, 8.4, 1), "#5a2c14"),
        sparkle(9, 9, 5.5),
    )


def ingot():
    hull = "M2 13C8 15 12 21 20 21S32 15 38 13C38 27 32 35 20 35S2 27 2 13Z"
    return group(
        cut("M2 13C8 10 32 10 38 13L30 26H10Z", GOLD_DARK, line=1.6, shade=0, light=0),
        cut(oval(20, 16, 9.5, 10), "#ffd75e", fill(oval(16.5, 11.5, 3, 2), WHITE, 0.9), line=1.4, shade=2),
        cut(hull, "#ffc93e", stroke("M5 17C10 20 13 24 20 24S30 20 35 17", "#fff3c0", 1.5), line=1.6, shade=2.5),
        cut(oval(20, 29, 2.6), VERMILION, line=0.7, shade=0.6, light=0.6),
        sparkle(33, 7, 5.5),
    )


def _star(light, dark):
    facet = fill(poly([(20, 21.5), polar(20, 21.5, 19, -90), polar(20, 21.5, 9.6, -54)]), dark)
    facets = [place(facet, turn=72 * i, about=(20, 21.5)) for i in range(5)]
    return cut(star(20, 21.5, 18, 9.2), light, facets, line=1.7, ink=EDGE, shade=0, light=0)


def _lock():
    curls = fill(curl(28, 90, 11, 3, 150) + curl(84, 90, 11, 3, 30, direction=-1), GOLD_DARK)
    shackle = "M34 54V38C34 6 78 6 78 38V54"
    return group(
        stroke(shackle, EDGE, 20),
        stroke(shackle, linear("#e8eef4", IRON), 11),
        cut(box(14, 46, 84, 58, 14), GOLD, curls, line=4.5, ink=EDGE, shade=6, light=4),
        fill(oval(56, 68, 9) + "M52 70H60L63 90H49Z", EDGE),
    )


def _pointing_hand():
    """Points down, the fingertip at the bottom centre of 72 x 96."""
    hand = (
        "M24 26C20 34 12 40 11 50C10 57 16 60 21 56L28 49V86C28 96 44 96 44 86V68C46 73 54 72 54 65"
        "C57 69 63 66 62 59C67 60 69 54 68 48C67 38 62 32 60 26Z"
    )
    creases = stroke("M44 68V58M54 65V56M62 59V52M28 49V43", "#c9825c", 1.6) + fill(box(31.5, 82, 9, 9, 4), "#fff1e4")
    return group(
        cut(hand, SKIN, creases, line=2.2, ink=EDGE, shade=3),
        cut("M17 4H67L63 24H21Z", VERMILION, fill(curl(42, 13, 7, 2), GOLD_LIGHT), line=2.2, ink=EDGE),
        stroke(box(19, 21, 46, 8, 4), EDGE, 4),
        fill(box(19, 21, 46, 8, 4), BRIGHT_GILT),
    )


def _digit_strip(path, width, height, size, paint, line, ink=EDGE):
    def fattened(digit):
        layers = ((ink, line), (paint, line / 4))
        return [text(digit, 0, height / 2, size, tone, line=grow, ink=tone) for tone, grow in layers]

    digits = [place(fattened(digit), x=width * (digit + 0.46), scale=(1.15, 1)) for digit in range(10)]
    # Cells must be whole pixels.
    return picture(path, width * 10, height, digits, sheet=LOOSE, density=2)


def pictures():
    yield picture("ui/imgUI_gold.png", 40, 40, coin())
    yield picture("ui/imgUI_ingot.png", 40, 40, ingot())
    yield picture("ui/imgUI_starLight.png", 40, 40, _star("#ffe478", "#f7ae2c"))
    yield picture("ui/imgUI_starDark.png", 40, 40, _star("#75645e", "#574845"))
    yield picture("ui/imgUI_lock.png", 112, 112, _lock(), density=0.75)

    dot = radial("#ff8a66", "#ee2f22", "#b01616", centre=(0.38, 0.3), radius=0.75)
    yield picture(
        "ui/imgTipIcon.png", 28, 28,
        fill(oval(14, 14, 13.5), EDGE), fill(oval(14, 14, 12.2), CREAM), fill(oval(14, 14, 10.2), dot),
        stroke("M14 8.5V14.5M14 19.4V19.5", WHITE, 3.2),
    )  # fmt: skip
    yield picture("ui/imgLocalTip_0.png", 72, 96, _pointing_hand())
    paper = fill(box(4.5, 4.5, 211, 40, 5), linear("#fff8e3", "#f3dfae"))
    yield picture("ui/imgTeachTipBox.png", 220, 49, gilt_rim(1.5, 1.5, 217, 46, 8, 3), paper)
    yield picture("ui/imgTeachTipBoxSign.png", 36, 28, cut("M4 3H32L18 25Z", VERMILION, line=2, ink=EDGE, shade=2))

    cross = "M4 9L12 19M12.5 9L3.5 19"
    yield picture("ui/imgCountX.png", 16, 25, stroke(cross, EDGE, 6), stroke(cross, WHITE, 2.6), density=2)
    yield _digit_strip("ui/imgLevelNum.png", 16, 25, 24, WHITE, 2)
    yield _digit_strip(
        "ui/menuScene/imgAddAttrNum.png", 49, 74, 68, linear("#f2ffc9", "#8fe557", "#35ad45"), 5, "#12351a"
    )
    yield _digit_strip(
        "ui/menuScene/imgMinuAttrNum.png", 49, 74, 68, linear("#ffc9a8", "#f4573a", "#c01f24"), 5, "#3d0c10"
    )
