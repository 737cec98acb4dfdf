"""Getting about and getting hurt, which both heroes do alike around their own way of holding a weapon."""

import math
from typing import NamedTuple

from content.rigs.heroes.figure import express, flutter, pose
from content.rigs.shared import fx
from tools.content.rig import Motion


class Bearing(NamedTuple):
    stance: dict
    running: dict  # The upper body in a run.
    carry: dict  # The `lead` and `aim` of the weapon in the air.
    guard: dict
    colour: str


def _waiting(rig, bearing):
    motion = rig.animate("waiting", 2.4, loop=True).key(0, bearing.stance)
    motion.wave("hips_y", 1.3, 2).wave("body_sy", -0.015, 2, lag=0.1).wave("head", 1.6, 2, lag=0.2)
    motion.wave("arm", 3, 2, lag=0.15).wave("arm2", -2, 2, lag=0.15).wave("weapon", 2.5, 2, lag=0.3)
    express(flutter(motion, 2, 3.5), (0, "calm"), (1.7, "closed"), (1.82, "calm"))


def _running(rig, bearing):
    motion = rig.animate("running", 0.48, loop=True).key(0, bearing.running)
    for foot, lag, home in (("foot2", 0, -4), ("foot", 0.5, 5)):

        def turn(at, lag=lag):
            return math.tau * (at - lag)

        motion.drive(f"{foot}_x", lambda at, turn=turn, home=home: home + 27 * math.cos(turn(at)))
        motion.drive(f"{foot}_y", lambda at, turn=turn: min(0, 13 * math.sin(turn(at) + 0.35) - 9))
        motion.drive(foot, lambda at, turn=turn: 24 - 42 * math.cos(turn(at) - 0.5))
    motion.wave("hips_y", 3, 2, lag=0.2).wave("body", 2, 2, lag=0.25).wave("head", 2, 2, lag=0.4)
    motion.wave("arm", -48, lag=-0.25).wave("forearm", -14, lag=-0.2).wave("arm2", 9, lag=-0.25)
    flutter(motion.wave("weapon", 4, 2, lag=0.45).wave("skirt", 4, 2, lag=0.4), 2, 7)


def gliding(bearing):
    """The run of a hero who stands on a cloud."""
    surf = pose((2, 7), 13, rear=(62, 78), front=(13, 0, 0), back=(-14, 0, 0), nod=2, cape=30, hair=22, **bearing.carry)
    return flutter(Motion(1.2, loop=True).key(0, surf).wave("body", 2).wave("arm", 6, lag=0.2), 4, 6)


def _airborne(rig, bearing):
    rising = pose(
        (0, -2), 5, rear=(45, 15), front=(10, -21, 20), back=(-9, -3, 50), nod=-8, cape=-16, hair=-16, **bearing.carry
    )
    flutter(rig.animate("jumpOne", 0.5, loop=True).key(0, rising).wave("arm", 4), 2)

    falling = pose(
        (0, -1),
        2,
        rear=(95, 120),
        front=(10, -3, 22),
        back=(-8, -14, 35),
        nod=9,
        cape=52,
        hair=42,
        wings=22,
        skirt_sx=1.12,
        **bearing.carry,
    )
    tucked = pose(
        (0, -8), 30, rear=(-25, -95), front=(9, -28, 30), back=(6, -24, 40), nod=42, cape=-10, **bearing.carry
    )
    somersault = rig.animate("jumpTwo", 0.62).key(0, rising).key(0.12, tucked).key(0.4).key(0.62, rising)
    somersault.track("figure", (0, 0), (0.1, 45, "in"), (0.52, 360, "out"))
    express(somersault, (0, "closed"), (0.45, "calm"))
    fx.pop(
        somersault,
        0.08,
        (0, -66),
        fx.crescent(74, -230, 20, 11, bearing.colour),
        0.4,
        (1, 1),
        330,
        behind=True,
        density=1,
    )

    flutter(rig.animate("land", 0.5, loop=True).key(0, falling).wave("arm", 6), 3, 6)


