"""The pictures of the skill and potion screens."""

from content.art.icons import kit
from content.art.icons.props import DROP, HEART, LIFE, MANA
from content.art.kit.ornament import EDGE, GILT, RED_LACQUER, cloud, gilt_rim
from content.art.palette import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, JADE, VERMILION, WHITE, WOOD
from tools.content.svg import (
    box, clip, cut, darken, fill, halo, lighten, linear, mirrored, oval, picture, place, radial, stroke,
)  # fmt: skip

SLIDER = (392, 56)  # Far taller than its groove, so that a finger finds it.


def _skill_row():
    """Lies over a plain coloured panel, whose corners it hides."""
    edge = box(3.5, 3.5, 793, 93, 8)
    rules = stroke("M224 18V82M522 18V82", "#b98a4c", 1.2, 0.6)
    watermark = place(cloud("#c9974e", line=0, engraving="#fff1cf"), x=690, y=70, scale=1.2, opacity=0.14)
    return picture("ui/skillScene/imgUI_skillRow.png", 800, 100, clip(edge, watermark), rules, stroke(edge, "#9a6a36", 3.4))


def _potion_card():
    face = box(11, 8, 178, 304, 10)
    window = oval(100, 114, 56)
    rays = place(kit.around(14, fill(kit.facet("0,0 -7,-60 7,-60"), WHITE, 0.12)), x=100, y=114)
    return picture(
        "ui/drugScene/imgUI_potionCard.png", 200, 320,
        gilt_rim(7, 4, 186, 312, 13, 4),
        clip(
            face,
            fill(face, linear("#fff6dc", "#efd6a2")),
            fill("M0 0H200V50Q100 66 0 50Z", RED_LACQUER),
            stroke("M200 50Q100 66 0 50", GOLD, 2.5),
        ),
        place(
            clip(window, fill(window, radial("#bfe8cf", JADE, darken(JADE, 0.5), radius=0.6)), rays),
            stroke(window, EDGE, 7), stroke(window, GILT, 4),
            mirrored(place(cloud(), x=136, y=160, scale=0.46), x=100),
            scale=0.9, about=(100, 114), y=4,
        ),
    )  # fmt: skip


def _jar(name, colour, sign):
    body = kit.twin("0,-27 13,-27! 14,-19 31,-4 32,22 18,40! 0,40")
    liquid = fill("M-40 -6Q-20 -13 0 -6T40 -6V44H-40Z", linear(lighten(colour, 0.25), colour, darken(colour, 0.35)))
    bubbles = kit.dots("19,8 -18,25 14,30", 2.2, WHITE, 0.55)
    return picture(
        f"ui/drugScene/imgUI_{name}Jar.png", 80, 96,
        place(
            halo(0, 41, 32, EDGE, 0.4, 6),
            cut(box(-11, -42, 22, 16, 5), WOOD, shade=2),
            cut(body, "#e6f3f0", liquid, bubbles, kit.line("-19,-9 -26,4 -25,17", WHITE, 3, 0.75), light=0),
            cut(box(-18, -31, 36, 9, 4), GOLD, shade=1.5),
            place(kit.bit(sign, CREAM), y=15),
            kit.tassel(19, -24, 14, VERMILION, -25),
            x=40, y=48,
        ),
    )  # fmt: skip


def _slider():
    width, height = SLIDER
    groove = box(4, 20, width - 8, 16, 8)
    marks = stroke("".join(f"M{width * step / 10} 43v{6 if step == 5 else 3}" for step in range(1, 10)), GOLD_DARK, 1.6)
    yield picture("ui/drugScene/imgUI_sliderTrack.png", width, height, gilt_rim(1.5, 17, width - 3, 22, 11), marks)
    yield picture("ui/drugScene/imgUI_sliderFill.png", width, height, fill(groove, linear(GOLD_LIGHT, "#f0742c", "#c02f24")))


def pictures():
    yield _skill_row()
    tag = box(2, 2, 60, 20, 10)
    yield picture("ui/skillScene/imgUI_skillLevel.png", 64, 24, fill(tag, EDGE), stroke(tag, GOLD_DARK, 1.6))
    yield _potion_card()
    yield _jar("hp", LIFE, HEART)
    yield _jar("mp", MANA, DROP)
    yield from _slider()
