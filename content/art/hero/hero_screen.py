"""The pictures of the hero screen and its dialogs."""

from content.art.cast.portraits import GESTURES, MAGE, WARRIOR, figure
from content.art.icons import kit, warrior_gear
from content.art.icons.props import DROP, HEART, LIFE, MANA, SHIELD
from content.art.kit.ornament import (
    BRIGHT_GILT, EDGE, GILT, RED_LACQUER, caption, captioned_button, cloud, enamel, gilt_rim, notched,
)  # fmt: skip
from content.art.kit.scenery import pagoda, peaks
from content.art.palette import CREAM, EMBER, GOLD, GOLD_LIGHT, ICE, JADE, STEEL, VERMILION, VIOLET, WOOD
from tools.content.svg import (
    BODY_FONT, box, clip, cut, darken, element, fill, group, halo, lighten, linear, mirrored, oval, picture, place,
    radial, sparkle, star, stroke, text,
)  # fmt: skip

FOLDER = "ui/actorScene"
TAB = (84, 96)

BANNER_TITLES = {
    "HP": "生命", "MP": "法力", "Hit": "暴击", "Miss": "闪避", "PA": "物攻", "SA": "法攻", "Defense": "防御", "RHP": "回血",
}  # fmt: skip
# As the digits beside them.
BANNER_INKS = {
    "Add": (linear("#f2ffc9", "#8fe557", "#35ad45"), "#12351a"),
    "Minu": (linear("#ffc9a8", "#f4573a", "#c01f24"), "#3d0c10"),
}


def _tab(emblem, colour, words, lit):
    face = box(6, 6, 72, 82, 10)
    sky = radial(lighten(colour, 0.65), colour, darken(colour, 0.35), radius=0.65)
    return [
        gilt_rim(2, 2, 80, 90, 14, 4, BRIGHT_GILT if lit else linear("#a88752", "#6e4c2a")),
        clip(
            face,
            fill(face, sky),
            emblem,
            "" if lit else fill(face, "#1a1020", 0.45),
            fill(box(0, 66, 84, 30), RED_LACQUER if lit else "#2e1a1c"),
            stroke("M0 66H84", GOLD if lit else "#6e4c2a", 1.5),
        ),
        caption(words, 42, 76, 19, GOLD_LIGHT if lit else "#cdb896"),
    ]


def _tabs():
    for hero, (person, name) in enumerate(((WARRIOR, "灵炙"), (MAGE, "灵寒"))):
        head = place(figure(person, GESTURES[0], armed=False), x=42, y=134, scale=0.86)
        yield picture(f"{FOLDER}/btUI_hero_{hero}.png", *TAB, _tab(head, person.colour, name, False))
        yield picture(f"{FOLDER}/btUI_heroShown_{hero}.png", *TAB, _tab(head, person.colour, name, True))
    *_, helmet = warrior_gear.heads()
    emblem = [halo(42, 36, 36, "#e9dcff"), place(helmet, x=42, y=37, scale=0.82), sparkle(68, 16, 6), sparkle(15, 52, 4)]
    yield picture(f"{FOLDER}/btUI_changeMode.png", *TAB, _tab(emblem, VIOLET, "神装", True))
    lock = [
        stroke("M12 18V13C12 2 28 2 28 13V18", EDGE, 8),
        stroke("M12 18V13C12 2 28 2 28 13V18", STEEL, 4),
        cut(box(6, 16, 28, 21, 5), GOLD, ink=EDGE, shade=2),
        fill(oval(20, 24, 3.2) + "M18.6 25H21.4L22.4 32H17.6Z", EDGE),
    ]
    yield picture(f"{FOLDER}/imgUI_lock.png", 40, 40, lock)


