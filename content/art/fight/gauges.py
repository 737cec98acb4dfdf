"""The hero panel, the boss bar, the experience bar and the combo counter."""

from content.art.fight.parts import DARK, WELL, gauge, medallion, scroll, slanted, trimmed
from content.art.palette import CRIMSON, EMBER, GOLD, GOLD_LIGHT, INK, LACQUER, VERMILION, WHITE
from tools.content.svg import box, fill, linear, mirrored, picture, place, poly, stroke, text

FOLDER = "ui/fightScene/"


def hero_panel():
    plate = "M50 14H286L272 52L262 80H234L227 98H50Z"
    yield picture(FOLDER + "imgActorBox.png", 292, 112, trimmed(plate, DARK, 2, 0.92), fill(slanted(112, 82, 112, 9), WELL),
                  scroll(258, 92, 0.7))
    yield picture(FOLDER + "imgActorIconBg.png", 104, 104, medallion(52, 52, 47, "#7a4a3a"))
    yield picture(FOLDER + "imgLevelBg.png", 64, 28, trimmed(box(3, 3, 58, 22, 11), linear(VERMILION, "#8f1f1c"), 1.8))

    for name, colour, width, height in (("Hp", "#e8392f", 176, 26), ("Mp", "#2f8fe8", 162, 22)):
        frame = slanted(1, 1, width + 2, height + 2)
        yield picture(f"{FOLDER}img{name}BarBox.png", width + 4, height + 4, fill(frame, WELL), stroke(frame, "#8a6238", 1))
        yield picture(f"{FOLDER}img{name}Bar.png", width, height, gauge(slanted(0, 0, width, height), colour, width, height))
    yield picture(FOLDER + "imgSlayBar.png", 112, 9, fill(slanted(0, 0, 112, 9), linear(EMBER, GOLD, GOLD_LIGHT, end=(1, 0))))


def boss_bar():
    """Both pictures are placed by their lower left corner, so the filling carries the frame's margin."""
    outline = poly([(3, 4), (352, 4), (364, 18), (352, 32), (3, 32)])
    name_plate = fill(box(0, 4, 330, 42), linear((0, LACQUER, 0.8), (0.6, LACQUER, 0.7), (1, LACQUER, 0), end=(1, 0)))
    # The HP is written across the bar in dark red, so its empty part has to be pale.
    yield picture("ui/imgBossHPBarBg.png", 368, 76, name_plate, place(trimmed(outline, WHITE, 3), y=40))
    inner = poly([(6, 7), (350.5, 7), (360, 18), (350.5, 29), (6, 29)])
    yield picture("ui/imgBossHPBarFg.png", 368, 36, gauge(inner, "#ff9a4d", 368, 52))


def experience():
    yield picture(FOLDER + "imgExpBarBox.png", 400, 20, mirrored(scroll(11, 9, 0.8), x=200),
                  trimmed(box(22, 5, 356, 11, 5.5), WELL, 1.4))
    yield picture(FOLDER + "imgExpBar.png", 352, 7, gauge(box(0, 0, 352, 7, 3.5), "#62d26f", 352, 7))


def combo():
    swipe = poly([(14, 20), (198, 14), (188, 40), (196, 42), (186, 66), (2, 68)])
    yield picture(FOLDER + "imgComboBg.png", 200, 88,
                  fill(swipe, linear((0, CRIMSON, 0), (0.35, CRIMSON, 0.8), (1, LACQUER, 0.85), end=(1, 0))),
                  place(text("连击", 0, 0, 34, linear(WHITE, GOLD_LIGHT, GOLD), line=3), x=156, y=42, turn=-4),
                  stroke(box(40, 75, 148, 8, 4), INK, 2.5), fill(box(40, 75, 148, 8, 4), WELL))
    yield picture(FOLDER + "imgComboBar.png", 148, 8, fill(box(0, 0, 148, 8, 4), linear(VERMILION, GOLD, end=(1, 0))))
    yield picture(FOLDER + "imgComboAttack.png", 72, 28, text("攻击 +", 36, 14, 22, GOLD_LIGHT, line=2.5))


def pictures():
    for family in (hero_panel, boss_bar, experience, combo):
        yield from family()
