"""The witch behind it all. She never touches the ground."""

from content.art.cast import faces
from content.art.cast.shapes import band, fan, gem, leaf, limb, piece, streamer, trinket, tufts
from content.art.palette import GOLD, WHITE
from content.rigs.bosses import might
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame, Pose
from content.rigs.foes.kit import add_flame, horn, maw, perform, slab, spike, strap
from content.rigs.shared import fx
from tools.content.rig import Motion, Rig
from tools.content.svg import blob, fill, halo, linear, mirrored, oval, place, sparkle, star, stroke

PALE, PALE_SHADOW, NIGHT, SILK, HEX = "#f8e8f4", "#d9b4d9", "#33204a", "#8a3ad0", "#ff5ad9"
LOCKS = linear("#d9fff4", "#6ae0d4", "#4a7ae0", start=(0, -40), end=(0, 110), points=True)
LOOK = faces.Look("#ffb01a", "#33204a", height=5.6, slant=2.6, lashes=True, brow_width=1.5, mouth=False)
_STATURE = 1.18
_STAFF_HEAD = (17, -212)
_BOLTS = (118, -244)  # Where the fight makes her bolts appear.


def _head():
    fringe = tufts(
        (-28, 4), (-20, -26, 0.2), (24, -24, 0.26), (33, 34, 0.14), (24, -6, -0.04), (7, -18, -0.15), (-15, -2, -0.18),
        (-19, 42, 0.04), (-28, 4, 0.1),
    )  # fmt: skip
    horns = mirrored(
        horn(
            [(-14, -22, 13), (-34, -28, 13), (-44, -44, 10), (-36, -60, 6), (-42, -74, 0)], linear("#ffe9a0", "#d9902a")
        ),
        x=2,
    )
    shadow = [halo(x, 2, 9, "#b04ad9", 0.55, 5) for x in (-5, 18)]
    crown = [
        [spike(x, -27, length, 9, angle, NIGHT) for x, length, angle in ((-7, 18, -110), (15, 18, -70), (4, 28, -90))],
        strap("M-14-24Q4-31 21-24", GOLD, 3),
        gem(4, -28, 3.6, "#5affe0"),
    ]
    return [
        horns,
        piece(oval(-1, -3, 32, 30), LOCKS),
        faces.face(shadow, sparkle(7, -8, 3.6, "#d92a78"), blush=0.3, skin=PALE, shadow=PALE_SHADOW),
        piece(fringe, LOCKS, stroke("M-17-20q6-6 14-6", WHITE, 2), light=0),
        trinket(leaf(-22, 10, 22, 9, 205), PALE),
        crown,
    ]


def face(mood):
    smirk = [fill("M2 16.5Q9 19.5 14.5 16Q10 24 2 16.5Z", "#c01a5a"), fill("M5 18l1.2 4l1.8-3.6Z", WHITE)]
    return place(faces.features(LOOK, mood), smirk if mood == "calm" else maw(mood, 9, 18, 12), scale=1.12)


HEAD = place(_head(), scale=1.12)
HAIR = slab(
    tufts(
        (-10, -28), (14, 30), (-6, 84, 0.1), (-16, 66), (-44, 108, 0.2), (-42, 78, -0.1), (-80, 90, 0.25),
        (-58, 56, -0.2), (-86, 44, 0.25), (-48, 18, -0.2), (-10, -28, 0.3),
    ),
    LOCKS,
    stroke("M-34 10Q-36 44-60 76M-20 36q-2 26-16 52", "#e6fffa", 1.6),
)  # fmt: skip
PORTRAIT = place(HAIR, HEAD, face("calm"), scale=0.88, x=-2, y=7)


def _wing():
    web = tufts(
        (0, 0), (-46, 42, -0.25), (-80, 18, -0.35), (-122, 2, -0.35), (-132, -48, -0.25), (-58, -72, 0.15), (0, 0, -0.1)
    )
    ribs = stroke("M-58-72L-46 42M-58-72L-80 18M-58-72Q-104-44-122 2", NIGHT, 3)
    return [
        slab(web, linear("#3a2a8a", "#a878ff"), ribs, stroke(web, "#ffd9ff", 4), shade=0),
        spike(-58, -72, 18, 8, -70, GOLD),
        strap("M0 0Q-34-26-58-72Q-100-72-132-48", NIGHT, 5),
    ]


def _gown():
    train = tufts(
        (-13, -124), (13, -124), (44, -40, 0.1), (26, -46), (18, -18, 0.1), (0, -38), (-24, -12, 0.12), (-30, -36),
        (-66, -22, 0.15), (-13, -124, 0.02),
    )  # fmt: skip
    front = tufts((-6, -122), (12, -122), (24, -56, 0.05), (8, -36), (-10, -56))
    embers = [sparkle(x, y, 4, GOLD) for x, y in ((-38, -46), (-20, -58), (32, -54), (-22, -32))]
    return [
        slab(train, linear(NIGHT, SILK, "#b88aff"), embers, stroke(train, GOLD, 3)),
        piece(front, linear(WHITE, "#ffc8ec"), stroke(front, GOLD, 3)),
        fan(1, -126, ((40, 128), (38, 54), (32, 108)), 17, NIGHT),
        strap("M-12-123L3-117L13-123", GOLD, 3.5),
        gem(3, -117, 3.6, "#5affe0"),
    ]


