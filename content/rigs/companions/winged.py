"""The flying piglet and the ice dragon, young and grown."""

from content.art.cast.shapes import gem, piece, trinket, tufts, wing
from content.art.effects import elements as el
from content.art.icons.kit import bow, brush, cord, dots, facet, line, shape, snowflake, twin
from content.art.palette import CREAM, GOLD, INK, WHITE
from tools.content.svg import curve, fill, halo, linear, oval, place, stroke

from .common import cheeks, eyes, hover, pet, smile

PINK = "#ffc0cc"
ROSE = "#f8789c"
SCALE = "#9adcfa"
DEEP = "#5a8ce8"
HEART = twin("0,-3! 4,-7 8,-3 5,3 0,7!")


def pig_head(x, y, width, height):
    snout = trinket(oval(9, 9, 9, 6.5), "#ff9ab0", dots("6,9 12.5,9", 1.6, "#a03a58"))
    ears = [
        piece(shape("8,4! 14,-8 26,-9! 25,3 20,10!"), PINK, fill(facet("16,4 23,-5 21,6"), ROSE)),
        piece(shape("-20,11! -28,2 -28,-10! -14,-7 -7,4!"), PINK, fill(facet("-20,7 -24,-5 -13,3"), ROSE)),
    ]
    return place(
        place(ears, y=-height),
        piece(oval(0, 0, width, height), PINK, cheeks(5, -1, ROSE)),
        smile(8, 16, 0.8),
        snout,
        x=x,
        y=y,
    )


def trotter(x, y, turn=0):
    return place(
        trinket(shape("-4.5,-4 4.5,-4 4,8! -4,8!"), linear((0.65, PINK), (0.7, "#b85a78"))), x=x, y=y, turn=turn
    )


def piglet():
    rig = pet(
        "XiaoFenZhu",
        eyes(15, -42, "#b04a78", lashes=True),
        tail=(
            (-30, -26),
            cord(curve([(-30, -26), (-39, -27), (-41, -34), (-36, -34), (-38, -27), (-46, -24)]), PINK, 2.4),
        ),
        body=(
            (-4, -28),
            trotter(14, -12, -25),
            trotter(-13, -11, 15),
            piece(oval(-7, -27, 25, 19), PINK, place(fill(HEART, ROSE), x=-22, y=-25, scale=0.7)),
            trotter(2, -10, -15),
            trotter(-23, -13, 30),
        ),
        head=((8, -28), pig_head(10, -39, 26, 22), bow(-4, -60, 0.62, "#f04a6a")),
    )
    rig.part("wing", (-16, -40), place(wing(WHITE, "#e4ecff", 0.55), x=-16, y=-40, turn=28), on="body", behind="head")
    return hover(rig, beats=8).rig


def angel_pig():
    feathers = wing(WHITE, "#ffe6f0", 0.82)
    hem = tufts((-10, -46), (12, -46), (25, -12, 0.1), (13, -9, 0.3), (0, -8, 0.3), (-13, -9, 0.3), (-25, -13, 0.3))
    wand = [
        trinket(brush("27,-26,3 35,-54,3"), GOLD),
        place(trinket(HEART, "#ff5a8a", line=0.9), x=37, y=-59, scale=1.25, turn=14),
    ]
    rig = pet(
        "NiNa",
        eyes(6, -67, "#5a8ae0", lashes=True),
        wing=((-8, -42), place(feathers, x=-8, y=-42, turn=12)),
        arm2=((10, -40), wand, trotter(22, -36, -75), trinket(oval(14, -39, 7, 6), WHITE)),
        tail=((0, -14), trotter(-7, -8, 12), trotter(8, -9, -6)),
        body=(
            (0, -32),
            piece(
                hem,
                linear(WHITE, WHITE, "#ffd8ea"),
                line("-24,-18 0,-14 24,-17", GOLD, 2),
                line("-14,-34 0,-32 16,-34", GOLD, 3),
                shadow="#dcd0f0",
            ),
            gem(3, -33, 2.6, ROSE),
        ),
        head=(
            (0, -46),
            pig_head(1, -64, 26, 22),
            trinket(tufts((-8, -84), (2, -93, 0.3), (2, -88), (13, -84, 0.3), (0, -77, 0.3), (1, -81)), "#ffe27a"),
        ),
        arm=((-9, -40), trotter(-17, -33, 40), trinket(oval(-12, -39, 6.5), WHITE)),
    )
    rig.part("farWing", (8, -42), place(feathers, x=8, y=-42, scale=(-0.8, 0.8), turn=-16), on="body", behind=True)
    rig.part(
        "halo",
        (0, -104),
        halo(0, -104, 26, "#ffe27a", 0.7, 11),
        stroke(oval(0, -104, 16, 4.5), "#d89a20", 4.4),
        stroke(oval(0, -104, 16, 4.5), "#fff0a0", 2.4),
        on="head",
    )
    return (
        hover(rig, place(fill(HEART, ROSE), scale=0.6), beats=3).wave("farWing", -22, 3).wave("halo_y", 2, lag=0.3).rig
    )


