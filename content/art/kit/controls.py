"""Buttons, tabs, bars, the check box and the slider."""

from content.art.palette import GOLD_LIGHT, JADE, LACQUER, LACQUER_LIGHT, VERMILION
from tools.content.svg import box, cut, fill, linear, mirrored, oval, picture

from .ornament import (
    BUTTON_COLOURS, BUTTON_SIZE, EDGE, GILT, PEWTER, button_face, captioned_button, curl, enamel, gilt_rim, kit_picture,
    medallion, symbol,
)  # fmt: skip

ROUND_SIZE = 64
ROUND_BUTTONS = {
    "close": ("vermilion", "M24 24L40 40M40 24L24 40"),
    "back": ("vermilion", "M29 21L21 28.5L29 36M22 28.5H35C46 28.5 46 43 35 43H29"),
    "previous": ("jade", "M36 22L25 32L36 42"),
    "next": ("jade", "M28 22L39 32L28 42"),
    "up": ("jade", "M22 36L32 25L42 36"),
    "down": ("jade", "M22 28L32 39L42 28"),
    "plus": ("jade", "M32 22V42M22 32H42"),
    "minus": ("jade", "M22 32H42"),
    "help": ("plain", "M25.5 26C26 18 39 18 39 26C39 31 32 30 32 35.5M32 43.5V43.6"),
}
BARS = {"red": "#e5412f", "blue": "#3d93ea", "gold": "#f5b02e", "jade": "#3dba7e"}
CAPTIONED = {
    "btUI_confirm": ("确 定", "vermilion"),
    "btConfirm": ("确 定", "vermilion"),
    "btUI_buy": ("购 买", "vermilion"),
    "btUI_evolution": ("进 化", "vermilion"),
    "btUI_resurrection": ("复 活", "vermilion"),
    "btUI_soaring": ("升 阶", "vermilion"),
    "btUI_unInstall": ("卸 下", "jade"),
}


def _tab(colour, metal, lit, width=144, height=56):
    face = box(5, 5, width - 10, height - 10, 6)
    curls = fill(curl(16, height - 16, 10, 2.2, 150), GOLD_LIGHT if lit else "#94642f", 0.4)
    curls = mirrored(curls, x=width / 2)
    surface = enamel(face, colour, 5, height - 10, curls) if lit else fill(face, linear(colour, LACQUER)) + curls
    return gilt_rim(2, 2, width - 4, height - 4, 9, 3, metal) + surface


def _check_box():
    face = box(7, 7, 34, 34, 6)
    return gilt_rim(3, 3, 42, 42, 10, 4) + fill(face, linear("#dcc08a", "#fbefd0", "#fff8e3"))


def _tick():
    brush = "M9 25L15 19L22 28C28 17 35 9 43 3L46 8C37 17 30 28 24 41C19 34 15 29 9 25Z"
    return cut(brush, VERMILION, line=1.6, ink=EDGE, shade=1.5, light=1)


def pictures():
    for name, colour in BUTTON_COLOURS.items():
        yield kit_picture(name, *BUTTON_SIZE, button_face(colour))
        yield kit_picture(f"{name}_pressed", *BUTTON_SIZE, button_face(colour, pressed=True))
    yield kit_picture("disabled", *BUTTON_SIZE, button_face("#77706c", metal=PEWTER))
    for name, (words, colour) in CAPTIONED.items():
        yield captioned_button(f"ui/{name}.png", words, colour)
    for name, (colour, sign) in ROUND_BUTTONS.items():
        yield kit_picture(name, ROUND_SIZE, ROUND_SIZE, medallion(ROUND_SIZE, BUTTON_COLOURS[colour], symbol(sign)))

    yield kit_picture("tab", 144, 56, _tab("#c9382a", GILT, True))
    yield kit_picture("tab_off", 144, 56, _tab(LACQUER_LIGHT, linear("#c0904c", "#7a5026"), False))

    # A fill has the track's size, so that one box and one set of insets serve both.
    groove = box(4, 4, 88, 16, 8)
    yield kit_picture(
        "track", 96, 24, gilt_rim(1.5, 1.5, 93, 21, 10.5, 2.5), fill(groove, linear("#120809", "#33201f"))
    )
    for name, colour in BARS.items():
        yield kit_picture(f"bar_{name}", 96, 24, enamel(groove, colour, 4, 16))
    yield kit_picture(
        "knob", 44, 44,
        gilt_rim(3, 3, 38, 38, 19, 4), enamel(oval(22, 22, 15), JADE, 7, 30), fill(curl(22, 22, 9, 2.4), "#e2ffe9", 0.8),
    )  # fmt: skip

    yield picture("ui/imgUI_checkBox.png", 48, 48, _check_box())
    yield picture("ui/imgUI_checkBoxSel.png", 48, 48, _tick())
