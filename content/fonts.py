"""The bitmap fonts. Layouts name them by their keys here; sizes are in points."""

from content.art.palette import GOLD, GOLD_LIGHT, WHITE
from tools.content.glyphs import ASCII, EVERYTHING, READING, TITLES, WITHOUT_DIALOGUE, BitmapFont, texts_under

EDGE = "#24100e"
GILDED = (WHITE, GOLD_LIGHT, GOLD, "#f08f22")

FONTS = {
    # White, so that the game can tint them. The thin edge keeps light text legible over scenery.
    "body": BitmapFont("zekoNormalText", READING, 24, 28, EVERYTHING, weight=0.25, edge=0.9, edge_colour=EDGE + "b0"),
    "title": BitmapFont(
        "zekoTitle", TITLES, 30, 34, WITHOUT_DIALOGUE, weight=0.25, edge=1.8, drop=1, edge_colour=EDGE, spacing=1.5,
        paint=("#ffffff", "#ffffff", "#f0e2cc"), aliases=("zekoRewardTitle",),
    ),
    # No edge at all: for dark text on parchment, where one would look like a blot.
    "ink": BitmapFont("zekoInk", READING, 24, 28, EVERYTHING, weight=0.25),
    "number": BitmapFont(
        "zekoRewardNum", TITLES, 32, 36, ASCII, weight=0.45, edge=1.8, drop=1, edge_colour=EDGE, spacing=2, paint=GILDED
    ),
    "bonus": BitmapFont(
        "zekoMaxEqAttrMsg", TITLES, 24, 28, texts_under("eqMaxAddTip"), edge=1.6, drop=1, edge_colour=EDGE, spacing=1,
        paint=GILDED,
    ),
}

TRUE_TYPE = "fonts/fzcyjt.ttf"
