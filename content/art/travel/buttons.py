"""The buttons, signs and markers that lie on the world map and the chapter maps."""

from content.art.icons import kit
from content.art.icons.kit import bit, line, part, shape, twin
from content.art.kit.ornament import EDGE, GILT, PEWTER, caption, cloud, enamel, medallion, notched
from content.art.palette import CREAM, CRIMSON, GOLD, GOLD_DARK, GOLD_LIGHT, ICE, INDIGO, INK, JADE, LEATHER, PARCHMENT
from content.art.palette import STEEL, VERMILION, VIOLET, WHITE, WOOD

from tools.content.svg import (
    box, drop_shadow, fill, halo, linear, mirrored, oval, picture, place, poly, sparkle, star, stroke,
    text,
)  # fmt: skip

CHAPTER_NAMES = {0: "霁川村", 1: "迷雾沼泽", 2: "风雪关", 3: "大漠遗迹", 4: "剑魔城", 100: "无尽深渊", 200: "炼狱魔窟"}


def _sword(grip=CRIMSON):
    return [
        part(poly([(0, -38), (5.5, -29), (5, 14), (-5, 14), (-5.5, -29)]), STEEL, line("0,-30 0,12", "#8d96a5")),
        bit(box(-3, 16, 6, 15, 2), grip),
        bit(box(-12, 12, 24, 6, 3), GOLD),
        kit.jewel(0, 33, 4, GOLD),
    ]


def _backpack():
    return [
        place(_sword(), turn=215, x=8, y=-4),
        part(box(-25, -16, 50, 44, 13), WOOD),
        part(box(-22, -27, 44, 14, 7), JADE, line("-12,-27 -12,-13", INK, 2), line("12,-27 12,-13", INK, 2)),
        part(twin("0,-16! 24,-16! 24,0 14,8 0,10"), LEATHER),
        bit(box(-4, -2, 8, 20, 2), CRIMSON),
        kit.jewel(0, 7, 5.5, GOLD),
    ]


def _manual():
    stitches = [line(f"-22,{y} -15,{y}", CREAM, 1.6) for y in (-18, -6, 6, 18)]
    book = [
        part(box(-19, -24, 44, 54, 3), CREAM),
        part(box(-22, -28, 44, 54, 3), INDIGO, stitches, line("-15,-28 -15,26", CREAM)),
        bit(box(-6, -22, 20, 36, 1), PARCHMENT),
        text("秘", 4, -12, 15, INK) + text("籍", 4, 4, 15, INK),
    ]
    return [kit.flame(19, -16, 0.95, turn=18), place(book, turn=-10, x=-3), sparkle(-27, -24, 6)]


def _gourd():
    body = twin("0,-24! 6,-24! 13,-14 9,-4! 22,8 18,26 0,31")
    gourd = [
        bit(box(-5, -33, 10, 11, 3), WOOD),
        part(body, linear("#ff7a5a", CRIMSON), kit.shine(-10, 8, 5), kit.shine(-5, -16, 3)),
        bit(poly([(0, 3), (11, 14), (0, 25), (-11, 14)]), CREAM) + text("药", 0, 14, 13, CRIMSON),
        kit.rod("-9,-4 0,-2 9,-4", GOLD, 2.5),
    ]
    phial = part(twin("0,-14! 4,-14! 4,-6! 12,4 9,15 0,17"), "#43a0f0", kit.shine(-4, 2, 3)) + bit(
        box(-4, -19, 8, 6, 2), WOOD
    )
    return [place(gourd, turn=-12, x=-6), place(phial, x=21, y=12, turn=10)]


def _smuggler():
    eyes = mirrored(fill(shape("4,0! 14,-4! 12,3"), GOLD_LIGHT))
    return [
        part(twin("0,-12 18,-8 27,28! 0,30"), "#3a2a52"),
        fill(oval(0, 0, 18, 12), "#160e22") + eyes,
        part(shape("-19,6! 0,10 19,6! 12,20 0,26! -12,20"), VIOLET),
        part(
            shape("0,-32! 36,-8! 0,-5 -36,-8!"),
            "#c9a765",
            [line(f"0,-32 {x},-5", INK, 1, 0.4) for x in (-20, -7, 7, 20)],
        ),
        kit.coin(23, 20, 9),
    ]


