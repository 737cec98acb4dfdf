"""Turning a motion into plain keys: layers are added up, limbs are bent and trailing parts are swung."""

import cmath
import math
from collections import defaultdict

import numpy as np

from .model import ROOT
from .motion import AS_DRAWN, value_at

BONE_CHANNELS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
COLOUR_CHANNELS = ("red", "green", "blue", "alpha")
SHARED_HEIGHT = 140  # Shared motions give their distances for a rig this tall.

_SAMPLES_A_SECOND = 120
_TOLERANCES = {"x": 0.15, "y": 0.15, "rotation": 0.3}
_FINE_TOLERANCE = 0.004
_SPRING, _DAMPING, _WIDEST_SWING = 260, 15, 38
_PASSES_TO_SETTLE = 4


def _simplified(times, values, tolerance):
    """The fewest straight keys that stay close to the samples."""
    errors = np.abs(values - np.interp(times, times[[0, -1]], values[[0, -1]]))
    worst = int(errors.argmax())
    if errors[worst] <= tolerance:
        return [(times[0], values[0], "linear"), (times[-1], values[-1], "linear")]
    head, tail = slice(worst + 1), slice(worst, None)
    return _simplified(times[head], values[head], tolerance)[:-1] + _simplified(times[tail], values[tail], tolerance)


def _point(matrices, point):
    """A point under each of a series of transforms, as complex numbers."""
    moved = matrices @ (*point, 1)
    return moved[:, 0] + 1j * moved[:, 1]


