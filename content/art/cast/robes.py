"""What the mage wears. The parts are named and placed as in content/rigs/heroes/figure.py."""

from typing import NamedTuple

from content.art.cast.body import ANKLE, ELBOW, FAR_ARM, FAR_LEG, HAND, HIP, KNEE, NEAR_ARM, NEAR_LEG, SHOULDER, boot
from content.art.cast.mage import AZURE, PINK
from content.art.cast.shapes import band, blossom, curl, fan, fist, fur, gem, limb, piece, streamer, tassel, tufts, wing
from content.art.palette import GOLD, GOLD_LIGHT, ICE, INK, JADE, SKIN, STEEL, VIOLET, WHITE
from tools.content.svg import blob, box, darken, fill, linear, place, sparkle, stroke

SILK = "#f7faff"


class Robe(NamedTuple):
    cloth: str
    trim: str
    hem: str  # The colour that the skirt deepens to.
    sash: str
    motif: object = None  # Draws an ornament at (x, y).
    petals: str | None = None  # An overskirt, with a collar to match.
    furred: bool = False
    shawl: str | None = None
    cape: str | None = None
    wings: tuple = ()


def _flakes(colour):
    return lambda x, y: sparkle(x, y, 3.4, colour)


def _clouds(colour):
    return lambda x, y: curl(x, y, 2.6, colour)


ROBES = {
    "eq0": Robe("#f1ecdf", "#8fb4d8", "#dfe6ea", "#7a9cc8"),
    "eq1": Robe(SILK, AZURE, ICE, AZURE, _clouds(WHITE)),
    "eq2": Robe(SILK, JADE, PINK, JADE, petals="#7fd6b0", shawl="#c2f0dc"),
    "eq3": Robe("#8cc6f5", WHITE, AZURE, "#3c5cb8", _flakes(WHITE), furred=True, cape="#5b9be8"),
    "eq4": Robe("#fff3dc", GOLD, "#f2906e", "#2fb4b0", _clouds(GOLD_LIGHT), petals="#ffd37a", shawl="#5fd8cf"),
    "eq5": Robe(
        "#4b3a86", "#cdbdf5", "#2a2050", VIOLET, _flakes("#7dffd8"), petals=VIOLET, cape=linear("#2a2050", VIOLET)
    ),
    "eq6": Robe(SILK, GOLD, AZURE, AZURE, _flakes(WHITE), petals="#bfeaff", shawl=GOLD_LIGHT, wings=(WHITE, ICE)),
    "eqVX_0": Robe(
        "#2b4fb0",
        "#bff4ff",
        "#5fe0ff",
        STEEL,
        _flakes(WHITE),
        petals=SILK,
        shawl="#bff4ff",
        wings=("#e0fbff", "#3fb8ff"),
    ),
    "eqSZ_0": Robe("#ffe9ee", "#f2557a", "#ff8fae", "#8fd070", lambda x, y: blossom(x, y, 3.2, WHITE), shawl=PINK),
    "eqSZ_1": Robe(
        "#34388e", GOLD_LIGHT, "#b06fe0", GOLD, _flakes(GOLD_LIGHT), shawl="#a9c4ff", cape=linear("#23245e", "#7a58c8")
    ),
}

_BODICE = blob([(-11, -85), (0, -88), (11, -85), (14, -72), (11.5, -50, 0), (-11.5, -50, 0), (-14, -72)])
_SKIRT = "M-11-56H11Q19-40 26-22Q14-15 0-17Q-16-15-28-22Q-19-40-11-56Z"


def _bodice(robe):
    lapels = "M-6-86L4-72M11-86Q5-72-5-60"
    cloth = piece(
        _BODICE, robe.cloth, fill("M-6-88L4-72L11-88Z", SKIN), stroke(lapels, INK, 4.4), stroke(lapels, robe.trim, 3.2)
    )
    if robe.furred:
        return [cloth, tassel(3, -79, 13, robe.sash), fur([(-13, -84), (-7, -81), (-1, -80), (6, -80), (12, -83)], 4.2)]
    if robe.petals:
        return [
            cloth,
            fan(2, -87, ((17, 25), (19, 158), (16, 62), (17, 122)), 10, robe.petals),
            gem(2.5, -77, 2.4, robe.sash),
        ]
    return cloth


