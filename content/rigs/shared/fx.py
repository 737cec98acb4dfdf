"""Effects: drawings of light, and one-line ways to put them into a motion that belongs to a rig.

The effects add parts of their own, hidden except for their moment, and return the motion. Their drawings are
made around (0, 0) and put at `at`. Further keywords go to `Rig.part`: `on`, `additive`, `behind`, `density`, `turn`.
Additive light vanishes against a pale sky, so give every effect a body of plain colour.
"""

import math
import random

from tools.content.svg import blob, darken, fill, halo, lighten, mix, oval, place, polar, poly, radial, ribbon, stroke

# --- Drawings ---


def crescent(radius, start, end, width, colour, core="#ffffff"):
    """The trail of a blade that swept from one angle to another (0 is ahead, -90 up), widest near its end."""

    def band(begin, thickness, outer=radius):
        steps = [index / 28 for index in range(29)]
        angles = [start + (end - start) * (begin + (1 - begin) * step) for step in steps]
        depths = [thickness * math.sin(math.pi * step**2.1) ** 0.9 if step < 1 else 0 for step in steps]
        rim = [polar(0, 0, outer, angle) for angle in angles]
        return poly(rim + [polar(0, 0, outer - depth, angle) for angle, depth in zip(angles, depths)][::-1])

    return [
        fill(band(0, width * 1.35, radius + 2.5), darken(colour, 0.15), 0.4),
        fill(band(0.04, width), colour, 0.92),
        fill(band(0.14, width * 0.62), mix(colour, core, 0.6)),
        fill(band(0.26, width * 0.33), core),
        fill(band(0.1, width * 0.1, radius - width * 1.3), lighten(colour, 0.4), 0.7),
    ]


def starburst(radius, colour, rays=10, seed=0, core="#ffffff"):
    """The jagged flash of an impact."""
    chance = random.Random(seed)
    tips = [
        polar(
            0,
            0,
            radius * (0.28 if index % 2 else chance.uniform(0.6, 1)),
            (index + chance.uniform(-0.3, 0.3)) * 180 / rays,
        )
        for index in range(rays * 2)
    ]
    shape = poly(tips)
    return [halo(0, 0, radius * 0.9, colour, 0.6), fill(shape, colour), place(fill(shape, core), scale=0.6)]


def streak(length, width, colour, core="#ffffff"):
    """A spark flying to the right."""
    shape = poly([(-length * 0.7, 0), (length * 0.12, -width / 2), (length * 0.3, 0), (length * 0.12, width / 2)])
    return [fill(shape, colour), place(fill(shape, core), scale=0.55)]


def hoop(radius, width, colour):
    """A shock wave, brightest at its rim."""
    haze = radial((max(0, 1 - 3.5 * width / radius), colour, 0), (1, colour, 0.7))
    return [fill(oval(0, 0, radius), haze), stroke(oval(0, 0, radius), lighten(colour, 0.6), width * 0.6)]


def orb(radius, colour, core="#ffffff"):
    return [halo(0, 0, radius * 2, colour, 0.8), fill(oval(0, 0, radius), radial((0.35, core), (1, colour)))]


def puff(radius, colour="#f3e9d8"):
    """A ball of dust or smoke."""
    lobes = "".join(oval(*polar(0, 0, radius * 0.48, angle), radius * 0.52) for angle in range(-90, 270, 72))
    return [
        fill(lobes, darken(colour, 0.14)),
        place(fill(lobes, colour), x=-radius * 0.08, y=-radius * 0.1, scale=0.86),
    ]


def flame(width, height, colour, core="#fff3b0", phase=0):
    """A fire standing on (0, 0). Phases from 0 to 1 make the frames of a loop."""

    def tongue(x, reach, girth, lag):
        sway = [math.sin(math.tau * (phase + lag - step * 0.22)) * width * 0.045 * step for step in range(4)]
        top = reach * (1 + 0.1 * math.sin(math.tau * (phase + lag)))
        spine = ((0.6, 0.14, 1), (1, 0.4, 0.85), (1, 0.72, 0.38), (1, 1, 0))
        return ribbon((x * out + bend, -top * up, girth * wide) for (out, up, wide), bend in zip(spine, sway))

    base = blob(
        [
            (-width * 0.44, -height * 0.2),
            (0, -height * 0.42),
            (width * 0.44, -height * 0.2),
            (width * 0.2, 0),
            (-width * 0.2, 0),
        ]
    )
    shapes = [base, tongue(0, height, width * 0.62, 0), tongue(-width * 0.33, height * 0.62, width * 0.4, 0.35)]
    shapes.append(tongue(width * 0.33, height * 0.7, width * 0.4, 0.7))
    tones = ((colour, 1), (mix(colour, core), 0.72), (core, 0.44))
    return [place([fill(shape, tone) for shape in shapes], scale=size) for tone, size in tones]


# --- Effects ---


def _add(motion, at, drawing, **options):
    name = motion.rig.fresh_name("fx")
    motion.rig.part(name, at, drawing, alpha=0, local=True, **options)
    return name


