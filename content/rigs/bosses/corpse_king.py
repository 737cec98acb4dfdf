"""The general who sleeps under the snow pass, with his war flags and a poisoned halberd."""

from content.art.cast.shapes import band, curl, fur, gem, limb, piece, scales, tassel, trinket, tufts
from content.art.palette import BONE, CRIMSON, STEEL, WHITE
from content.rigs.bosses import might
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame
from content.rigs.foes.kit import glare, horn, knuckles, maw, perform, slab, spike, spots, strap, studs
from content.rigs.shared import fx
from tools.content.rig import Rig
from tools.content.svg import blob, box, fill, halo, linear, mirrored, oval, place, poly, stroke, text

FLESH, PLATE, TRIM, SILK, VENOM = "#9cc4b0", "#2f5a58", "#d9a648", "#5a2a78", "#8aff3a"
REACH, RAGING_REACH = 320, 480
_BLADE = (37, -240)


def _head():
    guard = piece("M-30-14L-44 26Q-28 34-16 26L-14-10ZM26-14L40 22L26 28Z", PLATE, scales(-46, -8, 44, 34, TRIM, 7))
    skull = piece(
        blob([(-22, -14), (2, -24), (28, -14), (29, 12), (22, 30), (2, 33), (-18, 22)]),
        FLESH,
        stroke("M-12 12l6 7M-12 18l5-4", "#4a7068", 1.3),
        fill("M9 6l4 7h-8Z", "#2a3c40"),
    )
    beard = piece(
        tufts((-14, 22), (8, 30, -0.1), (27, 22, -0.1), (22, 46, 0.1), (16, 40), (8, 62, 0.1), (0, 42), (-8, 48)),
        "#dfe6f0",
    )
    dome = piece(
        "M-32-8C-34-50 34-50 33-10Q2-18-32-8Z",
        PLATE,
        strap("M-34-9Q2-19 35-11", TRIM, 7),
        stroke("M-14-16q0-16 12-24", TRIM, 1.6),
        shade=4,
    )
    wings = mirrored(piece(tufts((-26, -8), (-50, -22, 0.2), (-42, -25), (-52, -42, 0.15), (-24, -24, 0.1)), TRIM), x=1)
    return [guard, skull, beard, wings, trinket("M-4-38L2-62L8-38Z", TRIM), dome]


def face(mood):
    charm = trinket(box(0, 0, 15, 38, 1), "#ffe07a", text("禁", 7.5, 14, 12, CRIMSON), text("令", 7.5, 28, 12, CRIMSON))
    blown = place(charm, x=14, y=-32, turn=-12 if mood == "calm" else -62)
    return [
        glare(mood, -5, 0, 24, 6, VENOM, "#1c2430"),
        maw(mood, 8, 21, 24, -0.15, tongue=VENOM),
        blown,
        gem(14, -31, 4, VENOM, TRIM),
    ]


HEAD = _head()
PLUME = piece(tufts((2, -56), (-14, -44), (-40, -34, -0.1), (-34, -48), (-56, -48), (2, -56, 0.5)), CRIMSON)
PORTRAIT = place(PLUME, HEAD, face("calm"), scale=0.86, y=6)


def _flags():
    def flag(turn):
        cloth = tufts((0, -140), (0, -84), (-16, -90), (-22, -84), (-30, -98), (-50, -102), (0, -140, -0.08))
        pennant = piece(cloth, linear(SILK, "#9a44b8"), stroke(cloth, BONE, 5), curl(-15, -108, 6, VENOM, 2))
        return place(
            strap("M0 0V-144", "#4a3038", 3.5), pennant, spike(0, -144, 14, 7, -90, STEEL), x=-12, y=-140, turn=turn
        )

    return [flag(turn) for turn in (-8, -32, -56, -80)]


def _body():
    cuirass = blob([(-38, -172), (0, -180), (38, -170), (42, -136), (32, -90, 0), (-32, -90, 0), (-42, -136)])
    mirror = [
        strap("M-40-160L42-118M42-160L-38-118", CRIMSON, 4),
        piece(oval(6, -138, 17), TRIM),
        piece(oval(6, -138, 11), VENOM, spots("#1c3a30", (2, -140, 2.6, 3), (10, -140, 2.6, 3), (6, -133, 3, 1.6))),
    ]
    collar = fur([(x, -166 - abs(x - 4) / 5) for x in range(-34, 42, 10)], 9)
    return [
        slab(cuirass, PLATE, scales(-44, -170, 46, -90, "#6aa89a", 8)),
        mirror,
        collar,
        piece(box(-36, -102, 72, 16, 5), SILK),
        studs(TRIM, 4, (-26, -94), (-12, -94), (26, -94)),
        gem(7, -94, 7, CRIMSON, TRIM),
    ]


