"""The names that float over a hero who casts a skill or enters slay mode."""

from content.art.palette import CRIMSON, EMBER, GOLD, GOLD_LIGHT, ICE, INDIGO, WHITE
from tools.content.svg import darken, fill, linear, picture, place, ribbon, sparkle, text

FOLDER = "actor/hero/skill/title/"

# By hero and skill id, as in content/data/game/skilldata.csv.
SKILLS = {
    "01": "烈风连斩", "03": "地火燎原", "04": "万剑破土", "05": "炎龙怒涛",
    "11": "灵焰弹", "13": "玄冰障", "14": "霜华绽", "15": "天星陨",
}
FIRE = (CRIMSON, linear(WHITE, GOLD_LIGHT, GOLD, EMBER))
FROST = (INDIGO, linear(WHITE, WHITE, ICE, "#5aa9ee"))


def title(path, words, look):
    ink, lettering = look
    strokes = [ribbon([(4, 52, 2), (60, 44, 44), (170, 38, 50), (256, 26, 2)]), ribbon([(30, 72, 0), (130, 66, 6), (232, 56, 0)]),
               ribbon([(44, 20, 0), (140, 12, 5), (214, 8, 0)])]
    brush = linear((0, ink, 0.2), (0.25, ink, 0.9), (0.75, ink, 0.9), (1, ink, 0.2), end=(1, 0))
    return picture(FOLDER + path, 260, 80, [fill(outline, brush) for outline in strokes],
                   place(text(words, 0, 0, 46, lettering, line=3, ink=darken(ink, 0.8), spacing=4), x=130, y=39, turn=-4),
                   sparkle(222, 18, 10), sparkle(40, 58, 6))


def pictures():
    for skill, name in SKILLS.items():
        yield title(f"imgSkillName_{skill}.png", name, FIRE if skill[0] == "0" else FROST)
    yield title("imgUI_slayModeTitle.png", "杀戮模式", ("#6a1f7a", FIRE[1]))
