"""The pages that close a fight, and the gift and VIP buttons of the dialogs before it."""

from content.art.cast.portraits import GESTURES, MAGE, WARRIOR, figure, finer, mage_in, warrior_in
from content.art.kit.ornament import EDGE, GILT, button_face, caption, cloud
from content.art.palette import (
    CREAM, CRIMSON, GOLD, GOLD_DARK, GOLD_LIGHT, ICE, INDIGO, JADE, PARCHMENT, STEEL, VERMILION, VIOLET,
)  # fmt: skip
from tools.content.svg import (
    LOOSE, box, clip, cut, darken, fill, halo, lighten, linear, oval, picture, place, polar, poly, radial, ribbon,
    sparkle, star, stroke, text,
)  # fmt: skip

SHEET = "ui/endScene/endScene"
GOLD_LEAF = linear("#fffbe2", GOLD_LIGHT, GOLD, "#e08a22")


def _end(name, width, height, *drawings):
    return picture(f"ui/endScene/{name}.png", width, height, *drawings, sheet=SHEET)


def big_words(words, x, y, size, paint):
    return [text(words, x, y + drop, size, face, line=line, ink=EDGE) for drop, face, line in ((5, EDGE, 7), (0, EDGE, 7), (0, paint, 0))]


def rays(x, y, radius, colour, opacity):
    return [fill(poly([(x, y), polar(x, y, radius, angle), polar(x, y, radius, angle + 12)]), colour, opacity) for angle in range(0, 360, 24)]


def pair(gesture, x, y, scale):
    """Brother and sister side by side, their waists at y."""
    def stand(person, offset, facing):
        return place(finer(figure(person, gesture, armed=False), 0.8), x=x + offset * scale, y=y + 50 * scale, scale=(facing * scale, scale))

    return [stand(MAGE, 34, -1), stand(WARRIOR, -34, 1)]


def _win_medal():
    """480 x 400. The game throws its stars onto the sash, along a line through (240, 110) and (365, 180)."""
    x, y, radius = 176, 244, 146
    disc = oval(x, y, radius - 10)
    sash = poly([(-178, -42), (178, -42), (152, 0), (178, 42), (-178, 42), (-152, 0)])
    hems = [stroke(f"M-168 {edge}H168", GOLD, 3) for edge in (-33, 33)]
    return [
        cut(oval(x, y, radius), GILT, line=3, shade=4),
        clip(disc, fill(disc, radial("#fff6d2", "#ffc864", "#ee8434")), rays(x, y, radius, "#fff", 0.22), pair(GESTURES[2], x, y + 128, 1.72)),
        stroke(disc, EDGE, 2.5),
        place(cut(sash, linear(VERMILION, CRIMSON), hems, line=3), x=302, y=145, turn=29.2),
        place(cloud(), x=86, y=366, scale=(-1.1, 1.1)),
        place(cloud(), x=286, y=366, scale=1.1),
    ]


def _win_title():
    brush = fill(ribbon([(6, 118, 1), (110, 92, 78), (290, 76, 72), (414, 40, 1)]), linear("#ffb23a", VERMILION, "#8f1d24", end=(1, 0.4)))
    return [brush, big_words("大获全胜", 210, 78, 92, GOLD_LEAF), sparkle(62, 38, 13), sparkle(366, 112, 10)]


def _lose_title():
    disc = oval(210, 122, 108)
    return [
        cut(oval(210, 122, 117), linear(STEEL, "#66708c"), line=3, shade=4),
        clip(disc, fill(disc, radial("#8fa2cf", "#39406e")), pair(GESTURES[3], 210, 214, 1.3)),
        stroke(disc, EDGE, 2.5),
        fill(ribbon([(8, 262, 1), (120, 246, 62), (300, 240, 60), (412, 218, 1)]), linear(INDIGO, "#20244a", end=(1, 0))),
        big_words("惜败一招", 210, 238, 76, linear("#ffffff", ICE, "#6f8fd0")),
    ]


def _gift(colour, words, *emblem):
    """112 x 112: a medal that shows what the pack holds, with its name on a ribbon."""
    disc = oval(56, 54, 44)
    return [
        cut(oval(56, 54, 50), GILT, line=2),
        clip(disc, fill(disc, radial(lighten(colour, 0.7), colour, darken(colour, 0.3))), rays(56, 54, 46, "#fff", 0.2), emblem),
        stroke(disc, EDGE, 1.5),
        cut(poly([(2, 82), (110, 82), (104, 95), (110, 108), (2, 108), (8, 95)]), VERMILION, line=1.8, shade=2),
        caption(words, 56, 95, 20),
    ]


def _gifts():
    def bust(person):
        return place(figure(person, GESTURES[0], armed=False), x=55, y=146, scale=0.8)

    bow = stroke("M56 40Q36 16 35 31Q37 40 56 40Q76 16 77 31Q75 40 56 40V80M32 56H80", GOLD, 5)
    parcel = [cut(box(32, 46, 48, 36, 3), CRIMSON), cut(box(28, 39, 56, 13, 3), VERMILION), bow]
    book = cut(box(35, 24, 44, 56, 4), INDIGO, fill(box(58, 30, 14, 32, 2), PARCHMENT), stroke("M43 24V80M35 36H43M35 52H43M35 68H43", CREAM, 1.5),
               stroke("M62 37H68M62 45H68M62 53H68", EDGE, 2))  # fmt: skip
    yield _end("gift_1", 112, 112, _gift(GOLD, "要你命3千", parcel, sparkle(84, 30, 8)))
    yield _end("gift_4", 112, 112, _gift(JADE, "速成宝典", place(book, turn=-8, about=(56, 54)), sparkle(28, 34, 8)))
    yield _end("gift_6", 112, 112, _gift(VERMILION, "九天神装", bust(warrior_in("eq6"))))
    yield _end("gift_7", 112, 112, _gift(INDIGO, "天绝神装", bust(mage_in("eq6"))))


def _vip_button(lit):
    """The game flickers between the two, so they differ only in their glints."""
    glints = ((34, 16, 9), (176, 46, 7)) if lit else ((188, 18, 9), (44, 50, 6))
    return [button_face(VIOLET, 216, 68), caption("VIP入口", 108, 32, 30, GOLD_LIGHT), [sparkle(*glint) for glint in glints]]


def pictures():
    for name, colour in (("win_light", "#ff9a3a"), ("lose_light", "#3a4a8c")):
        yield picture(f"ui/endScene/{name}.png", 480, 360, halo(240, 180, 240, colour, 0.42, 170), sheet=LOOSE, density=0.5)
    yield _end("win_medal", 480, 400, _win_medal())
    yield _end("win_title", 420, 150, _win_title())
    yield _end("lose_title", 420, 290, _lose_title())
    facets = [fill(poly([(40, 42), polar(40, 42, 36, a - 90), polar(40, 42, 18, a - 54)]), GOLD_DARK, 0.35) for a in range(0, 360, 72)]
    yield _end("imgUI_winScoreIcon", 80, 80, cut(star(40, 42, 36, 18), GOLD_LEAF, facets, line=2.5, shade=0), sparkle(30, 30, 7))
    yield from _gifts()
    yield picture("ui/worldScene/btUI_taskStageVipEnter.png", 216, 68, _vip_button(False))
    yield picture("ui/worldScene/btUI_taskStageVipEnter_1.png", 216, 68, _vip_button(True))
