"""The stick, the attack pad and the buttons of the fight."""

from content.art.fight.parts import TRIM, WELL, medallion, trimmed
from content.art.palette import (CREAM, CRIMSON, EMBER, GOLD, GOLD_LIGHT, INDIGO, INK, JADE, LACQUER, LACQUER_LIGHT,
                                 STEEL, VERMILION, WHITE, WOOD)
from tools.content.svg import (blob, box, cut, fill, halo, linear, oval, picture, place, poly, radial, ribbon, sparkle,
                               stroke, text)

FOLDER = "ui/fightScene/"


def stick():
    chevron = "M141 68L153 80L141 92"
    arrows = [place(stroke(chevron, INK, 9), stroke(chevron, CREAM, 5), turn=turn, about=(80, 80), x=shift)
              for turn, shift in ((0, -9), (180, 9))]
    yield picture(FOLDER + "imgControlBg.png", 160, 160,
                  trimmed(oval(80, 80, 75), radial((0, LACQUER, 0.35), (1, LACQUER, 0.9)), 3.5), arrows)

    # The eight trigrams, as on a geomancer's compass.
    def trigram(number):
        bars = [box(-8, 4.5 * i, 16, 2.6, 1) if number >> i & 1 else box(-8, 4.5 * i, 6.5, 2.6, 1) + box(1.5, 4.5 * i, 6.5, 2.6, 1)
                for i in range(3)]
        return place(place(fill("".join(bars), GOLD_LIGHT), x=56, y=5), turn=45 * number + 22.5, about=(56, 56))

    yield picture(FOLDER + "imgControlInSizeBg.png", 112, 112, [trigram(number) for number in range(8)],
                  stroke(oval(56, 56, 54), GOLD, 1.2, 0.8))

    swirl = "M36 16A20 20 0 0 1 36 56A10 10 0 0 1 36 36A10 10 0 0 0 36 16Z"
    yield picture(FOLDER + "imgControlFg.png", 72, 72, medallion(
        36, 36, 32, JADE, fill(swirl, CREAM), stroke(oval(36, 36, 20), CREAM, 1.8),
        fill(oval(36, 26, 3.2), CREAM), fill(oval(36, 46, 3.2), JADE)))


def sword(x, y, scale):
    blade = poly([(0, -52), (10, -38), (9, 18), (-9, 18), (-10, -38)])
    return place(
        cut(box(-4, 22, 8, 20, 2), CRIMSON, stroke("M-4 29l8 -3M-4 35l8 -3M-4 41l8 -3", INK, 1.2), shade=2),
        cut(blade, WHITE, fill(poly([(0, -52), (11, -38), (11, 18), (0, 18)]), STEEL), shade=0, light=0),
        cut(blob([(-19, 13, 0), (-8, 15), (0, 11), (8, 15), (19, 13, 0), (12, 23), (0, 25), (-12, 23)]), GOLD, shade=2),
        cut(oval(0, 45, 5), GOLD, shade=2), fill(oval(0, 19, 3), VERMILION),
        x=x, y=y, scale=scale, turn=42)


def attack_pad():
    slash = ribbon([(24, 86, 0), (32, 52, 9), (60, 30, 13), (94, 26, 0)])
    yield picture(FOLDER + "btUI_fightAttack.png", 144, 144, halo(72, 72, 72, INK, 0.6),
                  medallion(72, 72, 60, VERMILION, place(fill(slash, GOLD_LIGHT, 0.6), x=4, y=4), sword(73, 71, 0.92),
                            sparkle(97, 45, 11)))


def gourd(colour):
    body = blob([(0, -19), (9, -14), (8, -4), (16, 6), (12, 19), (0, 22), (-12, 19), (-16, 6), (-8, -4), (-9, -14)])
    return place(
        cut(box(-4, -25, 8, 8, 2), WOOD, line=1.5, shade=2),
        cut(body, colour, fill(oval(-7, 6, 3, 5), WHITE, 0.7), fill(oval(-4, -12, 1.6, 2.6), WHITE, 0.7), line=1.6, shade=4),
        cut(box(-9, -6, 18, 4.5, 2), GOLD, line=1.2, shade=1, light=0),
        cut(ribbon([(7, -3, 2), (16, -2, 3), (21, 7, 5)]), GOLD, line=1.2, shade=1, light=0),
        x=36, y=36, turn=10, scale=0.98)