def _ghost(drawing):
    """A drawing as a pale carving."""
    tones = "0.12 0.24 0.04 0 0.42  0.1 0.2 0.04 0 0.3  0.08 0.16 0.03 0 0.24  0 0 0 0.8 0"
    carve = element("filter", element("feColorMatrix", values=tones), id="carve", color_interpolation_filters="sRGB")
    return carve + group(drawing, filter="url(#carve)")


def _empty_slots():
    paw = kit.part(kit.twin("0,-2 11,4 16,17 7,21 0,19"), CREAM) + mirrored(
        kit.part(oval(8, -16, 6.5, 9), CREAM), kit.part(oval(22, -3, 6, 8), CREAM)
    )
    gear = (warrior_gear.weapons, warrior_gear.clothes, warrior_gear.heads, warrior_gear.rings, warrior_gear.charms)
    signs = {sort: list(draw())[grade] for sort, (draw, grade) in enumerate(zip(gear, (0, 0, 2, 1, 0)))}
    signs |= {5: paw, 20: list(warrior_gear.costumes())[1]}
    names = {0: "武器", 1: "衣服", 2: "头饰", 3: "手饰", 4: "佩饰", 5: "宠物", 20: "时装"}
    tray = box(2.5, 2.5, 59, 59, 7)
    for slot, sign in signs.items():
        yield picture(
            f"{FOLDER}/imgUI_heroEqBox_{slot}.png", 64, 64,
            fill(tray, radial("#46302c", "#2a1a1a", radius=0.72)), stroke(tray, EDGE, 4.5), stroke(tray, "#a87c48", 2),
            _ghost(place(sign, x=32, y=27, scale=0.6)),
            text(names[slot], 32, 50, 15, "#e6cda0", BODY_FONT, line=1.6, ink=EDGE),
        )  # fmt: skip


def _dais(x, y, radius):
    """A round platform of jade and gold whose top is centred on the point."""
    depth = radius * 0.17
    side = f"M{x - radius} {y}v10a{radius} {depth} 0 0 0 {2 * radius} 0v-10Z"
    top = oval(x, y, radius, depth)
    return [
        stroke(side + top, EDGE, 3),
        fill(side, linear("#591416", "#b8382a", "#591416", end=(1, 0))),
        fill(top, GILT),
        fill(oval(x, y, radius - 5, depth - 2.5), linear("#2c7f68", "#8fdcb8")),
        stroke(oval(x, y, radius * 0.7, depth * 0.58), GOLD_LIGHT, 1, 0.7),
    ]


def _moon_gate(x, y, radius, sky, ridges):
    """A round window on a landscape."""
    opening = oval(x, y, radius)
    hills = [
        fill(peaks(seed, 2 * x, y + radius * level, radius * 0.62, radius * 0.5, y + radius), colour)
        for seed, level, colour in zip((3, 8), (0.45, 0.8), ridges)
    ]
    tower = place(pagoda(ridges[1]), x=x + radius * 0.62, y=y + radius * 0.5, scale=0.42)
    return [
        clip(opening, fill(opening, sky), halo(x, y + 10, radius * 0.9, "#fff6d8", 0.85), hills[0], tower, hills[1]),
        stroke(opening, EDGE, 10),
        stroke(opening, GILT, 6),
    ]


def _stage(width=340, height=272):
    """The hero stands 88 above its lower edge."""
    middle, feet = width / 2, height - 88
    wisps = mirrored(place(cloud(CREAM, EDGE, "#d9a866", 1.8), x=middle + 62, y=feet + 6, scale=0.52), x=middle)
    return picture(
        f"{FOLDER}/imgUI_heroStage.png", width, height,
        halo(middle, 116, 168, "#e0702c", 0.45, 150),
        _moon_gate(middle, 116, 100, linear("#4d86b8", "#bfe0d8", "#fbe9b8"), ("#8fbdb8", "#5a9a94")),
        _dais(middle, feet, 74), wisps,
    )  # fmt: skip


