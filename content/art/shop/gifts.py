"""The posters of the gifts, their medals in the list, and the pictures of the ingot dialogs."""

import random
from typing import NamedTuple

from content.art.cast.portraits import CHIEF, FAIRY, GESTURES, PRINCESS, figure, finer, mage_in, warrior_in
from content.art.icons.gems import gems, rank_stones, strengthening_stones
from content.art.icons.kit import coin, crescent, flame, flower, ingot, lotus, part, phoenix, snowflake
from content.art.icons.props import HEART, LIFE, boosts, money, potions
from content.art.kit.ornament import EDGE, GILT, caption, cloud, cloud_corner, gilt_rim, in_corners
from content.art.palette import (
    CREAM, CRIMSON, EMBER, GOLD, GOLD_LIGHT, ICE, INDIGO, JADE, PARCHMENT, VERMILION, VIOLET, WHITE, WOOD,
)  # fmt: skip
from content.art.shell.results import GOLD_LEAF, big_words, pair, rays
from content.rigs.companions.common import eyes
from content.rigs.companions.furry import lion_face, mane
from content.rigs.companions.winged import pig_head
from tools.content.svg import (
    LOOSE, blob, box, clip, cut, darken, fill, halo, lighten, linear, oval, picture, place, poly, radial, sparkle,
    star, stroke, text,
)  # fmt: skip

WIDTH, HEIGHT = 880, 470
CALM, FIERCE, HAPPY, _ = GESTURES
MONEY, GEMS, STONES, RANK_STONES = money(), gems(), strengthening_stones(), rank_stones()
SHEET = "ui/giftScene/giftScene"


# Showpieces stand on the origin, about 400 wide and 420 high.


def _thing(drawing, x, y, scale, turn=0):
    """An item's icon, enlarged."""
    return place(finer(drawing, scale**-0.4), x=x, y=y, scale=scale, turn=turn)


def _person(person, gesture, x=0, scale=2.75, armed=False):
    return place(finer(figure(person, gesture, armed), 0.7), x=x, y=24 * scale, scale=scale)


def _book():
    stitches = stroke("M-14-28V28M-22-16H-14M-22 0H-14M-22 16H-14", CREAM, 1.4)
    label = [fill(box(1, -23, 15, 33, 2), PARCHMENT), text("宝", 8.5, -14, 13, EDGE), text("典", 8.5, 1, 13, EDGE)]
    return [part(box(-19, -25, 44, 56, 3), CREAM), part(box(-22, -28, 44, 56, 3), INDIGO, stitches, label)]


def _hourglass():
    glass = blob([(-17, -26, 0), (17, -26, 0), (13, -10), (3, 0), (13, 10), (17, 26, 0), (-17, 26, 0), (-13, 10), (-3, 0), (-13, -10)])
    sand = [fill(poly([(-15, -12), (15, -12), (0, 2)]), GOLD), fill(oval(0, 28, 18, 15), GOLD), stroke("M0 0V16", GOLD, 1.4)]
    return [part(glass, "#dff4ff", sand), [part(box(-23, y, 46, 7, 3), WOOD) for y in (-32, 25)]]


def _hoard():
    """A heap of gems and stones in a bronze cauldron."""
    heap = ((GEMS[5], 0, -50, 0.8), (STONES[2], -36, -32, 0.66), (RANK_STONES[4], 36, -34, 0.66), (GEMS[4], -2, -18, 0.6),
            (STONES[1], -44, -8, 0.52), (STONES[3], 42, -8, 0.52), (GEMS[3], -22, -4, 0.44), (RANK_STONES[1], 20, -4, 0.48))  # fmt: skip
    bowl = blob([(-62, 2, 0), (62, 2, 0), (52, 34), (26, 48), (32, 60, 0), (-32, 60, 0), (-26, 48), (-52, 34)])
    return [
        [place(drawing, x=x, y=y, scale=scale) for drawing, x, y, scale in heap],
        part(bowl, CRIMSON, stroke("M-62 5H62M-32 58H32", GOLD, 7), shade=5),
        place(RANK_STONES[3], y=28, scale=0.5),
    ]


def _pet_stand(motif):
    """The game puts the living pet on it."""
    spots = ((-150, -330, 2.2, -18), (140, -350, 1.7, 14), (172, -230, 2.4, 20), (-172, -190, 1.6, -12), (96, -412, 1.2, 8))
    return [[_thing(motif, *spot) for spot in spots], _thing(lotus(0, 0, 34, "#ffb3c7"), 0, -24, 4.2)]


def _blaze():
    return [flame(x, y, scale, EMBER, turn=x / 9, edge=0) for x, y, scale in ((-130, -130, 7), (130, -140, 7.5), (0, -230, 11))]


def _starter():
    return [_person(FAIRY, HAPPY, -20), _thing(MONEY["2-1"], 130, -84, 2.3, 8), _thing(STONES[0], -150, -62, 1.5), _thing(coin(0, 0, 14), 150, -300, 2, 20),
            _thing(RANK_STONES[0], 172, -204, 1.1, 12)]  # fmt: skip


