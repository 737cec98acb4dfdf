"""The keepers of the trial towers. Two of them serve in two chapters each, so they belong to no one scenery."""

from content.art.cast.shapes import fur, gem, limb, piece, tassel, trinket, tufts
from content.art.palette import CREAM, CRIMSON, GOLD, LEAF, WHITE
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame

from content.rigs.foes.kit import (
    add_face, crystal, eyes, foliage, glare, horn, knuckles, maw, perform, rock, slab, spike, spots, strap, vein,
)  # fmt: skip
from content.rigs.foes.village import SPORE, STALK_SHADOW
from content.rigs.shared import fx, hopping
from tools.content.rig import Rig
from tools.content.svg import blob, fill, linear, mirrored, oval, place, stroke


def _mushroom_king():
    flesh, teal = "#ffe9c2", linear("#2fa8b8", "#2a5aa0")

    def arm(x, turn):
        return (x, -52), place(
            piece(limb(0, 0, 18, 8, 7), flesh, shadow=STALK_SHADOW),
            place(knuckles(9, flesh), y=22),
            x=x,
            y=-52,
            turn=turn,
        )

    def foot(x):
        return (x, -12), piece(f"M{x - 12} 0q-2-16 12-16q18 2 18 16Z", CRIMSON, spots(GOLD, (x + 17, -3, 6)))

    paunch = blob([(-28, -104), (30, -104), (38, -70), (46, -34), (30, -8), (-26, -8), (-44, -32), (-36, -70)])
    cap = "M-72-92Q-78-104-60-112C-44-148 44-152 62-116Q80-110 74-98Q66-92 54-99Q40-94 26-102Q8-98-8-102Q-24-92-40-97Q-56-86-72-92Z"
    warts = [
        trinket(oval(*wart), SPORE, ink="#1f4a6a")
        for wart in (
            (-44, -112, 9, 7), (-16, -124, 10, 7), (18, -116, 8, 6), (44, -120, 8, 6), (-64, -99, 4), (65, -105, 4),
            (-24, -107, 3.5),
        )
    ]  # fmt: skip
    crown = piece(
        tufts((-16, -136), (-22, -162), (-9, -151), (1, -169), (11, -151), (24, -162), (18, -136), (-16, -136, 0.12)),
        GOLD,
    )
    sceptre = [
        strap("M62-14L68-72", "#8a5233", 4),
        piece("M54-68C54-94 84-92 83-65Q68-72 54-68Z", "#b264ea", spots(SPORE, (64, -80, 3), (75, -75, 2.5))),
    ]
    cape = tufts((-20, -70), (-10, -6), (-66, -4, 0.1), (-36, -70, 0.15))
    rig = hopping.assemble(
        Rig("actor/enemy/moGu.json"),
        tail=((-28, -66), slab(cape, CRIMSON), fur([(x, -6) for x in range(-64, -20, 8)], 5)),
        leg2=foot(18),
        body=(
            (0, 0),
            slab(
                paunch,
                flesh,
                fill(oval(0, -100, 50, 11), STALK_SHADOW),
                strap("M-48-32Q0-12 48-32", "#7434b8", 9),
                shadow=STALK_SHADOW,
            ),
            gem(12, -22, 5.5, SPORE),
        ),
        leg=foot(-18),
        head=(
            (0, -100),
            place(piece(oval(1, -97, 58, 7), "#c9a0d8"), slab(cap, teal, warts), crown, gem(1, -145, 3, CRIMSON), y=-5),
        ),
        arm=arm(-33, 28),
    )
    rig.attach("sceptre", "body", sceptre, arm(36, -70)[1], behind="body")
    moustache = mirrored(piece(tufts((12, -68), (44, -68, -0.35), (12, -59, 0.42)), WHITE, shadow="#cfd0dc"), x=12)

    def face(mood):
        return [
            eyes(mood, -2, -79, 26, 8, "#8a3cc8", 0.35, 0.15),
            maw(mood, 12, -51, 22, -0.25),
            moustache,
            trinket(oval(13, -68, 6, 5), "#f59a8a"),
        ]

    add_face(rig, "body", face, behind="head")
    (attack,) = perform(rig, hopping.run(0.75, 18), hopping.recoil(), attack=hopping.slam(1.0))
    fx.dust(attack, attack.blow, (32, -10), 120, 22, colour=SPORE)
    fx.pop(attack, attack.blow, (32, -2), fx.hoop(110, 9, "#b264ea"), 0.35, flatten=0.2, behind=True, density=0.8)
    return rig


