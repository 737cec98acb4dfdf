"""The garrison of the demon's citadel, pale or burning against its purple night."""

from content.art.cast.shapes import band, gem, limb, piece, scales, streamer, tassel, trinket, tufts
from content.art.palette import CRIMSON, EMBER, GOLD, INK, WHITE
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame

from content.rigs.foes.kit import (
    add_face, add_flame, eyes, glare, horn, knuckles, maw, perform, shag, slab, spike, spots, strap, studs, vein,
)  # fmt: skip
from content.rigs.shared import floating, fx
from tools.content.rig import Rig
from tools.content.svg import blob, box, fill, halo, linear, oval, place, poly, stroke


def _wolf():
    pelt, pale, lacquer, cloth = "#a9bcdc", "#f4f6ff", "#e04a2e", "#2f3a5c"

    def ear(x, y):
        return place(
            piece(tufts((-11, 4), (-6, -30, 0.12), (11, 0, 0.15)), pelt, fill("M-5 2L-4-19L5 0Z", "#e88a9a")), x=x, y=y
        )

    skull = tufts(
        (-18, -20), (22, -14, 0.25), (48, -2, -0.1), (42, 14, 0.2), (12, 23, 0.1), (-12, 26), (-11, 20),
        (-32, 20, 0.1), (-24, 10), (-38, 2, 0.1), (-24, -4), (-18, -20, 0.15),
    )  # fmt: skip
    coat = [
        fill(blob([(-36, 14), (-8, 6), (18, 3), (52, 0), (44, 30), (-20, 32)]), pale),
        strap("M-24-13Q0-22 22-16", lacquer, 5),
    ]
    head = [
        ear(14, -19),
        ear(-11, -18),
        piece(skull, pelt, coat, shade=3),
        trinket(oval(46, -1, 5.5, 4.5), "#2a2036"),
        trinket("M-1-30Q2-18 8-20Q14-19 16-31Q20-13 8-13Q-4-13-1-30Z", GOLD),
    ]
    tail = piece(
        tufts(
            (-12, -58), (-14, -44), (-48, -36, 0.2), (-45, -43), (-68, -54, 0.15), (-61, -58), (-74, -84, 0.15),
            (-12, -58, -0.1),
        ),
        pelt,
        spots(pale, (-72, -72, 17, 22)),
        shade=4,
    )  # fmt: skip
    cuirass = piece(
        blob([(-21, -104), (0, -108), (21, -104), (22, -82), (14, -56, 0), (-14, -56, 0), (-22, -82)]),
        lacquer,
        stroke("M-24-84H24M-24-76H24M-24-68H24", GOLD, 1.3),
    )
    blade = piece(
        "M-4-10Q-2-56-14-92L4-84Q15-50 6-10Z",
        "#f0f6ff",
        fill("M-4-10Q-2-56-14-92L-6-90Q6-52 1-10Z", "#8d9ab8"),
        shade=0,
    )
    sabre = [
        piece(box(-3, -8, 6, 24, 2), cloth),
        blade,
        studs(GOLD, 2.2, (-5, -34), (-6, -48), (-8, -62)),
        trinket(oval(1, -10, 11, 3.6), GOLD),
        tassel(0, 16, 14, lacquer),
    ]
    rig = Rig("actor/enemy/ZEKO-MoLang.ExportJson")
    wolf = Fighter(
        rig,
        Frame(-54, -96, (7, -126), (-19, 17), (-9, 9), 19),
        fighter.ARMED._replace(at=(0, 5), lean=9, aim=48),
        body=[cuirass, piece(shag(4, -101, 16, 8, 9, 6), pale), strap("M-15-59H15", GOLD, 5)],
        head=head,
        weapon=sabre,
        face=lambda mood: [
            eyes(mood, 1, -4, 18, 6.2, "#e0402a", 0.5, white="#ffe96a", slit=True),
            maw(mood, 27, 11, 26, 0.2),
        ],
        hair=[streamer([(-22, -12, 5), (-38, -18, 7), (-52, -12, 6), (-64, -18, 0)], lacquer)],
        skirt=[
            piece(
                poly([(x - 8, -60), (x + 8, -60), (x * 1.5 + 9, -38), (x * 1.5 - 9, -38)]),
                lacquer,
                stroke("M-40-50H40M-40-41H40", GOLD, 1.6),
            )
            for x in (11, -11, 1)
        ],
        pauldron=piece("M-13-8Q0-14 11-7L12 14L-17 16Z", lacquer, stroke("M-18 0H14M-18 8H14", GOLD, 1.6)),
        arm=piece(limb(0, 0, 19, 7, 6), pelt),
        forearm=piece(limb(0, 0, 16, 6, 6.5), cloth, band(7, 3, GOLD)),
        hand=knuckles(7, pale),
        thigh=piece(limb(0, 0, 23, 9, 10), cloth),
        shin=piece(limb(0, 0, 22, 6.5, 5), pale, stroke("M-8 6l16 4M-8 13l16 4", cloth, 1.4)),
        foot=piece("M-7 8Q-8-4 2-3Q18-2 19 8Z", pelt, stroke("M9 3v5M14 4v4", INK, 1)),
    )
    rig.part("tail", (-12, -52), tail, on="hips", behind=True, trail=(-70, -70))
    (attack,) = perform(
        rig, wolf.march(0.5, 21, 14, 9, 30).wave("tail", 8), wolf.recoil(), attack=wolf.strike(0.75, fighter.CHOP)
    )
    fx.slash(attack, attack.blow, (46, -82), 120, -105, 32, "#7fd0ff", density=1)
    return rig


