"""How a boss shows its reach. Its blows land at once anywhere within it, so every wave is full grown at the blow."""

from content.rigs.shared import fx
from tools.content.svg import fill, linear, poly, sparkle, stroke

SOFT = dict(density=0.7)
RAGING_SCALE = 1.25  # The fight enlarges a raging boss, and its effects with it.
_WARNING = "#e01428"
_TRAVEL = 0.12


def warn(motion, reach, start=50):
    """During the wind-up, marks the ground that the blow will cover."""
    lane = poly([(0, -9), (reach - start - 22, -9), (reach - start, 0), (reach - start - 22, 9), (0, 9)])
    chevrons = "".join(f"M{x} -6l12 6l-12 6" for x in range(int(reach - start - 36), 30, -44))
    drawing = [
        fill(lane, linear((0, _WARNING, 0.1), (1, _WARNING, 0.9), end=(1, 0))),
        stroke(chevrons, "#ffe9a0", 3, 0.85),
    ]
    name = motion.rig.fresh_name("lane")
    motion.rig.part(name, (start, 2), drawing, alpha=0, local=True, behind=True, **SOFT)
    motion.track(f"{name}_sx", (0.1, 0.2), (motion.blow * 0.6, 1, "out"))
    return motion.track(f"{name}_a", (0.1, 0), (motion.blow * 0.45, 1), (motion.blow, 1), (motion.blow + 0.08, 0))


def gather(motion, on, at, colour):
    """Power draws in to a point of a part, which glints just before the blow."""
    fx.pop(motion, motion.blow * 0.3, at, fx.hoop(60, 5, colour), motion.blow * 0.55, (1.5, 0.4), on=on, **SOFT)
    return fx.pop(
        motion, motion.blow * 0.62, at, [fx.orb(10, colour), sparkle(0, 0, 38)], motion.blow * 0.3, spin=80, on=on
    )


def erupt(motion, drawing, start, reach, count, grow=(0.7, 1.25), life=0.5, **options):
    """A row of drawings that spring from the ground, each larger than the last."""
    for index in range(count):
        along = index / (count - 1)
        size = grow[0] + (grow[1] - grow[0]) * along
        at = (start + (reach - start) * along, 4)
        fx.pop(motion, motion.blow + _TRAVEL * (along - 0.4), at, drawing, life, (size * 0.3, size), **options)
    return motion


def surge(motion, drawing, at, reach, life=0.42, grow=(0.6, 1.1), delay=0, **options):
    """A drawing that flies from `at` to the end of the reach. Returns the name of its part."""
    name = motion.rig.fresh_name("surge")
    motion.rig.part(name, at, drawing, alpha=0, local=True, **(SOFT | options))
    start = motion.blow - 0.05 + delay
    motion.track(f"{name}_x", (start, 0), (start + life, reach - at[0], "snap"))
    motion.track(f"{name}_s", (start, grow[0]), (start + life, grow[1], "snap"))
    fx.show(motion, name, start, life, 0.5)
    return name


def quake(motion, x, radius, colour):
    fx.pop(
        motion,
        motion.blow,
        (x, -2),
        fx.hoop(160, 12, colour),
        0.5,
        (0.3, radius / 160),
        flatten=0.16,
        behind=True,
        **SOFT,
    )
    fx.pop(motion, motion.blow - 0.02, (x, -20), fx.starburst(85, colour), 0.24, (0.6, 1.1), density=1)
    return fx.dust(motion, motion.blow, (x, -10), radius * 0.8, 24, 0.55)