def _skirt():
    side = "M-33-94H-4L-8-36Q-32-32-52-46Z"
    rag = tufts((-12, -94), (20, -94), (22, -30), (12, -38), (5, -20), (-3, -36), (-12, -28))
    return [
        mirrored(piece(side, PLATE, scales(-54, -88, 0, -30, "#6aa89a", 8), stroke(side, TRIM, 6)), x=1),
        piece(rag, SILK, curl(6, -62, 7, TRIM, 2)),
    ]


def _halberd():
    steel = linear(WHITE, "#9ad8a8", VENOM, end=(1, 0))
    moon = piece("M24-164Q12-134 24-104Q0-108 0-134Q0-160 24-164Z", steel, shade=0)
    head = [
        strap("M-16-142H16M-16-126H16", TRIM, 3.5),
        mirrored(place(moon, x=14)),
        piece(poly([(0, -204), (10, -166), (0, -148), (-10, -166)]), steel, shade=0),
    ]
    return [
        halo(0, -150, 56, VENOM, 0.5),
        strap("M0 88V-152", "#4a2440", 6.5),
        head,
        tassel(0, -116, 28, CRIMSON),
        gem(0, -134, 4.5, VENOM, TRIM),
        spike(0, 86, 14, 9, 90, TRIM),
    ]


def _miasma():
    skull = [
        spots("#f0ffd0", (0, -62, 15, 14), (0, -49, 9, 8)),
        spots("#3a6a2a", (-6, -62, 4, 5), (6, -62, 4, 5), (0, -53, 1.6, 2.4)),
    ]
    return [place(fx.flame(84, 150, "#7a3ab8", VENOM), opacity=0.92), skull]


def rigs():
    rig = Rig("actor/boss/ZEKO-ShiWang.ExportJson")
    cloak = tufts((0, -172), (10, -36), (-18, -14), (-28, -34), (-50, -12), (-58, -38), (-82, -26), (-36, -172, 0.08))
    shoulder = [
        piece("M-22 8l-5 20q22 2 44-4l2-18Z", PLATE, strap("M-27 28q22 2 44-4", TRIM, 4)),
        horn([(-8, -12, 12), (-22, -22, 9), (-24, -40, 0)]),
        piece("M-25 12C-30-26 26-26 23 8Z", TRIM, fill("M-15-4l11 5l-9 4ZM15-6l-11 6l9 3Z", CRIMSON)),
        [spike(x, 10 - x / 10, 9, 6, 90) for x in (-14, -2, 10)],
    ]
    king = Fighter(
        rig,
        Frame(-84, -156, (8, -202), (-39, 37), (-16, 16), 32, -10),
        fighter.ARMED._replace(at=(0, 2), lead=(-42, -85), aim=12),
        body=_body(),
        skirt=_skirt(),
        head=HEAD,
        hair=PLUME,
        face=face,
        weapon=_halberd(),
        cape=slab(cloak, linear("#2c1c44", SILK)),
        pauldron=shoulder,
        arm=piece(limb(0, 0, 32, 13, 11), SILK),
        forearm=piece(limb(0, 0, 27, 11, 12), PLATE, band(4, 3, TRIM), band(19, 4, TRIM)),
        hand=[[spike(x, 6, 14, 5, 90, "#2c1c44") for x in (-6, 0, 6)], knuckles(11, FLESH)],
        thigh=piece(limb(0, 0, 37, 15, 12), SILK),
        shin=piece(limb(0, 0, 36, 12, 11), PLATE, band(6, 4, TRIM), band(24, 3, TRIM)),
        foot=piece("M-12-6H11Q18-2 26-2L30-6Q33 10 22 10H-13Z", "#2c1c44", band(5, 6, BONE)),
    )
    rig.part("flags", (-12, -140), _flags(), on="body", behind=True)
    thrust, cleave = perform(
        rig,
        king.march(1.0, 12, 6, 3, 10).wave("flags", 2.5, 2, lag=0.3),
        king.recoil(),
        attack=king.strike(1.5, fighter.THRUST),
        attack1=king.strike(1.8, fighter.CHOP),
    )

    might.gather(might.warn(thrust, REACH), "weapon", _BLADE, VENOM)
    fx.pop(
        thrust, thrust.blow - 0.03, (REACH - 50, -122), fx.streak(300, 54, "#4fd8b0"), 0.3, (0.7, 1.05), **might.SOFT
    )
    for index in range(3):
        fx.pop(
            thrust,
            thrust.blow + index * 0.03,
            (190 + 55 * index, -122),
            place(fx.hoop(80, 7, VENOM), scale=(0.3, 1)),
            0.35,
            (0.4, 1.3 - 0.25 * index),
            **might.SOFT
        )

    reach = RAGING_REACH / might.RAGING_SCALE
    might.gather(might.warn(cleave, reach + 20), "weapon", _BLADE, VENOM)
    fx.slash(cleave, cleave.blow, (70, -130), 255, -105, 28, "#6ad82a", 80, 0.3, **might.SOFT)
    might.erupt(cleave, _miasma(), 140, reach - 10, 4, life=0.65, density=1)
    might.quake(cleave, 270, 160, VENOM)
    yield rig
