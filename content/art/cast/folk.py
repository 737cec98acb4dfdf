"""The chief of the village, the princess and the fairy who keeps the shop."""

from content.art.cast import mage
from content.art.cast.faces import Look, ear, face
from content.art.cast.robes import Robe
from content.art.cast.shapes import blossom, fan, gem, leaf, piece, tassel, trinket, tufts
from content.art.palette import CREAM, CRIMSON, GOLD, GOLD_LIGHT, JADE, LEAF, VERMILION, WHITE, WOOD
from tools.content.svg import fill, linear, mirrored, oval, ribbon, stroke

_SNOW = dict(shadow="#cfd0dc", light=0)


def _chief():
    wrinkles = stroke("M-3-13q11-3 21 0M0-17q8-2 15 0M-13 12l-3 2M-12 15l-2 2", "#d98d6c", 0.9)
    temples = tufts((-19, 20), (-35, 14, 0.15), (-30, 7), (-37, -2, 0.15), (-19, -17, 0.25), (-18, 2, -0.2))
    beard = tufts(
        (-13, 17),
        (8, 24, -0.15),
        (25, 17, -0.15),
        (22, 39, 0.12),
        (19, 35),
        (9, 58, 0.12),
        (1, 40, 0.1),
        (-3, 44),
        (-11, 27, 0.1),
    )
    moustache = tufts((9.5, 14, 0.3), (27, 28, 0.3), (9.5, 17.5, -0.12), (-10, 29, -0.12))
    cap = [
        piece(oval(-6, -38, 9, 8), "#5f7498"),
        piece("M-26-15C-26-42 22-42 24-20Q0-27-26-15Z", "#5f7498", stroke("M-26-15Q0-27 24-20", CREAM, 5)),
        gem(7, -25, 2.2, JADE),
    ]
    head = [face(wrinkles, blush=0.7), piece(temples, WHITE, **_SNOW), ear(), cap]
    return [
        head,
        piece(beard, WHITE, stroke("M9 30v18M2 28l1 8M16 28v6", "#cfd0dc", 1), **_SNOW),
        trinket(moustache, WHITE, **_SNOW),
    ]


CHIEF = _chief()
CHIEF_LOOK = Look("#7a5a3a", "#f4f2f4", height=3.8, slant=-1, brow_width=5.6)
CHIEF_ROBE = Robe("#a98a5c", "#4f6b4c", "#86683f", "#4f6b4c")
CHIEF_CANE = [
    piece(ribbon([(0, 40, 4), (1, -10, 5), (-2, -42, 6), (4, -56, 8), (13, -53, 6), (12, -46, 3)]), WOOD),
    piece(oval(13, -35, 4.2) + oval(13, -26, 6.4), "#f0a63c", line=1.2),
    stroke("M12-46v6M9-31.5h8", CRIMSON, 1.5),
]

_RAVEN = ("#5a4a78", "#352a4e", "#2a2040")


def _princess():
    loops = mirrored(
        piece(leaf(2, -26, 34, 26, -122), mage.hair_paint(_RAVEN, -60), fill(leaf(-2, -33, 20, 9, -122), _RAVEN[2])),
        x=2,
    )
    pins = [
        [trinket(ribbon([(2, -28, 2.4), (x, -36, 2.4)]), GOLD), tassel(x, -35, 22, VERMILION), gem(x, -36, 2, JADE)]
        for x in (-38, 40)
    ]
    tiara = [
        fan(4, -26, ((15, -160), (15, -20), (19, -130), (19, -50), (23, -90)), 7, linear(GOLD_LIGHT, GOLD)),
        gem(4, -29, 3.2, VERMILION),
    ]
    return [
        loops,
        pins,
        mage.girl(_RAVEN, buns=False),
        tiara,
        blossom(-22, -16, 7, "#ff8fa0"),
        blossom(-27, -7, 4.5, WHITE),
    ]


PRINCESS = _princess()
PRINCESS_HAIR = mage.long_hair(_RAVEN)
PRINCESS_LOOK = Look("#b0508e", "#352a4e", height=7, slant=-0.5, lashes=True, brow_width=1.2)
PRINCESS_ROBE = Robe("#ffdfe0", GOLD, "#f2667a", VERMILION, petals="#f2667a", shawl=GOLD_LIGHT)

_HONEY = ("#ffe9a0", "#ffc25a", "#f08a3c")


def _fairy():
    pigtail = piece(
        tufts((-24, -16), (-30, 4, -0.2), (-36, 26, 0.2), (-40, 12, 0), (-48, 18, 0), (-36, -20, 0.3)),
        mage.hair_paint(_HONEY),
    )
    cap = [
        trinket(ribbon([(1, -34, 4), (2, -45, 3), (10, -50, 2.5)]), "#4e9a44"),
        fan(1, -37, ((30, 160), (29, 18), (23, 125), (23, 52)), 15, LEAF),
    ]
    pointed_ear = trinket(leaf(-21, 10, 19, 9, 205), "#ffd9b3", shadow="#f3b592")
    return [mirrored(pigtail, x=1), mage.girl(_HONEY, buns=False), pointed_ear, cap, blossom(-21, -19, 7, WHITE)]


FAIRY = _fairy()
FAIRY_LOOK = Look("#35b56a", "#b5702a", height=7.8, lashes=True, brow_width=1.4)
FAIRY_ROBE = Robe("#fff6d6", LEAF, "#a8e07a", "#ff9a4a", petals="#8fd65c")
FAIRY_WINGS = mirrored(
    [
        trinket(leaf(0, -72, length, width, angle), linear("#f0fffb", "#a5ecf0"), ink="#3f8f9e")
        for length, width, angle in ((42, 20, 170), (56, 26, 203))
    ]
)
