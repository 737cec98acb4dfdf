"""The pictures of the task screen, the leaderboard and the activities."""

from content.art.cast.portraits import FAIRY, GESTURES, PRINCESS, figure, finer, mage_in, warrior_in
from content.art.kit.ornament import EDGE, GILT, caption, captioned_button, cloud, cloud_corner, in_corners
from content.art.palette import BRONZE, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INDIGO, JADE, LACQUER, PARCHMENT, PARCHMENT_DARK, STEEL, VERMILION, VIOLET
from tools.content.svg import (
    BODY_FONT, box, clip, cut, darken, fill, lighten, linear, oval, picture, place, polar, poly, radial, sparkle, star,
    stroke, text,
)  # fmt: skip

POSTER = (288, 424)
COSTUMES = {10000: warrior_in("eqSZ_0"), 10001: warrior_in("eqSZ_1"), 20000: mage_in("eqSZ_0"), 20001: mage_in("eqSZ_1")}


def _tasks():
    for name, face, edge in (("itemTitle", linear("#fff6d2", "#ffd983"), VERMILION), ("itemTitleNoSel", "#fffaf0", "#8a5a2c")):
        row = box(2, 2, 236, 56, 10)
        yield picture(f"ui/taskScene/btUI_{name}.png", 240, 60, fill(row, face), stroke(row, edge, 2.5))
    yield captioned_button("ui/taskScene/btUI_receive.png", "领取", "vermilion")
    yield captioned_button("ui/taskScene/btUI_toTaskFight.png", "前往", "jade")
    seal = [stroke(oval(28, 28, 25), VERMILION, 3), stroke(oval(28, 28, 21), VERMILION, 1), text("已领", 28, 28, 20, VERMILION)]
    yield picture("ui/taskScene/imgUI_finish.png", 56, 56, seal)
    yield picture("ui/taskScene/imgUI_taskRewardBox.png", 64, 64, cut(box(2, 2, 60, 60, 9), LACQUER, stroke(box(4, 4, 56, 56, 8), GOLD_DARK, 2), light=0))


def _leaderboard():
    def ranking(name, size, *drawings):
        return picture(f"ui/rankingScene/{name}.png", size, size, *drawings, sheet="ui/rankingScene/rankingScene")

    for index in range(10):
        metal = (GOLD, STEEL, BRONZE, PARCHMENT_DARK)[min(index, 3)]
        honours = [cut(poly([(22, 44), (14, 70), (26, 65), (36, 70), (46, 65), (58, 70), (50, 44)]), VERMILION), cut(star(36, 33, 31, 26, 12), metal)]
        yield ranking(f"imgUI_top_0{index}", 72, index < 3 and honours, cut(oval(36, 33, 22), lighten(metal, 0.25)), caption(str(index + 1), 35, 33, 28))
    yield ranking("imgUI_gender_0", 28, stroke(oval(14, 10, 7) + "M14 17V26M10 22H18", "#e2558a", 2.8))
    yield ranking("imgUI_gender_1", 28, stroke(oval(11, 17, 7) + "M16 12L24 4M17 4H24V11", "#3a86d8", 2.8))


def bust(person, x, waist, scale, facing=1, gesture=GESTURES[2]):
    return place(finer(figure(person, gesture, armed=False), 0.8), x=x, y=waist + 44 * scale, scale=(facing * scale, scale))


def _poster(name, colour, title, lines, *scene):
    width, height = POSTER
    face = box(8, 8, width - 16, height - 16, 14)
    rays = [fill(poly([(144, 190), polar(144, 190, 300, a), polar(144, 190, 300, a + 11)]), "#fff", 0.13) for a in range(0, 360, 24)]
    inside = [
        fill(face, radial(lighten(colour, 0.65), colour, darken(colour, 0.45), centre=(0.5, 0.42), radius=0.7)), rays, scene,
        fill(box(0, 300, width, 124), linear(PARCHMENT, PARCHMENT_DARK)), fill(box(0, 297, width, 5), GILT),
        [text(line, 144, 336 + 34 * i, 21, "#4a2a18", font=BODY_FONT) for i, line in enumerate(lines)],
    ]  # fmt: skip
    frame = [cut(box(2, 2, width - 4, height - 4, 18), GILT, shade=0), clip(face, inside), stroke(face, EDGE, 1.5)]
    corners = in_corners(place(cloud_corner(), x=2, y=2, scale=0.7), width, height)
    return picture(f"ui/activityScene/{name}.png", width, height, frame, corners, caption(title, 144, 62, 42, GOLD_LIGHT))


def _activities():
    glints = [sparkle(x, y, radius) for x, y, radius in ((40, 130, 10), (252, 116, 12), (236, 250, 7))]
    yield _poster("exchange", VERMILION, "时装兑换", ("登试炼塔，集云锦星纱", "换一身新衣裳"),
                  bust(COSTUMES[20000], 204, 304, 1.5, -1), bust(COSTUMES[10000], 88, 304, 1.5), glints)  # fmt: skip
    yield _poster("share", JADE, "分享有礼", ("首次分享，可得10元宝", "和5分钟双倍攻速"), bust(FAIRY, 146, 304, 1.7), glints)
    yield _poster("monthCard", VIOLET, "超值月卡", ("连续30天，每天领取", "50元宝和8888金币"), bust(PRINCESS, 146, 304, 1.6), glints)
    yield _poster("btUI_null", INDIGO, "敬请期待", ("月卡已经到手", "新的活动正在路上"),
                  place(cloud(), x=96, y=170, scale=1.8), place(cloud(), x=200, y=244, scale=(-1.3, 1.3)), glints)  # fmt: skip
    for number, person in COSTUMES.items():
        arch = "M8 222V96A84 88 0 0 1 176 96V222Z"
        glow = radial(CREAM, VIOLET if number % 2 else "#f08a5a", radius=0.75)
        yield picture(f"ui/activityScene/costume_{number}.png", 184, 228, stroke(arch, EDGE, 10), stroke(arch, GILT, 7),
                      clip(arch, fill(arch, glow), bust(person, 92, 226, 1.42, gesture=GESTURES[0])))  # fmt: skip


def pictures():
    yield from _tasks()
    yield from _leaderboard()
    yield from _activities()
