"""What the warrior wears. The parts are named and placed as in content/rigs/heroes/figure.py."""

from typing import NamedTuple

from content.art.cast.body import ANKLE, ELBOW, FAR_ARM, FAR_LEG, HAND, HIP, KNEE, NEAR_ARM, NEAR_LEG, SHOULDER, boot
from content.art.cast.shapes import (
    band,
    curl,
    fist,
    fur,
    gem,
    limb,
    piece,
    scales,
    streamer,
    tassel,
    trinket,
    tufts,
    wing,
)
from content.art.cast.warrior import SCARLET
from content.art.palette import (
    BRONZE,
    CREAM,
    CRIMSON,
    EMBER,
    GOLD,
    GOLD_LIGHT,
    ICE,
    INK,
    JADE,
    LEAF,
    LEATHER,
    SKIN,
    STEEL,
)
from tools.content.svg import blob, box, darken, fill, lighten, linear, oval, place, stroke


class Outfit(NamedTuple):
    cloth: str
    trim: str
    trousers: str
    boots: str
    scarf: str
    plate: str | None = None
    jewel: str = SCARLET
    pauldron: float = 0  # Its size.
    spiked: bool = False
    furred: bool = False
    cape: str | None = None
    wings: tuple = ()


_FIRE = linear(CRIMSON, SCARLET, "#ffb02e")

OUTFITS = {
    "eq0": Outfit("#ecd9b0", CRIMSON, "#6b4a44", "#4a3434", SCARLET),
    "eq1": Outfit(CRIMSON, GOLD, "#4a3a4e", "#5a382e", GOLD),
    "eq2": Outfit(CRIMSON, LEAF, "#45503c", LEATHER, SCARLET, "#a9713f", JADE, 0.85),
    "eq3": Outfit(CRIMSON, "#5f86c4", "#39436e", "#4c5a86", SCARLET, STEEL, ICE, 1, furred=True, cape=CRIMSON),
    "eq4": Outfit(CRIMSON, GOLD_LIGHT, "#5c2f38", "#7a3b2c", SCARLET, GOLD, JADE, 1.12, cape=SCARLET),
    "eq5": Outfit("#8a1f2c", EMBER, "#2e2636", "#3a2e42", CRIMSON, "#54445e", "#ffb02e", 1.15, spiked=True, cape=_FIRE),
    "eq6": Outfit(
        SCARLET,
        GOLD,
        "#a82630",
        GOLD,
        SCARLET,
        "#fff4dc",
        SCARLET,
        1.25,
        spiked=True,
        cape=SCARLET,
        wings=(GOLD_LIGHT, GOLD),
    ),
    "eqVX_0": Outfit(
        "#3a2230",
        GOLD,
        "#2e1c28",
        CRIMSON,
        "#ffb02e",
        SCARLET,
        "#fff0a0",
        1.25,
        spiked=True,
        wings=("#ffd24a", "#ff5a2a"),
    ),
    "eqSZ_0": Outfit(SCARLET, GOLD, GOLD, SCARLET, GOLD, furred=True, cape=linear(GOLD, SCARLET)),
    "eqSZ_1": Outfit(
        "#eeeae0", "#3a3850", "#2f2e42", "#24222f", "#3a3850", cape=linear("#2b2a3e", "#4c4d68", "#c9ccd8")
    ),
    "eq_father": Outfit("#2f4468", GOLD, "#2c2a3c", "#3a2c2c", CRIMSON, "#8492ab", SCARLET, 1.2, cape="#a82630"),
}

_TORSO = blob([(-12, -85), (0, -88), (12, -85), (16, -72), (14, -48, 0), (-14, -48, 0), (-16, -72)])


def _torso(outfit):
    if outfit.plate:
        breast = "M-17-82H17V-66Q10-60 3-63Q-6-59-17-66Z"
        details = [
            fill(box(-20, -70, 40, 24), darken(outfit.plate, 0.14)),
            scales(-20, -65, 20, -48, darken(outfit.plate, 0.55)),
        ]
        details += [
            stroke(breast, INK, 4.6),
            stroke(breast, outfit.trim, 3),
            piece(breast, outfit.plate, line=0),
            gem(3.5, -69, 3.6, outfit.jewel, outfit.trim),
        ]
    else:
        lapels = "M-7-86L5-69M13-86Q6-68-6-54"
        details = [fill("M-7-88L5-69L13-88Z", CREAM), stroke(lapels, INK, 5), stroke(lapels, outfit.trim, 3.6)]
    scarf = piece(
        "M-15-88Q0-92 15-88Q18-81 5-77Q-16-77-15-88Z",
        outfit.scarf,
        stroke("M-11-83Q0-79 12-84", darken(outfit.scarf, 0.4), 0.9),
        shade=1.8,
        line=1.3,
    )
    collar = fur([(-14, -85), (-8, -82), (-1, -80.5), (6, -80.5), (13, -83)], 4.2)
    return [piece(_TORSO, outfit.cloth, details), collar if outfit.furred else scarf]


def _skirt(outfit):
    def flap(outline, paint, *details):
        return piece(outline, paint, *details, stroke(outline, outfit.trim, 4.2), line=1.3)

    cloth = [
        flap("M0-54H14Q19-44 20-34Q12-30 4-32Z", outfit.cloth),
        flap("M-14-54H4L1-32Q-11-29-21-34Q-19-44-14-54Z", outfit.cloth),
    ]
    if not outfit.plate:
        return cloth
    mail = scales(-26, -52, 26, -30, darken(outfit.plate, 0.5))
    tassets = [
        flap("M8-54H15Q21-46 22-35L11-33Z", outfit.plate, mail),
        flap("M-15-54H-2L-5-32Q-15-31-23-36Q-21-46-15-54Z", outfit.plate, mail),
    ]
    return [tassets, piece("M-3-52H10L9-30L3.5-25L-2-30Z", outfit.cloth, curl(4, -36, 2.6, outfit.trim), line=1.3)]


