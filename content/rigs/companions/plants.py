"""The grass sprite and the ginseng child, and what they grow into."""

from content.art.cast.shapes import blossom, curl, fan, gem, piece, streamer, trinket, tufts
from content.art.icons.kit import brush, dots, leaf, line, lotus, shape, twin
from content.art.palette import CREAM, CRIMSON, GOLD, GOLD_DARK, JADE, LEAF, VERMILION, WHITE, WOOD
from tools.content.svg import box, fill, linear, oval, place, sparkle, text

from .common import cheeks, cloud, eyes, hover, pet, smile

SAP = "#d4f08a"
PETAL = "#ff9ac4"
ROOT = "#f8dfae"
ROOT_LINE = "#d0a060"


def grass_sprite():
    cap = piece(
        tufts((-32, -44), (0, -80, 0.2), (32, -46, 0.2), (18, -57, 0.1), (10, -51), (1, -60), (-10, -51), (-17, -57)),
        LEAF,
        line=1,
    )
    wing = linear(WHITE, "#b8f0e0")
    rig = pet(
        "CaoJingLi",
        eyes(5, -42, "#3f9a3a"),
        wing=((-8, -22), fan(-8, -22, ((24, 175), (32, 208)), 12, wing)),
        arm2=((8, -22), trinket(brush("8,-22,7 15,-19,7 21,-22,5"), SAP)),
        tail=((0, -12), trinket(oval(-5, -4, 4, 5) + oval(6, -5, 4, 5), SAP)),
        body=((0, -20), piece(oval(0, -18, 11), SAP), fan(0, -22, ((19, 140), (19, 40), (17, 110), (17, 72)), 9, LEAF)),
        head=(
            (0, -26),
            piece(shape("0,-73! 14,-65 27,-48 22,-30 0,-25 -22,-30 -27,-48 -14,-65"), SAP, cheeks(5, -42), cap),
            smile(6, -35),
        ),
        arm=((-7, -22), trinket(oval(-10, -19, 4, 6), SAP)),
    )
    shoot = [
        trinket(brush("0,-70,4 1,-78,3 0,-82,3"), LEAF),
        leaf(0, -80, 22, 14, -62, "#8fdc58"),
        leaf(0, -80, 18, 12, 55, "#8fdc58"),
    ]
    rig.part("sprout", (0, -70), shoot, on="head", behind="head")
    return hover(rig, fill(oval(0, 0, 2.4), "#eaff7a")).wave("sprout", 13, 2).rig


def flower_fairy():
    skin, hair = "#fff0dc", "#58bc78"
    wings = [
        piece(
            shape("-6,-40! -30,-38 -42,-22 -30,-14 -14,-24"),
            linear("#c8b0ff", "#ffd0ec"),
            dots("-31,-25", 4, WHITE),
            line=1.2,
        ),
        piece(
            shape("-6,-40! -22,-68 -48,-78 -54,-56 -34,-42"),
            linear("#ffd0ec", "#b49cff"),
            dots("-43,-64 -32,-54", 4.5, WHITE),
            line=1.2,
        ),
    ]
    fringe = tufts(
        (-27, -58),
        (0, -90, 0.3),
        (28, -60, 0.3),
        (14, -76, 0.15),
        (4, -68, 0.1),
        (-2, -76),
        (-18, -66, 0.15),
        (-20, -48, 0.1),
    )
    skirt = [
        fan(0, -34, ((32, 132), (32, 48), (33, 90)), 18, linear(PETAL, "#e8589c")),
        fan(0, -36, ((24, 148), (24, 32), (25, 112), (25, 68)), 14, linear(WHITE, PETAL)),
    ]
    rig = pet(
        "WenXi",
        eyes(5, -60, "#d84a9a", lashes=True),
        wing=((-6, -40), wings),
        arm2=(
            (6, -40),
            trinket(brush("6,-40,6 16,-36,6 25,-41,5"), skin),
            trinket(brush("22,-35,2.5 37,-52,2.5"), LEAF),
            blossom(41, -55, 9, "#ffe27a", VERMILION),
        ),
        tail=((0, -34), trinket(oval(-4, -4, 3, 5) + oval(6, -5, 3, 5), JADE), skirt),
        body=((0, -36), piece(twin("0,-48 8,-44 7,-32! 0,-30"), JADE), blossom(1, -34, 4.5, WHITE)),
        head=(
            (0, -46),
            piece(shape("-26,-74 0,-86 26,-74 30,-50 24,-40! 0,-50 -24,-36 -34,-36! -30,-50"), "#3f9c64"),
            piece(oval(1, -63, 24, 20), skin, cheeks(5, -60), shadow="#f6cdb0"),
            piece(fringe, hair),
            lotus(-2, -80, 28, PETAL),
            smile(6, -53, 0.85),
        ),
        arm=((-6, -41), trinket(brush("-6,-41,6 -13,-36,6 -19,-34,4"), skin)),
    )
    return hover(rig, leaf(0, 0, 9, 6, 50, PETAL), beats=4).rig