def _power():
    return [_blaze(), _person(warrior_in("eq3"), FIERCE, -40, armed=True), _thing(potions(LIFE, HEART)[2], 150, -76, 1.8, 10)]


def _manual():
    stars = [_thing(part(star(0, 0, 14, 7), GOLD_LIGHT), *spot) for spot in ((150, -340, 1.8, 12), (186, -270, 1.1, -9), (-170, -330, 1.3, -14))]
    return [stars, _person(CHIEF, HAPPY, -44), halo(120, -140, 130, "#fff6c0"), _thing(_book(), 120, -140, 2.8, 12)]


def _frost():
    flakes = [snowflake(x, y, radius, WHITE, 3) for x, y, radius in ((-170, -340, 26), (176, -120, 22), (-176, -120, 16))]
    return [place(phoenix(0, 0, 1, "#e8faff", ICE), y=-250, scale=6, opacity=0.35), flakes, _person(mage_in("eq6"), CALM, -20, 2.55, armed=True)]


def _moonlit():
    return [_thing(crescent(0, 0, 30, GOLD_LEAF, 50), 128, -304, 2.4), _person(PRINCESS, HAPPY, -36), _thing(MONEY["0-4"], 134, -88, 2.3)]


def _head_of(person):
    return place(figure(person, CALM, armed=False), x=-1, y=122, scale=1.08)


class Offer(NamedTuple):
    title: str
    slogan: str
    colour: str
    showpiece: list
    emblem: list = ()  # For the list: around the origin, within 56 of it.


PIGLET = [pig_head(0, 0, 26, 22), eyes(5, -3, "#b04a78", lashes=True)[0]]
CUB = [mane(31, 5, 11, "#d86a2a"), lion_face(), eyes(4, -1, "#8a5a20", brow=2)[0]]

OFFERS = {
    0: Offer("1角购", "萤儿的见面礼，少侠请笑纳", "#2fa08c", _starter(), _thing(MONEY["2-1"], 0, -2, 1.3)),
    1: Offer("要你命3千", "出手更快更狠，妖怪见了绕道走", "#d9822a", _power(), _thing(boosts()["3-1"], 0, 0, 1.3)),
    2: Offer("救活安娜", "小粉猪安娜，可爱得让敌人使不上劲", "#e86a98", _pet_stand(part(HEART, "#ff8fb0")), _thing(PIGLET, 0, 4, 1.5)),
    3: Offer("赖尼很萌", "小狮子赖尼，谁欺负你就吼谁", "#3f9ad8", _pet_stand(flower(0, 0, 12, CREAM)), _thing(CUB, 0, 0, 1.25)),
    4: Offer("速成宝典", "村长压箱底的秘籍，一读便通", "#4f9a4a", _manual(), _thing(_book(), 0, -2, 1.3, -8)),
    5: Offer("强化大礼包", "强化、升阶、镶嵌，一次备齐", VIOLET, _thing(_hoard(), 0, -196, 2.9), _thing(_hoard(), 0, 4, 0.7)),
    6: Offer("九天神装", "灵炙专属五件套，越战越强", CRIMSON, [_blaze(), _person(warrior_in("eq6"), FIERCE, -30, 2.55, armed=True)], _head_of(warrior_in("eq6"))),
    7: Offer("天绝神装", "灵寒专属五件套，越战越强", "#4470cc", _frost(), _head_of(mage_in("eq6"))),
    8: Offer("月卡", "有效期内，每天再领一份元宝和金币", "#5a48b0", _moonlit()),
    100: Offer("等级礼包", "", "#d8562e", pair(HAPPY, 0, -60, 2.2)),
    101: Offer("在线礼包", "", "#2f8fa8", place(_person(FAIRY, HAPPY, -20), _thing(_hourglass(), 110, -110, 2.4, 10), x=-44, scale=0.8)),
}  # fmt: skip


def _framed(width, height, colour, light, *scene):
    """A sunburst around the point `light` over far hills, in a gilt frame."""
    rng = random.Random(width)
    face = box(10, 10, width - 20, height - 20, 14)
    sky = radial(lighten(colour, 0.8), (0.36, colour), darken(colour, 0.62), centre=light, radius=width * 0.74, points=True)

    def hills(level, opacity):
        crest = [(x, height - level - rng.uniform(0, 64) * (index % 2)) for index, x in enumerate(range(-40, width + 120, 80))]
        return fill(blob([*crest, (width + 80, height, 0), (-40, height, 0)]), darken(colour, 0.6), opacity)

    glints = [sparkle(light[0] + rng.uniform(-200, 200), rng.uniform(30, height * 0.6), rng.uniform(3, 9), opacity=0.7) for _ in range(22)]
    return [
        gilt_rim(3, 3, width - 6, height - 6, 20, rim=7),
        clip(face, fill(face, sky), rays(*light, width, "#fff", 0.1), hills(96, 0.2), hills(44, 0.3), glints, scene),
        stroke(face, EDGE, 2),
        in_corners(place(cloud_corner(), x=4, y=4), width, height),
    ]


