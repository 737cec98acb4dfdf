"""The foes of the desert ruins, in blues and whites against the sand."""

from content.art.cast.shapes import blossom, fan, gem, limb, piece, streamer, trinket, tufts
from content.art.palette import BONE, CRIMSON, EMBER, GOLD, INK, WHITE
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame, Pose
from content.rigs.foes.kit import add_face, add_flame, eyes, glare, horn, maw, perform, slab, spike, spots, strap
from content.rigs.shared import build, fx, hopping
from tools.content.rig import Motion, Rig
from tools.content.svg import blob, box, fill, halo, linear, oval, place, stroke

_SOUL = "#7dff6a"
_TURQUOISE = "#2fc4c0"


def _mummy():
    linen, husk = "#f2eedd", "#3c4a48"

    def wrapped(outline, top, bottom, *details):
        turns = "".join(f"M-40 {y + 7 * (-1) ** n}L40 {y - 7 * (-1) ** n}" for n, y in enumerate(range(top, bottom, 7)))
        return piece(outline, linen, stroke(turns, "#9a9a8a", 1), *details, shadow="#b9bcb4")

    gaps = [fill("M-16-10L30-13V5L8 3L-14 6Z", husk), fill("M-2 11L28 9V22L2 22Z", husk)]
    head = [
        wrapped(blob([(-24, -6), (-14, -26), (14, -27), (27, -8), (25, 16), (10, 27), (-14, 20)]), -24, 28, gaps),
        strap("M-22-15Q2-25 25-18", GOLD, 3.5),
        fan(8, -22, ((14, -130), (14, -50), (18, -90)), 7, _TURQUOISE),
        gem(8, -22, 3, CRIMSON),
    ]

    def face(mood):
        eye_patch = piece("M10-17L29-9L28 3L9-6Z", linen, line=0.8, shade=0)
        return [
            glare(mood, -3, -3, 21, 7, _SOUL),
            eye_patch,
            maw(mood, 13, 15, 17, -0.1, tongue=_SOUL),
            mood == "calm" and stroke("M7 12v4M12 12v4M17 12v4M22 11v4", BONE, 2.6),
        ]

    tatters = [
        streamer([(-18, -12, 7), (-36, -16, 8), (-48, -4, 7), (-66, -8, 5)], linen),
        streamer([(-18, -8, 6), (-32, 4, 7), (-34, 20, 6), (-46, 28, 4)], linen),
    ]
    hollow = [fill(oval(3, -72, 9, 10), husk), halo(3, -72, 13, _SOUL), stroke("M-6-76h18M-6-69h18", BONE, 2)]
    collar = piece(
        "M-19-97Q2-70 20-96Q0-102-19-97Z",
        _TURQUOISE,
        stroke("M-19-97Q2-70 20-96M-8-96l-3 10M2-96v12M11-96l3 9", GOLD, 2.6),
    )
    dart = [
        halo(8, -14, 28, _SOUL, 0.7),
        horn([(-4, 10, 5), (0, -12, 9), (10, -28, 9), (32, -30, 0)]),
        trinket(oval(-7, 11, 4) + oval(-1, 13, 4), BONE),
    ]
    rig = Rig("actor/enemy/ZEKO-GanShi.ExportJson")
    mummy = Fighter(
        rig,
        Frame(-52, -90, (6, -120), (-15, 14), (-7, 7), 22, -7),
        Pose((0, 4), 13, (-55, -85), 25, (-12, -30), nod=8),
        body=[
            wrapped(
                blob([(-17, -98), (17, -98), (17, -76), (10, -50, 0), (-11, -50, 0), (-19, -76)]), -92, -48, hollow
            ),
            collar,
        ],
        skirt=[
            piece(tufts((-13, -58), (13, -58), (19, -34), (9, -39), (3, -24), (-5, -39), (-19, -32)), "#2a6a9a"),
            strap("M-12-56H12", GOLD, 4),
        ],
        head=head,
        hair=tatters,
        face=face,
        weapon=dart,
        arm=wrapped(limb(0, 0, 22, 5.5, 4.5), 0, 24),
        forearm=[
            streamer([(-2, 8, 5), (-12, 14, 6), (-16, 26, 5), (-25, 30, 3)], linen),
            wrapped(limb(0, 0, 20, 4.5, 6), 0, 22),
        ],
        hand=[[spike(0, 0, 15, 5, angle, "#6e8a7e") for angle in (60, 120, 90)], trinket(oval(0, 0, 6), "#6e8a7e")],
        thigh=wrapped(limb(0, 0, 22, 7, 5), 0, 24),
        shin=wrapped(limb(0, 0, 22, 5, 6), 0, 24),
        foot=wrapped("M-7 7Q-8-4 2-3Q17-1 17 7Z", 0, 8),
    )
    lurch = mummy.march(1.1, 12, 5, 2, 9).wave("body", 4, lag=0.1).wave("head", 7, lag=0.3)
    (attack,) = perform(rig, lurch, mummy.recoil(), attack=mummy.strike(1, fighter.SWEEP))
    attack.track("weapon_a", (0, 1), (attack.blow, 0, "step"), (0.82, 0), (1, 1))
    fx.slash(attack, attack.blow, (26, -84), 66, 110, -15, _SOUL, density=1)
    return rig