def ginseng_top(x, y, size):
    berries = [trinket(oval(dx, dy, 3.6), "#f03a3a") for dx, dy in ((-4, -20), (4, -20), (0, -25), (0, -18))]
    return place(
        trinket(brush("0,2,4 0,-18,2.5"), LEAF),
        [leaf(0, -3, 21, 10, turn, LEAF) for turn in (-78, 78, -42, 42)],
        berries,
        x=x,
        y=y,
        scale=size,
    )


def ginseng_child():
    creases = [line("-14,-66 -6,-68 2,-67", ROOT_LINE), line("-22,-58 -16,-60", ROOT_LINE)]
    bib = piece(shape("-5,-34! 8,-34! 14,-22! 2,-11! -11,-22!"), VERMILION, dots("2,-23", 3.2, GOLD), line=0.9)
    mallet = [
        trinket(box(24, -52, 4, 32, 2), "#d8a860"),
        piece(box(14, -66, 25, 16, 5), WOOD, line("20,-66 20,-50", CREAM, 1.6), line("33,-66 33,-50", CREAM, 1.6)),
    ]
    rig = pet(
        "GuaiWa",
        eyes(1, -49, "#9a5a2a"),
        arm2=((8, -28), place(mallet, turn=24, about=(26, -26)), trinket(brush("8,-28,8 18,-25,7 29,-27,7"), ROOT)),
        body=(
            (0, -20),
            cloud(),
            trinket(brush("4,-16,9 16,-14,7 24,-18,0") + brush("-4,-16,9 -14,-12,7 -22,-16,0"), ROOT),
            piece(oval(0, -23, 13, 12), ROOT),
            bib,
        ),
        head=(
            (-2, -32),
            ginseng_top(-4, -71, 0.85),
            piece(shape("-4,-74 14,-66 22,-48 15,-34 -4,-31 -22,-35 -28,-48 -20,-66"), ROOT, creases, cheeks(1, -49)),
            smile(2, -42),
        ),
        arm=((-9, -29), trinket(brush("-9,-29,8 -17,-24,6 -22,-26,2"), ROOT)),
    )
    return hover(rig).wave("arm2", 9, 2).rig


def ginseng_strongman():
    band = [fill(box(-30, -84, 60, 8), CRIMSON), gem(5, -80, 2.6, JADE)]
    head = shape("-1,-94 17,-87 24,-68 19,-53 0,-49 -19,-53 -25,-68 -19,-87")
    hammer = [
        trinket(box(33, -72, 5, 50, 2), CRIMSON),
        piece(
            box(18, -96, 35, 26, 7),
            linear("#ffe27a", GOLD),
            [fill(box(x, -96, 4, 26), GOLD_DARK) for x in (22, 45)],
            curl(36, -83, 5, GOLD_DARK, 1.5),
        ),
    ]
    chest = piece(
        twin("0,-56 21,-50 19,-32 12,-18 0,-16"),
        ROOT,
        fill(twin("0,-50 9,-50! 15,-34! 0,-20!"), VERMILION),
        text("力", 0, -38, 15, "#ffe27a"),
        fill(box(-20, -25, 40, 5), GOLD),
    )
    rig = pet(
        "GaoTu",
        eyes(4, -65, "#9a5a2a", brow=3),
        arm2=(
            (16, -46),
            place(hammer, turn=14, about=(35, -38)),
            piece(brush("14,-47,13 25,-38,13 35,-39,9"), ROOT),
            trinket(oval(36, -39, 6.5), ROOT),
        ),
        tail=(
            (-22, -80),
            streamer([(-22, -80, 5), (-34, -82, 7), (-46, -76, 0)], CRIMSON),
            streamer([(-22, -79, 5), (-32, -72, 6), (-37, -62, 0)], CRIMSON),
        ),
        body=(
            (0, -30),
            place(cloud("#fff0b8", "#f4c060"), scale=1.2),
            piece(brush("6,-24,14 15,-16,11 24,-12,3") + brush("-6,-24,14 -14,-16,11 -22,-11,3"), ROOT),
            chest,
        ),
        head=((0, -52), ginseng_top(-1, -91, 0.8), piece(head, ROOT, band, cheeks(4, -65)), smile(5, -57.5, 1.1)),
        arm=(
            (-18, -47),
            piece(oval(-24, -45, 10, 8) + brush("-29,-44,11 -33,-36,10 -24,-29,8"), ROOT),
            trinket(brush("-31,-35,11 -27,-31,11"), GOLD),
            trinket(oval(-22, -28, 6), ROOT),
        ),
    )
    return hover(rig, sparkle(0, 0, 4, "#ffe27a")).wave("arm2", 6, 2).rig


def rigs():
    yield from (grass_sprite(), flower_fairy(), ginseng_child(), ginseng_strongman())