def _shade():
    robe, mint, void = linear("#2fb0b0", "#1f6a86"), "#8affe0", "#171428"

    def sleeve(x):
        bell = piece(
            "M-6 0A6 6 0 0 1 6 0L10 26L-4 28L-20 38Q-14 16-6 0Z", robe, stroke("M11 26L-4 28L-21 38", WHITE, 6)
        )
        return (x, -92), place(
            [spike(3, 27, 15, 4.5, angle, mint) for angle in (62, 90, 118)], bell, x=x, y=-92, turn=-20 - x * 1.6
        )

    hood = "M-26-108C-32-128-24-142-14-150Q-30-150-42-140Q-42-168-8-166C22-162 36-134 32-110Q26-94 2-94Q-20-94-26-108Z"
    mask = piece(
        blob([(-9, -126), (9, -139), (27, -126), (24, -108), (11, -98, 0), (-5, -108)]),
        WHITE,
        stroke("M0-114l2 8M21-114l-1 7", CRIMSON, 1.8),
        spots(CRIMSON, (10, -131, 2, 3.4)),
        shadow="#c4d0e6",
        shade=2,
    )
    opening = blob([(-16, -122), (8, -146), (31, -124), (26, -101), (-6, -100)])
    wisp = tufts(
        (-18, -66), (18, -66), (10, -28, 0.2), (4, -36), (-22, -10, 0.25), (-16, -28, -0.2), (-48, -22, 0.25),
        (-28, -40, -0.2), (-18, -66, -0.1),
    )  # fmt: skip
    gown = tufts(
        (-15, -100), (15, -100), (24, -52, 0.05), (12, -58), (2, -42), (-9, -57), (-27, -48), (-15, -100, 0.05)
    )
    rig = floating.assemble(
        Rig("actor/enemy/ZEKO-YouYing.ExportJson"),
        arm2=sleeve(14),
        tail=((0, -62), piece(wisp, linear("#3fd0c0", "#d0fff0"), ink="#1f5a6e")),
        body=(
            (0, -76),
            piece(gown, robe, stroke(gown, WHITE, 3.5), strap("M-16-96Q4-72 17-96", GOLD, 2), shade=4),
            gem(3, -82, 4, "#e85aff"),
        ),
        head=(
            (2, -98),
            slab(hood, robe, fill(opening, void), stroke(opening, GOLD, 2), shade=4),
            mask,
            tassel(-42, -141, 14, GOLD),
        ),
        arm=sleeve(-14),
    )
    add_face(
        rig,
        "head",
        lambda mood: [
            glare(mood, 2, -120, 16, 3.6, "#f08aff", void),
            maw(mood, 11, -107, 9, 0.4, False, void, "#e85aff"),
        ],
    )
    rig.part("orb", (54, -96), fx.orb(11, "#e85aff"), on="body", local=True)
    (attack,) = perform(
        rig,
        floating.run(1.1, 7).wave("orb_y", 5, lag=0.3),
        floating.recoil(),
        attack=floating.cast(1.1).key(0.35, arm=250, arm2=50).key(0.6, arm=140).rest(),
    )
    attack.track("orb_s", (0, 1), (attack.blow - 0.06, 2), (attack.blow, 0), (0.9, 0), (1.1, 1)).track(
        "orb_y", (0, 0), (0.4, -50, "out"), (0.8, -50), (0.9, 0)
    )
    fx.impact(attack, attack.blow, (54, -146), "#e85aff", 46, on="body")
    return rig