def _dressing_screen(width=288, height=320):
    """The hero stands 55 above its lower edge."""
    middle, feet = width / 2, height - 55
    wisps = mirrored(place(cloud(CREAM, EDGE, "#d9a866", 1.8), x=middle + 78, y=feet + 12, scale=0.7), x=middle)
    return picture(
        f"{FOLDER}/imgUI_dressingScreen.png", width, height,
        _moon_gate(middle, 164, 128, linear("#e88f9a", "#fbd2b0", "#fff1cf"), ("#e0aea8", "#b87f8c")),
        [kit.flower(x, y, size, "#ffc4d0") for x, y, size in ((46, 80, 14), (68, 60, 10), (30, 106, 9), (256, 104, 11))],
        _dais(middle, feet, 96), wisps,
    )  # fmt: skip


def _attribute_signs():
    blade = place(kit.bit(kit.twin_facet("0,-15 4,-10 4,5"), STEEL), kit.rod("-7,6 7,6", GOLD, 2.4), kit.rod("0,8 0,13", WOOD, 2.6), turn=45)
    signs = {
        "hp": kit.bit(HEART, LIFE),
        "mp": kit.bit(DROP, MANA),
        "pAttack": blade,
        "sAttack": kit.flame(0, 0, 0.85, VIOLET, "#e9dcff"),
        "pDefense": kit.bit(SHIELD, STEEL, fill(box(-2, -14, 4, 28), GOLD)),
        "sDefense": kit.bit(SHIELD, VIOLET, sparkle(0, -1, 8, ICE)),
        "hit": kit.bit(star(0, 0, 14, 6.5, 8), EMBER, fill(oval(0, 0, 4), GOLD_LIGHT)),
        "miss": kit.leaf(-8, 10, 27, 14, 40, lighten(JADE, 0.3)),
    }
    for name, sign in signs.items():
        yield picture(f"{FOLDER}/imgUI_attr_{name}.png", 24, 24, place(sign, x=12, y=12, scale=0.76))


def _furniture():
    tablet = notched(4, 11, 142, 34, 8)
    yield picture(
        f"{FOLDER}/btUI_designation.png", 150, 56,
        stroke(tablet, EDGE, 7), stroke(tablet, GILT, 4), enamel(tablet, "#1f7a60", 11, 34),
        cut(box(10, 9, 24, 38, 4), VERMILION, line=1.4, shade=1.5),
        [text(word, 22, y, 16, CREAM, BODY_FONT) for word, y in (("称", 19.5), ("号", 36.5))],
        kit.bit(kit.facet("126,24 138,24 132,33"), GOLD_LIGHT),
    )  # fmt: skip
    bracket = cut("M26 8H52C50 15 42 14 39 20C36 14 28 15 26 8Z", darken(WOOD, 0.2), line=1.1, shade=1, light=0)
    plank = cut(box(2, 3, 424, 7, 3), WOOD, line=1.3, shade=(0, 2), light=1.2)
    yield picture(f"{FOLDER}/imgUI_shelf.png", 428, 22, mirrored(bracket, x=214), plank)
    yield captioned_button(f"{FOLDER}/btUI_oneKeySellCancle.png", "取消", "plain", 120, 56)


def _banner_words():
    for change, (paint, ink) in BANNER_INKS.items():
        for name, words in BANNER_TITLES.items():
            layers = [text(words, 80, 38, 68, tone, line=grow, ink=tone, spacing=6) for tone, grow in ((ink, 5), (paint, 1))]
            yield picture(f"ui/menuScene/img{change}AttrTitle{name}.png", 160, 80, layers)
        sign = "M10 28H46" + ("M28 10V46" if change == "Add" else "")
        tone = paint.stops[1][1]
        yield picture(f"ui/menuScene/imgAttr{change}.png", 56, 56, stroke(sign, ink, 19), stroke(sign, tone, 10))


def pictures():
    yield _stage()
    yield _dressing_screen()
    for family in (_tabs, _empty_slots, _attribute_signs, _furniture, _banner_words):
        yield from family()
