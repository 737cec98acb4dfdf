"""The pictures of the props store, the black market and the sign-in calendar."""

from content.art.cast.portraits import FAIRY, mage_in, warrior_in
from content.art.icons import gems, mage_gear, new_year, props, warrior_gear
from content.art.icons.kit import tassel
from content.art.kit.ornament import EDGE, GILT, caption, captioned_button, cloud, cloud_corner, enamel, gilt_rim, in_corners
from content.art.menus.activities import bust
from content.art.palette import (
    CREAM, CRIMSON, EMBER, GOLD, GOLD_DARK, GOLD_LIGHT, INDIGO, JADE, LACQUER, LACQUER_LIGHT, PARCHMENT, PARCHMENT_DARK,
    VERMILION, VIOLET, WOOD,
)  # fmt: skip
from tools.content.svg import (
    BODY_FONT, box, clip, cut, darken, fill, halo, lighten, linear, mirrored, oval, picture, place, polar, poly, radial,
    sparkle, stroke, text,
)  # fmt: skip

GOODS = props.money() | props.boosts() | props.elixirs()
LIFE_POTION = props.potions(props.LIFE, props.HEART)[1]
MANA_POTION = props.potions(props.MANA, props.DROP)[1]
STONE = gems.strengthening_stones()[0]
RANK_STONE = gems.rank_stones()[0]


def _present(colour):
    """A box with a bow, the size of an item's drawing."""
    band = fill(box(-5, -20, 10, 52), GOLD)
    loops = mirrored(cut("M0 -16C-8 -36 -28 -34 -20 -20C-16 -15 -8 -15 0 -16Z", GOLD, line=1.6))
    return [cut(box(-23, -6, 46, 34, 3), colour, band), loops, cut(box(-27, -16, 54, 14, 3), lighten(colour, 0.15), band),
            cut(oval(0, -17, 5), GOLD_LIGHT, line=1.6, shade=1)]  # fmt: skip


def _paw(colour):
    toes = [cut(oval(x, y, 7, 9), colour, shade=2) for x, y in ((-23, -3), (-9, -19), (9, -19), (23, -3))]
    return [toes, cut("M0 -4C10 -4 20 10 20 19C20 29 8 24 0 24C-8 24 -20 29 -20 19C-20 10 -10 -4 0 -4Z", colour)]


def _divine_set(gear):
    return [draw()[5] for draw in (gear.weapons, gear.clothes, gear.heads, gear.rings, gear.charms)]


def _plate(width, height, colour, metal=GILT):
    return [gilt_rim(2, 2, width - 4, height - 4, 14, metal=metal), enamel(box(5, 5, width - 10, height - 10, 11), colour, 5, height - 10)]


def _poster(width, height, colour, focus, *scene):
    """A gilt frame around rays that spread from the point `focus`."""
    face = box(7, 7, width - 14, height - 14, 13)
    rays = [fill(poly([focus, polar(*focus, 700, a), polar(*focus, 700, a + 10)]), "#fff", 0.1) for a in range(0, 360, 20)]
    light = radial(lighten(colour, 0.55), colour, darken(colour, 0.5), centre=focus, radius=height * 0.85, points=True)
    return [cut(box(2, 2, width - 4, height - 4, 17), GILT, shade=0), clip(face, fill(face, light), rays, scene), stroke(face, EDGE, 1.5),
            in_corners(place(cloud_corner(), x=2, y=2, scale=0.7), width, height)]  # fmt: skip


# ---- The props store ----

TABS = (("宠物", _paw("#ffc98a")), ("金币", GOODS["2-1"]), ("道具", GOODS["3-1"]), ("材料", STONE), ("礼包", _present(JADE)))


def _tabs():
    for index, (name, icon) in enumerate(TABS):
        for state, colour, metal, words in (("tab", VERMILION, GILT, CREAM), ("tabOff", LACQUER_LIGHT, GOLD_DARK, PARCHMENT_DARK)):
            yield picture(f"ui/storeScene/btUI_{state}_{index}.png", 168, 84, _plate(168, 84, colour, metal),
                          place(icon, x=45, y=42, scale=0.85), caption(name, 118, 42, 32, words))  # fmt: skip


# The game adds the pets of packs 2 and 3 and the first three icons of pack 5, so these places are fixed.
PACK_SIZE = (432, 512)
LINE_X, FIRST_LINE_Y, LINE_STEP = 71, 102, 71
PET_FEET = (137, 295)