def _scorpion():
    shell, pale = linear("#5a6ce0", "#34348e"), "#9fb4ff"

    def leg(x, reach):
        return (
            (x, -24),
            horn([(x + reach * 0.75, -29, 8), (x + reach * 1.1, -16, 7), (x + reach * 1.15, 0, 0)], _TURQUOISE),
            strap(f"M{x}-22L{x + reach * 0.75}-29", "#4a54b8", 6),
        )

    def claw(rig, side, x, y):
        rig.part(f"arm{side}", (x, y), strap(f"M{x} {y}l14 10l14-4", "#4a54b8", 9), on="body")
        thumb = piece("M0 0Q20 8 38-2Q32 22 8 17Q-4 12 0 0Z", _TURQUOISE)
        rig.part(f"thumb{side}", (x + 42, y + 10), place(thumb, x=x + 38, y=y + 8), on=f"arm{side}")
        teeth = [spike(tooth, 0, 8, 6, 90, WHITE) for tooth in (34, 43)]
        pincer = slab(
            "M0 2C-2-26 48-34 62 6Q48-3 28 2Q24 18 10 16Q0 14 0 2Z",
            shell,
            spots(GOLD, (62, 2, 13, 18)),
            stroke("M10-8q8-9 20-8", pale, 2.5),
            shade=3,
        )
        rig.attach(
            f"claw{side}", f"arm{side}", place(spike(20, -14, 10, 8, -110, GOLD), teeth, pincer, x=x + 22, y=y + 4)
        )

    rig = Rig("actor/enemy/ZEKO-ShaXie.ExportJson")
    joints = ((-52, -40), (-68, -58), (-70, -80), (-58, -99), (-38, -108))
    for n, (x, y) in enumerate(joints):
        bead = piece(oval(x, y, 15 - n), shell, stroke(oval(x + 3, y + 4, 15 - n), GOLD, 1.6))
        rig.part(f"tail{n}a", (x, y), bead, on=f"tail{n - 1}a" if n else "body")
    rig.part(
        "sting",
        (-30, -108),
        horn([(-14, -108, 13), (2, -104, 8), (9, -88, 0)], GOLD),
        piece(oval(-19, -108, 13, 11), "#e8404a"),
        on="tail4a",
    )
    claw(rig, "2", 30, -52)
    legs = {
        f"leg{n}{side}": leg(x + 8 * (side == "2"), reach)
        for side in ("2", "a")
        for n, (x, reach) in enumerate(((-36, -24), (-20, -14), (-8, 8)))
    }
    for name in list(legs)[:3]:
        rig.part(name, *legs[name], on="body")
    plates = [
        [
            spike(x - 2, -36 - r, 10, 9, -110, GOLD),
            piece(oval(x, -36, 17, r + 2), shell, stroke(oval(x + 2, -36, 17, r + 2), pale, 1.2)),
        ]
        for x, r in ((-38, 15), (-22, 19), (-4, 21))
    ]
    rig.part("body", (-10, -32), plates)
    for name in list(legs)[3:]:
        rig.part(name, *legs[name], on="body")
    rig.part(
        "head",
        (10, -40),
        horn([(22, -62, 10), (24, -74, 7), (34, -82, 0)], GOLD),
        slab(blob([(0, -46), (14, -68), (40, -66), (50, -46), (40, -24), (10, -22)]), shell, shade=3),
        on="body",
    )
    add_face(
        rig,
        "head",
        lambda mood: [
            eyes(mood, 20, -51, 19, 7.5, "#e0402a", 0.45, white="#fff3a0", slit=True),
            maw(mood, 32, -37, 15, 0.15),
        ],
    )
    claw(rig, "", 4, -26)
    scuttle = (
        Motion(0.6, loop=True)
        .wave("body_y", 1.2, 4)
        .wave("arm", 4)
        .wave("arm2", -5)
        .wave("thumb", 12, 2, about=6)
        .wave("thumb2", 12, 2, 0.3, 6)
    )
    for n, name in enumerate(legs):
        scuttle.wave(name, 15, 2, lag=n / 2)
    for n in range(len(joints)):
        scuttle.wave(f"tail{n}a", 3, lag=n * 0.1)
    toss = build.strike(
        0.95,
        dict(body=5, body_x=-18, arm=-6, arm2=14, thumb=30, thumb2=40, tail0a=-16, tail2a=-12),
        dict(
            body=-12,
            body_x=34,
            body_y=-9,
            arm=-14,
            arm2=-34,
            thumb=-8,
            thumb2=-8,
            arm_s=1.2,
            arm2_s=1.2,
            tail0a=34,
            tail2a=6,
        ),
        dict(body=-17, body_y=-13, arm=-6, arm2=-52, arm_s=1, arm2_s=1),
    )
    flinch = build.recoil(0.4, dict(body=-10, body_x=-12, body_y=-6, arm=14, arm2=-30, thumb=30, thumb2=30, tail0a=-18))
    (attack,) = perform(rig, scuttle, flinch, attack=toss)
    fx.slash(attack, attack.blow, (66, -74), 84, 55, -75, _TURQUOISE, density=1)
    return rig


