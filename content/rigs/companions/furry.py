"""The fox and the lion, young and grown."""

from content.art.cast.shapes import fur, gem, piece, trinket, tufts
from content.art.effects import elements as el
from content.art.icons.kit import bell, brush, dots, facet, line, shape
from content.art.palette import CREAM, CRIMSON, EMBER, GOLD, INK, JADE, VERMILION, WHITE
from tools.content.svg import box, fill, linear, oval, place, polar, sparkle

from .common import cheeks, cloud, eyes, hover, muzzle, pet, smile

FOX = "#ff9440"
LION = "#f8c868"
SNOW_SHADOW = "#e6d0dc"


def fox_head(x, y, coat, tip, *marks, shadow=None):
    def ear(outline, inner):
        return piece(
            shape(outline), coat, fill(shape(inner), "#ffc8b8"), fill(box(-40, -50, 80, 17), tip), shadow=shadow
        )

    outline = tufts(
        (-24, -8), (24, -9, 0.3), (33, 6, -0.1), (27, 8), (29, 12), (5, 21, 0.12), (-29, 13, 0.12), (-26, 8), (-34, 5)
    )
    mask = fill(shape("-34,6 -14,6 -2,8 6,3! 13,8 34,5 20,26 -20,26"), WHITE)
    return place(
        ear("4,-16! 13,-32 24,-41! 27,-24 23,-6!", "11,-15! 22,-32! 21,-11!"),
        ear("-25,-4! -28,-24 -23,-43! -10,-32 -2,-16!", "-21,-10! -21,-33! -8,-16!"),
        piece(outline, coat, mask, marks, cheeks(4, 0), shadow=shadow),
        muzzle(6, 8),
        x=x,
        y=y,
    )


def little_fox():
    tip = fill(tufts((-62, -70), (-26, -66), (-28, -42), (-36, -46), (-41, -38), (-47, -45), (-58, -38)), WHITE)
    sock = linear((0.45, FOX), (0.55, "#6a3a2a"))
    rig = pet(
        "HuLi",
        eyes(12, -48, "#e89020"),
        tail=((-10, -16), piece(shape("-8,-12! -30,-9 -48,-24 -48,-46 -38,-64! -29,-46 -22,-28 -8,-22!"), FOX, tip)),
        arm2=((14, -20), trinket(shape("11,-22 18,-22 25,-11 20,-8"), sock)),
        body=(
            (0, -20),
            trinket(shape("-12,-16 -3,-13 -9,-2 -16,-3"), sock),
            piece(oval(2, -20, 17, 13), FOX, fill(oval(13, -20, 8, 11), WHITE)),
        ),
        head=(
            (8, -30),
            trinket(brush("-4,-29,5 8,-26,5 19,-29,5"), JADE),
            bell(12, -23, 4),
            fox_head(8, -48, FOX, "#6a3a2a", dots("-8,-11 14,-11", 2.4, WHITE)),
        ),
        arm=((4, -18), trinket(shape("0,-18 8,-19 12,-6 6,-4"), sock)),
    )
    return hover(rig).wave("tail", 6, 2).rig


def nine_tailed_fox():
    marks = [
        fill(shape("4,-21! 7.5,-13 4,-8! 0.5,-13"), VERMILION),
        fill(brush("-14,4,3 -25,2,0") + brush("-14,8,2.5 -23,9,0") + brush("20,4,3 28,2,0"), VERMILION),
    ]
    sock = linear((0.55, WHITE), (0.9, VERMILION))
    rig = pet(
        "YanHu",
        eyes(24, -70, "#f04a20", lashes=True),
        arm2=((26, -30), piece(shape("21,-34 30,-34 41,-20 38,-10 33,-12 32,-20"), sock, shadow=SNOW_SHADOW)),
        body=(
            (8, -32),
            piece(shape("-12,-32 4,-26 -2,-14 -8,-2 -16,-3 -13,-16"), sock, shadow=SNOW_SHADOW),
            piece(
                shape("-14,-30 0,-44 22,-56 33,-40 24,-22 0,-18"),
                WHITE,
                fill(brush("-6,-36,0 0,-31,4 -4,-25,0"), VERMILION),
                shadow=SNOW_SHADOW,
            ),
            trinket(
                tufts((12, -52), (36, -52), (34, -38, 0.2), (30, -41), (25, -29, 0.1), (20, -40), (14, -37)), CREAM
            ),
        ),
        head=(
            (20, -52),
            trinket(brush("8,-51,5 20,-47,5 33,-51,5"), CRIMSON),
            gem(24, -44, 3, EMBER),
            fox_head(20, -70, WHITE, VERMILION, marks, shadow=SNOW_SHADOW),
        ),
        arm=((15, -30), piece(shape("10,-32 19,-32 21,-16 22,-4 15,-3 12,-16"), sock, shadow=SNOW_SHADOW)),
    )
    fire = linear((0, "#f0381e"), (0.25, EMBER), (0.42, "#ffd25a"), (0.56, WHITE))
    plume = piece(shape("0,0! -8,-20 -11,-42 -3,-56 5,-68! 5,-54 11,-40 7,-20"), fire, line=1.3, shade=2)
    motion = hover(rig, el.blaze(7, 11))
    for index, turn in enumerate((-24, -60, -96, -6, -42, -78, -114, 12, -132)):
        name = f"tail{index}"
        rig.part(
            name,
            (-6, -32),
            plume,
            on="body",
            behind=True,
            local=True,
            turn=turn,
            scale=0.84 if index < 3 else 1 - abs(turn + 40) / 400,
        )
        motion.wave(name, 5, lag=turn / 160)
    return rig