def _belt(outfit):
    sash = piece(
        box(-15.5, -57, 31, 8, 3), darken(outfit.boots, 0.1) if outfit.plate else outfit.trim, shade=1.6, line=1.2
    )
    if outfit.plate:
        return [sash, gem(3.5, -53, 3.2, outfit.jewel, GOLD if outfit.pauldron > 1 else BRONZE)]
    return [sash, tassel(5, -53, 15, outfit.scarf), trinket(oval(5, -53, 3.4), outfit.trim)]


def _upper_arm(outfit, x):
    sleeve = piece(limb(x, SHOULDER, ELBOW, 6.6, 5.6), outfit.cloth, band(ELBOW - 1, 8, outfit.trim))
    if not outfit.pauldron:
        return sleeve
    outwards = -1 if x < 0 else 1
    plates = [
        outfit.spiked and trinket("M2-6Q12-8 17-17Q17-3 8 2Z", outfit.trim),
        piece("M-7 0H9L10 8Q1 12-7 8Z", outfit.plate, line=1.2, shade=1.8),
        piece(
            "M-8 3C-9-10 10-11 11 3Q1 7-8 3Z",
            outfit.plate,
            stroke("M-9 3Q1 7 12 3", outfit.trim, 4),
            line=1.2,
            shade=1.8,
        ),
        outfit.pauldron > 1 and gem(1.5, -1.5, 1.7, outfit.jewel, outfit.trim),
    ]
    return [sleeve, place(plates, x=x, y=SHOULDER, scale=(outwards * outfit.pauldron, outfit.pauldron))]


def _forearm(outfit, x):
    if outfit.plate:
        return piece(
            limb(x, ELBOW, HAND - 4, 5.4, 4.8),
            outfit.plate,
            band(ELBOW + 1, 2, outfit.trim),
            band(HAND - 7, 3, outfit.trim),
            shade=2,
        )
    wraps = [
        band(ELBOW + 3, 14, outfit.boots),
        stroke(f"M{x - 6} {ELBOW + 5}l12 2M{x - 6} {ELBOW + 8}l12 2", lighten(outfit.boots), 0.9),
    ]
    return piece(limb(x, ELBOW, HAND - 4, 4.9, 4.5), SKIN, wraps, shade=1.5, light=0)


def _shin(outfit, x):
    if outfit.plate:
        greave = piece(limb(x, KNEE, ANKLE, 6, 5), outfit.plate, band(ANKLE - 5, 2.4, outfit.trim), shade=2)
        return [greave, trinket(oval(x + 1.5, KNEE, 5, 5.4), outfit.trim)]
    laces = stroke("".join(f"M{x - 7} {y}l14 3" for y in range(KNEE + 5, ANKLE, 4)), "#b59a78", 0.9)
    shin = piece(limb(x, KNEE, ANKLE, 6.4, 4.8), CREAM, laces, band(KNEE - 8, 11, outfit.trousers), shade=2)
    return [shin, outfit.furred and fur([(x - 4, KNEE + 5), (x, KNEE + 6), (x + 4, KNEE + 5)], 3)]


def _cape(outfit):
    if outfit.cape:
        cloth = tufts(
            (4, -86),
            (2, -26, 0.05),
            (-14, -18, 0.15),
            (-22, -24, -0.1),
            (-36, -19, 0.15),
            (-39, -28, -0.1),
            (-51, -30, 0.1),
            (-12, -87, -0.04),
        )
        return piece(cloth, outfit.cape, stroke("M-13-76Q-22-50-38-29M-8-70Q-12-46-22-25", INK, 1, 0.35), shade=4)
    ends = (
        [(-8, -84, 6), (-22, -75, 8), (-31, -63, 8), (-43, -57, 2)],
        [(-8, -85, 6), (-24, -84, 9), (-38, -76, 9), (-55, -77, 2)],
    )
    return [streamer(ends[0], darken(outfit.scarf, 0.18)), streamer(ends[1], outfit.scarf)]


def parts(outfit):
    def leg(x):
        return piece(limb(x, HIP, KNEE, 8, 7), outfit.trousers)

    return dict(
        wings=outfit.wings and place(wing(*outfit.wings, 1.05), x=-14, y=-74),
        cape=_cape(outfit),
        body=_torso(outfit),
        skirt=_skirt(outfit),
        belt=_belt(outfit),
        arm=_upper_arm(outfit, NEAR_ARM),
        forearm=[_forearm(outfit, NEAR_ARM), fist(NEAR_ARM, HAND, SKIN)],
        arm2=_upper_arm(outfit, FAR_ARM),
        forearm2=_forearm(outfit, FAR_ARM),
        hand2=fist(FAR_ARM, HAND, SKIN),
        leg=leg(NEAR_LEG),
        shin=_shin(outfit, NEAR_LEG),
        foot=boot(NEAR_LEG, outfit.boots, outfit.trim),
        leg2=leg(FAR_LEG),
        shin2=_shin(outfit, FAR_LEG),
        foot2=boot(FAR_LEG, outfit.boots, outfit.trim),
    )