def _pot_imp():
    glaze, cobalt, imp = "#f2f6ff", "#2f56c0", "#e8403a"

    def foot(x):
        return (x, -14), piece(limb(x, -16, -5, 5, 4), imp), trinket(f"M{x - 6} 0q-1-9 7-8q11 1 12 8Z", imp)

    jar = blob([(-22, -76, 0), (22, -76, 0), (40, -56), (38, -28), (20, -10, 0), (-20, -10, 0), (-38, -28), (-40, -56)])
    pattern = [
        stroke("M-44-64Q0-54 44-64", cobalt, 4),
        fan(0, -4, [(22 + abs(a + 90) / 5, a) for a in (-160, -20, -128, -52, -90)], 13, cobalt),
        stroke("M-40-40q10-12 20-4t22 0t24-2", cobalt, 1.8),
        fan(-24, -46, ((12, 120), (11, 225)), 6, cobalt),
        fan(10, -45, ((12, 60), (11, -40)), 6, cobalt),
        blossom(-7, -42, 11, "#7fa0f0", cobalt),
    ]
    crack = stroke("M24-42l-5 7l6 4l-3 8", EMBER, 2.2)
    spout = [
        piece("M28-66L54-72V-48L30-46Z", glaze, stroke("M46-74v30", cobalt, 3), shadow="#b4c4ea"),
        piece(oval(55, -60, 6, 14), GOLD, spots("#6e1f1a", (56, -60, 3.4, 10)), halo(56, -60, 8, EMBER)),
    ]
    horns = [
        horn([(x, -98, 9), (x + 10 * side, -104, 7), (x + 13 * side, -117, 0)], GOLD)
        for x, side in ((-16, -1), (20, 1))
    ]
    lid = [piece("M-24-104Q2-128 26-106Q2-100-24-104Z", cobalt, stroke("M-24-105Q2-101 26-107", WHITE, 3))]
    tail = [strap("M-34-26q-22 4-22-18", imp, 3.5), spike(-56, -42, 14, 12, -95, imp)]
    rig = Rig("actor/enemy/ZEKO-HuoGuanYao.ExportJson")
    rig.part("head", (2, -76), horns, piece(oval(2, -86, 24, 21), imp, shade=3), on="body")
    add_face(rig, "head", lambda mood: eyes(mood, -3, -91, 17, 7, "#f08a1a", 0.4, white="#fff3a0"))
    add_flame(rig, "lid", (1, -113), 22, 32, EMBER, on="lid").part("lid", (-20, -104), lid, on="head")
    hands = [trinket(oval(x, -75, 6, 5), imp, stroke(f"M{x - 2}-75v5M{x + 2}-75v5", INK, 0.8)) for x in (-17, 20)]
    hopping.assemble(
        rig,
        tail=((-34, -26), tail),
        leg2=foot(11),
        leg=foot(-13),
        body=(
            (0, 0),
            strap("M-36-62q-20-2-16 14q3 10 14 10", cobalt, 5),
            spout,
            slab(jar, glaze, pattern, crack, shadow="#b4c4ea"),
            piece(box(-27, -79, 54, 9, 4), cobalt),
            hands,
        ),
    )
    boil = build.strike(
        0.95,
        dict(body_sx=1.18, body_sy=0.92, body=-7, head_y=9, flamelid_s=1.6),
        dict(body_sx=0.92, body_sy=1.03, body=2, body_x=4, head_y=-5, lid=-50, lid_y=-10, flamelid_s=1),
        dict(body_sx=1, body=-9, body_x=-14, lid=-20),
    )
    (attack,) = perform(rig, hopping.run(0.5, 20).wave("lid", -7, about=-5), hopping.recoil(), attack=boil)
    fx.pop(attack, attack.blow, (58, -60), place(fx.flame(34, 58, EMBER), turn=90), 0.28)
    return rig


def rigs():
    yield from (_mummy(), _scorpion(), _pot_imp())
