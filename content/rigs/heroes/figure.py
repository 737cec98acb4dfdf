"""The skeleton that the heroes share, and the way their poses are written."""

from content.art.cast import faces
from content.art.cast.body import (
    ANKLE,
    ELBOW,
    FAR_ARM,
    FAR_LEG,
    HAND,
    HEAD,
    HIP,
    KNEE,
    NEAR_ARM,
    NEAR_LEG,
    NECK,
    SHOULDER,
    WAIST,
)
from content.art.cast.shapes import curl, piece
from content.art.palette import WHITE
from tools.content.rig import Rig
from tools.content.svg import oval, place, ribbon

MOODS = ("calm", "closed", "fierce", "hurt")  # One slot each: eyes_0 to eyes_3.
GRIP = (FAR_ARM, HAND)
MIDDLE = (0, -66)
_DENSITY = 1.75  # The menus show the heroes enlarged.
_CLOUD_HEIGHT = 15


def _cloud(tint):
    lobes = ((-30, -8, 10), (-13, -5, 12), (6, -4, 12), (25, -7, 12), (39, -11, 8), (0, -11, 9))
    outline = "".join(oval(*lobe) for lobe in lobes)
    style = dict(shadow=tint, ink="#8a6a7a", shade=4, line=1.3)
    tail = piece(ribbon([(-28, -5, 14), (-48, -4, 9), (-60, -11, 6), (-76, -10, 0)]), WHITE, **style)
    return [tail, piece(outline, WHITE, curl(25, -7, 5.5, tint, 1.6), curl(-13, -5, 5.5, tint, 1.6), **style)]


def skeleton(path, cloud_tint):
    """The weapon is in the leading, far hand, so that no swing covers the face. Slot names are the game's."""
    rig = Rig(path, _DENSITY)
    rig.bone("figure", MIDDLE).bone("hips", (0, HIP), on="figure")
    rig.part("wings", (-14, -74), on="body", swaps_with="body")
    rig.part("cape", (-6, NECK), on="body", trail=(-36, -40), swaps_with="body")
    rig.part("hair", (HEAD[0] - 18, HEAD[1] - 16), on="head", trail=(-44, -84), swaps_with="head")
    rig.part("arm2", (FAR_ARM, SHOULDER), on="body", slot="left shoulder")
    rig.part("forearm2", (FAR_ARM, ELBOW), on="arm2", slot="left arm")
    rig.part("weapon", GRIP, on="forearm2", slot="sword", local=True)
    rig.attach("hand2", "forearm2", slot="left arm_0")
    for side, name, x in (("2", "left", FAR_LEG), ("", "right", NEAR_LEG)):
        rig.part(f"leg{side}", (x, HIP), on="hips", slot=f"{name} upper leg")
        rig.part(f"shin{side}", (x, KNEE), on=f"leg{side}", slot=f"{name} lower leg")
        rig.part(f"foot{side}", (x, ANKLE), on=f"shin{side}", swaps_with=f"shin{side}")
        rig.limb(f"leg{side}", f"shin{side}", f"foot{side}", within="figure")
    rig.part("skirt", (0, WAIST), on="hips", slot="clothes_1")
    rig.part("body", (0, WAIST), on="hips", slot="clothes_0")
    rig.attach("belt", "body")
    rig.part("head", (HEAD[0], NECK), on="body")
    for index, mood in enumerate(MOODS):
        rig.attach(mood, "head", slot=f"eyes_{index}", alpha=int(mood == "calm"))
    rig.part("arm", (NEAR_ARM, SHOULDER), on="body", slot="right shoulder")
    rig.part("forearm", (NEAR_ARM, ELBOW), on="arm", slot="right arm")
    return rig.part("cloud", (0, 0), _cloud(cloud_tint), alpha=0)


def dress(rig, skin, cast, clothes, weapon):
    """`cast` is the module that has the hero's HEADS, TAILS and LOOKS."""
    head = {"head": cast.HEADS[skin], "hair": cast.TAILS[skin]}
    head |= {mood: faces.features(cast.LOOKS[skin], mood) for mood in MOODS}
    rig.skin(
        skin, weapon=weapon, **clothes, **{name: place(drawing, x=HEAD[0], y=HEAD[1]) for name, drawing in head.items()}
    )


def pose(at, lean, lead, aim, rear, front=(10, 0, 0), back=(-10, 0, 0), nod=0, **others):
    """A whole pose. Its angles are as seen on the screen, and do not add up from joint to joint.

    at           how far the hips are from where they stand
    lean, nod    the tilt of the body and of the head; forward is positive
    lead, rear   the weapon arm and the free one, as (upper arm, forearm): 0 hangs, -90 points ahead
    aim          the weapon: 0 is upright, 90 points ahead
    front, back  each foot's (x, y, tilt) from where it stands
    """
    channels = dict(hips_x=at[0], hips_y=at[1], body=lean, head=nod - lean, skirt=lean * 0.45, weapon=aim - lead[1])
    for side, (upper, lower), (x, y, tilt) in (("2", lead, front), ("", rear, back)):
        channels |= {f"arm{side}": upper - lean, f"forearm{side}": lower - upper}
        channels |= {f"foot{side}_x": x, f"foot{side}_y": y, f"foot{side}": tilt}
    return channels | dict(cape=0, hair=0, wings=0, figure=0, figure_y=0, figure_sx=1, figure_sy=1, skirt_sx=1) | others


def express(motion, *moments):
    """Changes the face at each (time, mood)."""
    for mood in MOODS:
        motion.track(f"{mood}_a", *((time, int(shown == mood), "step") for time, shown in moments))
    return motion


def flutter(motion, cycles, amount=5):
    """Wind in hair and cloth."""
    motion.wave("cape", amount, cycles, lag=0.1).wave("hair", amount * 0.8, cycles, lag=0.3)
    return motion.wave("cape_sy", amount / 120, cycles, lag=0.35).wave("wings", amount, max(1, cycles // 2))


def add_costume_twins(rig, gliding):
    """In a costume a hero rides a cloud: every animation gets a twin that stands on it, and `gliding` replaces the run."""
    for name, motion in list(rig.motions.items()):
        twin = rig.animate(f"{name}2", gliding if name == "running" else motion.copy())
        if name in ("fallDown", "byAttack", "jumpTwo", "jumpDownAttack"):
            continue
        twin.track("cloud_a", (0, 1)).track("figure_y", (0, -_CLOUD_HEIGHT))
        if name in ("waiting", "running"):
            twin.wave("root_y", 2.5, about=-3).wave("cloud_sx", 0.04, 2)
