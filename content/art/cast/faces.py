"""Faces in three-quarter view, looking right. A head is drawn around (0, 0) and is about 56 points across."""

from typing import NamedTuple

from content.art.cast.shapes import piece
from content.art.palette import BLUSH, INK, SKIN, WHITE
from tools.content.svg import blob, clip, curve, darken, fill, halo, lighten, linear, oval, place, ribbon, stroke

SKIN_SHADOW = "#f3b592"
_EYES = ((-4, 7, 1, 1), (17.5, 7, 0.78, -1))  # x, y, foreshortening, and the side on which the nose lies


class Look(NamedTuple):
    iris: str
    brow: str
    height: float = 7
    slant: float = 0  # How far the lids fall towards the nose: resolve.
    lashes: bool = False
    brow_width: float = 2.4
    mouth: bool = True  # False under a beard.


def face(*details, blush=0.55, jaw=0, skin=SKIN, shadow=SKIN_SHADOW):
    """The bare head; `jaw` makes it squarer."""
    outline = blob(
        [
            (-25, -8),
            (-17, -24),
            (2, -28),
            (21, -22),
            (27, -6),
            (27.5, 9),
            (23 + jaw / 2, 20 + jaw),
            (9, 26 + jaw),
            (-8 - jaw, 24 + jaw),
            (-21, 14),
        ]
    )
    cheeks = [halo(-9, 16, 8, BLUSH, blush, 5), halo(23, 16, 6, BLUSH, blush, 5)]
    nose = stroke("M10.2 11.6l1.3 1.4", "#d98d6c", 1)
    return piece(outline, skin, cheeks, *details, nose, shade=(-2.5, 1.6), light=0, shadow=shadow)


def ear():
    return piece(
        oval(-22.5, 9, 4.4, 5.4), SKIN, stroke("M-21.5 7q-3 1 -1 4.5", "#d98d6c", 0.9), shade=1, light=0, line=1.2
    )


def under_hair(outline):
    """The shadow that a fringe casts on the face."""
    return place(fill(outline, SKIN_SHADOW), x=-0.6, y=3)


def _open_eye(look, squeeze, side, slant, lid):
    def at(*points):
        return [(x * squeeze * side, *rest) for x, *rest in points]

    height, top = look.height, -look.height * lid
    outer, crown, inner = (-6.4, top * 0.42 - slant * 0.5), (-0.8, top + slant * 0.2), (5.6, top * 0.62 + slant)
    white = blob(at((*outer, 0), crown, (*inner, 0), (5, height * 0.66), (0, height * 0.92), (-5, height * 0.62)))
    gaze, radius = 1.1 * squeeze, 4.5 * squeeze
    iris = [
        fill(oval(gaze, 0, radius, height * 0.98), linear(darken(look.iris, 0.75), look.iris, lighten(look.iris, 0.5))),
        stroke(oval(gaze, 0, radius, height * 0.98), darken(look.iris, 0.8), 0.6),
        fill(oval(gaze + 0.2, -0.5, radius * 0.46, height * 0.5), darken(look.iris, 1)),
        stroke(curve(at(outer, crown, inner)), INK, 5, 0.18),
    ]
    glints = [
        fill(oval(gaze - radius * 0.42, top * 0.3 + slant * 0.3, 1.75 * squeeze, 1.9), "#fff"),
        fill(oval(gaze + radius * 0.42, height * 0.45, 0.85), "#fff"),
    ]
    lash = fill(
        ribbon(at((outer[0] - 0.9, outer[1] + 0.9, 1.8), (*crown, 2.5), (inner[0] + 0.5, inner[1] + 0.3, 1.1))), INK
    )
    flick = look.lashes and fill(
        ribbon(
            at(
                (outer[0] + 2, outer[1] - 1.4, 2.4),
                (outer[0] - 1, outer[1] - 1, 1.6),
                (outer[0] - 3.2, outer[1] - 3, 0),
            )
        ),
        INK,
    )
    return [fill(white, WHITE), clip(white, iris, glints), lash, flick]


def _eye(look, mood, squeeze, side):
    lines = {
        "closed": [(-6.5, 1), (0, 3.6), (5.6, 1.6)],
        "happy": [(-6.3, 2.6), (-3, -2), (2.4, -2), (5.6, 2.6)],
        "hurt": [(-5.5, -4), (4.6, 1.2, 0), (-5.8, 3.8)],
    }
    if mood in lines:
        return stroke(curve([(x * squeeze * side, *rest) for x, *rest in lines[mood]]), INK, 2.1)
    slant, lid = {"calm": (look.slant, 1), "fierce": (look.slant / 2 + 3, 0.8), "worried": (-1.6, 0.95)}[mood]
    return _open_eye(look, squeeze, side, slant, lid)


def _brow(look, mood, squeeze, side):
    outer, inner = {"fierce": (-5.5, 1.2), "worried": (-1, -5.5), "hurt": (-1, -4), "happy": (-3.5, -4)}.get(
        mood, (-3.4 - look.slant / 2, -3.2 + look.slant)
    )
    points = [(-6.5, outer, 0.35), (-1, (outer + inner) / 2 - 1, 1), (5, inner, 0.8)]
    return fill(
        ribbon((x * squeeze * side, y - look.height, width * look.brow_width) for x, y, width in points), look.brow
    )


def _mouth(mood):
    def opened(outline, teeth):
        inside = [fill(oval(8.5, 24, 3.6, 2.8), "#f2827f"), teeth and fill("M0 14h18v4.3h-18Z", WHITE)]
        return [stroke(outline, INK, 1.7), fill(outline, "#8c2b33"), clip(outline, inside)]

    if mood == "happy":
        return opened("M4 17Q9 18 13.5 16.6Q13 23 8.8 23Q4.8 23 4 17Z", False)
    if mood == "fierce":
        return opened("M4.5 17.5Q9 16 13 17.2Q13.4 22.6 9 22.4Q3.6 23 4.5 17.5Z", True)
    if mood == "hurt":
        return opened(oval(8.8, 20, 3.2, 2.7), False)
    return stroke("M5.8 20.2Q9 17.8 11.8 19.8" if mood == "worried" else "M5.2 18.2Q9 20.8 12.2 18", INK, 1.15)


def features(look, mood):
    """Eyes, brows and mouth, for calm, closed, fierce, hurt, happy or worried."""
    eyes = [place(_eye(look, mood, *side), _brow(look, mood, *side), x=x, y=y) for x, y, *side in _EYES]
    return [eyes, look.mouth and _mouth(mood)]
