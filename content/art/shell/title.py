"""The game's name, the heroes beside it, and the title screen's buttons."""

from content.art.cast.portraits import GESTURES, figure, finer, mage_in, warrior_in
from content.art.kit.ornament import EDGE, GILT, caption, cloud, kit_picture, medallion, symbol
from content.art.palette import CREAM, EMBER, GOLD, GOLD_DARK, GOLD_LIGHT, ICE, INDIGO, JADE, VERMILION, WOOD
from tools.content.svg import (
    BODY_FONT, LOOSE, box, clip, cut, fill, glow, halo, linear, oval, picture, place, polar, ribbon,
    sparkle, star, stroke, text,
)  # fmt: skip

SHEET = "ui/shell/shell"
NAME = "霁川刃影"


def logo():
    """600 x 230: the name in gold across a stroke of fire and one of ice."""
    strokes = [
        fill(ribbon([(14, 176, 1), (150, 128, 74), (400, 96, 84), (590, 26, 1)]), linear("#ffb23a", VERMILION, "#8f1d24", end=(1, 0.4))),
        fill(ribbon([(40, 204, 1), (220, 184, 20), (430, 166, 15), (580, 128, 1)]), linear("#ffffff", ICE, INDIGO, end=(1, 0))),
    ]
    gold = linear("#fffbe2", GOLD_LIGHT, GOLD, "#e08a22")
    letters = [text(NAME, 258, 108 + drop, 126, paint, line=line, ink=ink, spacing=4)
               for drop, paint, line, ink in ((6, EDGE, 9, EDGE), (0, EDGE, 9, EDGE), (0, gold, 2, GOLD_DARK))]  # fmt: skip
    bars = [fill(box(x, -22, 9, 44, 2), CREAM) for x in (-14, 5)] + [fill(box(-23, y, 46, 7, 3), CREAM) for y in (-26, 19)]
    seal = cut(box(-38, -40, 76, 80, 12), VERMILION, stroke(box(-32, -34, 64, 68, 8), GOLD_LIGHT, 1.6), bars, line=3, ink=EDGE)
    return [
        strokes,
        place(cloud(), x=70, y=182, scale=(-0.95, 0.95)),
        place(cloud(), x=452, y=34, scale=0.8),
        letters,
        place(seal, x=534, y=128, turn=7),
        [sparkle(x, y, radius) for x, y, radius in ((84, 58, 15), (342, 52, 10), (444, 150, 12))],
    ]


def _bust(person, gesture, aura, facing):
    """420 x 440, cut off at the waist by the bottom of the screen."""
    body = place(finer(figure(person, gesture), 0.62), x=210, y=440 + 45 * 3.1, scale=(3.1 * facing, 3.1))
    return glow(body, colour=aura, radius=9, strength=1.1)


def _round_button(name, colour, words, *emblem):
    drawing = [medallion(64, colour, *emblem), words and caption(words, 32, 66, 19)]
    return picture(f"ui/shell/{name}.png", 64, 80 if words else 64, drawing, sheet=SHEET)


def _buttons():
    yield _round_button("settings", WOOD, "", cut(star(32, 32, 17, 12.5, 8), CREAM, line=1.6, shade=1.5), fill(oval(32, 32, 5.5), EDGE))
    yield _round_button("sound", JADE, "声音", symbol("M20 28H25L32 22V42L25 36H20Z", 3.5), symbol("M39 26Q44 32 39 38", 3))
    yield _round_button("service", JADE, "客服", symbol("M20 24H44V40H20ZM20 24L32 34L44 24", 3))
    yield _round_button("about", JADE, "关于", symbol("M32 30V42M32 21V21.1"))
    yield _round_button("more", JADE, "更多", symbol("M22 32H22.1M32 32H32.1M42 32H42.1"))
    yield _round_button("quit", WOOD, "退出", symbol("M32 20V31M25 25A11 11 0 1 0 39 25", 4))
    scroll = [cut(box(21, 20, 22, 24), CREAM, stroke("M26 27H38M26 32H38M26 37H33", WOOD, 1.8), line=1.5, shade=1.5)]
    yield _round_button("notice", VERMILION, "公告", scroll, [cut(box(18, y, 28, 5, 2.5), GOLD, line=1.3, shade=1) for y in (17, 42)])
    bow = symbol("M32 26Q22 14 22 22Q23 26 32 26Q42 14 42 22Q41 26 32 26V45", 2.4)
    yield _round_button("gift", VERMILION, "礼包", cut(box(20, 27, 24, 18, 2), GOLD, line=1.5, shade=2), bow)


