"""The colours that the whole game shares."""

from typing import NamedTuple

INK = "#3a1f1a"
WHITE = "#fffdf6"
CREAM = "#fff1cf"

# Interface
LACQUER = "#2e1a1c"
LACQUER_LIGHT = "#54302c"
PARCHMENT = "#f3e0b5"
PARCHMENT_DARK = "#d9ba84"
GOLD = "#f4bd45"
GOLD_LIGHT = "#ffe79a"
GOLD_DARK = "#b5761f"
VERMILION = "#e2482d"
JADE = "#3fae82"

# Heroes and materials
CRIMSON = "#c62f38"
ICE = "#93dcf7"
INDIGO = "#3c4a96"
VIOLET = "#9257d1"
EMBER = "#ff7a2a"
SKIN = "#ffd9b3"
BLUSH = "#f79a8a"
WOOD = "#a8693a"
LEATHER = "#8a5233"
BRONZE = "#c58a43"
IRON = "#8d96a5"
STEEL = "#cddbe8"
BONE = "#efe6cf"
STONE = "#9a958d"
LEAF = "#6dbb4a"

# Grey, green, blue, purple, orange, red, gold.
QUALITY = ("#a5a8ad", "#5cc455", "#43a0f0", "#ad62ea", "#ff9430", "#f04545", "#ffd743")


class Chapter(NamedTuple):
    main: str
    light: str
    accent: str
    dark: str


CHAPTERS = {
    0: Chapter("#58b583", "#fbf0cd", "#f7c95c", "#27594a"),  # jade, cream, morning gold
    1: Chapter("#6c9444", "#b9a6d9", "#2f9c98", "#1f3d3c"),  # moss, violet mist, teal
    2: Chapter("#93cdee", "#f4faff", "#5566b8", "#272e66"),  # ice blue, white, indigo
    3: Chapter("#dca550", "#eaa9a0", "#b5532f", "#5c2f2c"),  # ochre, dusk rose, rust
    4: Chapter("#3d3642", "#8a55b8", "#e8472b", "#1b151f"),  # charcoal, purple, ember red
    200: Chapter("#2a2226", "#ffb03a", "#ff5a1f", "#110c0e"),  # black rock, lava
}