def _boxed(icon, x, y):
    frame = cut(box(x - 31, y - 31, 62, 62, 10), LACQUER_LIGHT, stroke(box(x - 29, y - 29, 58, 58, 9), GOLD, 2), light=0)
    return [frame, icon and place(icon, x=x, y=y, scale=0.74)]


def _line(index, icon, name, amount):
    y = FIRST_LINE_Y + LINE_STEP * index
    return [
        fill(box(LINE_X, y - 28, 270, 56), linear((0, LACQUER, 0.7), (0.6, LACQUER, 0.5), (1, LACQUER, 0), end=(1, 0))),
        _boxed(icon, LINE_X, y),
        text(name, LINE_X + 44, y - 13, 19, CREAM, font=BODY_FONT, anchor="start"),
        text(amount, LINE_X + 44, y + 12, 25, GOLD_LIGHT, anchor="start", line=2),
    ]


def _heap(*drawings):
    """A large picture of the pack in the lower right corner."""
    return [halo(340, 350, 110, GOLD_LIGHT, 0.7), place(drawings, x=346, y=354, scale=2)]


def _pet(name, talent, colour):
    x, y = PET_FEET
    return [halo(x, y - 30, 90, CREAM, 0.9), place(cloud(CREAM), x=x - 14, y=y + 18, scale=1.2), caption(name, x, y + 66, 30, GOLD_LIGHT),
            text(talent, x, y + 98, 19, CREAM, font=BODY_FONT, line=2), _heap(_present(colour))]  # fmt: skip


