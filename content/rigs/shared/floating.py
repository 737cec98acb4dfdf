"""Spirits and fliers, facing right. Draw them at their height above the origin; the body's pivot is its middle.

Wings are drawn raised and pointing back. `tail` is whatever hangs or streams: a hem, a wisp, tentacles.
"""

from content.rigs.shared import build
from tools.content.rig import Motion

LAYOUT = dict(
    wing2="body", arm2="body", wing="body", tail="body", body="root", head="body", jaw="head", weapon="arm", arm="body",
)  # fmt: skip


def assemble(rig, **parts):
    return build.assemble(rig, LAYOUT, parts)


def flap(motion, beats, amount=26):
    """Adds wingbeats to any motion."""
    return motion.wave("wing", amount, beats).wave("wing2", amount, beats, lag=0.12).shared()


def idle(duration=1.8, bob=6, beats=4):
    motion = Motion(duration, loop=True).wave("body_y", bob).wave("body", 2, lag=0.2).wave("head", 3, lag=0.35)
    motion.wave("arm", -7, lag=0.2).wave("arm2", 7, lag=0.25).wave("weapon", 4, lag=0.35)
    return flap(motion.wave("tail", 9, lag=0.35).wave("tail_sy", -0.05, lag=0.15), beats)


def run(duration=0.9, lean=11, beats=3):
    motion = idle(duration, 5, beats)
    return motion.key(0, body=lean, head=-lean / 2, tail=lean, arm=lean, arm2=lean).shared()


def recoil(duration=0.4):
    pose = dict(body=-24, body_x=-17, body_y=-6, body_sx=0.9, head=-14, jaw=18, arm=-45, arm2=-60, tail=-30, wing=35)
    return build.recoil(duration, pose)


def cast(duration=1.1, beats=3):
    motion = build.strike(
        duration,
        dict(body=-11, body_x=-7, body_y=-17, body_s=1.07, head=-10, arm=-140, arm2=-130, weapon=130, tail=-12),
        dict(body=14, body_x=13, body_y=-3, body_s=0.98, head=0, jaw=22, arm=-95, arm2=-85, weapon=120, tail=26),
        dict(body=9, body_x=9, body_s=1, tail=14),
    )
    return flap(motion, beats)


def swoop(duration=0.9, beats=3):
    """Rises back and dives at the target, arm or weapon first."""
    motion = build.strike(
        duration,
        dict(body=-20, body_x=-20, body_y=-24, arm=-160, arm2=-50, weapon=80, tail=-20, jaw=24),
        dict(body=30, body_x=44, body_y=12, arm=-85, arm2=35, weapon=135, head=-14, tail=36, jaw=0),
        dict(body=16, body_x=54, body_y=4, arm=-30, tail=12),
    )
    return flap(motion, beats)
