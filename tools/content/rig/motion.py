"""Motions: poses and waves over time, named by channel and not yet tied to a rig."""

import bisect
import math
from dataclasses import dataclass, replace

from PIL import ImageColor

_OVERSHOOT = 1.70158

# The game has the same curves (src/engine/skeleton/SkeletonData.cpp).
EASES = {
    "linear": lambda t: t,
    "step": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "snap": lambda t: 1 - (1 - t) ** 4,
    "back": lambda t: 1 + (1 - t) ** 2 * (_OVERSHOOT - (_OVERSHOOT + 1) * (1 - t)),
}

_SUFFIXES = {
    "x": ("x",),
    "y": ("y",),
    "s": ("scaleX", "scaleY"),
    "sx": ("scaleX",),
    "sy": ("scaleY",),
    "a": ("alpha",),
    "tint": ("red", "green", "blue"),
    "show": ("shown",),
}

AS_DRAWN = object()
"""Stands for the value that a channel has when nothing moves it, which only the rig knows."""


def value_at(keys, time):
    """The value of [time, value] or [time, value, ease] keys; an ease shapes the way to its own key."""
    after = bisect.bisect_right(keys, time, key=lambda key: key[0])
    if after in (0, len(keys)):
        return keys[max(after - 1, 0)][1]
    (start, old, *_), (end, new, *ease) = keys[after - 1], keys[after]
    return old + (new - old) * EASES[ease[0] if ease else "linear"]((time - start) / (end - start))


def _expand(name, value):
    """Yields ((part, channel), value) for a name such as `arm`, `arm_x` or `glow_tint`."""
    part, _, suffix = name.rpartition("_")
    if not part or suffix not in _SUFFIXES:
        yield (name, "rotation"), value
    elif suffix == "tint":
        yield from zip(((part, channel) for channel in _SUFFIXES[suffix]), (c / 255 for c in ImageColor.getrgb(value)))
    else:
        yield from (((part, channel), value) for channel in _SUFFIXES[suffix])


def _known_ease(ease):
    if ease not in EASES:
        raise ValueError(f"unknown ease {ease!r}; there are {', '.join(EASES)}")
    return ease


@dataclass(frozen=True)
class Layer:
    """One contribution to a channel: keys, or an offset as a function of the fraction of the motion gone by."""

    part: str
    channel: str
    keys: tuple = ()
    offset: object = None
    shared: bool = False


class Motion:
    """An animation. Every method returns the motion, so that calls chain. What several calls say of a channel adds up."""

    def __init__(self, duration, loop=False):
        self.duration = duration
        self.loop = loop
        self.events = []
        self.rig = None  # Set by `Rig.animate`.
        self._layers = []
        self._poses = []
        self._last_time = 0

    def key(self, time, *poses_and_ease, **channels):
        """Reaches a pose at a time. Channels that it leaves out stay as the key before left them.

        A positional string is the ease on the way here ("smooth" by default), and dicts are poses to start from.
        A key that is not later than the one before begins a new sequence, which plays on top of the first.
        """
        if self._poses and time <= self._poses[-1][0]:
            self._close_poses()
        ease = next((item for item in poses_and_ease if isinstance(item, str)), "smooth")
        pose = dict(self._poses[-1][2]) if self._poses else {}
        for named in (*(item for item in poses_and_ease if not isinstance(item, str)), channels):
            pose.update(pair for name, value in named.items() for pair in _expand(name, value))
        self._poses.append((time, _known_ease(ease), pose))
        self._last_time = time
        return self

    def rest(self, time=None, ease="smooth"):
        """Returns to the pose of time 0, by default at the very end. A loop does so by itself."""
        first_time, _, first = self._poses[0]
        self._poses.append((time or self.duration, _known_ease(ease), first if first_time == 0 else {}))
        return self

    def track(self, name, *keys):
        """Keys one channel by itself, with (time, value) or (time, value, ease); the default ease is "linear"."""
        expanded = {}
        for time, value, *ease in keys:
            for target, number in _expand(name, value):
                expanded.setdefault(target, []).append((time, number, _known_ease(*ease or ["linear"])))
        if [key[0] for key in keys] != sorted(key[0] for key in keys):
            raise ValueError(f"the keys of {name} are not in time order")
        self._layers += [Layer(*target, tuple(its_keys)) for target, its_keys in expanded.items()]
        return self

    def drive(self, name, offset):
        """Adds `offset(fraction of the motion gone by)` to a channel."""
        self._layers += [Layer(*target, offset=offset) for target, _ in _expand(name, 0)]
        return self

    def wave(self, name, amount, cycles=1, lag=0, about=0):
        """Swings a channel by `amount` either side of `about`. `lag` delays it, in fractions of a cycle."""
        return self.drive(name, lambda at: about + amount * math.sin(math.tau * (at * cycles - lag)))

    def spin(self, name, turns=1):
        return self.track(name, (0, 0), (self.duration, 360 * turns))

    def flip(self, part, frames, start=0, end=None):
        """Shows the frames (a count, or a list of names or numbers) in turn, and then, if time is left, nothing."""
        frames = list(range(frames) if isinstance(frames, int) else frames)
        end = self.duration if end is None else end
        keys = [(start + (end - start) * index / len(frames), frame) for index, frame in enumerate(frames)]
        before, after = [(0, None)] * (start > 0), [(end, None)] * (end < self.duration)
        return self.track(f"{part}_show", *before, *keys, *after)

    def event(self, name, time=None):
        """Tells the game, by default at the time of the latest key."""
        self.events.append((self._last_time if time is None else time, name))
        return self

    @property
    def blow(self):
        """The time of the first event, for timing effects."""
        return min(self.events)[0]

    def lasting(self, duration):
        """Stretches everything so far to a new length."""
        self._close_poses()
        factor, self.duration = duration / self.duration, duration
        self._layers = [
            replace(layer, keys=tuple((time * factor, *rest) for time, *rest in layer.keys)) for layer in self._layers
        ]
        self.events = [(min(time * factor, duration), name) for time, name in self.events]
        self._last_time *= factor
        return self

    def copy(self):
        """A motion that starts out the same, to be added to and given another name."""
        twin = Motion(self.duration, self.loop)
        twin.events, twin._layers = list(self.events), list(self.layers())
        return twin

    def shared(self):
        """Makes everything so far fit any rig: parts that it lacks are skipped, and distances follow its height."""
        self._layers = [replace(layer, shared=True) for layer in self.layers()]
        return self

    def layers(self):
        self._close_poses()
        return self._layers

    def _close_poses(self):
        if not self._poses:
            return
        if self.loop and self._poses[-1][0] < self.duration:
            self.rest()
        poses, self._poses = [(0, "linear", {})] * (self._poses[0][0] > 0) + self._poses, []
        for target in dict.fromkeys(target for _, _, pose in poses for target in pose):
            self._layers.append(
                Layer(*target, tuple((at, pose.get(target, AS_DRAWN), ease) for at, ease, pose in poses))
            )
