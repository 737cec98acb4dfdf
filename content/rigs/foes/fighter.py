"""Foes with elbows and knees. They are posed as the heroes are, whatever their proportions."""

import math
from typing import NamedTuple

from content.art.cast.body import ANKLE, HIP
from content.rigs.foes import kit
from content.rigs.heroes import figure
from tools.content.rig import Motion
from tools.content.svg import place


class Frame(NamedTuple):
    """Where the joints lie. Pairs of x are near, then far."""

    hip: float
    shoulder: float
    head: tuple  # Its middle.
    arms: tuple
    legs: tuple
    arm: float  # The length of each half of an arm.
    ankle: float = -8


class Pose(NamedTuple):
    """The arguments of the heroes' `pose`, with distances for legs as long as theirs."""

    at: tuple
    lean: float
    lead: tuple
    aim: float
    rear: tuple
    front: tuple = (8, 0, 0)
    back: tuple = (-8, 0, 0)
    nod: float = 0
    cape: float = 0


LUNGE = dict(front=(30, 0, 0), back=(-10, 0, 20), cape=22)
AIRBORNE = dict(front=(14, -34, 25), back=(-6, -28, 45), cape=15)

ARMED = Pose((0, 3), 3, (-30, -80), 32, (18, -22))
BRAWLING = Pose((0, 4), 6, (-24, -50), 0, (16, -16))

# Wind-up, blow and follow-through.
CHOP = (
    Pose((-8, 2), -14, (-140, -175), -48, (-25, -75), nod=-8),
    Pose((16, 10), 22, (-80, -75), 104, (55, 30), nod=8, **LUNGE),
    Pose((18, 12), 26, (-55, -50), 114, (62, 40), nod=10, **LUNGE),
)
SWEEP = (
    Pose((-8, 11), 20, (45, 70), 258, (-35, -85), nod=4),
    Pose((18, 5), 4, (-85, -95), 84, (55, 35), **LUNGE),
    Pose((20, 0), -9, (-125, -145), 16, (65, 55), nod=-10, **LUNGE),
)
THRUST = (
    Pose((-12, 7), -10, (35, -60), 86, (-40, -95), nod=3),
    Pose((22, 9), 18, (-90, -90), 90, (60, 35), nod=4, **LUNGE),
    Pose((24, 10), 20, (-86, -88), 92, (66, 45), nod=5, **LUNGE),
)
PUNCH = (
    Pose((-14, 7), -20, (-120, -215), 0, (-10, -70), nod=-4),
    Pose((16, 10), 18, (-80, -84), 0, (65, 15), nod=6, **LUNGE),
    Pose((19, 11), 21, (-76, -78), 0, (75, 25), nod=8, **LUNGE),
)
POUND = (
    Pose((-3, -24), -12, (-145, -170), -30, (-215, -195), nod=-16, **AIRBORNE),
    Pose((12, 17), 42, (-32, -24), 110, (-38, -30), (16, 0, 0), (-14, 0, 0), nod=14, cape=25),
    Pose((12, 15), 38, (-32, -24), 110, (-38, -30), (16, 0, 0), (-14, 0, 0), nod=4),
)
HURL = (
    Pose((-8, 5), -16, (-160, -190), -10, (-205, -190), nod=-12),
    Pose((12, 5), 14, (-105, -100), 60, (-55, -75), **LUNGE),
    Pose((16, 10), 26, (-45, -35), 120, (-35, -30), nod=10, **LUNGE),
)
INVOKE = (
    Pose((-4, -2), -10, (-125, -160), -4, (110, 150), nod=-14, cape=14),
    Pose((8, 10), 16, (-65, -85), 14, (-70, -95), (18, 0, 0), nod=8, cape=24),
    Pose((8, 8), 12, (-62, -85), 12, (-60, -85), (18, 0, 0), nod=2, cape=8),
)


def _raised(phase):
    """How far a foot is off the ground, from 0 to 1. It is highest as it passes the other."""
    return max(0, math.cos(math.tau * phase))


