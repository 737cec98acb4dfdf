"""Two legs, facing right. A name with a 2 is on the far side. Draw the limbs hanging, and the weapon upright.

A hanging limb swings forward with a negative angle: -90 points it ahead and -180 straight up.
"""

import math

from content.rigs.shared import build
from tools.content.rig import Motion

# Back to front. `back` is a cape, a shell or a pack; `offhand` a shield or a second weapon.
LAYOUT = dict(
    back="body", tail="hips", arm2="body", offhand="arm2", leg2="hips", shin2="leg2", leg="hips", shin="leg",
    body="hips", head="body", jaw="head", weapon="arm", arm="body",
)  # fmt: skip

CARRY = 55  # The weapon is tipped forward by this much at rest, clear of the face.


def assemble(rig, **parts):
    """The body's pivot is the hips."""
    rig.bone("hips", parts["body"][0])
    build.assemble(rig, LAYOUT, parts)
    if "weapon" in parts:
        rig.bones["weapon"].turn = CARRY
    return rig


def idle(duration=1.6):
    motion = Motion(duration, loop=True).wave("body_sy", 0.025).wave("body_sx", -0.012).wave("body", 1.2, lag=0.1)
    motion.wave("head", 2.5, lag=0.25).wave("arm", 4, lag=0.2).wave("arm2", -4, lag=0.2).wave("weapon", 3, lag=0.35)
    return motion.wave("tail", 8, lag=0.3).wave("back", 2, lag=0.3).shared()


def run(duration=0.6, stride=38, lean=9, bounce=7, swing=30):
    """Two steps. `swing` is that of the arms; lower it for a foe that carries something heavy."""
    motion = Motion(duration, loop=True).wave("body", 2, 2, about=lean).wave("head", 3, 2, lag=0.2, about=-lean / 2)
    motion.drive("hips_y", lambda at: bounce * (0.2 - abs(math.sin(math.tau * at))))
    motion.wave("body_sy", 0.03, 2, lag=0.2).wave("tail", 12, 2, lag=0.4).wave("back", 5, 2, lag=0.4, about=lean)
    for side, lag in (("", 0), ("2", 0.5)):
        motion.wave(f"leg{side}", stride, lag=lag).wave(f"arm{side}", -swing, lag=lag + 0.04)
        motion.wave(f"shin{side}", stride * 0.8, lag=lag + 0.2, about=stride * 0.8)
        motion.drive(f"leg{side}_y", lambda at, lag=lag: min(0, bounce * math.cos(math.tau * (at - lag))))
    return motion.wave("weapon", swing / 3, lag=0.15).shared()


def plod(duration=1.0):
    """The walk of something heavy."""
    return run(duration, stride=22, lean=5, bounce=4, swing=14).wave("hips", 2.5, lag=0.25).shared()


def recoil(duration=0.4):
    pose = dict(hips_x=-9, body=-20, head=-16, jaw=18, arm=-38, arm2=-55, leg=-20, leg2=8, tail=-25, body_sy=0.93)
    return build.recoil(duration, pose)


def chop(duration=0.9):
    """Overhead and down."""
    return build.strike(
        duration,
        dict(body=-15, head=-4, arm=-165, weapon=20, arm2=-35, hips_x=-8, leg=-8, leg2=-8),
        dict(body=22, head=-8, arm=-75, weapon=85, arm2=35, hips_x=16, hips_y=3, leg=30, leg2=-26, jaw=16),
        dict(body=27, arm=-45, weapon=67, hips_x=19),
    )


def sweep(duration=0.9):
    """From low behind to high in front: an uppercut, or a swipe of claws."""
    return build.strike(
        duration,
        dict(body=16, head=-10, arm=70, weapon=85, arm2=-30, hips_x=-7, hips_y=5, leg=20, leg2=-28),
        dict(body=-6, head=-6, arm=-105, weapon=95, arm2=40, hips_x=18, hips_y=-7, leg=26, leg2=-18, jaw=16),
        dict(body=-14, arm=-150, weapon=80, hips_y=-11),
    )


def thrust(duration=0.8):
    """A punch, or a stab with the weapon level."""
    return build.strike(
        duration,
        dict(body=-10, head=7, arm=55, weapon=-15, arm2=-45, hips_x=-13, leg=-14, leg2=-14),
        dict(body=17, head=-12, arm=-102, weapon=117, arm2=45, hips_x=28, hips_y=5, leg=42, leg2=-32, jaw=14),
        dict(body=19, arm=-96, weapon=113, hips_x=31),
    )


def slam(duration=1.2):
    """Up off the ground, and down with both arms."""
    return build.strike(
        duration,
        dict(body=-16, head=-10, arm=-160, arm2=-150, weapon=35, hips_y=-24, leg=16, leg2=-20, body_sy=1.07, jaw=18),
        dict(body=38, head=-18, arm=-78, arm2=-86, weapon=70, hips_x=14, hips_y=8, leg=38, leg2=-38, body_sy=0.9),
        dict(body=34, body_sy=0.98, hips_y=6, jaw=0),
    )


def throw(duration=0.9):
    """The event is the release, at shoulder height. Hide what is thrown with `weapon_a` from `motion.blow` on."""
    return build.strike(
        duration,
        dict(body=-20, head=10, arm=-215, arm2=-70, hips_x=-9, leg=-6, leg2=-34),
        dict(body=16, head=-8, arm=-115, arm2=30, hips_x=11, leg=26, leg2=-18, jaw=14),
        dict(body=26, arm=-40, hips_x=14, leg=36),
    )


def cast(duration=1.1):
    """Raises the staff, or both hands, and points."""
    return build.strike(
        duration,
        dict(body=-10, head=-12, arm=-135, weapon=75, arm2=-125, hips_y=-6, body_sy=1.05, back=16),
        dict(body=12, head=0, arm=-95, weapon=70, arm2=-80, hips_x=8, hips_y=0, body_sy=0.97, jaw=18, leg=14, leg2=-14),
        dict(body=9, arm=-88, body_sy=1, back=24),
    )


def roar(duration=1.2):
    """Hunches, then rears with arms flung wide."""
    motion = build.strike(
        duration,
        dict(body=20, head=14, arm=-25, arm2=-10, hips_y=4, body_sy=0.9, leg=18, leg2=-18),
        dict(body=-14, head=-16, jaw=28, arm=75, arm2=-110, hips_y=0, body_sy=1.08),
        dict(body=-17, head=-20),
    )
    return motion.drive("head", lambda at: 2.5 * math.sin(at * 90) * (0.54 < at < 0.82)).shared()
