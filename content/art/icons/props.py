"""Money, boosts, potions, pills and costume cloth."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

LIFE = "#ee4048"
MANA = "#3f8ff0"
HEART = twin("0,-5! 6,-10 12,-5 9,4 0,12!")
DROP = twin("0,-13! 8,1 7,8 0,12")
SWORD = place(
    bit(twin_facet("0,-16 4,-11 4,5"), WHITE),
    bit(box(-1.8, 6, 3.6, 8, 1), LEATHER),
    bit(box(-7, 4, 14, 3.4, 1.5), GOLD),
    turn=40,
)
SHIELD = twin("0,-13! 11,-9! 9,5 0,13!")


def _sack(colour, contents, emblem):
    mouth = part(twin("0,-14 19,-17! 11,-5! 0,-4"), colour)
    return [
        contents,
        part(twin("0,-8 11,-7! 26,9 23,27 0,31"), colour, shade=4),
        mouth,
        rod("-12,-6 0,-4 12,-6", GOLD, 2.6),
        emblem,
    ]


def _chest(colour, contents):
    lid = part(twin("0,-30 22,-28 27,-6! 0,-6"), darken(colour, 0.3), stroke(twin("0,-30 22,-28 27,-6! 0,-6"), GOLD, 5))
    body = part(box(-29, 2, 58, 27, 3), colour, mirrored(fill(box(18, 0, 6, 30), GOLD)), fill(box(-30, 2, 60, 4), GOLD))
    return [lid, halo(0, -6, 26, GOLD_LIGHT), contents, body, bit(box(-6, 4, 12, 13, 3), GOLD, dots("0,10", 2, INK))]


def _ingots(text, scale):
    return [ingot(x, y, scale, x / 2) for x, y in points(text)]


def _coins(text, radius):
    return [coin(x, y, radius) for x, y in points(text)]


def money():
    bowl = part(twin("0,2 31,0! 26,17 14,25! 18,31! 0,31"), JADE, line("-31,3 0,5 31,3", GOLD, 5), coin(0, 17, 7))
    return {
        "0-0": ingot(0, 0, 1.12),
        "0-1": _ingots("0,-11 -15,13 15,13", 0.66),
        "0-2": _sack(CRIMSON, _ingots("-9,-20 9,-22", 0.48), ingot(0, 13, 0.42)),
        "0-3": _chest(CRIMSON, _ingots("0,-14 -13,-3 13,-3", 0.5)),
        "0-4": [_ingots("0,-24 -11,-13 11,-13 -18,-2 18,-2 0,-2", 0.47), bowl],
        "0-5": [
            _ingots("0,-24 -9,-10 9,-10 -16,4 16,4 0,4 -22,18 22,18 0,19", 0.48),
            cloud(-17, 29, 0.8),
            cloud(17, 29, 0.8),
        ],
        "2-0": [
            rod("-27,24 -10,8 12,-12 20,-28 30,-24 18,-14", VERMILION, 2),
            _coins("13,-13 4,-5 -5,4 -14,12", 14),
            tassel(-15, 13, 18, turn=35),
        ],
        "2-1": [_sack(WOOD, _coins("-9,-19 9,-19 0,-24", 8), coin(0, 13, 10)), coin(25, 25, 7)],
        "2-2": _chest(WOOD, _coins("-6,-14 8,-13 -18,-2 18,-2 -6,-2 7,-1", 8.5)),
        "imgGoldIcon": _coins("13,-9 -7,5", 22),
    }


def _doubled():
    return text("x2", 18, 22, 25, linear(WHITE, GOLD), line=2.4)


def boosts():
    book = [
        part(box(-22, -26, 46, 54, 4), CREAM),
        part(
            box(-25, -29, 45, 53, 4),
            JADE,
            fill(box(-25, -30, 8, 56), "#27594a"),
            [line(f"-25,{y} -17,{y}", CREAM) for y in (-19, -3, 13)],
        ),
        bit(star(2, -5, 14, 6.6), GOLD_LIGHT),
    ]
    boot = part(
        shape("-9,-22! 10,-22! 9,0 24,7 27,18! -12,18! -11,0"),
        MANA,
        fill(box(-14, 13, 44, 6), CREAM),
        fill(box(-14, -23, 30, 6), GOLD),
    )
    speed = [
        place(wing(0, 0, 27, linear(WHITE, ICE)), x=-6, y=-6, scale=(-1, 1)),
        place(boot, turn=-12, y=-3),
        bit(facet("4,-17 -5,-2 1,-3 -1,9 8,-7 2,-6"), GOLD_LIGHT),
    ]
    return {
        "3-0": [place(book, turn=-8), _doubled()],
        "3-1": [flame(-2, 4, 1.9, VERMILION), place(SWORD, scale=2.1, x=-1, y=-1), _doubled()],
        "3-2": [speed, _doubled()],
    }


def _pill(x, y, radius, colour):
    swirl = stroke("M-7 1a7 7 0 1 1 7 6a4 4 0 1 1 3-6", lighten(colour, 0.7), 1.3, 0.9)
    return jewel(x, y, radius, colour) + place(swirl, x=x, y=y + 1, scale=radius / 12)


def elixirs():
    dish = part(twin("0,10 29,8! 20,21 10,24! 11,28! 0,28"), WHITE, line("-26,13 0,16 26,13", MANA, 2))
    cauldron = [
        mirrored(rod("22,6 30,2 29,-8", BRONZE, 3), part(brush("13,22,8 19,33,4"), BRONZE)),
        part(twin("0,4 25,3! 21,20 0,28"), BRONZE, line("-25,6 0,8 25,6", GOLD_LIGHT, 3)), cloud(0, 18, 0.55, GOLD),
    ]
    return {
        "3-3": [leaf(-28, 24, 60, 24, 76, LEAF), _pill(0, 0, 16, "#c9a05a")],
        "3-4": [_pill(0, -6, 20, JADE), dish],
        "3-5": [
            part(box(-23, -30, 46, 36, 4), CRIMSON, fill(box(-18, -25, 36, 30, 3), GOLD_LIGHT)),
            _pill(0, -3, 17, VIOLET),
            part(box(-27, 8, 54, 21, 4), CRIMSON, fill(box(-28, 8, 56, 4), GOLD)),
            jewel(0, 17, 4, GOLD),
        ],
        "3-6": [
            halo(0, -13, 27, GOLD_LIGHT), flame(0, -12, 1.25, GOLD, WHITE, edge=0), _pill(0, -11, 15, GOLD), cauldron
        ],
    }


def potions(colour, sign):
    """Small, middling and large bottles, and the gourd that never empties."""

    def emblem(y, scale, paint=WHITE):
        return place(bit(sign, paint), y=y, scale=scale)

    def stopper(y, width, paint):
        return part(twin(f"0,{y - 9} {width},{y - 8} {width * 0.6},{y + 1}! 0,{y + 1}"), paint, shade=1.6)

    glaze = linear(lighten(colour, 0.25), colour)
    small = [
        stopper(-17, 8, colour),
        part(twin("0,-17 8,-17! 5,-9 16,3 16,18 9,26! 0,26"), WHITE, line("-16,23 16,23", colour, 3), shadow="#c5c8dc"),
        emblem(9, 0.7, colour),
    ]
    middling = [
        stopper(-23, 8, WOOD),
        part(twin("0,-23 9,-23! 6,-13 22,-1 23,18 12,30! 0,30"), glaze, shine(-13, 0, 5), shade=4),
        rod("-7,-15 7,-15", CREAM, 2.2),
        emblem(10, 0.9),
    ]
    large = [
        mirrored(rod("9,-17 23,-22 29,-12 22,-2", GOLD, 3)), stopper(-25, 9, GOLD),
        part(
            twin("0,-25 11,-25! 8,-16 25,-5 23,14 13,27! 16,33! 0,33"),
            glaze,
            line("-25,-7 0,-10 25,-7", GOLD, 4),
            line("-16,30 16,30", GOLD, 6),
            shade=4,
        ),
        emblem(9, 1.05, GOLD_LIGHT),
    ]
    endless = stroke("M0 14c-5-8-13-6-13 0s8 8 13 0 13-6 13 0-8 8-13 0", GOLD_LIGHT, 3.2)
    gourd = [
        stopper(-27, 5, GOLD),
        part(twin("0,-28 9,-25 13,-15 8,-6! 21,4 22,21 10,31 0,32"), glaze, shine(-5, -20, 4), endless, shade=4),
        rod("-9,-6 0,-4 9,-6", GOLD, 2.6),
        tassel(11, -6, 17, GOLD, -65),
    ]
    return [small, middling, large, place(gourd, turn=14)]


def attribute_pills():
    """A pill that bears the sign of what it raises; the fine one rests on a golden lotus."""
    eye = bit(shape("-14,0! 0,-8 14,0! 0,8"), WHITE) + jewel(0, 0, 5, VERMILION)
    signs = (
        (LIFE, bit(HEART, WHITE)),
        (MANA, bit(DROP, WHITE)),
        (EMBER, SWORD),
        (VIOLET, flame(0, 3, 0.8, "#f3dcff", WHITE)),
        (IRON, bit(SHIELD, GOLD_LIGHT, fill(box(0, -14, 14, 28), GOLD))),
        ("#2fb5b0", bit(SHIELD, WHITE, fill(star(0, -1, 8, 3, 4), VIOLET))),
        (GOLD, eye),
        (LEAF, wing(-9, 6, 25, WHITE)),
    )
    drawings = {}
    for index, (colour, sign) in enumerate(signs):
        pill = [jewel(0, 0, 22, colour), sign]
        petals = [
            leaf(0, 31, length, 14, turn, linear(GOLD_LIGHT, GOLD))
            for length, turn in ((33, -66), (33, 66), (22, -42), (22, 42), (17, 0))
        ]
        drawings[f"6-{index}"] = [place(pill, y=-3), cloud(-12, 22, 0.8), cloud(12, 23, 0.7)]
        drawings[f"6-{index + len(signs)}"] = [
            halo(0, -6, 34, GOLD_LIGHT),
            place(part(star(0, 0, 30, 23, 16), GOLD, shade=0), pill, y=-6, scale=0.96),
            petals,
            sparkle(26, -26, 7),
        ]
    return drawings


def cloth():
    brocade = [
        part(
            shape("-22,-8! 22,-8! 24,10 29,27! 6,30 -17,26! -20,10"),
            CRIMSON,
            cloud(-3, 14, 0.6, GOLD),
            cloud(16, 21, 0.4, GOLD),
            line("-17,25 6,29 29,26", GOLD, 4),
        ),
        part(box(-29, -24, 56, 22, 9), VERMILION, cloud(-8, -13, 0.55, GOLD)),
        bit(oval(23, -13, 6, 11), GOLD, stroke(oval(23, -13, 2.6, 5.6), CRIMSON, 1.4)),
    ]
    veil = linear("#8fd0ff", "#6a55c8", end=(1, 1))
    gauze = [
        part(shape("-6,-22! 6,-22! 20,-4 24,14 33,26! 16,24 6,32 -6,25 -18,30 -31,22! -22,10 -18,-6"), veil,
             [line(fold, WHITE, 1.4, 0.35) for fold in ("-3,-20 -12,4 -18,28", "0,-20 1,6 5,30", "3,-20 14,4 20,24")],
             line("33,26 16,24 6,32 -6,25 -18,30 -31,22", GOLD_LIGHT, 4)),
        bow(0, -22, 0.85, lighten(veil, 0.35)),
        [
            sparkle(x, y, r, GOLD_LIGHT)
            for x, y, r in ((-7, 8, 8), (12, 4, 4.5), (0, -22, 5), (-18, 18, 3), (12, 17, 4))
        ],
    ]
    return {"20-0": place(brocade, turn=-10), "20-1": gauze}


def pictures():
    drawings = money() | boosts() | elixirs() | attribute_pills() | cloth()
    for offset, (colour, sign) in enumerate(((LIFE, HEART), (MANA, DROP))):
        drawings |= {f"4-{2 * size + offset}": drawing for size, drawing in enumerate(potions(colour, sign))}
    for name, drawing in drawings.items():
        yield picture(f"ui/goods/props/{name}.png", SIZE, SIZE, item(drawing))