def _lava_general():
    hide, basalt, lava = "#d9482e", "#4a3c48", "#ffa22a"
    horns = linear("#fff6dc", "#e8b070")
    head = [
        horn([(16, -16, 15), (38, -20, 14), (50, -36, 9), (46, -58, 0)], horns),
        slab(blob([(-24, -12), (0, -27), (25, -14), (29, 14), (6, 28), (-22, 14)]), hide, shade=3),
        piece("M-26-6C-28-36 28-36 28-10L8-6L4-12Z", basalt, vein("M-12-24l6 7l8-3l6 7", lava, 1.5)),
        horn([(-16, -14, 16), (-40, -18, 15), (-54, -36, 10), (-48, -60, 0)], horns),
        piece(oval(14, 17, 21, 14), "#f5a078", spots("#6e1f1a", (9, 12, 3, 3.6), (24, 11, 2.6, 3.4))),
    ]

    def face(mood):
        return [
            glare(mood, -6, -1, 24, 5.4, "#ffe04a", "#4a1418"),
            maw(mood, 13, 24, 26, -0.12, gullet="#8a1f14", tongue=lava),
            strap("M11 14q-2 10 6 10t5-11", GOLD, 2),
        ]

    chest = blob([(-42, -134), (0, -146), (42, -132), (44, -100), (30, -58, 0), (-28, -58, 0), (-44, -100)])
    furnace = [
        vein("M6-98l-20-10l-14 4M6-98l22-12l12 4M6-98l-16 18l2 14M6-98l16 16l-2 16", lava),
        halo(6, -98, 26, lava, 0.9),
    ]
    bit = "M6-96Q26-98 38-124Q76-82 40-40Q28-66 6-68Z"
    axe = [
        strap("M0 36V-108", "#6e4a3c", 6.5),
        halo(44, -82, 46, EMBER, 0.6),
        piece("M-4-94L-30-100L-22-82L-30-64L-4-70Z", basalt),
        slab(
            bit,
            basalt,
            stroke("M38-124Q76-82 40-40", EMBER, 24),
            stroke("M38-124Q76-82 40-40", "#ffe07a", 11),
            vein("M10-82h14l8-8M24-82l8 9", lava, 1.6),
            shade=0,
        ),
        spike(0, -104, 22, 10, -90, GOLD),
        gem(0, -82, 6, lava),
    ]
    rig = Rig("actor/enemy/ZEKO-MoJiang.ExportJson")
    general = Fighter(
        rig,
        Frame(-56, -120, (12, -152), (-40, 39), (-17, 17), 28, -10),
        fighter.ARMED._replace(aim=18, lead=(-28, -75)),
        body=[
            slab(chest, basalt, furnace),
            piece(oval(6, -98, 9), "#ffe07a", line=1.2),
            strap("M-30-63H31", GOLD, 8),
            gem(6, -63, 5, CRIMSON),
        ],
        skirt=piece(
            tufts((-30, -64), (31, -64), (40, -34), (20, -38), (6, -24), (-10, -38), (-39, -32)),
            "#8a2430",
            scales(-40, -58, 42, -24, lava, 8),
            shade=3,
        ),
        head=head,
        face=face,
        weapon=axe,
        pauldron=[
            spike(-12, -8, 20, 11, -150, horns),
            piece(
                "M-22 12C-28-24 24-24 21 9Z",
                basalt,
                vein("M-10-10l6 8l9-4l4 8", lava, 1.5),
                strap("M-24 11L23 8", GOLD, 4),
            ),
        ],
        arm=slab(limb(0, 0, 28, 15, 12), hide, shade=4),
        forearm=[
            piece(limb(0, 0, 24, 12, 13), hide),
            piece(box(-15, 6, 30, 16, 4), basalt),
            studs(GOLD, 2.4, (-8, 14), (0, 14), (8, 14)),
        ],
        hand=knuckles(13, hide),
        thigh=slab(limb(0, 0, 23, 15, 12), hide, shade=4),
        shin=piece(limb(0, 0, 21, 13, 11), basalt, band(0, 4, GOLD)),
        foot=piece("M-13 10L-10-4H12L19 10Z", "#f0c890", stroke("M6 2l2 8", INK, 1.5)),
    )
    add_flame(rig, "mane", (-6, -118), 104, 104, EMBER, on="body", behind=True, density=1)
    cleave = (fighter.CHOP[0], fighter.CHOP[1]._replace(aim=88), fighter.CHOP[2]._replace(lead=(-68, -66), aim=92))
    (attack,) = perform(rig, general.march(0.95, 13, 8), general.recoil(), attack=general.strike(1.15, cleave))
    fx.slash(attack, attack.blow, (56, -100), 150, -105, 32, EMBER, core="#ffe9a0", density=0.8)
    fx.burst(attack, attack.blow + 0.04, (185, -8), fx.orb(5, EMBER), 7, 80, 0.4, (-160, -20), 30)
    return rig


def rigs():
    yield from (_wolf(), _shade(), _lava_general())