def _scroll():
    rows = [
        line(f"-4,{y} 14,{y}", LEATHER, 2.2) + line(f"-15,{y} -12,{y + 3} -8,{y - 3}", JADE, 2.4) for y in (-12, -1, 10)
    ]
    rollers = [
        [bit(box(-30, y - 3, 60, 6, 3), CRIMSON), part(box(-24, y - 5, 48, 10, 4), PARCHMENT)] for y in (-25, 24)
    ]
    brush = [kit.rod("0,-26 0,8", WOOD, 4), bit(shape("-4,8! 4,8! 4,15 0,25! -4,15"), INK)]
    return [place(part(box(-21, -24, 42, 48), CREAM, rows), rollers, turn=-7), place(brush, x=24, y=-2, turn=24)]


def _stall():
    awning = [
        bit(f"M{x * 0.75} -28h9.75L{x + 13} -10a6.5 6.5 0 0 1 -13 0Z", (VERMILION, CREAM)[index % 2])
        for index, x in enumerate(-32.5 + 13 * i for i in range(5))
    ]
    return [
        part(box(-25, -14, 50, 40), "#54302c"),
        kit.ingot(-8, 5, 0.5),
        kit.jewel(14, 6, 6, ICE),
        part(box(-29, 12, 58, 17, 3), WOOD, line("-29,20 29,20", INK, 1, 0.4)),
        awning,
    ]


def _trophy():
    return [
        mirrored(kit.rod("17,-20 29,-19 26,-5 13,2", GOLD, 3.5)),
        part(twin("0,6! 5,6! 5,16! 14,22! 0,22!"), GOLD_DARK),
        part(twin("0,-28! 21,-28! 18,-4 8,8 0,10"), GOLD, kit.shine(-11, -18, 4)),
        bit(star(0, -11, 11, 5), VERMILION),
        part(box(-19, 21, 38, 9, 2), LEATHER),
    ]


def _chatter():
    bubble = shape("0,-17 19,-12 22,3 8,13! -4,13! -16,22! -14,10! -22,0 -18,-13")
    return [
        place(part(bubble, JADE), x=11, y=8, scale=(-0.95, 0.95)),
        place(part(bubble, WHITE), kit.dots("-10,-2 0,-2 10,-2", 3, VERMILION), x=-8, y=-11),
    ]


def _ingots():
    return [kit.ingot(-14, 14, 0.7), kit.ingot(15, 14, 0.7), kit.ingot(0, -8, 0.95), sparkle(22, -22, 7)]


def _present():
    return [
        part(box(-23, -6, 46, 34, 3), VERMILION, fill(box(-5, -6, 10, 34), GOLD)),
        part(box(-27, -15, 54, 13, 3), "#f0644a", fill(box(-6, -15, 12, 13), GOLD_LIGHT)),
        kit.bow(0, -19, 1.1, GOLD),
    ]


def _moon_card():
    face = [
        kit.crescent(-6, -1, 15, GOLD_LIGHT, 50),
        sparkle(14, -9, 6),
        sparkle(19, 7, 4),
        stroke(box(-27, -18, 54, 36, 3), GOLD, 1.5),
    ]
    return [place(part(box(-31, -22, 62, 44, 6), linear("#6a58c8", INDIGO), face), turn=-12), kit.tassel(27, 8, 14)]


def _calendar():
    days = kit.dots("-14,-2 0,-2 14,-2 -14,9 0,9 14,9 -14,20 0,20", 3, "#d9ba84")
    return [
        part(box(-25, -24, 50, 53, 6), WHITE, fill(box(-25, -24, 50, 14), VERMILION), days),
        mirrored(kit.rod("12,-30 12,-20", GOLD, 4)),
        kit.cord(poly([(-11, 7), (-1, 18), (20, -5)], False), JADE, 6),
    ]


