"""Posing a built rig as the game does (y up), to measure it and to draw it for review."""

import math
from typing import NamedTuple

import numpy as np

from .bake import BONE_CHANNELS, COLOUR_CHANNELS
from .model import DEFAULT_SKIN
from .motion import value_at

_FAINTEST_COUNTED = 0.2


class Quad(NamedTuple):
    region: str
    matrix: np.ndarray  # From the unit square to the rig's space.
    colour: list
    additive: bool


def moments(animation, count):
    """Evenly spaced times; a loop leaves out its end, which is its beginning."""
    return list(np.linspace(0, animation["duration"], count, endpoint=not animation["loop"]))


def outfits(data):
    """The skins that can be worn."""
    return [name for name in data["skins"] if name != DEFAULT_SKIN] or [DEFAULT_SKIN]


def quads(data, animation, time, skin=None):
    """What is drawn at a moment of an animation (None: the rest pose), back to front."""

    def value(kind, owner, channel, otherwise):
        keys = animation and animation[kind].get(owner["name"], {}).get(channel)
        if keys and channel == "shown":
            return next((name for at, name in reversed(keys) if at <= time), keys[0][1])
        return value_at(keys, time) if keys else owner.get(channel, otherwise)

    worlds = {None: np.identity(3)}
    for bone in data["bones"]:
        x, y, rotation, scale_x, scale_y = (value("bones", bone, *channel) for channel in BONE_CHANNELS.items())
        cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
        local = [[cos * scale_x, sin * scale_y, x], [-sin * scale_x, cos * scale_y, y], [0, 0, 1]]
        worlds[bone["name"]] = worlds[bone.get("parent")] @ local

    under, worn = data["skins"].get(DEFAULT_SKIN, {}), data["skins"][skin or outfits(data)[0]]
    for slot in data["slots"]:
        attachment = (under.get(slot["name"], {}) | worn.get(slot["name"], {})).get(value("slots", slot, "shown", None))
        colour = [min(1, max(0, value("slots", slot, channel, 1))) for channel in COLOUR_CHANNELS]
        if attachment and colour[-1] > 0:
            x, y, width, height = attachment["box"]
            matrix = worlds[slot["bone"]] @ [[width, 0, x], [0, height, y], [0, 0, 1]]
            yield Quad(attachment["region"], matrix, colour, slot["additive"])


def extent(data, animation, times, skin=None, solid_first=False):
    """(left, bottom, right, top) of what shows at those times. `solid_first` counts light only if there is nothing else."""
    shown = [
        quad for time in times for quad in quads(data, animation, time, skin) if quad.colour[-1] >= _FAINTEST_COUNTED
    ]
    shown = (solid_first and [quad for quad in shown if not quad.additive]) or shown
    if not shown:
        return 0, 0, 0, 0
    xs, ys, _ = np.hstack([quad.matrix @ [[0, 1, 0, 1], [0, 0, 1, 1], [1, 1, 1, 1]] for quad in shown])
    return xs.min(), ys.min(), xs.max(), ys.max()