def _stump_sprite():
    bark, grain, heart, amber = "#c98a4a", "#8a5233", "#ffe2a8", "#ff9a3c"
    trunk = tufts(
        (-33, -146), (33, -146), (30, -70, -0.04), (38, -34, -0.1), (20, -40), (8, -28), (-6, -40), (-22, -30),
        (-26, -42), (-40, -36), (-30, -72, -0.1), (-33, -146, -0.04),
    )  # fmt: skip
    lines = stroke("M-22-138v26M-24-96q3 20-2 40M-8-58v14M18-56l3 14M-8-140v10M22-138v8", grain, 1.6)
    rings = stroke(oval(0, -146, 23, 6) + oval(0, -146, 12, 3), "#d9a05a", 1.3)
    antler = [
        horn([(-38, -150, 6), (-30, -168, 5), (-32, -182, 0)], bark),
        horn([(-28, -122, 13), (-42, -136, 10), (-44, -158, 7), (-54, -174, 3)], bark),
        [foliage(-52, -172, 24, angle, colour) for angle, colour in ((175, "#f0602e"), (-75, GOLD), (-130, amber))],
    ]
    rope = [
        strap("M-31-68Q0-56 31-68", CREAM, 6),
        stroke("M-22-68l-3 6M-10-65l-3 6M2-65l-3 6M14-66l-3 6M25-69l-3 6", "#c9a878", 1.2),
        tassel(-6, -61, 17, CRIMSON),
        tassel(16, -62, 15, CRIMSON),
    ]
    body = [
        antler,
        slab(trunk, bark, lines),
        piece(oval(0, -146, 33, 10), heart, rings, shade=0),
        rope,
        strap("M10-147q0-10 5-14", LEAF, 2),
        foliage(14, -160, 17, -25, LEAF),
        foliage(14, -160, 14, -150, LEAF),
    ]

    def face(mood):
        nose = [horn([(8, 4, 10), (26, 2, 8), (44, -4, 4)], bark), foliage(34, -1, 12, -70, LEAF)]
        return [
            glare(mood, -8, -10, 25, 7.5, "#d8ff5a", "#3a1f1a"),
            maw(mood, 4, 21, 24, -0.25, gullet="#3a1f1a", tongue=amber),
            nose,
        ]

    rig = Rig("actor/enemy/muTou.json")
    sprite = Fighter(
        rig,
        Frame(-44, -96, (2, -108), (-31, 29), (-14, 14), 25),
        fighter.BRAWLING._replace(lean=0, lead=(-40, -80), rear=(35, 0)),
        body=body,
        head="",
        face=face,
        arm=piece(limb(0, 0, 25, 7, 5), bark),
        forearm=[spike(-3, 10, 14, 6, 200, bark), piece(limb(0, 0, 22, 5, 7), bark)],
        hand=[[spike(0, -2, 22, 8, angle, heart) for angle in (55, 125, 90)], piece(oval(0, -1, 8, 6), bark)],
        thigh=piece(limb(0, 0, 18, 9, 7), grain),
        shin=piece(limb(0, 0, 18, 7, 8), grain),
        foot=piece(tufts((-7, -4), (8, -4), (25, 8, 0.1), (9, 6), (6, 9), (-3, 6), (-17, 8), (-7, -4, 0.1)), grain),
    )
    rig.bones["head"].pivot = (2, -108)
    (attack,) = perform(rig, sprite.march(0.8), sprite.recoil(), attack=sprite.strike(1.1, fighter.POUND))
    fx.burst(attack, attack.blow, (80, -10), foliage(0, 0, 16, 0, amber), 7, 80, 0.45, (-160, -20), 30, aim=False)
    fx.dust(attack, attack.blow, (80, -4), 50, 12)
    return rig


def _stone_giant():
    stone, dark, light, gemstone = "#8f93a8", "#686a84", "#5ff0ff", "#c47af5"
    chest = rock(
        [(-54, -112), (-36, -150), (14, -158), (50, -132), (48, -88), (24, -56), (-26, -56)],
        stone,
        vein("M10-104l10 12l-10 12l-10-12ZM10-80v12M-2-92l-14-4l-8 8M22-92l12 2", light),
    )
    growth = [
        crystal(-26, -140, length, width, angle, gemstone)
        for length, width, angle in ((36, 16, -150), (38, 16, -72), (56, 22, -112))
    ]
    head = [
        rock([(-24, -8), (-14, -24), (16, -24), (27, -8), (26, 18), (8, 25), (-20, 18)], "#a9adc0"),
        rock([(-22, -10), (-14, -20), (24, -19), (31, -8), (6, -4)], dark),
    ]

    def face(mood):
        return [glare(mood, -4, 2, 21, 5.5, light, "#2a2440"), maw(mood, 6, 16, 20, -0.2, False, "#2a2440", light)]

    rig = Rig("actor/enemy/shiTou.json")
    giant = Fighter(
        rig,
        Frame(-46, -122, (24, -136), (-42, 44), (-20, 18), 40, -10),
        fighter.BRAWLING,
        body=[growth, rock([(-30, -56), (-20, -70), (22, -70), (30, -52), (16, -36), (-18, -36)], dark), chest],
        head=head,
        face=face,
        arm=piece(limb(0, 0, 40, 13, 11), dark),
        pauldron=[
            crystal(-8, -12, 24, 12, -130, gemstone),
            rock([(-25, 2), (-16, -20), (10, -23), (24, -4), (16, 18), (-14, 20)], stone),
        ],
        forearm=rock(
            [(-16, 0), (-6, -10), (12, -8), (21, 18), (18, 36), (-20, 36)],
            stone,
            vein("M-4 4l7 9l-6 8l5 8", light, 1.6),
        ),
        hand=rock(
            [(-23, -2), (-12, -13), (16, -13), (25, 2), (19, 22), (-17, 22)],
            "#a9adc0",
            stroke("M-8 8v14M4 8v14M14 7v14", "#4a4a66", 1.6),
        ),
        thigh=piece(limb(0, 0, 18, 13, 11), dark),
        shin=rock([(-14, 0), (-6, -9), (11, -7), (15, 18), (-15, 18)], stone),
        foot=rock([(-17, 10), (-14, -4), (12, -5), (24, 2), (24, 10)], dark),
    )
    (attack,) = perform(rig, giant.march(1.0, 13, 8), giant.recoil(), attack=giant.strike(1.1, fighter.PUNCH))
    fx.impact(attack, attack.blow, (168, -78), light, 52)
    fx.dust(attack, attack.blow, (40, -4), 60, 13)
    return rig


def rigs():
    yield from (_mushroom_king(), _stump_sprite(), _stone_giant())