def _drum():
    studs = kit.dots("-20,1 -10,5 0,6 10,5 20,1", 1.8, GOLD_LIGHT)
    return [
        part(twin("0,-10! 25,-10! 29,8 23,24! 0,30"), VERMILION, studs, kit.cloud(0, 17, 0.6, GOLD)),
        part(oval(0, -10, 25, 10), CREAM),
        mirrored(kit.rod("8,-14 27,-31", WOOD, 3), kit.jewel(8, -14, 4.5, CRIMSON)),
    ]


def _hourglass():
    glass = twin("0,-24! 17,-24! 14,-10 3,0! 14,10 17,24! 0,24!")
    sand = fill("M-16 -13H16L0 2ZM-18 25Q0 2 18 25Z", GOLD) + line("0,0 0,16", GOLD, 2)
    return place(part(glass, "#d8f2fb", sand), [part(box(-22, y, 44, 8, 3), WOOD) for y in (-31, 23)], turn=12)


def _level_chest():
    arrow = part(poly([(0, -35), (16, -18), (7, -18), (7, -4), (-7, -4), (-7, -18), (-16, -18)]), "#7fe060")
    bands = fill(box(-20, -10, 6, 40) + box(14, -10, 6, 40), GOLD)
    return [
        arrow,
        part(box(-27, -7, 54, 35, 8), "#3f78c8", bands, line("-27,7 27,7", INK, 2)),
        kit.jewel(0, 8, 6, GOLD),
    ]


def _crossed_swords():
    return [place(_sword(INDIGO), turn=-40), place(_sword(), turn=40), sparkle(0, -8, 9, GOLD_LIGHT)]


MENU = {
    "actor": ("背包", "#2c8c74", _backpack),
    "skill": ("技能", "#b8402c", _manual),
    "drug": ("药铺", "#4c9a48", _gourd),
    "blackStore": ("黑市", "#6a48a0", _smuggler),
    "task": ("任务", "#3470b0", _scroll),
    "store": ("商城", "#c88428", _stall),
    "top": ("排行", "#9c2c48", _trophy),
    "community": ("社区", "#3c88a8", _chatter),
}
OFFERS = {
    "recharge": ("元宝", _ingots),
    "gift": ("礼包", _present),
    "moonVip": ("月卡", _moon_card),
    "sign": ("签到", _calendar),
    "activity": ("活动", _drum),
    "timeReward": ("在线礼包", _hourglass),
    "levelReward": ("等级礼包", _level_chest),
    "blueGame": ("联机", _crossed_swords),
}


def _sign(words, unlocked):
    """A chapter's name on a hanging tablet."""
    plate = notched(26, 8, 148, 40, 7)
    metal = GILT if unlocked else PEWTER
    wing = cloud() if unlocked else cloud(PEWTER, engraving="#57504c")
    padlock = [
        kit.cord("M-5 -2V-7a5 5 0 0 1 10 0V-2", STEEL, 2.5),
        bit(box(-8, -3, 16, 13, 3), GOLD),
        fill(oval(0, 3, 2), INK),
    ]
    return [
        mirrored(place(wing, x=170, y=30, scale=0.38), x=100),
        stroke(plate, EDGE, 8) + stroke(plate, metal, 5),
        enamel(plate, "#b8301f" if unlocked else "#4c4650", 8, 40),
        caption(words, 100 if unlocked else 111, 27, 26 if unlocked else 24, GOLD_LIGHT if unlocked else "#d4ccc4"),
        "" if unlocked else place(padlock, x=47, y=29),
    ]


def _stage(colour):
    return [halo(44, 76, 44, "#1c1428", 0.6, 12), place(medallion(80, colour), x=4, y=2)]


def _boss_mount():
    horn = part(shape("84,34! 102,24 108,4! 116,28 100,52!"), "#efe6cf")
    spikes = part(star(60, 64, 54, 44, 14), "#9c2a22", shade=2)
    return [halo(60, 108, 58, "#1c1428", 0.6, 12), mirrored(horn, x=60), spikes, fill(oval(60, 64, 43), EDGE)]