def _lantern():
    ribs = [stroke(oval(0, 0, rx, 34), "#a3201c", 1.2) for rx in (14, 30)]
    return [
        stroke("M0-70V-36M0 36V52", GOLD_DARK, 2.5),
        halo(0, 0, 62, "#ffb454", 0.6),
        cut(oval(0, 0, 42, 34), VERMILION, halo(0, 0, 34, "#ffc45a", 0.8), ribs),
        [cut(box(-16, y, 32, 9, 3), GILT, line=1.5, shade=1) for y in (-40, 31)],
        text("福", 0, 0, 36, GOLD_LIGHT, line=1.5, ink="#8f1d1c"),
        [stroke(f"M0 50L{x} 78", VERMILION, 2.6) for x in (-7, -3.5, 0, 3.5, 7)],
        cut(oval(0, 51, 4.5), JADE, line=1.2, shade=1),
    ]


def _fireworks():
    bursts = ((70, 62, 52, VERMILION), (390, 56, 46, EMBER), (150, 30, 24, GOLD_DARK), (318, 104, 22, JADE))
    return [
        stroke(f"M{' '.join(map(str, (*polar(x, y, radius * 0.45, a), *polar(x, y, radius * (1 if a % 40 else 0.8), a))))}", colour, 2.6, 0.75)
        for x, y, radius, colour in bursts
        for a in range(0, 360, 20)
    ]


def _keycap(letter, x, y):
    return [cut(box(x - 19, y - 19, 38, 38, 8), CREAM, line=1.8, shade=(0, 4)), text(letter, x, y - 2, 24, EDGE)]


def _controls():
    """720 x 340: every move, by key and by finger."""
    moves = (
        ("移动", ("A", "D"), "拖动左侧摇杆"), ("攻击", ("J",), "点击右侧屏幕"), ("跳跃", ("K",), "右侧向上滑"),
        ("冲刺", ("L",), "右侧左右滑"), ("下劈", ("S", "J"), "右侧向下滑"), ("格挡", ("J",), "按住不放"),
    )  # fmt: skip
    cards = []
    for i, (name, keys, gesture) in enumerate(moves):
        x, y = 28 + 224 * (i % 3), 76 + 124 * (i // 3)
        cards += [
            fill(box(x, y, 216, 116, 14), "#000", 0.3), stroke(box(x, y, 216, 116, 14), GOLD_DARK, 1.2),
            text(name, x + 22, y + 38, 32, GOLD_LIGHT, anchor="start"),
            [_keycap(key, x + 178 - 46 * (len(keys) - 1 - k), y + 38) for k, key in enumerate(keys)],
            text(gesture, x + 108, y + 88, 22, CREAM, font=BODY_FONT),
        ]  # fmt: skip
    frame = box(4, 4, 712, 332, 24)
    return [fill(frame, linear("#4a2624", "#24131a")), stroke(frame, GILT, 4), caption("操作要领", 360, 40, 36, GOLD_LIGHT),
            place(cloud(), x=468, y=40, scale=0.8), place(cloud(), x=252, y=40, scale=(-0.8, 0.8)), cards]  # fmt: skip


def _toast_bar():
    def fading(colour, opacity):
        return linear((0, colour, 0), (0.2, colour, opacity), (0.8, colour, opacity), (1, colour, 0), end=(1, 0))

    return [fill(box(0, 2, 256, 60), fading("#1c0e12", 0.88)), [fill(box(0, y, 256, 2), fading(GOLD, 1)) for y in (1, 61)]]


def _app_icon():
    face = box(14, 14, 228, 228, 48)
    hero = place(finer(figure(warrior_in("eq1"), GESTURES[1]), 0.8), x=122, y=368, scale=2.05)
    sky = fill(face, linear("#ffdf9e", "#f0783c"))
    return [cut(box(4, 4, 248, 248, 56), GILT, line=3), clip(face, sky, halo(128, 120, 130, CREAM), hero), stroke(face, EDGE, 3)]


def pictures():
    yield picture("icon.png", 256, 256, _app_icon(), density=1)
    yield picture("ui/shell/logo.png", 600, 230, logo(), sheet=LOOSE)
    yield picture("imgUI_pcLogo.png", 600, 300, logo(), text("雨过天青处　兄妹仗剑行", 300, 266, 26, "#7c5430", font=BODY_FONT, spacing=6))
    yield picture("imgSPLogo.png", 480, 160, place(cloud(), x=220, y=52, scale=2), text("联合呈献", 240, 132, 34, "#7c5430", spacing=10))
    yield picture("ui/shell/warrior.png", 420, 440, _bust(warrior_in("eq6"), GESTURES[1], "#ffb050", 1), sheet=SHEET, trim=True)
    yield picture("ui/shell/mage.png", 420, 440, _bust(mage_in("eq6"), GESTURES[0], "#b8f0ff", -1), sheet=SHEET, trim=True)
    yield from _buttons()
    yield picture("ui/shell/newYear.png", 460, 150, _fireworks(), place(_lantern(), x=230, y=66), sheet=LOOSE)
    yield picture("ui/imgTeachOpt.png", 720, 340, _controls())
    yield kit_picture("toast", 256, 64, _toast_bar())
