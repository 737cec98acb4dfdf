"""What a source under content/particles is written with (docs/content/particles.md)."""

import re
from dataclasses import asdict, dataclass

FOREVER = -1
_RANGES = ("life", "x", "y", "radius", "speed", "size", "rotation", "spin")


def _range(name, value):
    low, high = value if isinstance(value, tuple) else (value, value)
    if low > high:
        raise ValueError(f"{name} runs backwards, from {low} to {high}")
    return low, high


def _rgba(stop):
    colour, opacity = (stop, 1) if isinstance(stop, str) else stop
    if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour) or not 0 <= opacity <= 1:
        raise ValueError(f"{stop!r} is neither a #rrggbb colour nor a (colour, opacity) pair")
    return [*bytes.fromhex(colour[1:]), round(255 * opacity)]


@dataclass(kw_only=True)
class Emitter:
    picture: str
    life: float | tuple
    size: float | tuple
    colours: tuple
    scales: tuple = (1,)
    additive: bool = False

    burst: int = 0
    rate: float = 0
    per_width: bool = False
    duration: float = 0
    warm_up: float = 0

    x: float | tuple = 0
    y: float | tuple = 0
    radius: float | tuple = 0
    angle: float = 90
    spread: float = 180
    speed: float | tuple = 0
    gravity: tuple = (0, 0)
    drag: float = 0
    rotation: float | tuple = 0
    spin: float | tuple = 0
    faces_motion: bool = False

    def __post_init__(self):
        for name in _RANGES:
            setattr(self, name, _range(name, getattr(self, name)))
        self.colours = [_rgba(stop) for stop in self.colours]
        if self.life[0] <= 0:
            raise ValueError("life must be more than 0")
        if not self.burst and not (self.rate and self.duration):
            raise ValueError("an emitter needs a burst, or a rate and a duration")

    def fields(self):
        return asdict(self)
