"""The beast that a hero in slay mode summons."""

from content.art.cast.shapes import curl, gem, piece, scales, trinket, tufts
from content.art.effects import elements as el
from content.art.icons.kit import brush, dots, facet, shape
from content.art.palette import CREAM, CRIMSON, EMBER, GOLD, GOLD_LIGHT, INK, WHITE
from content.rigs.shared import beast, fx
from tools.content.rig import Rig
from tools.content.svg import box, darken, fill, linear, oval, place

HIDE = "#38b8a0"
MANE = linear(GOLD_LIGHT, EMBER, "#e8401e")


def leg(x, outline, colour):
    hoof = trinket(shape("-6,-8! 5,-8! 8,0! -7,0!"), GOLD)
    fetlock = trinket(tufts((5, -14), (6, -7), (-8, -6, 0.2), (-17, -17, 0.2), (-9, -14), (-10, -21)), MANE)
    return (x, -40), place(piece(shape(outline), colour), hoof, fetlock, x=x)


def head():
    antler = (
        brush("0,0,6 -8,-14,5 -22,-24,1") + brush("-6,-11,4 -3,-20,3 -5,-28,0") + brush("-13,-18,3 -22,-15,2 -27,-16,0")
    )
    locks = tufts(
        (34, -92),
        (36, -50),
        (20, -42, 0.2),
        (20, -51),
        (2, -50, 0.2),
        (9, -60),
        (-8, -68, 0.2),
        (5, -73),
        (-4, -90, 0.2),
        (12, -87),
        (12, -102, 0.2),
    )
    eye = trinket(
        shape("34,-80! 44,-78 50,-71! 39,-70"),
        WHITE,
        fill(oval(44, -75, 3.6, 5), "#e85a10"),
        fill(oval(44.5, -75, 1.5, 3.6), INK),
        dots("42.5,-76.5", 1.1, WHITE),
        shade=0,
    )
    skull = shape("18,-74 26,-90 44,-90 54,-78 66,-76 71,-68 66,-59! 46,-58 26,-56")
    return [
        place(trinket(antler, darken(GOLD)), x=44, y=-87, turn=22, scale=0.9),
        piece(locks, MANE, curl(14, -70, 6, "#c8301a", 1.4)),
        trinket(facet("58,-60 64,-60 61,-52"), WHITE),
        piece(skull, HIDE, fill(shape("44,-62 56,-69 72,-68 70,-54 44,-54"), CREAM), dots("65,-71", 1.8, INK)),
        place(trinket(antler, GOLD), x=33, y=-86),
        eye,
        trinket(brush("52,-77,2 42,-84,6 27,-88,0"), MANE),
        trinket(brush("57,-65,2.4 46,-61,2.4 34,-63,2 26,-57,0"), GOLD_LIGHT, line=0.7),
    ]


def rigs():
    fore, hind = "-8,-42 0,-49 8,-42 5,-24 4,-6! -5,-6! -6,-24", "-11,-44 2,-52 12,-40 3,-24 4,-6! -5,-6! -9,-24"
    saddle = piece(
        shape("-20,-66! 8,-66! 7,-42 -6,-37 -19,-42"),
        CRIMSON,
        fill(box(-22, -44, 32, 3), GOLD),
        curl(-5, -53, 5, GOLD, 1.5),
        line=1.1,
    )
    torso = piece(
        shape("-42,-48 -30,-63 0,-62 22,-70 36,-52 26,-29 -4,-27 -34,-30"),
        HIDE,
        scales(-44, -68, 36, -36, darken(HIDE, 0.35), 7),
        fill(oval(10, -24, 40, 9), CREAM),
    )
    rig = beast.assemble(
        Rig("actor/hero/zhaoHuanShou/ZEKO2-ZhaoHuanShou-0.ExportJson", density=2),
        hind2=leg(-18, hind, darken(HIDE)),
        fore2=leg(27, fore, darken(HIDE)),
        body=((-2, -46), torso, saddle),
        hind=leg(-29, hind, HIDE),
        fore=leg(14, fore, HIDE),
        jaw=(
            (36, -58),
            piece(tufts((34, -60), (63, -59), (56, -50, 0.3), (46, -41, 0.1), (44, -49), (36, -45)), CREAM),
        ),
        head=((24, -58), gem(31, -46, 3.4, CRIMSON), head()),
        ear=(
            (26, -78),
            trinket(shape("28,-80! 18,-85 8,-83! 16,-75 26,-74!"), HIDE, fill(oval(19, -80, 5, 1.8), CREAM)),
        ),
    )
    rig.part(
        "tail",
        (-38, -52),
        frames=el.flickering(lambda phase: el.blaze(34, 58, phase=phase)),
        on="body",
        local=True,
        turn=-48,
        behind=True,
    )

    for name, motion in dict(wait=beast.idle(), run=beast.run(0.42), attack=beast.gore(0.5)).items():
        rig.animate(name, motion).flip("tail", list(range(4)) * round(motion.duration * 4))
    strike = rig.motions["attack"]
    fx.slash(strike, strike.blow, (56, -58), 62, 70, -80, "#ffb030")
    yield rig