def show(motion, part, time, life, hold=0.35):
    """Reveals a hidden part at once, and fades it out within `life` seconds, after the fraction `hold` of them."""
    keys = [(0, 0)] * (time > 0) + [(time, 1, "step"), (time + life * hold, 1), (time + life, 0, "in")]
    return motion.track(f"{part}_a", *keys)


def pop(motion, time, at, drawing, life=0.25, grow=(0.4, 1.15), spin=0, move=(0, 0), flatten=1, **options):
    """A drawing that bursts out and fades: a flash, a ring or a rune. `flatten` below 1 lays it on the ground."""
    if flatten != 1:
        plane = motion.rig.fresh_name("fx")
        motion.rig.bone(plane, at, options.pop("on", "root"))
        motion.track(f"{plane}_sy", (0, flatten))
        options["on"] = plane
    name = _add(motion, at, drawing, **options)
    for suffix, (first, last) in {"_s": grow, "": (0, spin), "_x": (0, move[0]), "_y": (0, move[1])}.items():
        if first or last:
            motion.track(name + suffix, (time, first), (time + life, last, "snap" if suffix == "_s" else "out"))
    return show(motion, name, time, life)


def slash(motion, time, at, radius, start, end, colour, width=None, life=0.22, core="#ffffff", **options):
    """A blade's arc around `at`, which is full at `time` and drifts on as it fades."""
    drawing = crescent(radius, start, end, width or radius * 0.3, colour, core)
    return pop(motion, max(0, time - 0.03), at, drawing, life, (0.92, 1.05), math.copysign(16, end - start), **options)


def burst(
    motion, time, at, drawing, count=8, reach=70, life=0.35, angles=(0, 360), fall=0, aim=True, seed=0, **options
):
    """Copies of a drawing flung outwards: sparks, shards, leaves or dust. `aim` points each the way it flies."""
    chance = random.Random(seed)
    for index in range(count):
        angle = angles[0] + (angles[1] - angles[0]) * (index + chance.random()) / count
        x, y = polar(0, 0, reach * chance.uniform(0.6, 1), angle)
        end, size = time + life * chance.uniform(0.7, 1), chance.uniform(0.75, 1.15)
        name = _add(motion, at, drawing, **options)
        motion.track(f"{name}_x", (time, x * 0.15), (end, x, "out")).track(
            f"{name}_y", (time, y * 0.15), (end, y, "out")
        )
        motion.track(f"{name}_s", (time, size), (end, size * 0.35, "in"))
        motion.track(name, (time, angle), (end, angle if aim else angle + chance.uniform(-200, 200)))
        if fall:
            motion.track(f"{name}_y", (time, 0), (end, fall, "in"))
        show(motion, name, time, end - time, hold=0.55)
    return motion


def impact(motion, time, at, colour, radius=60, life=0.28, seed=0, **options):
    """A flash, a ring and sparks."""
    pop(motion, time, at, hoop(radius * 0.8, radius * 0.07, colour), life, (0.3, 1.2), **options)
    pop(motion, time, at, starburst(radius, colour, seed=seed), life * 0.65, (0.55, 1.1), 12, **options)
    return burst(
        motion, time, at, streak(radius * 0.45, radius * 0.1, colour), 7, radius * 1.4, life, seed=seed, **options
    )


def dust(motion, time, at, reach=60, size=13, life=0.4, colour="#f3e9d8", **options):
    """Dust thrown to both sides along the ground."""
    for seed, angles in enumerate(((-28, -4), (184, 208))):
        burst(motion, time, at, puff(size, colour), 3, reach, life, angles, aim=False, seed=seed, **options)
    return motion


def stream(motion, at, drawing, count=6, spread=(30, 0), travel=(0, -80), cycles=1, seed=0, **options):
    """For loops: motes that keep appearing around `at`, drifting by `travel` and fading."""
    chance = random.Random(seed)
    for index in range(count):
        across = (index * 0.618 + chance.random() * 0.2) % 1 * 2 - 1  # Golden-ratio steps never bunch up.
        name = _add(motion, (at[0] + spread[0] * across, at[1] + spread[1] * chance.uniform(-1, 1)), drawing, **options)

        def age(fraction, head_start=index / count):
            return (fraction * cycles + head_start) % 1

        motion.drive(f"{name}_x", lambda at, age=age: travel[0] * age(at))
        motion.drive(f"{name}_y", lambda at, age=age: travel[1] * age(at))
        motion.drive(f"{name}_s", lambda at, age=age: -0.5 * age(at))
        motion.drive(f"{name}_a", lambda at, age=age: min(1, max(0, 2 * math.sin(math.pi * age(at)) - 0.3)))
    return motion


def flipbook(motion, at, frames, start=0, end=None, repeat=1, **options):
    """Plays drawings one after another."""
    name = _add(motion, at, None, frames=list(frames), **options)
    return motion.track(f"{name}_a", (0, 1)).flip(name, list(range(len(frames))) * repeat, start, end)
