"""Ways for an effect's pieces to come and go, beyond those of shared/fx.py. Each returns the part it adds."""

import math

from content.art.effects import elements as el
from content.rigs.shared import fx
from tools.content.rig import Rig

GROUND_TILT = 0.26
FLICKER_RATE = 20


def effect(path, duration, name="play", loop=False, **options):
    """The first motion of a new armature under actor/."""
    return Rig(f"actor/{path}.ExportJson", **options).animate(name, duration, loop)


def add(motion, at, drawing=None, **options):
    """A hidden part, drawn around (0, 0). With `frames` it flickers through them."""
    name = motion.rig.fresh_name("fx")
    motion.rig.part(name, at, drawing, alpha=0, local=True, **options)
    if count := len(options.get("frames", ())):
        motion.flip(name, list(range(count)) * max(1, round(motion.duration * FLICKER_RATE / count)))
    return name


def keep(motion, at, drawing=None, **options):
    """Shows throughout this motion."""
    name = add(motion, at, drawing, **options)
    motion.track(f"{name}_a", (0, 1))
    return name


def ground(motion, y=0):
    """A bone on which things lie flat."""
    name = motion.rig.fresh_name("ground")
    motion.rig.bone(name, (0, y))
    motion.track(f"{name}_sy", (0, GROUND_TILT))
    return name


def circle(motion, time, life, drawing, y=0, spin=90):
    """Opens on the ground, turns and fades."""
    name = add(motion, (0, y), drawing, on=ground(motion, y))
    motion.track(f"{name}_s", (time, 0.2), (time + 0.25, 1, "snap")).track(name, (time, 0), (time + life, spin))
    fx.show(motion, name, time, life, hold=0.7)
    return name


def rise(motion, time, life, at, drawing=None, grow=0.09, leave="sink", **options):
    """Shoots out of the ground. It leaves by "sink", "thin" (as fire and light do) or "fade"; with None it stays."""
    name = add(motion, at, drawing, **options)
    going, end = time + life * 0.68, time + life
    motion.track(f"{name}_sy", (time, 0.1), (time + grow, 1.1, "out"), (time + grow * 2, 1, "smooth"))
    if leave is None:
        motion.track(f"{name}_a", (0, 0), (time, 1, "step"))
        return name
    if leave == "sink":
        motion.track(f"{name}_sy", (going, 1), (end, 0.1, "in"))
    elif leave == "thin":
        motion.track(f"{name}_sx", (going, 1), (end, 0.1, "in")).track(f"{name}_sy", (going, 1), (end, 1.15))
    fx.show(motion, name, time, life, hold=0.8)
    return name


def gather(motion, time, life, at, drawing, count=8, reach=90):
    """Motes drawn into a point."""
    for index in range(count):
        angle, start = index * 137.5, time + life * 0.5 * index / count
        name = add(motion, at, drawing, turn=angle + 180)
        for axis, share in (("x", math.cos(math.radians(angle))), ("y", math.sin(math.radians(angle)))):
            motion.track(f"{name}_{axis}", (start, reach * share), (start + life * 0.5, reach * share * 0.1, "in"))
        fx.show(motion, name, start, life * 0.5, hold=0.8)


def ripple(motion, time, radius, colour, at=(0, 0), life=0.4):
    """A shock wave along the ground."""
    fx.pop(
        motion, time, at, fx.hoop(radius, radius * 0.09, colour), life, (0.25, 1.1), flatten=GROUND_TILT, density=0.8
    )


def debris(motion, time, drawing, count=6, reach=110, at=(0, -8), life=0.5, seed=0):
    """Thrown up to tumble down."""
    fx.burst(motion, time, at, drawing, count, reach, life, (-155, -25), fall=reach * 0.6, aim=False, seed=seed)


def explosion(motion, time, at, radius, tones=el.FIRE, life=0.5):
    for index, (x, y, size) in enumerate(((-0.45, 0.1, 0.62), (0.5, 0.05, 0.58), (0, -0.15, 0.9))):
        centre = (at[0] + x * radius, at[1] + y * radius)
        cloud = el.billow(radius * size, tones, index)
        fx.pop(
            motion, time + 0.04 * (2 - index), centre, cloud, life * 0.8, (0.3, 1.05), 25 * x, (x * 24, -22), density=1
        )
    fx.pop(motion, time, at, fx.hoop(radius, radius * 0.05, tones[2]), life * 0.6, (0.3, 1.3), density=0.8)
    fx.pop(motion, time, at, fx.starburst(radius * 1.2, tones[2], 12), 0.14, (0.5, 1.1), density=1)
    fx.burst(motion, time, at, fx.streak(radius * 0.4, radius * 0.08, tones[2]), 9, radius * 1.6, life * 0.8)