def _outfit(gear, wearer, owner):
    pieces = [_boxed(piece, LINE_X + 68 * (i % 3), 244 + 68 * (i // 3)) for i, piece in enumerate(_divine_set(gear))]
    return [bust(wearer, 340, 416, 1.7, -1), text(f"{owner}的五件成长神装", 40, 180, 26, GOLD_LIGHT, anchor="start", line=2.4), pieces]


def _packs():
    """Name, colour, emblem, the lines of contents and the rest of the poster."""
    def ingots(count):
        return GOODS["0-0"], "元宝", f"x{count}"

    def gold(count):
        return GOODS["2-0"], "金币", f"x{count}"

    def life(points):
        return LIFE_POTION, "生命储量", f"+{points}"

    yield "1角购", JADE, GOODS["2-1"], [gold(8888), (STONE, "青石强化石", "x10"), (RANK_STONE, "青石升阶石", "x1"), life(1800)], _heap(GOODS["2-1"])
    boosts = [(GOODS["3-2"], "双倍攻速", "50分钟"), (GOODS["3-1"], "双倍伤害", "20分钟")]
    yield "要你命3千", VERMILION, GOODS["3-1"], [ingots(20), *boosts, life(180000)], _heap(_present(INDIGO))
    yield "救活安娜", "#e06a98", _paw("#ffd3df"), [ingots(20), (MANA_POTION, "法力储量", "+3000")], _pet("宠物·安娜", "虚弱几率 +4%", JADE)
    yield "赖尼很萌", "#e08a2a", _paw(GOLD_LIGHT), [ingots(20), life(3000)], _pet("宠物·赖尼", "反击几率 +3%", CRIMSON)
    book = GOODS["3-0"][0]
    yield "速成宝典", INDIGO, book, [ingots(40), (book, "两位英雄各得经验", "+262000")], [bust(FAIRY, 130, 416, 1.45), _heap(book)]
    materials = [(None, "当前章节的强化石", "x100"), (None, "当前章节的升阶石", "x10"), (None, "宝石", "x4")]
    yield "强化大礼包", VIOLET, STONE, [*materials, gold(200000)], _heap(GOODS["2-2"])
    yield "九天神装", CRIMSON, _divine_set(warrior_gear)[0], [gold(300000)], _outfit(warrior_gear, warrior_in("eq6"), "灵炙")
    yield "天绝神装", "#3a8fc8", _divine_set(mage_gear)[0], [gold(300000)], _outfit(mage_gear, mage_in("eq6"), "灵寒")


def _gift_tab():
    width, height = PACK_SIZE
    for index, (name, colour, emblem, lines, scene) in enumerate(_packs()):
        yield picture(f"ui/storeScene/btUI_gift_{index}.png", 264, 68, _plate(264, 68, colour),
                      place(emblem, x=44, y=34, scale=0.72), caption(name, 160, 34, 30))  # fmt: skip
        counter = [fill(box(0, 414, width, 98), linear(LACQUER_LIGHT, LACQUER)), fill(box(0, 412, width, 4), GILT)]
        glints = [sparkle(x, y, radius) for x, y, radius in ((388, 104, 11), (360, 196, 7), (404, 246, 9))]
        yield picture(f"ui/storeScene/imgUI_storeGift_00{index}.png", width, height,
                      _poster(width, height, colour, (320, 320), scene, glints, counter),
                      [_line(row, *line) for row, line in enumerate(lines)], caption(name, width / 2, 39, 40, GOLD_LIGHT))  # fmt: skip


# ---- The black market ----


def _market():
    cloth, width, height = darken(VIOLET, 0.45), 944, 560
    stripes = [cut(f"M{x} 2h58v22a29 18 0 0 1 -58 0Z", cloth if i % 2 else darken(CRIMSON, 0.25), shade=4) for i, x in enumerate(range(8, 930, 58))]
    posts = mirrored(cut(box(14, 10, 22, 480), darken(WOOD, 0.3)), stroke("M34 40V84", GOLD_DARK, 2), halo(34, 116, 34, EMBER, 0.9),
                     place(new_year.lantern(), x=34, y=116, scale=0.9), place(tassel(0, 0, 20), x=34, y=250, scale=1.4), x=width / 2)  # fmt: skip
    yield picture(
        "ui/storeScene/imgUI_marketStall.png", width, height,
        fill(box(24, 10, width - 48, 480), radial(darken(VIOLET, 0.55), "#170f20", radius=0.7), 0.94), posts, stripes,
        cut(box(16, 484, width - 32, 74, 6), linear(LACQUER_LIGHT, LACQUER), light=0), cut(box(4, 472, width - 8, 14, 5), WOOD),
    )  # fmt: skip

    face = box(6, 6, 178, 408, 11)
    yield picture("ui/storeScene/imgUI_offerGlow.png", 190, 420, fill(box(2, 2, 186, 416, 14), linear("#fff27a", "#ffb52e", "#fff27a")))
    paper = [fill(face, linear("#fdf3d8", PARCHMENT)), fill(box(0, 0, 190, 52), linear(VIOLET, cloth)), fill(box(0, 51, 190, 3), GILT),
             halo(95, 100, 70, GOLD, 0.5), stroke("M18 286H172", PARCHMENT_DARK, 2)]  # fmt: skip
    yield picture("ui/storeScene/imgUI_offerCard.png", 190, 420, gilt_rim(2, 2, 186, 416, 14), clip(face, paper), stroke(face, EDGE, 1.2))


# ---- The sign-in calendar ----


def _calendar():
    for day, numeral in enumerate("一二三四五六七"):
        flag = poly([(4, 6), (84, 6), (96, 28), (84, 50), (4, 50)])
        yield picture(f"ui/signScene/imgUI_dayTitle_{day}.png", 100, 56, cut(flag, VERMILION if day == 6 else JADE), caption(f"第{numeral}天", 46, 28, 25))
    yield picture("ui/signScene/imgUI_iconBox.png", 66, 66, _boxed(None, 33, 33))
    yield captioned_button("ui/signScene/btUI_signReceive.png", "签到", width=128, height=56)
    yield picture("ui/signScene/imgUI_countShade.png", 64, 64, fill(box(0, 43, 64, 21, 6), LACQUER, 0.85))
    ink = lighten(JADE, 0.3)
    seal = [stroke(box(10, 14, 100, 44, 8), ink, 3.5), stroke(box(15, 19, 90, 34, 5), ink, 1.2), text("已领取", 60, 36, 27, ink)]
    yield picture("ui/signScene/btUI_signReceived.png", 120, 72, place(seal, turn=-10, about=(60, 36)))

    words = [text(line, 128, 384 + 32 * i, 20, "#4a2a18", font=BODY_FONT) for i, line in enumerate(("每天来，都有礼", "第七天送宠物蛋酥"))]
    scene = [bust(FAIRY, 130, 350, 1.8), place(_present(VERMILION), x=204, y=316, scale=1.1, turn=8), place(GOODS["0-1"], x=48, y=322),
             fill(box(0, 346, 256, 126), linear(PARCHMENT, PARCHMENT_DARK)), fill(box(0, 344, 256, 4), GILT), words]  # fmt: skip
    yield picture("ui/signScene/imgUI_poster.png", 256, 472, _poster(256, 472, JADE, (128, 220), scene), caption("天天有礼", 128, 62, 40, GOLD_LIGHT))


def pictures():
    yield from _tabs()
    yield from _gift_tab()
    yield from _market()
    yield from _calendar()