def mane(radius, depth, locks, paint, turn=0):
    rim = [
        (*polar(0, 0, radius - depth * (index % 2), turn + index * 180 / locks), 0.22 if index % 2 else -0.05)
        for index in range(locks * 2)
    ]
    return piece(tufts(*rim), paint)


def lion_face(*details):
    ears = [piece(oval(x, -18, 8), LION, fill(oval(x, -17, 4.5), "#e88a5a")) for x in (-17, 17)]
    snout = fill(oval(0, 11, 8, 6.5) + oval(10, 11, 8, 6.5), CREAM)
    return [
        ears,
        piece(oval(0, 0, 25, 21), LION, snout, cheeks(4, -1), details),
        smile(5, 12, 1.15),
        fill(facet("1.5,12 3.5,12 2.5,15"), WHITE),
        muzzle(5, 6.5, "#8a3a2a"),
    ]


def paw(x, y, size=1):
    return place(
        piece(
            shape("-5,-16 5,-16 5,-6 8,-1 4,1 -5,0"),
            LION,
            line("1,-2 1,1", INK, 0.9),
            line("4,-2 4,1", INK, 0.9),
            line=1.3,
        ),
        x=x,
        y=y,
        scale=size,
    )


def lion_cub():
    rig = pet(
        "ShiZi",
        eyes(9, -57, "#8a5a20", brow=2),
        tail=(
            (-12, -18),
            trinket(brush("-12,-18,4 -28,-20,4 -34,-34,3.5"), LION),
            trinket(shape("-34,-30 -41,-37 -35,-49! -28,-38"), "#d86a2a"),
        ),
        body=(
            (0, -20),
            cloud(),
            piece(oval(0, -24, 16, 13), LION, fill(oval(8, -22, 7, 9), CREAM)),
            paw(14, -10, 0.9),
            piece(oval(-9, -17, 9, 7), LION),
            paw(3, -9, 0.9),
        ),
        head=(
            (4, -36),
            trinket(facet("-8,-37 20,-37 8,-22"), VERMILION),
            place(
                mane(31, 5, 11, "#d86a2a"),
                lion_face(fill(shape("-7,-22! 0,-12! 2,-17! 7,-13! 9,-22!"), "#d86a2a")),
                x=5,
                y=-56,
            ),
        ),
    )
    return hover(rig).wave("tail", 10, 2).rig


def lion_king():
    crown = [
        piece(facet("-13,-20 -17,-39 -7,-31 1,-44 9,-31 19,-39 15,-20"), linear("#fff0a0", GOLD), line=1.3),
        gem(1, -26, 2.8, CRIMSON),
    ]
    cape = piece(tufts((0, -54), (4, -20), (-22, -16, -0.1), (-32, -22, -0.2), (-50, -26, -0.2)), CRIMSON)
    rig = pet(
        "LiGu",
        eyes(13, -74, "#d87818", brow=4),
        tail=((-18, -22), trinket(brush("-18,-22,5 -40,-34,5 -46,-54,4"), LION), place(el.blaze(18, 28), x=-46, y=-49)),
        arm2=((18, -34), place(paw(20, -14, 1.35), turn=-68, about=(18, -34))),
        body=(
            (0, -28),
            place(cloud("#ffe2b8", "#f8a060"), scale=1.3),
            cape,
            fur([(-46, -26), (-39, -23), (-32, -21), (-25, -18)], 3.6),
            piece(oval(2, -32, 21, 18), LION, fill(oval(12, -28, 9, 12), CREAM)),
            piece(oval(-11, -21, 12, 9), LION),
            paw(8, -11, 1.25),
        ),
        head=(
            (8, -50),
            place(
                mane(44, 11, 12, linear("#f89a28", "#e0601c")),
                mane(36, 8, 12, linear("#ffe670", "#ffb82a"), 15),
                lion_face(),
                crown,
                x=9,
                y=-73,
            ),
        ),
    )
    return hover(rig, sparkle(0, 0, 4, "#ffe27a")).rig


def rigs():
    yield from (little_fox(), nine_tailed_fox(), lion_cub(), lion_king())