class Fighter:
    def __init__(self, rig, frame, stance, *, body, head, face, arm, forearm, hand, thigh, shin, foot, **extras):
        """The body is drawn in place, the head and `face(mood)` around the head's middle, and limbs around their joints.

        Extras: `skirt` and `cape` in place, `hair` like the head, `pauldron` around the shoulder, and `weapon`
        (upright, in the far hand) and `shield` (in the near one) around their grips.
        """
        self.rig, self.frame, self.stance = rig, frame, stance
        self.stride = (frame.hip - frame.ankle) / (HIP - ANKLE)
        x, y = frame.head
        rig.bone("hips", (0, frame.hip))
        rig.part("cape", (-8, frame.shoulder), extras.get("cape"), on="body", trail=(-40, frame.hip))
        hair = place(extras.get("hair", ""), x=x, y=y)
        rig.part("hair", (x - 14, y - 14), hair, on="head", trail=(x - 50, y + 30))
        self._arm("2", frame.arms[1], arm, forearm, hand, "weapon", extras)
        for side, leg_x in (("2", frame.legs[1]), ("", frame.legs[0])):
            rig.part(f"leg{side}", (leg_x, frame.hip), thigh, on="hips", local=True)
            rig.part(f"shin{side}", (leg_x, (frame.hip + frame.ankle) / 2), shin, on=f"leg{side}", local=True)
            rig.part(f"foot{side}", (leg_x, frame.ankle), foot, on=f"shin{side}", local=True)
            rig.limb(f"leg{side}", f"shin{side}", f"foot{side}")
        rig.part("skirt", (0, frame.hip - 6), extras.get("skirt"), on="hips")
        rig.part("body", (0, frame.hip - 6), body, on="hips")
        rig.part("head", (x * 0.7, (frame.shoulder * 2 + y) / 3), place(head, x=x, y=y), on="body")
        kit.add_face(rig, "head", lambda mood: place(face(mood), x=x, y=y))
        self._arm("", frame.arms[0], arm, forearm, hand, "shield", extras)

    def _arm(self, side, x, arm, forearm, hand, held, extras):
        rig, (top, elbow, grip) = self.rig, ((x, self.frame.shoulder + n * self.frame.arm) for n in range(3))
        rig.part(f"arm{side}", top, arm, on="body", local=True)
        rig.part(f"forearm{side}", elbow, forearm, on=f"arm{side}", local=True)
        rig.part(f"hand{side}", grip, hand, on=f"forearm{side}", local=True)
        rig.part(f"pauldron{side}", top, extras.get("pauldron"), on="body", local=True)
        behind = "hand2" if held == "weapon" else None
        rig.part(held, grip, extras.get(held), on=f"forearm{side}", local=True, behind=behind)

    def channels(self, pose):
        posed = figure.pose(*pose[:-1], cape=pose.cape, hair=pose.cape * 0.7, shield=-pose.rear[1])
        posed |= {f"pauldron{side}": posed[f"arm{side}"] * 0.25 for side in ("", "2")}
        return {
            name: value * self.stride if name.endswith(("_x", "_y")) else value
            for name, value in posed.items()
            if name.partition("_")[0] in self.rig.bones
        }

    def march(self, duration, step=15, lift=9, lean=5, swing=18):
        """Two steps."""
        upright = self.stance._replace(lean=self.stance.lean + lean, front=(0, 0, 0), back=(0, 0, 0), cape=lean)
        motion = Motion(duration, loop=True).key(0, self.channels(upright))
        for side, lag in (("", 0), ("2", 0.5)):
            motion.wave(f"foot{side}_x", step * self.stride, lag=lag)
            motion.drive(f"foot{side}_y", lambda at, lag=lag: -lift * self.stride * _raised(at - lag))
            motion.drive(f"foot{side}", lambda at, lag=lag: -28 * _raised(at - lag) * math.sin(math.tau * (at - lag)))
        motion.wave("hips_y", 1.8 * self.stride, 2, lag=0.35).wave("body", 1.6, 2, lag=0.45).wave("head", 2, 2, lag=0.6)
        motion.wave("arm", swing).wave("shield", -swing).wave("arm2", -swing / 2).wave("weapon", swing / 3, lag=0.1)
        return motion.wave("skirt", 3).wave("cape", 4, 2, lag=0.2).wave("hair", 3, 2, lag=0.4)

    def recoil(self, duration=0.4):
        struck = self.stance._replace(
            at=(-9, self.stance.at[1] + 2),
            lean=-17,
            aim=self.stance.aim - 22,
            nod=-22,
            lead=(-60, -110),
            rear=(-25, -70),
            cape=-8,
        )
        motion = Motion(1).key(0, self.channels(self.stance)).key(0.14, "snap", self.channels(struck))
        return motion.key(0.4).rest().lasting(duration)

    def strike(self, duration, poses):
        """The wind-up is held, trembling, long enough to be read."""
        wind_up, blow, follow_through = map(self.channels, poses)
        motion = Motion(1).key(0, self.channels(self.stance)).key(0.28, wind_up).key(0.47, body=wind_up["body"] - 3)
        motion.key(0.54, "in", blow).event("attack").key(0.64, "out", follow_through).key(0.76).rest()
        if poses is SWEEP:  # Foreshortened as it passes under the hand, the blade swings flat and clears the ground.
            motion.track("weapon_sy", (0.08, 1), (0.17, 0.35), (0.27, 1), (0.48, 1), (0.515, 0.35), (0.54, 1))
        return motion.drive("body", lambda at: 0.9 * math.sin(at * 130) * (0.29 < at < 0.47)).lasting(duration)