def _cloud_bank(x, y):
    def puff(offset, drop, scale):
        return place(cloud(linear(WHITE, "#ffe9c4"), "#8a5a4a", "#e0b080", 0.9), x=x + offset, y=y + drop, scale=(scale, abs(scale)))

    return [puff(-56, -4, -1.7), puff(70, -2, 1.8), puff(-150, 4, 1.9), puff(160, 12, -1.5), puff(-4, 14, 1.9)]


def _poster(offer):
    """The layouts list the contents on its right half."""
    stage, words = 226, 634
    scene = [place(offer.showpiece, x=stage, y=HEIGHT - 16), _cloud_bank(stage, HEIGHT - 26)]
    title = big_words(offer.title, words, 76 if offer.slogan else 56, 76 if offer.slogan else 54, GOLD_LEAF)
    slogan = offer.slogan and text(offer.slogan, words, 142, 25, CREAM, line=2.6, ink=darken(offer.colour, 0.8))
    return [_framed(WIDTH, HEIGHT, offer.colour, (stage, 230), scene), title, slogan]


def _medal(offer):
    """160 x 168. The game's sparks circle its middle."""
    disc = oval(80, 80, 62)
    glow = radial(lighten(offer.colour, 0.7), offer.colour, darken(offer.colour, 0.3))
    return [
        cut(oval(80, 80, 70), GILT, line=2.4),
        clip(disc, fill(disc, glow), rays(80, 80, 64, "#fff", 0.2), place(offer.emblem, x=80, y=76)),
        stroke(disc, EDGE, 1.8),
        cut(poly([(3, 126), (157, 126), (148, 144), (157, 162), (3, 162), (12, 144)]), VERMILION, line=2, shade=2),
        caption(offer.title, 80, 144, 26),
    ]


def _socket():
    """What a medal leaves behind when its pack is taken."""
    disc = oval(80, 80, 62)
    return [fill(disc, "#000", 0.22), stroke(disc, GOLD, 2, 0.22), place(cloud(), x=66, y=82, scale=0.8, opacity=0.16)]


def _ingot_card(colour, *content):
    """216 x 192; the layout writes the amount on its foot."""
    face = box(7, 7, 202, 178, 12)
    glow = radial(lighten(colour, 0.65), colour, darken(colour, 0.4), centre=(0.5, 0.38), radius=0.7)
    foot = fill(box(0, 136, 216, 56), "#24121a", 0.72)
    return [gilt_rim(3, 3, 210, 186, 16, rim=4), clip(face, fill(face, glow), rays(108, 72, 160, "#fff", 0.13), foot, content), stroke(face, EDGE, 1.5)]


def _exchange():
    """520 x 220: what is paid and what is got, with room for the arrow between them."""
    def offer(x, drawing, words):
        return [halo(x, 84, 84, GOLD, 0.55), _thing(drawing, x, 84, 2), caption(words, x, 180, 32, GOLD_LIGHT)]

    return [offer(100, MONEY["0-1"], "40 元宝"), offer(420, MONEY["2-2"], "40000 金币")]


def _dais():
    """The costume preview: the hero's feet come 228 below its top."""
    floor = [cut(oval(300, 240, 150, 26), GILT, line=2), cut(oval(300, 230, 150, 26), CRIMSON, stroke(oval(300, 230, 128, 19), GOLD, 2), line=2)]
    return _framed(600, 420, "#5a48b0", (300, 150), floor, _cloud_bank(170, 400), _cloud_bank(440, 404))


def pictures():
    for page, offer in OFFERS.items():
        yield picture(f"ui/giftScene/poster_{page}.png", WIDTH, HEIGHT, _poster(offer), sheet=LOOSE)
        if offer.emblem:
            yield picture(f"ui/giftScene/medal_{page}.png", 160, 168, _medal(offer), sheet=SHEET)
    yield picture("ui/giftScene/socket.png", 160, 168, _socket(), sheet=SHEET)
    yield picture("ui/giftScene/dais.png", 600, 420, _dais(), sheet=LOOSE)

    for pack, colour in enumerate((JADE, "#3f8fd8", VIOLET, VERMILION)):
        yield picture(f"ui/rechargeScene/pack_{pack}.png", 216, 192, _ingot_card(colour, _thing(MONEY[f"0-{pack}"], 108, 74, 1.7)))
    veiled = [place(ingot(0, 0), x=108, y=74, scale=1.8, opacity=0.28), caption("敬请期待", 108, 160, 26, "#d8ccc0")]
    yield picture("ui/rechargeScene/imgUI_rechargeNull.png", 216, 192, _ingot_card("#5c5058", veiled))
    yield picture("ui/rechargeScene/exchange.png", 520, 220, _exchange())
    arrow = poly([(4, 22), (48, 22), (48, 4), (92, 36), (48, 68), (48, 50), (4, 50)])
    yield picture("ui/rechargeScene/arrow.png", 96, 72, cut(arrow, linear(lighten(JADE, 0.4), JADE), line=2.4))
