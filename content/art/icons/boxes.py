"""The boxes that items lie in, their quality frames and the badges laid over them."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

FRAME_SHEET = "ui/goods/imgUI_qualityFrame-0"
EDGE = box(-37, -37, 74, 74, 9)


def _well(inner, outer, *details):
    """A sunken tray."""
    return clip(
        EDGE, fill(EDGE, radial(inner, outer, radius=0.72)), *details, stroke(box(-37, -35, 74, 76, 9), "#000", 8, 0.2)
    )


def _rim(colour, width=2.6):
    metal = linear(lighten(colour, 0.5), colour, darken(colour, 0.25))
    return stroke(EDGE, INK, width + 2.6) + stroke(EDGE, metal, width)


def _corners(drawing):
    """A drawing made around the top left corner, in all four."""
    return around(4, place(drawing, x=-33, y=-33))


def _scroll(colour):
    return cord("M0 13V4Q0 0 4 0H13", colour, 1.8) + stroke("M4 9a2.5 2.5 0 1 1 4-3", colour, 1.3)


def _rays(opacity):
    return around(12, fill(facet("0,0 -7,-56 7,-56"), WHITE, opacity))


def item_boxes():
    socket = part(
        poly(polar(0, 0, 20, 22.5 + 45 * index) for index in range(8)),
        "#1c1014",
        ink=BRONZE,
        line=2.4,
        shade=0,
        light=0,
    )
    return [
        [_well("#8a6650", "#4a2e28"), _rim(BRONZE)],
        [_well("#46302c", "#2a1a1a", place(cloud(0, 0, 1.3, "#8a6650"), opacity=0.16)), _rim("#7a5638", 2)],
        [_well("#46302c", "#2a1a1a"), socket, _rim("#7a5638", 2)],
        [_well("#b8482f", "#4e1624", _rays(0.08)), _rim(GOLD, 3), _corners(_scroll(GOLD))],
        [_well("#8a5cc4", "#2e1c52", _rays(0.08)), _rim(GOLD, 3), _corners(bit(star(1, 1, 7, 3, 4), GOLD_LIGHT))],
    ]


def quality_frame(index):
    """The frame gains an ornament with every other star."""
    colour = QUALITY[index]
    ornaments = [
        _corners(bit(facet("-3,-3 10,-3 -3,10"), colour)) if index < 2 else _corners(_scroll(lighten(colour, 0.3))),
        _corners(jewel(0, 0, 4, colour)) if index >= 4 else "",
        around(4, bit(twin_facet("0,-39.5 9,-36.5 0,-31"), WHITE)) if index >= 6 else "",
    ]
    stars = [bit(star((step - index / 2) * 7.6, -33, 4.6, 2.3), GOLD_LIGHT) for step in range(index + 1)]
    return [_rim(colour, 3.2), ornaments, stars]


def badges():
    arrow = part(twin_facet("0,-11 10,0 4.5,0 4.5,10"), linear("#b8ff7a", "#35b548"), shade=1.5)
    seal = part(star(0, 0, 14, 11.5, 12), VERMILION, shade=1.5) + text("极", 0, 0, 15, GOLD_LIGHT, BODY_FONT, bold=True)
    crown = part(
        twin_facet("0,-21 8,-9 19,-17 16,4"), linear(GOLD_LIGHT, GOLD)
    ) + part(box(-21, 0, 42, 20, 6), CRIMSON) + text("VIP", 0, 10, 18, GOLD_LIGHT)
    card = part(
        box(-32, -23, 64, 46, 6),
        linear("#5a4ac0", "#2a2466"),
        stroke(box(-28, -19, 56, 38, 3), GOLD, 1.2),
        crescent(-12, -2, 13, GOLD_LIGHT, 55),
        text("30", 14, -4, 20, GOLD_LIGHT),
        cloud(-6, 15, 0.7),
    )
    return (
        ("ui/goods/imgBetterSign.png", 26, arrow),
        ("ui/actorScene/imgUI_best.png", 32, seal),
        ("ui/goods/imgUI_VipIcon.png", 48, crown),
        ("ui/goods/imgUI_moonVipIcon.png", SIZE, place(card, turn=-8) + ingot(19, 22, 0.5)),
    )


def pictures():
    for index, drawing in enumerate(item_boxes()):
        yield picture(f"ui/actorScene/imgUI_eqBox_{index}.png", SIZE, SIZE, centred(drawing))
    for index, colour in enumerate(QUALITY):
        backing = _well(colour, darken(colour, 0.75), _rays(0.03 * index))
        for layer, drawing in enumerate((quality_frame(index), backing)):
            yield picture(
                f"ui/imgQualityFrame/imgUI_iconFrame_{index}_{layer}.png",
                SIZE,
                SIZE,
                centred(drawing),
                sheet=FRAME_SHEET,
            )
    # The level is written on this in dark red.
    label = linear((0, CREAM, 0), (0.3, CREAM, 0.9), (1, GOLD_LIGHT, 0.95), end=(1, 0))
    shade = fill(box(-36, 19, 72, 18), label)
    yield picture(
        "ui/actorScene/imgUI_eqBoxLevelBar.png", SIZE, SIZE, centred(clip(box(-35.5, -35.5, 71, 71, 8), shade))
    )
    for path, size, drawing in badges():
        yield picture(path, size, size, place(drawing, x=size / 2, y=size / 2))
