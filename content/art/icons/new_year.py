"""The twelve New Year keepsakes."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

RED = "#e8382f"
DOUGH = "#fff4dc"


def lantern():
    ribs = [stroke(oval(0, -4, width, 20), GOLD, 1.1) for width in (7, 18)]
    caps = [bit(box(-10, y, 20, 6, 2), GOLD) for y in (-27, 13)]
    return [
        rod("0,-35 0,-25", GOLD, 1.6), tassel(0, 20, 14), part(oval(0, -4, 27, 20), radial("#ff9a4a", RED), ribs), caps
    ]


def firecrackers():
    tube = part(box(-6.5, 0, 13, 27, 2), RED, fill(box(-7, 3, 14, 3), GOLD), fill(box(-7, 21, 14, 3), GOLD))
    tubes = [
        place(tube, x=x, y=y, turn=turn) for x, y, turn in ((-3, -18, 62), (3, -14, -62), (-3, 0, 34), (3, 4, -30))
    ]
    return [tubes, rod("0,6 0,-16 4,-26 12,-28", WOOD, 1.8), bit(star(15, -27, 10, 4, 7), GOLD_LIGHT)]


def red_envelope():
    flap = bit(twin("0,-28 21,-28! 21,-14! 0,-4"), CRIMSON)
    return place(
        part(box(-21, -28, 42, 57, 4), RED, flap, cloud(-8, 22, 0.6, GOLD), cloud(11, 24, 0.5, GOLD)),
        coin(0, -5, 9),
        turn=10,
    )


def dumpling():
    frill = "".join(oval(*polar(0, 14, 25, angle), 6) for angle in range(195, 350, 25))
    pleats = [
        line(
            "{:.1f},{:.1f} {:.1f},{:.1f}".format(*polar(0, 14, 24, angle), *polar(0, 14, 15, angle)),
            PARCHMENT_DARK,
            1.5,
        )
        for angle in range(207, 340, 25)
    ]
    steam = [line(f"{x},-21 {x + 3},-26 {x - 1},-30 {x + 2},-35", WHITE, 2.2, 0.8) for x in (-11, 0, 11)]
    return [
        steam,
        part(oval(0, 21, 34, 9), "#6aa6e0"),
        part(frill + twin("0,-9 20,-1 28,12! 16,21 0,23"), DOUGH, pleats, shadow=PARCHMENT_DARK),
    ]


def blessing():
    paper = part(twin_facet("0,-34 34,0 0,34"), RED, stroke(twin_facet("0,-29 29,0 0,29"), GOLD, 1.4))
    return [paper, place(text("福", 0, 0, 30, GOLD_LIGHT, BODY_FONT, bold=True), turn=180)]


def rice_cake():
    def slab(y, width, colour):
        return part(box(-width, y, 2 * width, 16, 7), colour, shadow=darken(colour, 0.15))

    return [
        part(oval(0, 24, 34, 8), LEAF),
        slab(8, 27, DOUGH),
        slab(-5, 22, "#f2b968"),
        slab(-18, 16, DOUGH),
        leaf(2, -20, 14, 7, 60, LEAF),
        jewel(0, -22, 6.5, CRIMSON),
    ]


def candied_haws():
    haws = [jewel(0, y, 10.5, RED) + dots(f"4,{y + 2} -2,{y + 5}", 0.8, GOLD_LIGHT) for y in (18, 2, -14, -30)]
    return place(rod("0,-44 0,44", PARCHMENT_DARK, 2.6), haws, turn=38)


def carp():
    patches = fill(oval(-16, -12, 10) + oval(6, -4, 9, 11) + oval(14, 14, 6), RED)
    tail = [leaf(10, 17, 22, 13, turn, linear(GOLD_LIGHT, EMBER)) for turn in (205, 265)]
    body = part(shape("-30,-12 -18,-24 4,-22 20,-6 19,12 9,22! 5,6 -6,-2 -21,-3"), WHITE, patches)
    return [
        tail,
        leaf(6, -16, 22, 13, 70, EMBER),
        body,
        leaf(-11, -5, 16, 9, 170, EMBER),
        bit(oval(-20, -14, 3.4), WHITE),
        dots("-20.5,-14", 1.8, INK),
        jewel(-27, 9, 3.4, ICE),
        jewel(-21, 19, 2.4, ICE),
    ]


def knot():
    loops = around(4, cord(oval(0, -19, 4.5, 6), RED, 2.6)), around(4, cord(oval(0, -16, 4), RED, 2.6), start=45)
    weave = [cord(f"M{-10} {at}H10", RED, 3.2) + cord(f"M{at} -10V10", RED, 3.2) for at in (-7.5, 7.5, 0)]
    return [
        tassel(-4, 17, 17, RED, 12),
        tassel(4, 17, 17, RED, -12),
        place(loops, place(weave, turn=45), jewel(0, 0, 4, GOLD), y=-8),
    ]


def tangerine():
    peel = dots("10,12 15,5 6,19 16,15 -2,21", 0.9, "#c85a14")
    return [
        part(oval(0, 7, 27, 23), "#ff9a26", peel, shine(-13, -3, 6), shade=5),
        rod("0,-13 2,-23", LEATHER, 2.6),
        leaf(1, -18, 26, 12, 68, LEAF),
        leaf(0, -17, 18, 10, -62, LEAF),
    ]


def rattle_drum():
    beads = [
        rod("-19,-12 -27,-6 -29,4", CREAM, 0.8),
        jewel(-29, 6, 4.4, GOLD),
        rod("19,-12 26,-15 28,-22", CREAM, 0.8),
        jewel(28, -24, 4.4, GOLD),
    ]
    studs = [fill(oval(*polar(0, -11, 18.4, angle), 1.2), GOLD_LIGHT) for angle in range(0, 360, 30)]
    return place(
        rod("0,0 0,35", WOOD, 4.4),
        beads,
        part(oval(0, -11, 21), RED, studs),
        bit(oval(0, -11, 15), DOUGH),
        flower(0, -11, 10, BLUSH),
        turn=15,
    )


def rice_balls():
    balls = [
        part(oval(x, y, 10.5), colour, shadow=darken(colour, 0.12))
        for x, y, colour in ((0, -14, "#ffc4d2"), (-13, -4, WHITE), (12, -4, WHITE))
    ]
    bowl = part(
        twin("0,4 31,-1! 25,16 12,25! 13,30! 0,30"),
        "#4f8fd6",
        line("-30,3 0,8 30,3", WHITE, 2.4),
        flower(0, 17, 6, WHITE),
    )
    return [
        rod("16,-4 29,-25", WHITE, 4.4),
        part(oval(0, -1, 31, 8), "#f0d9a8", shade=0),
        balls,
        dots("-16,-5 -10,-5 9,-5 15,-5", 1.1, INK),
        bowl,
    ]


def pictures():
    keepsakes = (
        lantern,
        firecrackers,
        red_envelope,
        dumpling,
        blessing,
        rice_cake,
        candied_haws,
        carp,
        knot,
        tangerine,
        rattle_drum,
        rice_balls,
    )
    for serial, draw in enumerate(keepsakes):
        yield picture(f"ui/goods/props/8-{serial}.png", SIZE, SIZE, item(draw()), sheet="ui/goods/imgUI_newYearText-0")