def dragon_head(x, y):
    outline = shape("-23,-6 -12,-20 8,-21 22,-10 27,0 34,7 29,18 6,21 -16,16")
    jaw = fill(oval(14, 22, 22, 8), WHITE, 0.8)
    frill = trinket(
        tufts((-18, -8), (-18, 12), (-32, 12, 0.1), (-27, 5, -0.2), (-38, 0, -0.2), (-28, -4, -0.2), (-34, -14, -0.2)),
        DEEP,
    )
    mouth = [
        trinket(facet("13,13.5 17.5,14 15,18.5"), WHITE, line=0.6, shade=0),
        line("7,11 14,14 24,13", INK, 1.3),
        dots("23,6 29,5", 1.1, "#2a5a9a"),
    ]
    return place(frill, piece(outline, SCALE, jaw, cheeks(3, -2)), mouth, x=x, y=y)


def dragon_wing(x, y, size):
    web = tufts((0, 0), (-22, -20, -0.2), (-50, -14, -0.25), (-40, -30, -0.2), (-54, -42, -0.2), (-16, -46, 0.15))
    ribs = [line(f"-16,-44 {tip}", DEEP, 1.4) for tip in ("-40,-30", "-48,-15", "-22,-20")]
    return place(
        piece(web, linear("#eafaff", "#a8c0ff"), ribs, line=1.4 / size),
        trinket(brush("0,0,6 -8,-26,5 -16,-46,5") + brush("-16,-46,5 -36,-47,3 -54,-42,0"), DEEP),
        x=x,
        y=y,
        scale=size,
    )


def hatchling():
    spots = "#f4c88a"
    cup = piece(
        "M-23 -30l8 7 7 -8 8 8 8 -8 7 8 8 -7C26 -10 14 0 0 0S-26 -10 -23 -30Z",
        CREAM,
        dots("-10,-12 12,-14", 4, spots),
        dots("2,-6", 2.4, spots),
    )
    cap = piece("M-21 0C-20 -26 20 -26 21 0l-7 -5 -7 6 -7 -6 -7 6 -7 -6Z", CREAM, dots("-6,-12 9,-10", 3, spots))
    rig = pet(
        "DanSu",
        eyes(3, -52, "#2a7ae0"),
        wing=((-12, -26), place(dragon_wing(-18, -20, 0.58), turn=-14, about=(-18, -20))),
        tail=(
            (-18, -12),
            piece(brush("-16,-12,10 -30,-9,7 -39,-16,3"), SCALE),
            place(el.splinter(13), x=-41, y=-19, turn=-125),
        ),
        body=(
            (0, -18),
            piece(oval(0, -28, 17, 12), SCALE),
            cup,
            trinket(oval(-6, -25, 5, 4) + oval(16, -26, 5, 4), SCALE),
        ),
        head=((0, -32), dragon_head(0, -50), place(cap, x=-5, y=-64, turn=-14)),
    )
    return hover(rig, beats=7).rig


def ice_dragon():
    belly = [
        fill(oval(20, -30, 13, 24), WHITE),
        [line(f"6,{y} 16,{y + 2} 30,{y}", "#a8cce8", 1.1) for y in (-42, -34, -26, -18)],
    ]
    spines = [place(el.icicle(14, 8), x=x, y=y, turn=turn) for x, y, turn in ((-20, -20, -20), (-32, -18, 5))]
    horns = [
        place(el.icicle(height, 10, "#c8d8ff"), x=x, y=-88, turn=turn)
        for x, height, turn in ((17, 24, -6), (2, 30, -28))
    ]
    rig = pet(
        "LuSi",
        eyes(15, -75, "#6a4ae0", lashes=True),
        wing2=((6, -44), place(dragon_wing(6, -46, 0.9), turn=14, about=(6, -44))),
        arm2=((20, -42), trinket(shape("18,-46 30,-44 35,-37 30,-35 20,-38"), SCALE)),
        wing=((-2, -36), place(dragon_wing(-4, -34, 1), turn=-12, about=(-4, -34))),
        tail=(
            (-6, -20),
            spines,
            piece(brush("0,-22,22 -22,-13,14 -40,-15,9 -49,-27,4"), SCALE),
            [place(el.icicle(height, 8), x=-48, y=-25, turn=turn) for height, turn in ((13, -70), (13, 15), (19, -28))],
        ),
        body=(
            (6, -30),
            trinket(oval(20, -8, 7, 5), SCALE),
            piece(shape("4,-58 20,-56 26,-32 20,-13 0,-10 -11,-24 -3,-42"), SCALE, belly),
            piece(oval(0, -16, 10) + oval(4, -5, 8, 4.5), SCALE),
        ),
        head=((12, -54), horns, dragon_head(12, -73), gem(15, -88, 2.4, "#7a6af0", WHITE)),
        arm=((8, -42), trinket(shape("3,-44 11,-44 18,-34 13,-31 5,-36"), SCALE)),
    )
    return hover(rig, snowflake(0, 0, 5, width=1.2), beats=3).rig


def rigs():
    yield from (piglet(), angel_pig(), hatchling(), ice_dragon())