def potions():
    for name, colour in (("btHpDrug", "#f0483c"), ("btMpDrug", "#3f9df2")):
        yield picture(f"{FOLDER}{name}.png", 72, 72, medallion(36, 36, 32, LACQUER_LIGHT, halo(36, 38, 28, colour, 0.6), gourd(colour)))
    yield picture(FOLDER + "imgDrugCountBg.png", 84, 24, trimmed(box(2, 2, 80, 20, 10), WELL, 1.2))


def supplies():
    """The picture of the dialog that offers the store."""
    yield picture("ui/store/product5/0.png", 80, 80, halo(40, 42, 40, GOLD, 0.7),
                  place(gourd("#3f9df2"), x=13, y=-2, scale=1.1), place(gourd("#f0483c"), x=-18, y=-1, scale=1.3), sparkle(14, 16, 7))


def meteor(x, y, scale):
    tail = blob([(0, 9), (-9, 1), (-7, -14), (-9, -26, 0), (-2, -19), (1, -38, 0), (5, -18), (10, -25, 0), (8, -12), (9, 1)])
    return place(cut(tail, linear(VERMILION, EMBER, GOLD), line=1.3, shade=0, light=0), fill(oval(0, 0, 6), GOLD_LIGHT),
                 fill(oval(0, 1, 3.5), WHITE), x=x, y=y, scale=scale, turn=35)


def buttons():
    yield picture(FOLDER + "btClear.png", 80, 80,
                  medallion(40, 40, 36, INDIGO, meteor(22, 33, 0.5), meteor(53, 47, 0.55), meteor(34, 44, 0.95)),
                  text("清屏", 40, 66, 19, GOLD_LIGHT, line=2.5))
    yield picture("ui/imgClearSkillCoolTimeBg.png", 80, 80, fill(oval(40, 40, 36), "#0c0610", 0.72))
    yield picture("ui/skillScene/imgUI_skillCoolTimeBg.png", 68, 68, fill(oval(34, 34, 31), "#0c0610", 0.72))

    bars = [cut(box(x, 19, 7, 22, 2), CREAM, line=1.2, shade=0, light=0) for x in (20, 33)]
    yield picture(FOLDER + "btBack.png", 60, 60, medallion(30, 30, 26, LACQUER_LIGHT, bars))

    for name, sign in (("Add", "M21 27H33M27 21V33"), ("Minu", "M21 27H33")):
        lens = [stroke("M36 36L43 43", INK, 8), stroke("M36 36L43 43", GOLD, 5),
                stroke(oval(27, 27, 11.5), INK, 5.5), fill(oval(27, 27, 11.5), "#2c6f6a"), stroke(oval(27, 27, 11.5), TRIM, 3),
                stroke(sign, WHITE, 2.8)]
        yield picture(f"ui/btMapScale{name}.png", 60, 60, medallion(30, 30, 26, LACQUER_LIGHT, lens))


def top_bar():
    yield picture(FOLDER + "imgTopBar.png", 960, 56, fill(box(0, 0, 960, 56), linear((0, "#140a10", 0.55), (1, "#140a10", 0))),
                  density=0.5)
    plus = medallion(166, 20, 14, JADE, stroke("M160 20H172M166 14V26", WHITE, 3.2))
    yield picture(FOLDER + "imgGoldBox.png", 188, 40, trimmed(box(3, 3, 182, 34, 17), width=2), plus)
    yield picture(FOLDER + "imgSupplies.png", 108, 40, trimmed(box(3, 3, 102, 34, 17), width=2),
                  place(gourd("#f0483c"), x=3, y=-1, scale=0.6), text("补给", 68, 20, 22, GOLD_LIGHT, line=1.5))


def pictures():
    for family in (stick, attack_pad, potions, supplies, buttons, top_bar):
        yield from family()