def _run_stop(rig, bearing):
    skid = pose((-5, 10), -12, rear=(60, 20), front=(20, 0, -22), back=(-9, 0, 0), nod=-2, **bearing.carry)
    motion = rig.animate("runStop", 0.34).key(0, bearing.running).key(0.09, "out", skid).key(0.34, bearing.stance)
    fx.burst(motion, 0.06, (28, -4), fx.puff(8), 3, 34, 0.26, (-50, -5), aim=False)


def _defense(rig, bearing):
    motion = rig.animate("defense", 0.6, loop=True).key(0, bearing.guard).wave("hips_y", 0.9, 2).wave("weapon", 1, 3)
    express(flutter(motion, 3, 7), (0, "fierce"))


def _hurt(rig):
    struck = pose((-9, 5), -22, (-75, -110), 5, (-35, -85), (16, -9, -30), (-8, 0, 0), nod=-26, cape=-22, hair=-16)
    reeling = pose((-7, 8), -12, (-55, -80), 40, (-10, -55), (14, -3, -15), (-9, 0, 0), nod=-8, cape=-10)
    express(rig.animate("byAttack", 0.45).key(0, reeling).key(0.07, "snap", struck).key(0.45, reeling), (0, "hurt"))

    thrown = pose(
        (0, 0), -14, (-120, -140), -20, (-70, -110), (20, -14, -20), (12, -6, 0), nod=-24, figure=-52, figure_y=-4
    )
    lying = pose(
        (0, 0),
        0,
        (-25, -10),
        176,
        (8, 4),
        (3, 0, 10),
        (6, -9, 25),
        nod=12,
        figure=-88,
        figure_y=45,
        cape=-28,
        hair=-45,
        wings=-65,
    )
    motion = rig.animate("fallDown", 0.8).key(0, struck).key(0.2, "out", thrown).key(0.44, "in", lying)
    motion.key(0.56, "out", figure_y=36, figure=-94, foot2_x=16).key(0.7, "in", lying)
    express(motion, (0, "hurt"), (0.7, "closed"))
    fx.dust(motion, 0.44, (-10, -6), 80, 11, 0.34)


def add_moves(rig, bearing):
    for add in (_waiting, _running, _run_stop, _airborne, _defense):
        add(rig, bearing)
    _hurt(rig)


def strike(rig, name, duration, stance, wind_up, blow, follow_through, at=0.38):
    """An attack whose blow lands at the fraction `at` of it, and whose follow-through is held long enough to be read."""
    hit = duration * at
    motion = rig.animate(name, duration).key(0, stance).key(hit - min(0.08, hit * 0.4), "out", wind_up)
    motion.key(hit, "in", blow).event("attack").key(hit + (duration - hit) * 0.5, "snap", follow_through).rest()
    return express(motion, (0, "fierce"))


def dash(rig, flight, colour, core):
    """The leap: a streak of light that strikes three times."""
    motion = (
        rig.animate("leap", 0.32)
        .key(0, flight | dict(figure_sx=0.9))
        .key(0.07, "snap", flight | dict(figure_sx=1.14, figure_sy=0.94))
    )
    motion.key(0.32, flight).event("attack", 0.04).event("attack", 0.14).event("attack", 0.24)
    fx.pop(motion, 0, (20, -62), fx.streak(330, 74, colour, core), 0.32, (0.6, 1.05), behind=True, density=0.6)
    fx.pop(motion, 0.02, (60, -62), fx.crescent(74, -78, 78, 16, colour), 0.3, (0.7, 1), density=1)
    for index, y in enumerate((-122, -14, -92)):
        fx.pop(motion, index * 0.06, (-20, y), fx.streak(130, 6, colour), 0.2, (1, 1), move=(-110, 0))
    return express(flutter(motion, 2, 8), (0, "fierce"))