def _marker():
    pin = "M36 86C26 70 5 56 5 35A31 31 0 0 1 67 35C67 56 46 70 36 86Z"
    return [
        part(pin, GOLD, line=2.4),
        fill(oval(36, 35, 25), EDGE),
        enamel(oval(36, 35, 23.5), "#dc4028", 11, 48),
        caption("战", 36, 34, 32),
    ]


def _free_seat():
    sitter = fill(oval(48, 38, 15) + "M20 78Q22 54 48 54Q74 54 76 78Q48 96 20 78Z", "#8a6a52")
    return [
        fill(oval(48, 48, 44), "#4a3028"),
        sitter,
        stroke(oval(48, 48, 44), GOLD, 4, stroke_dasharray="9 8"),
        caption("?", 48, 38, 24),
    ]


def _lodge():
    return [
        part(box(-23, -8, 46, 36, 2), CREAM, mirrored(fill(box(17, -8, 6, 36), VERMILION))),
        bit(box(-9, 5, 18, 23, 2), VERMILION),
        part(twin("0,-28! 17,-28! 24,-14 35,-12! 28,-4 0,-4!"), "#3a8570"),
        mirrored(kit.jewel(29, 5, 5, VERMILION)),
    ]


def _shadow(strength, offsets):
    """Darkness that comes in, holds and goes again at four offsets."""
    return linear(*zip(offsets, [EDGE] * 4, (0, strength, strength, 0)), end=(1, 0))


def _on_map(name, width, height, *drawings):
    return picture(f"ui/worldScene/{name}.png", width, height, *drawings)


def pictures():
    for name, (words, colour, draw) in MENU.items():
        emblem = place(drop_shadow(draw(), y=2, radius=1.5), x=54, y=42, scale=0.98)
        yield _on_map(
            f"btUI_{name}", 108, 104, place(medallion(88, colour), x=10, y=4), emblem, caption(words, 54, 87, 25)
        )
    for name, (words, draw) in OFFERS.items():
        disc = fill(oval(42, 40, 35), "#2e1a1c", 0.72) + stroke(oval(42, 40, 35), GOLD, 2)
        emblem = place(draw(), x=42, y=36, scale=0.88)
        yield _on_map(f"btUI_{name}", 84, 84, disc, emblem, caption(words, 42, 70, 21 if len(words) < 4 else 19))
    for chapter, words in CHAPTER_NAMES.items():
        yield _on_map(f"imgUI_worldStageTitleUnLock_{chapter}", 200, 56, _sign(words, True))
        yield _on_map(f"imgUI_worldStageTitleLock_{chapter}", 200, 56, _sign(words, False))

    yield _on_map("btUI_stageIcon", 88, 88, _stage("#2c9c74"))
    yield _on_map("btUI_nowStageIcon", 88, 88, _stage("#e8502c"))
    yield _on_map("btUI_bossStageIcon", 120, 120, _boss_mount())
    yield _on_map("imgUI_nowStageTip", 72, 92, _marker())
    yield _on_map("imgUI_star", 44, 44, part(star(22, 23.5, 19, 9.5), linear(GOLD_LIGHT, "#ffc21e"), line=2.4))
    yield _on_map(
        "imgTickerStrip", 16, 32, fill(box(0, 0, 16, 32), linear((0, EDGE, 0.62), (0.8, EDGE, 0.5), (1, EDGE, 0)))
    )
    yield _on_map("imgNameTag", 132, 28, fill(box(0, 0, 132, 28), _shadow(0.72, (0, 0.2, 0.8, 1))))
    yield _on_map("imgSideShade", 140, 8, fill(box(0, 0, 140, 8), _shadow(0.38, (0, 0, 0.45, 1))))
    yield _on_map("imgFreeSeat", 96, 96, _free_seat())
    yield _on_map("imgCreateRoom", 96, 96, place(_lodge(), x=48, y=50, scale=1.25))
    yield _on_map("imgJoinRoom", 96, 96, place(_crossed_swords(), x=48, y=48, scale=1.25))