def _bodice():
    ruff = fan(0, -156, ((40, -165), (40, -15), (34, 175), (34, 5)), 15, NIGHT)
    torso = piece(
        blob([(-16, -166), (16, -166), (19, -148), (10, -120, 0), (-10, -120, 0), (-18, -148)]),
        SILK,
        fill("M-9-168L3-148L14-168Z", NIGHT),
        stroke("M-9-168L3-148L14-168M3-148v26M-3-138h12M-2-131h10", GOLD, 1.8),
    )
    return [ruff, torso, gem(3, -151, 3.2, HEX)]


def _staff():
    prongs = mirrored(horn([(0, -78, 7), (-18, -88, 9), (-24, -108, 7), (-11, -130, 0)], GOLD))
    return [
        strap("M0 70V-80", NIGHT, 4.5),
        spike(0, 68, 16, 7, 90, GOLD),
        streamer([(0, -76, 4), (-12, -62, 6), (-8, -46, 6), (-18, -30, 0)], HEX),
        prongs,
        gem(0, -78, 4, "#5affe0"),
    ]


def _sigil(radius):
    lines = (
        oval(0, 0, radius)
        + oval(0, 0, radius * 0.86)
        + star(0, 0, radius * 0.86, radius * 0.42, 7)
        + oval(0, 0, radius * 0.3)
    )
    return [halo(0, 0, radius * 1.2, HEX, 0.55), stroke(lines, SILK, 6, 0.8), stroke(lines, "#ffe0f8", 2.4)]


def rigs():
    rig = Rig("actor/boss/ZEKO-MoNv.ExportJson", 1.5 * _STATURE)
    stance = Pose((0, -14), 0, (-52, -88), 22, (40, 62))
    witch = Fighter(
        rig,
        Frame(-116, -156, (3, -196), (-17, 17), (-5, 5), 24, -77),
        stance,
        body=_bodice(),
        skirt=_gown(),
        head=HEAD,
        hair=HAIR,
        face=face,
        weapon=_staff(),
        pauldron=fan(2, 2, ((22, -160), (20, 165)), 12, GOLD),
        arm=piece(limb(0, 0, 24, 5.5, 5), PALE, band(10, 3, GOLD), shadow=PALE_SHADOW),
        forearm=piece("M-5 0A5 5 0 0 1 5 0L8 19L-6 22L-24 34Q-14 12-5 0Z", SILK, stroke("M9 19L-6 22L-25 34", GOLD, 5)),
        hand=[[spike(0, 1, 14, 4, angle, HEX) for angle in (65, 90, 115)], trinket(oval(0, 0, 5.5), PALE)],
        thigh="",
        shin="",
        foot="",
    )
    rig.bones["hips"].scale = _STATURE
    rig.part("wing", (-10, -156), _wing(), on="body", local=True, behind=True)
    rig.part("wing2", (12, -158), place(_wing(), scale=(-0.8, 0.92)), on="body", local=True, behind=True)
    add_flame(rig, "staff", (_STAFF_HEAD[0], _STAFF_HEAD[1] + 16), 30, 50, "#3ae0c8", WHITE, on="weapon")
    hover = (
        Motion(1.4, loop=True)
        .key(0, witch.channels(stance._replace(lean=5)))
        .wave("hips_y", 7)
        .wave("skirt", 4, lag=0.3)
    )
    hover.wave("arm", 6, lag=0.2).wave("head", 2, lag=0.3).wave("hair", 4, lag=0.4)
    soar = (
        Pose((-8, -34), -14, (-150, -170), -16, (120, 160), nod=-14),
        Pose((10, -26), 10, (-115, -120), 34, (75, 95), nod=-6),
        Pose((4, -20), 4, (-110, -115), 38, (70, 85)),
    )
    beckon = tuple(pose._replace(at=(pose.at[0], pose.at[1] - 22)) for pose in fighter.INVOKE)
    curse, volley = perform(
        rig, hover, witch.recoil(), attack=witch.strike(2.0, beckon), attack1=witch.strike(1.6, soar)
    )
    for motion in rig.motions.values():
        motion.wave("wing", 11, 1 if motion.loop else 2).wave("wing2", -11, 1 if motion.loop else 2)
    fx.stream(hover, (-8, -34), fx.orb(3, HEX), 5, (40, 8), (-20, 34), behind=True)

    might.gather(curse, "weapon", _STAFF_HEAD, HEX)
    fx.pop(curse, 0.15, (0, -2), _sigil(130), 1.3, (0.3, 1.1), 120, flatten=0.2, behind=True, density=1)
    fx.pop(curse, curse.blow, (0, -2), fx.hoop(160, 9, HEX), 0.55, (0.6, 3.2), flatten=0.09, behind=True, density=1)
    fx.burst(curse, curse.blow, (70, -20), fx.flame(22, 36, HEX), 7, 170, 0.6, (-110, -10), aim=False)

    might.gather(volley, "weapon", _STAFF_HEAD, "#5affe0")
    fx.pop(volley, 0.25, _BOLTS, _sigil(72), 1.1, (0.2, 1.1), 200, density=1)
    fx.impact(volley, volley.blow, _BOLTS, HEX, 90, density=1)
    yield rig
