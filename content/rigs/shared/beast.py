"""Four legs, facing right. A name with a 2 is on the far side. The body's pivot is its middle."""

from content.rigs.shared import build
from tools.content.rig import Motion

# Back to front. `back` is a mane, a shell or a rider.
LAYOUT = dict(
    tail="body", wing2="body", hind2="body", fore2="body", body="root", back="body", hind="body", fore="body",
    ear2="head", jaw="head", head="body", ear="head", wing="body",
)  # fmt: skip


def assemble(rig, **parts):
    return build.assemble(rig, LAYOUT, parts)


def _legs(fore, hind):
    return dict(fore=fore, fore2=fore * 0.7, hind=hind, hind2=hind * 0.7)


def idle(duration=1.6):
    motion = Motion(duration, loop=True).wave("body_sy", 0.02).wave("head", 3, lag=0.2).wave("head_y", 1.5, lag=0.1)
    motion.wave("tail", 12, 2, lag=0.2).wave("ear", 6, lag=0.4).wave("ear2", 6, lag=0.5)
    return motion.wave("wing", 8).wave("wing2", -8).shared()


def run(duration=0.5, stride=42, bounce=9):
    """A gallop: the forelegs reach as the hind legs push."""
    motion = Motion(duration, loop=True).wave("body", -6, lag=-0.15).wave("body_y", -bounce, about=-bounce * 0.7)
    motion.wave("body_sx", 0.04).wave("head", 7, lag=0.05).wave("tail", 16, lag=0.3)
    motion.wave("fore", -stride).wave("fore2", -stride, lag=0.12).wave("hind", stride, lag=-0.08)
    motion.wave("hind2", stride, lag=0.04).wave("ear", 12, lag=0.3, about=-8).wave("ear2", 12, lag=0.35, about=-8)
    return motion.wave("wing", 22).wave("wing2", -22).shared()


def walk(duration=0.8, stride=24):
    """A trot, on diagonal pairs."""
    motion = Motion(duration, loop=True).wave("body_y", 2, 2, lag=0.25).wave("body", 1.5).wave("head", 3, 2, lag=0.4)
    motion.wave("fore", stride).wave("hind2", stride).wave("fore2", -stride).wave("hind", -stride)
    return motion.wave("tail", 10, lag=0.3).wave("ear", 6, 2, lag=0.5).wave("ear2", 6, 2, lag=0.55).shared()


def recoil(duration=0.4):
    pose = dict(body=-13, body_x=-13, body_y=-7, body_sx=0.92, head=-18, jaw=20, tail=-25, ear=-25, ear2=-25)
    return build.recoil(duration, pose | _legs(-32, 0))


def bite(duration=0.8):
    return build.strike(
        duration,
        dict(body=-5, body_x=-16, head=-20, jaw=36, tail=22, **_legs(-20, -14)),
        dict(body=6, body_x=34, body_sx=1.07, head=10, head_x=8, jaw=0, tail=-15, **_legs(-25, 42)),
        dict(body_x=37, body_sx=1, head=15),
    )


def gore(duration=0.9):
    """Head down, then tossed up: for horns and tusks."""
    return build.strike(
        duration,
        dict(body=8, body_x=-16, head=26, tail=25, **_legs(-30, -16)),
        dict(body=-13, body_x=34, body_y=-12, head=-22, jaw=15, tail=-20, **_legs(-35, 40)),
        dict(body=-19, body_x=38, body_y=-18, head=-32),
    )


def stomp(duration=1.1):
    """Rears up and comes down on the forelegs."""
    return build.strike(
        duration,
        dict(body=-36, body_x=-12, body_y=-22, head=10, jaw=26, tail=30, wing=-30, **_legs(-40, 36)),
        dict(body=7, body_x=16, body_y=3, body_sy=0.92, head=6, jaw=8, tail=-10, wing=25, **_legs(-30, 8)),
        dict(body=4, body_sy=1, head=-4),
    )


def pounce(duration=1.0):
    return build.strike(
        duration,
        dict(body=7, body_x=-18, body_y=8, body_sx=0.93, head=-8, tail=30, **_legs(-48, -36)),
        dict(body=-10, body_x=52, body_y=-30, body_sx=1.08, head=4, jaw=30, tail=-20, **_legs(-75, 62)),
        dict(body=9, body_x=66, body_y=-2, body_sx=1, jaw=0, **_legs(-28, 24)),
    )


def spit(duration=0.9):
    """Draws breath and lets fly from the mouth."""
    return build.strike(
        duration,
        dict(body=-9, body_x=-8, body_y=-5, body_sy=1.08, head=-26, head_x=-6, tail=18, **_legs(0, 0)),
        dict(body=4, body_x=9, body_y=0, body_sy=0.96, head=2, head_x=10, jaw=34, tail=-14, **_legs(-8, 10)),
        dict(body_x=3, body_sy=1, head_x=4, jaw=26),
    )
