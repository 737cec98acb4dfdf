"""The measures that plans, scenery and the game agree on. All are points, with y up from the map's bottom edge."""

from typing import NamedTuple

CELL = 128  # One character of a plan, and one column of the ground or of a ridge.
SEAM = 4  # Neighbouring columns overlap by this much, so that rounding never opens a crack.
TIER = 104  # One row of a plan.
MAP_HEIGHT = 960
SLOPES = {"_": 0, "(": 24, ")": -24, "/": 48, "\\": -48}  # The rise over one cell.
GROUND_LEVEL = 144
GROUND_RANGE = (120, 336)
GROUND_COLUMNS = 4
GROUND_DEPTH = 192  # Plain subsoil continues below the ground's picture.
SUBSOIL_HEIGHT = 48
LEDGE_CELLS = (2, 3, 4)
POST_HEIGHT = TIER
MOVER_WIDTH = 192
BLOCK_SIZE = (88, 80)

WIDEST_VIEW = 1536
TALLEST_VIEW = 768
SMALLEST_ZOOM = 0.75
SHAKE = 32  # Blows shake the whole map, so scenery reaches this far past every edge of the screen.


class Depth(NamedTuple):
    """A parallax layer. Its scenery is opaque from `bottom` to `solid`."""

    layer: str
    speed: tuple
    bottom: int
    solid: int


def _depths(*nearest_first):
    # A rising camera slides each layer down over the slower one behind it. That one must reach low enough to
    # leave the screen before its cut edge is uncovered.
    cover, cover_speed = GROUND_RANGE[0], 1
    for layer, speed, solid in nearest_first:
        yield Depth(layer, speed, int(cover * speed[1] / cover_speed) - 12, solid)
        cover, cover_speed = solid, speed[1]


NEAR, MIDDLE, FAR = _depths(
    ("bgLayer3", (0.55, 0.8), 180), ("bgLayer2", (0.32, 0.7), 228), ("bgLayer1", (0.15, 0.6), 262)
)
(GROVE,) = _depths(("bgLayer4", (0.78, 0.9), 0))
RIDGES = {"far": FAR, "middle": MIDDLE, "near": NEAR}
RIDGE_COLUMNS = 12
RIDGE_WIDTH = RIDGE_COLUMNS * CELL
FRONT_SPEED = (1.3, 1)


def layer_width(map_width, speed):
    """How much of a parallax layer can come into view."""
    return max(map_width * speed, WIDEST_VIEW / SMALLEST_ZOOM * (1 - speed) + map_width * speed) + CELL
