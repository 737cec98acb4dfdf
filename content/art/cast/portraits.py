"""The speakers of the talks, and the round head icons."""

import re
from typing import NamedTuple

from content.art.cast import armour, faces, folk, mage, robes, warrior
from content.art.cast.body import ELBOW, FAR_ARM, HAND, HEAD, NEAR_ARM, NECK, SHOULDER
from content.art.cast.shapes import trinket
from content.art.cast.weapons import STAVES, SWORDS
from content.art.palette import GOLD, GOLD_LIGHT, ICE, INK, JADE, VERMILION, VIOLET
from tools.content.svg import (
    box,
    clip,
    cut,
    darken,
    element,
    fill,
    group,
    lighten,
    linear,
    oval,
    picture,
    place,
    radial,
    sparkle,
    stroke,
)

WIDTH, HEIGHT, ZOOM = 248, 256, 1.98
ICON = 96


class Person(NamedTuple):
    head: list
    behind_head: list
    look: faces.Look
    clothes: dict
    held: list
    colour: str


def warrior_in(skin, colour=VERMILION):
    return Person(
        warrior.HEADS[skin],
        warrior.TAILS[skin],
        warrior.LOOKS[skin],
        armour.parts(armour.OUTFITS[skin]),
        SWORDS[skin],
        colour,
    )


def mage_in(skin, colour="#4f9ae8"):
    return Person(
        mage.HEADS[skin], mage.TAILS[skin], mage.LOOKS[skin], robes.parts(robes.ROBES[skin]), STAVES[skin], colour
    )


WARRIOR, MAGE, FATHER = warrior_in("eq1", "#f5a03a"), mage_in("eq1"), warrior_in("eq_father", "#d9a04a")
CHIEF = Person(folk.CHIEF, [], folk.CHIEF_LOOK, robes.parts(folk.CHIEF_ROBE), folk.CHIEF_CANE, JADE)
PRINCESS = Person(folk.PRINCESS, folk.PRINCESS_HAIR, folk.PRINCESS_LOOK, robes.parts(folk.PRINCESS_ROBE), [], "#f27a96")
FAIRY = Person(
    folk.FAIRY, [], folk.FAIRY_LOOK, robes.parts(folk.FAIRY_ROBE) | {"wings": folk.FAIRY_WINGS}, [], "#4fc4b0"
)

SPEAKERS = (WARRIOR, MAGE, FATHER, CHIEF, PRINCESS, FAIRY)  # By actorID.
# The revival offer shows icon 2 for the mage and icon 8 for the warrior.
ICONS = (FATHER, MAGE, PRINCESS, FAIRY, CHIEF, warrior_in("eqSZ_0", GOLD), mage_in("eq3", VIOLET), WARRIOR)


class Gesture(NamedTuple):
    mood: str
    tilt: float
    arm: tuple  # The turns of the free arm's shoulder and elbow.
    accent: list = ()


_SWEAT = trinket("M-27-128q7 9 4 13q-4 3-7-1q-1-4 3-12Z", ICE)
_DELIGHT = [sparkle(-52, -100, 6, GOLD_LIGHT), sparkle(-48, -150, 4.5, GOLD_LIGHT), sparkle(28, -162, 4, GOLD_LIGHT)]

# By phizID.
GESTURES = (
    Gesture("calm", 0, (14, -30)),
    Gesture("fierce", 4, (20, -140)),
    Gesture("happy", -6, (58, 72), _DELIGHT),
    Gesture("worried", 5, (-8, -112), [_SWEAT]),
)


def finer(drawing, factor):
    """Thins the lines of a drawing made for the fights, so that they do not turn coarse when it is enlarged."""
    return re.sub(
        r'stroke-width="([\d.]+)"', lambda found: f'stroke-width="{float(found[1]) * factor:.2f}"', group(drawing)
    )


def figure(person, gesture, armed=True):
    parts = person.clothes

    def on_neck(*drawing):
        return place(place(drawing, x=HEAD[0], y=HEAD[1]), turn=gesture.tilt, about=(HEAD[0], NECK))

    def arm(x, turns, upper, *lower):
        return place(upper, place(lower, turn=turns[1], about=(x, ELBOW)), turn=turns[0], about=(x, SHOULDER))

    held = armed and person.held
    weapon = held and place(held, x=FAR_ARM, y=HAND, turn=92, scale=0.9)
    return [
        parts["wings"],
        parts["cape"],
        on_neck(person.behind_head),
        arm(FAR_ARM, (-38, -50) if held else (-14, 25), parts["arm2"], parts["forearm2"], weapon, parts["hand2"]),
        [parts[name] for name in ("skirt", "body", "belt")],
        on_neck(person.head, faces.features(person.look, gesture.mood)),
        arm(NEAR_ARM, gesture.arm, parts["arm"], parts["forearm"]),
        gesture.accent,
    ]


def _portrait(person, gesture):
    fade = element("mask", fill(box(0, 0, WIDTH, HEIGHT), linear((0.9, "#fff"), (1, "#000"))), id="fade")
    bust = place(finer(figure(person, gesture), 0.78), x=WIDTH * 0.55, y=HEIGHT + 44 * ZOOM, scale=ZOOM)
    return [fade, group(bust, mask="url(#fade)")]


def medallion(size, colour, drawing):
    """A drawing made around (0, 0), on a coloured disc in a gold ring."""
    middle = size / 2
    disc = oval(middle, middle, middle - 6)
    head = place(drawing, x=middle, y=middle)
    sky = radial(lighten(colour, 0.65), colour, darken(colour, 0.3), radius=0.6)
    return [
        cut(oval(middle, middle, middle - 2), GOLD, line=1.5, shade=2),
        clip(disc, fill(disc, sky), head),
        stroke(disc, INK, 1.4),
    ]


def _icon(person):
    return medallion(ICON, person.colour, place(figure(person, GESTURES[0], armed=False), x=-1, y=109, scale=0.98))


def portrait_sheet(actor, phiz):
    """Each portrait is a sheet of its own, so that a talk holds only the faces that it shows.

    They are numbered from the first speaker's first face, which is the sheet that the world map loads.
    """
    return f"ui/dialogueScene/dialogueScene-{actor * len(GESTURES) + phiz}"


def pictures():
    for actor, person in enumerate(SPEAKERS):
        for phiz, gesture in enumerate(GESTURES):
            path, body = f"ui/dialogueScene/{actor}-{phiz}.png", _portrait(person, gesture)
            yield picture(path, WIDTH, HEIGHT, body, sheet=portrait_sheet(actor, phiz), trim=True)
    for number, person in enumerate(ICONS, 1):
        yield picture(f"ui/actorIcon/{number}.png", ICON, ICON, _icon(person))
    for hero, person in enumerate((WARRIOR, MAGE, FATHER)):
        yield picture(f"ui/fightScene/imgUI_actorIcon_{hero}.png", ICON, ICON, _icon(person))
