"""What floats over a fight: damage, misses, life bars and the names of foes' tricks."""

import random

from content.art.palette import EMBER, GOLD, GOLD_LIGHT, INK, WHITE
from tools.content.svg import box, darken, fill, lighten, linear, picture, place, ribbon, sparkle, stroke, text

from .shots import SHEET

DIGIT_SHEET = "actor/hurtNum"

# The game overlaps neighbouring digits by 14 points. Prefix: width, height, lettering size, paint, ink.
DIGITS = {
    "imgEnemyHurtNum_": (36, 44, 42, linear(WHITE, WHITE, GOLD_LIGHT, GOLD), "#5a2a12"),
    "imgHeroHurtNum_": (36, 44, 42, linear("#ffd0c8", "#ff6a5a", "#e8202c"), "#40060e"),
    "imgDeadlyNum_": (54, 72, 72, linear(WHITE, "#ffe24a", EMBER, "#f03a1c"), "#4a0a0a"),
}

# By enemy id.
TRICKS = (
    ("连撞", "#e0702a"), ("中毒", "#4c9a2a"), ("法术抵抗", "#7a56c8"), ("疾行", "#1f9e96"), ("迟缓", "#8a6a3c"),
    ("缠绕", "#2f8a4c"), ("反刺", "#3a8ad8"), ("复生", "#6a58b8"), ("物理抵抗", "#66748c"), ("吸血", "#b81e46"),
    ("双倍伤害", "#d8401e"), ("自爆", "#e85a14"), ("狂化", "#a8202a"), ("隐身", "#54488c"), ("虚弱", "#8a3aa8"),
)  # fmt: skip


def lettering(words, x, y, size, paint, ink):
    """Heavier than the font is, so that it reads over a busy fight."""
    return [
        text(words, x, y, size, ink, line=size * 0.05 + 1.6, ink=ink),
        text(words, x, y, size, paint, line=size * 0.016, ink=paint),
    ]


def swipe(width, height, colour):
    """A stroke of a dry brush: its bristles part at both ends."""
    chance, bristles = random.Random(1), 13
    hairs = []
    for index in range(bristles):
        y = 20 + 64 * index / (bristles - 1)
        ragged = abs(y - 52) * 0.3
        left, right = ragged + chance.uniform(0, 12), 100 - ragged - chance.uniform(0, 12)
        hairs.append(ribbon([(left, y + 6, 0), (left + 14, y + 3, 8), (right - 12, y - 4, 8), (right, y - 8, 0)]))
    paint = linear(darken(colour, 0.3), colour, colour, darken(colour, 0.3), start=(0, 0), end=(100, 0), points=True)
    return place([fill(hair, paint) for hair in hairs], scale=(width / 100, height / 100), opacity=0.92)


def life_bar():
    back = box(1, 1, 82, 11, 5.5)
    # Pale, because the summoned beast's time bar fills it with black.
    yield picture("actor/imgEnemyLifeBarBG.png", 84, 13, fill(back, "#d8c8b4"), stroke(back, INK, 2), sheet=SHEET)
    paint = linear("#ff9a72", "#f0402e", "#c01f28")
    yield picture(
        "actor/imgEnemyLifeBarFG.png",
        79,
        8,
        fill(box(0, 0, 79, 8, 4), paint),
        fill(box(3, 1, 73, 2, 1), WHITE, 0.5),
        sheet=SHEET,
    )


def charge_bar():
    """Fills at an enemy's feet as it winds up."""
    back = box(1, 1, 108, 12, 6)
    yield picture("ui/imgComboBarBg.png", 110, 14, fill(back, "#4a3438"), stroke(back, INK, 2), sheet=SHEET)
    yield picture(
        "ui/imgComboBarFg.png",
        105,
        9,
        fill(box(0, 0, 105, 9, 4.5), linear("#ffe98a", "#ff9a2e", end=(1, 0))),
        sheet=SHEET,
    )


def pictures():
    for prefix, (width, height, size, paint, ink) in DIGITS.items():
        for digit in range(10):
            drawing = place(
                lettering(digit, -size * 0.02, 0, size, paint, ink), x=width / 2, y=height / 2, scale=(1.15, 1)
            )
            yield picture(f"{prefix}{digit}.png", width, height, drawing, sheet=DIGIT_SHEET)
    yield picture("imgDeadlyBg.png", 270, 92, swipe(270, 92, "#c4121e"), sheet=DIGIT_SHEET)
    title = place(lettering("暴击", 0, 0, 36, linear(WHITE, GOLD_LIGHT), "#4a0a0a"), x=40, y=28, turn=-8)
    yield picture("imgDeadlyTitle.png", 80, 60, title, sparkle(70, 9, 8), sheet=DIGIT_SHEET)
    for side, words, colour in (("Hero", "闪避", "#7fe0ff"), ("Enemy", "未命中", "#c4c8d0")):
        drawing = lettering(words, 55, 22, 32, linear(WHITE, colour), darken(colour, 0.95))
        yield picture(f"img{side}Miss.png", 112, 44, drawing, sheet=DIGIT_SHEET)
    yield from life_bar()
    yield from charge_bar()
    for enemy, (words, colour) in enumerate(TRICKS):
        width = 76 + 26 * len(words)
        name = lettering(words, width / 2, 25, 28, linear(WHITE, lighten(colour, 0.7)), darken(colour, 0.85))
        yield picture(f"ui/enemyUI/imgSpecialHurtTip_{enemy}.png", width, 52, swipe(width, 52, colour), name)