class _Baker:
    def __init__(self, rig, motion, height):
        self.rig, self.motion = rig, motion
        self.times = np.linspace(0, motion.duration, max(2, round(motion.duration * _SAMPLES_A_SECOND)) + 1)
        self.layers = defaultdict(list)
        self.samples = {}  # The channels that one series of eased keys cannot express.
        for layer in motion.layers():
            if self._exists(layer.part, layer.channel):
                reach = height / SHARED_HEIGHT if layer.shared and layer.channel in ("x", "y") else 1
                self.layers[layer.part, layer.channel].append((layer, reach))
            elif not layer.shared:
                raise ValueError(f"there is no part {layer.part} with a {layer.channel} to animate")

    def _exists(self, part, channel):
        if channel in BONE_CHANNELS:
            return part in self.rig.bones
        return part in self.rig.slots or (part == ROOT and channel in COLOUR_CHANNELS)

    def _neutral(self, part, channel):
        return self.rig.slots[part].alpha if channel == "alpha" and part != ROOT else BONE_CHANNELS.get(channel, 1)

    def _keys(self, layer, reach):
        if layer.channel == "shown":
            return list(layer.keys)
        neutral = self._neutral(layer.part, layer.channel)
        return [(time, neutral if value is AS_DRAWN else value * reach, ease) for time, value, ease in layer.keys]

    def values(self, part, channel):
        if (part, channel) in self.samples:
            return self.samples[part, channel]
        neutral = self._neutral(part, channel)
        total = np.full(len(self.times), float(neutral))
        for layer, reach in self.layers.get((part, channel), ()):
            if layer.offset:
                total += [layer.offset(time / self.motion.duration) * reach for time in self.times]
            else:
                keys = self._keys(layer, reach)
                total += [value_at(keys, time) - neutral for time in self.times]
        return total

    def world(self, name):
        """A bone's transform at every sample."""
        bone = self.rig.bones[name]
        x, y, rotation, scale_x, scale_y = (self.values(name, channel) for channel in BONE_CHANNELS)
        cos, sin = (function(np.radians(rotation + bone.turn)) * bone.scale for function in (np.cos, np.sin))
        left, top = self.rig.joint(name)
        rows = [
            [cos * scale_x, -sin * scale_y, left + x],
            [sin * scale_x, cos * scale_y, top + y],
            [0 * x, 0 * x, 0 * x + 1],
        ]
        local = np.array(rows).transpose(2, 0, 1)
        return self.world(bone.parent) @ local if bone.parent else local

    def bend(self, limb):
        rig = self.rig
        to_hip = np.linalg.pinv(self.world(rig.bones[limb.upper].parent)) @ self.world(limb.within)
        home = np.subtract(rig.bones[limb.end].pivot, rig.bones[limb.within].pivot)
        goal = np.stack(
            [home[0] + self.values(limb.end, "x"), home[1] + self.values(limb.end, "y"), 0 * self.times + 1], 1
        )
        goal = np.einsum("nij,nj->ni", to_hip, goal)
        hip = complex(*rig.joint(limb.upper)) + self.values(limb.upper, "x") + 1j * self.values(limb.upper, "y")
        reach = goal[:, 0] + 1j * goal[:, 1] - hip
        thigh, shin = complex(*rig.joint(limb.lower)), complex(*rig.joint(limb.end))
        a, b = abs(thigh), abs(shin)
        span = np.clip(np.abs(reach), abs(a - b) + 1, a + b)
        at_hip = np.arccos(np.clip((a * a + span**2 - b * b) / (2 * a * span), -1, 1))
        at_knee = math.pi - np.arccos(np.clip((a * a + b * b - span**2) / (2 * a * b), -1, 1))
        upper = np.degrees(np.unwrap(np.angle(reach / thigh)) - limb.bend * at_hip)
        lower = np.degrees(limb.bend * at_knee - cmath.phase(shin / thigh))
        level = np.degrees(np.unwrap(np.arctan2(to_hip[:, 1, 0], to_hip[:, 0, 0])))
        self.samples[limb.upper, "rotation"], self.samples[limb.lower, "rotation"] = upper, lower
        self.samples[limb.end, "rotation"] = self.values(limb.end, "rotation") + level - upper - lower
        self.samples[limb.end, "x"] = self.samples[limb.end, "y"] = 0 * self.times

    def swing(self, name):
        """Hangs a weight on a spring from the bone's tip, and turns the bone towards it."""
        bone, world = self.rig.bones[name], self.world(name)
        pivots, tips = _point(world, (0, 0)), _point(world, np.subtract(bone.trail, bone.pivot))
        step, weight, speed = self.times[1], tips[0], 0
        for _ in range(_PASSES_TO_SETTLE if self.motion.loop else 1):
            path = [weight]
            for tip in tips[1:]:
                speed += ((tip - weight) * _SPRING - speed * _DAMPING) * step
                weight += speed * step
                path.append(weight)
        arm = tips - pivots
        sideways = np.degrees(((np.array(path) - tips) * arm.conj()).imag / np.maximum(np.abs(arm) ** 2, 1))
        swing = _WIDEST_SWING * np.tanh(sideways / _WIDEST_SWING) * np.sign(np.linalg.det(world))
        self.samples[name, "rotation"] = self.values(name, "rotation") + swing

    def spread_root_colour(self):
        for channel in COLOUR_CHANNELS:
            if (ROOT, channel) in self.layers:
                whole = self.values(ROOT, channel)
                self.samples.update({(part, channel): self.values(part, channel) * whole for part in self.rig.slots})
                del self.layers[ROOT, channel]

    def timelines(self):
        for target in dict.fromkeys([*self.layers, *self.samples]):
            layers = self.layers[target]
            if target[1] == "shown" or (target not in self.samples and len(layers) == 1 and layers[0][0].keys):
                yield target, self._keys(*layers[-1])
            else:
                yield target, _simplified(self.times, self.values(*target), _TOLERANCES.get(target[1], _FINE_TOLERANCE))


def bake(rig, motion, height):
    """{(part, channel): [(time, value, ease)]}, with bones still relative to their rest pose."""
    baker = _Baker(rig, motion, height)
    for limb in rig.limbs:
        baker.bend(limb)
    for name in rig.bones_from_root():
        if rig.bones[name].trail:
            baker.swing(name)
    baker.spread_root_colour()
    return dict(baker.timelines())
