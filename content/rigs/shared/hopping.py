"""Slimes, toadstools and other things that bounce, facing right. The body's pivot is on the ground.

`head` is a cap, a crest or a lid, and wobbles after the body.
"""

from content.rigs.shared import build
from tools.content.rig import Motion

LAYOUT = dict(
    tail="body", arm2="body", leg2="body", body="root", leg="body", jaw="body", head="body", weapon="arm", arm="body",
)  # fmt: skip


def assemble(rig, **parts):
    return build.assemble(rig, LAYOUT, parts)


def squash(amount):
    """The body flattened, or with a negative amount stretched, keeping its bulk."""
    return dict(body_sx=1 + amount * 0.8, body_sy=1 - amount)


def idle(duration=1.2):
    motion = Motion(duration, loop=True).wave("body_sy", 0.045).wave("body_sx", -0.035).wave("head", 3, lag=0.25)
    return motion.wave("arm", 8, lag=0.2).wave("arm2", -8, lag=0.2).wave("tail", 10, lag=0.3).shared()


def run(duration=0.6, height=34):
    """One hop."""
    motion = Motion(1, loop=True).key(0, squash(0.18), head=6, head_y=3)
    motion.key(0.22, squash(-0.14), body=7, head=-7, head_y=2, arm=35, arm2=25, leg=35, leg2=25, tail=-18)
    motion.key(0.52, squash(0), body=1, head=-2, head_y=-4, arm=-40, arm2=-55, leg=0, leg2=-10, tail=0)
    motion.key(0.82, squash(-0.08), body=-4, head=4, head_y=-3, arm=-60, arm2=-70, leg=-22, leg2=-26, tail=20)
    motion.track("body_y", (0.12, 0), (0.5, -height, "out"), (0.86, 0, "in"))
    return motion.lasting(duration).shared()


def recoil(duration=0.4):
    return build.recoil(duration, dict(squash(0.14), body=-16, body_x=-12, head=-14, jaw=20, arm=-60, arm2=-70))


def butt(duration=0.8):
    """Hurls itself forward."""
    return build.strike(
        duration,
        dict(squash(0.22), body=-14, body_x=-12, head=-8, arm=50, arm2=40),
        dict(squash(-0.16), body=34, body_x=34, body_y=-20, head=10, jaw=24, arm=-100, arm2=-90, weapon=150, leg=30),
        dict(squash(0.12), body=8, body_x=46, body_y=0, head=14, jaw=0, arm=-30, arm2=-20, weapon=90, leg=0),
    )


def slam(duration=1.1):
    """Jumps high and lands flat."""
    motion = Motion(1).key(0.2, squash(0.25), arm=30, arm2=30)
    motion.key(0.44, "out", squash(-0.14), body_y=-75, body_x=14, arm=-150, arm2=-150, head_y=-4)
    motion.key(0.56, "in", squash(-0.08), body_y=0, body_x=26, head_y=-7).event("attack")
    motion.key(0.63, "snap", squash(0.34), arm=-60, arm2=-70, head_y=5, jaw=20).rest(ease="back")
    return motion.lasting(duration).shared()


def spit(duration=0.9):
    """Swells, and shoots from the top or the mouth."""
    return build.strike(
        duration,
        dict(squash(0.24), body=-10, head=-10, head_s=1.12, arm=35, arm2=30),
        dict(squash(-0.22), body=10, head=8, head_s=0.94, head_y=-8, jaw=30, arm=-120, arm2=-130),
        dict(squash(0.06), body=3, head=-3, head_s=1, head_y=0, arm=-50, arm2=-60),
    )