def _skirt(robe):
    pleats = stroke("M-6-50Q-10-34-13-18M5-50Q8-34 11-18", darken(robe.hem, 0.3), 0.8, 0.7)
    motifs = robe.motif and [robe.motif(x, y) for x, y in ((-18, -27), (-7, -25), (4, -25), (16, -27))]
    hem = stroke("M26-22Q14-15 0-17Q-16-15-28-22", robe.trim, 5)
    cloth = piece(_SKIRT, linear((0.25, robe.cloth), (0.9, robe.hem)), pleats, motifs, hem, shade=3.4)
    if robe.furred:
        return [cloth, fur([(x, -18 - abs(x) ** 2 / 170) for x in range(-26, 27, 6)], 3.6)]
    return [cloth, robe.petals and fan(0, -58, ((31, 52), (32, 130), (29, 76), (30, 104)), 14, robe.petals)]


def _sash(robe):
    knot = [streamer([(3, -56, 3), (5, -46, 4.5), (3, -33, 3)], robe.sash), gem(3, -57, 2.2, ICE, robe.trim)]
    return [
        piece(box(-13, -61, 26, 8.5, 3), robe.sash, stroke("M-14-57H14", robe.trim, 1.2), shade=1.6, line=1.2),
        knot,
    ]


def _sleeve(robe, x):
    bell = f"M{x - 5} {ELBOW}A5 5 0 0 1 {x + 5} {ELBOW}L{x + 7} {HAND - 4}Q{x - 2} {HAND - 3} {x - 13} {HAND + 2}Q{x - 9} {ELBOW + 8} {x - 5} {ELBOW}Z"
    cuff = stroke(f"M{x + 8} {HAND - 4}Q{x - 2} {HAND - 3} {x - 14} {HAND + 2}", robe.trim, 6.5)
    return [
        piece(bell, robe.cloth, cuff, shade=2),
        robe.furred and fur([(x - 10, HAND - 1), (x - 5, HAND - 3), (x, HAND - 4), (x + 5, HAND - 4)], 2.8),
    ]


def _back(robe):
    cape = tufts((4, -86), (4, -22, 0.05), (-22, -15, 0.1), (-44, -24, 0.15), (-11, -87, 0.02))
    loop = [(-4, -80, 4), (-24, -82, 6), (-35, -66, 7), (-34, -46, 6), (-46, -32, 7), (-62, -32, 1)]
    ends = [(-8, -57, 4), (-20, -52, 6), (-30, -41, 6), (-43, -37, 1)]
    return [
        robe.cape and piece(cape, robe.cape, shade=4),
        streamer(loop, robe.shawl) if robe.shawl else not robe.cape and streamer(ends, robe.sash),
    ]


def parts(robe):
    def hand(x):
        return place(fist(x, HAND, SKIN), scale=0.88, about=(x, HAND))

    def upper_arm(x):
        return piece(limb(x, SHOULDER, ELBOW, 5.4, 5), robe.cloth, shade=2)

    def thigh(x):
        return piece(limb(x, HIP, KNEE, 5.6, 5), SILK, shade=2)

    def shin(x):
        return piece(limb(x, KNEE, ANKLE, 5, 4), SILK, band(ANKLE - 6, 2, robe.sash), shade=2)

    return dict(
        wings=robe.wings and place(wing(*robe.wings, 1.2), x=-16, y=-74),
        cape=_back(robe),
        body=_bodice(robe),
        skirt=_skirt(robe),
        belt=_sash(robe),
        arm=upper_arm(NEAR_ARM),
        forearm=[hand(NEAR_ARM), _sleeve(robe, NEAR_ARM)],
        arm2=upper_arm(FAR_ARM),
        forearm2=_sleeve(robe, FAR_ARM),
        hand2=hand(FAR_ARM),
        leg=thigh(NEAR_LEG),
        shin=shin(NEAR_LEG),
        foot=boot(NEAR_LEG, robe.sash, WHITE, 0.85),
        leg2=thigh(FAR_LEG),
        shin2=shin(FAR_LEG),
        foot2=boot(FAR_LEG, robe.sash, WHITE, 0.85),
    )
