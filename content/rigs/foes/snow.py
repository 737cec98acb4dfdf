"""The foes of the snow pass and its tombs, dark or red against the white."""

from content.art.cast.shapes import band, curl, fur, gem, limb, piece, scales, tassel, trinket, tufts
from content.art.palette import BLUSH, BONE, BRONZE, CRIMSON, GOLD, INK, STEEL, WHITE
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame

from content.rigs.foes.kit import (
    GULLET, add_face, add_flame, crystal, eyes, glare, knuckles, maw, perform, shag, slab, spike, spots, strap, studs,
)  # fmt: skip
from content.rigs.shared import beast, fx
from tools.content.rig import Motion, Rig
from tools.content.svg import blob, box, fill, halo, linear, mirrored, oval, place, polar, poly, star, stroke, text

GHOST_FIRE = "#4ff0c8"


def _ice_hedgehog():
    navy, tan, ices = "#34407e", "#f5cf9a", ("#3fb0ff", "#8a8cff", "#7fe8ff")

    def quills(x, y, radius, angles, length):
        return [
            crystal(*polar(x, y, radius, angle), length * (1 - 0.2 * (n % 2)), 16, angle - 14, ices[n % 3])
            for n, angle in enumerate(angles)
        ]

    def paw(x):
        return (x, -18), piece(
            f"M{x - 7}-20h13v11q9 1 9 9h-21Z", "#d98f6a", stroke(f"M{x + 5}-4v4M{x + 10}-4v4", INK, 1)
        )

    coat = [
        quills(-10, -38, 28, range(-185, -40, 18), 46),
        slab(shag(-10, -40, 43, 29, 16, 6, -0.3), navy),
        quills(-4, -30, 16, range(-165, -60, 26), 32),
    ]
    muzzle = blob([(8, -44), (22, -62), (42, -56), (52, -42), (68, -36), (62, -23), (36, -13), (14, -20)])
    forelock = tufts((4, -30), (6, -62, 0.2), (44, -62, 0.3), (33, -57), (27, -52), (23, -58), (16, -46), (14, -38))
    head = [
        piece(muzzle, tan, halo(28, -29, 8, BLUSH, 0.9, 5), shade=4),
        piece(forelock, navy),
        trinket(oval(67, -35, 6, 5.5), "#e8403a", spots(WHITE, (65, -37, 1.6))),
    ]
    rig = beast.assemble(
        Rig("actor/enemy/ZEKO-BingCiWei.ExportJson"),
        hind2=paw(-18),
        fore2=paw(28),
        body=((-6, -36), piece(oval(-4, -24, 36, 13), tan), coat),
        hind=paw(-32),
        fore=paw(10),
        head=((16, -34), head),
        ear=((12, -52), piece(oval(8, -56, 8), tan, spots(BLUSH, (9, -55, 4)))),
    )
    add_face(rig, "head", lambda mood: [eyes(mood, 31, -42, 15, 6.5, "#3a62d0", 0.4), maw(mood, 47, -25, 14, -0.2)])
    curled = list(rig.slots)
    rig.part(
        "ball",
        (0, -44),
        quills(0, -44, 18, range(0, 360, 30), 38),
        slab(shag(0, -44, 27, 27, 12, 6), navy, stroke("M0-44q8 0 7 8q-14 8-19-8q4-18 24-12", "#7f90d8", 2.5)),
        alpha=0,
    )
    roll = (
        Motion(0.95)
        .key(0.22, body=14, body_x=-8, body_s=0.85, head=40, head_x=-10)
        .key(0.8)
        .rest()
        .event("attack", 0.52)
    )
    for part in curled:
        roll.track(f"{part}_a", (0, 1), (0.22, 0, "step"), (0.8, 1, "step"))
    roll.track("ball_a", (0, 0), (0.22, 1, "step"), (0.8, 0, "step")).track("ball", (0.22, 0), (0.8, 900))
    roll.track("ball_x", (0.22, -8), (0.42, -20, "out"), (0.52, 58, "in"), (0.8, -8, "smooth")).track(
        "ball_y", (0.52, 0), (0.66, -26, "out"), (0.8, 0, "in")
    )
    (attack,) = perform(rig, beast.walk(0.42, 32), beast.recoil(), attack=roll)
    fx.burst(attack, attack.blow, (90, -44), crystal(0, 0, 18, 8, 0, ices[2]), 6, 64, 0.35, (-100, 50))
    fx.dust(attack, 0.34, (-24, -4), 44, 11, colour=WHITE)
    return rig


def _bone_mage():
    robe, dark = linear("#c8324a", "#7a1f44"), "#2c2440"
    skull = blob(
        [(-22, -8), (-12, -23), (14, -23), (26, -8), (26, 8), (19, 13, 0), (18, 23), (-4, 24), (-7, 14, 0), (-19, 9)]
    )
    hat = piece(
        "M-24-12L-22-56Q-6-70 12-60L24-16Q0-24-24-12Z",
        dark,
        strap("M-25-14Q0-26 25-18", GOLD, 5),
        fill("M-10-56l13-2l6 30l-15 1Z", "#ffe07a"),
        text("墓", 0, -42, 13, CRIMSON),
    )
    head = [
        piece(tufts((-22, -16), (-6, 24), (-36, 26, 0.1), (-22, -16, 0.1)), dark),
        piece(skull, BONE, stroke("M-14-12l4 5l-2 4", "#a89878", 1)),
        hat,
        tassel(-26, -16, 20, GHOST_FIRE),
    ]

    def face(mood):
        gape = fill(box(-2, 14, 19, 8, 2), GULLET) if mood != "calm" else stroke("M-3 17h20", INK, 1.2)
        return [
            glare(mood, -4, -2, 20, 5.4, GHOST_FIRE, dark),
            fill("M8 6l3 6h-6Z", dark),
            gape,
            stroke("M2 14v8M7 14v8M12 14v8", INK, 1),
        ]

    chest = piece(
        blob([(-15, -90), (15, -90), (17, -72), (13, -48, 0), (-14, -48, 0), (-18, -72)]),
        robe,
        fill("M-4-90L4-58L13-90Z", dark),
        stroke("M-2-80h14M0-74h10M2-68h6M5-86v22", BONE, 1.8),
    )
    hem = tufts(
        (-14, -56), (14, -56), (28, -14, 0.05), (17, -20), (9, -9), (-1, -19), (-12, -9), (-19, -20), (-34, -13),
        (-14, -56, 0.05),
    )  # fmt: skip
    staff = [
        strap("M0 56V-52q0-20 16-20q12 0 12 12", "#5a4038", 4),
        spike(0, -56, 13, 6, -150),
        studs(BONE, 4, (0, -40), (0, -32)),
    ]
    rig = Rig("actor/enemy/ZEKO-KuLouFaShi.ExportJson")
    mage = Fighter(
        rig,
        Frame(-46, -80, (3, -110), (-15, 13), (-7, 7), 17, -6),
        fighter.ARMED._replace(lead=(-50, -85), aim=8),
        body=[chest, strap("M-14-53H14", GOLD, 4), studs(BONE, 3.4, (-12, -86), (-7, -81), (14, -85))],
        head=head,
        face=face,
        weapon=staff,
        skirt=piece(hem, robe, stroke("M-28-27Q0-21 26-27", GOLD, 2), fill("M-2-56h12l4 44h-16Z", dark), shade=4),
        arm=piece(limb(0, 0, 17, 6, 6), "#c8324a"),
        forearm=piece("M-6 0A6 6 0 0 1 6 0L8 13L-15 19Z", "#c8324a", stroke("M9 13L-16 19", GOLD, 5)),
        hand=knuckles(5.5, BONE),
        thigh=piece(limb(0, 0, 20, 3, 3), BONE),
        shin=piece(limb(0, 0, 20, 3, 2.5), BONE),
        foot=trinket("M-5 6Q-6-3 2-2Q14 0 15 6Z", BONE, stroke("M6 2v4M10 3v3", INK, 0.9)),
    )
    cage = piece(
        box(31, -102, 20, 24, 8),
        "#bfffe8",
        stroke("M37-102v24M45-102v24", "#2a8a80", 1.2),
        band(-103, 4, dark),
        band(-81, 4, dark),
    )
    rig.part(
        "lantern",
        (41, -106),
        halo(41, -90, 26, GHOST_FIRE, 0.8),
        stroke("M41-107v6", INK, 1.5),
        cage,
        tassel(41, -78, 10, CRIMSON),
        on="weapon",
        trail=(41, -76),
    )
    add_flame(rig, "wisp", (-40, -92), 15, 24, "#22c8b0", "#e0fff4", on="body")
    (attack,) = perform(
        rig, mage.march(0.9, 10, 6).wave("flamewisp_y", 5), mage.recoil(), attack=mage.strike(1.1, fighter.INVOKE)
    )
    fx.pop(attack, 0.15, (41, -90), fx.orb(13, GHOST_FIRE), 0.5, (0.3, 1.4), on="lantern")
    fx.pop(attack, attack.blow, (46, -2), fx.hoop(80, 8, "#22c8b0"), 0.4, flatten=0.2, behind=True, density=1)
    return rig


def _tomb_guard():
    iron, dark, rivet = "#5c647c", "#383a52", "#a9b4cc"
    helm = piece(
        "M-25 22L-26-6C-26-34 27-34 27-6L28 22Q2 32-25 22Z",
        iron,
        fill("M-16-7H30V8H11V26H3V8H-16Z", "#16121f"),
        strap("M-28-10Q2-16 30-10", BRONZE, 5),
        studs(rivet, 1.6, (-19, 14), (-10, 17), (21, 17)),
        shade=4,
    )
    head = [
        mirrored(piece(tufts((-20, -8), (-38, -34, 0.3), (-18, -20, -0.15)), BRONZE), x=2),
        helm,
        trinket("M-4-26L2-46L7-26Z", BRONZE),
    ]
    plume = piece(tufts((2, -40), (-14, -34), (-34, -14, -0.1), (-34, -28), (-46, -26), (2, -40, 0.55)), "#e03a34")
    trunk = piece(
        blob([(-27, -104), (0, -110), (27, -104), (29, -78), (22, -50, 0), (-22, -50, 0), (-29, -78)]),
        iron,
        scales(-30, -100, 32, -50, rivet, 6),
        shade=4,
    )
    board = "M-23-40Q2-52 27-40V26Q18 42 2 48Q-14 42-23 26Z"
    blazon = [
        fill("M-30-60H2V50H-30Z", "#7a1f34", 0.25),
        [curl(x, y, 5, GOLD, 1.6) for x, y in ((4, -31), (4, 29))],
        piece(star(2, -2, 22, 12, 8), BRONZE, line=1),
        gem(2, -2, 6.5, "#ff8a3a"),
    ]
    shield = [
        slab(board, "#b8323c", blazon, strap(board, BRONZE, 9), shade=3),
        studs(rivet, 1.6, (-20, -37), (24, -37), (-20, 24), (24, 24), (2, 44)),
    ]
    spear = [
        strap("M0 52V-76", "#6a3a2c", 4.5),
        trinket(tufts((0, -76), (10, -54, 0.2), (0, -59), (-10, -54), (0, -76, 0.2)), "#e03a34"),
        piece(poly([(0, -116), (9, -86), (0, -74), (-9, -86)]), STEEL, fill("M0-120v50h12v-50Z", "#8d9ab8"), shade=0),
    ]
    rig = Rig("actor/enemy/ZEKO-MuWei.ExportJson")
    guard = Fighter(
        rig,
        Frame(-48, -94, (4, -126), (-24, 27), (-12, 12), 20),
        fighter.ARMED._replace(lead=(-40, -85), aim=8, rear=(-8, -50)),
        body=[trunk, strap("M-23-55H23", CRIMSON, 7), fur([(x, -103 + abs(x - 3) / -9) for x in range(-20, 28, 8)], 6)],
        skirt=piece(
            "M-23-56H23L31-28Q0-20-31-28Z",
            dark,
            scales(-32, -52, 32, -22, rivet, 6),
            stroke("M31-28Q0-20-31-28", BRONZE, 6),
        ),
        head=head,
        hair=plume,
        face=lambda mood: glare(mood, -4, 0, 22, 5, "#ff8a3a"),
        weapon=spear,
        shield=place(shield, y=8, x=-8, scale=0.9),
        pauldron=[
            piece("M-16 12C-20-18 18-18 16 10Z", iron, strap("M-18 11L18 9", BRONZE, 4)),
            gem(0, -1, 2.4, "#ff5a3a", BRONZE),
        ],
        arm=piece(limb(0, 0, 20, 8, 7), dark),
        forearm=piece(limb(0, 0, 17, 7.5, 8), iron, band(9, 3, BRONZE)),
        hand=knuckles(8, dark),
        thigh=piece(limb(0, 0, 20, 10, 8), dark),
        shin=piece(limb(0, 0, 20, 9, 8), iron, band(0, 3, BRONZE)),
        foot=piece("M-10 8V-4H8Q20-2 20 8Z", dark, spots(BRONZE, (20, 6, 8))),
    )
    behind_shield = tuple(pose._replace(rear=(-12, -55)) for pose in fighter.THRUST)
    (attack,) = perform(rig, guard.march(0.95, 12, 7, 2, 5), guard.recoil(), attack=guard.strike(0.95, behind_shield))
    fx.pop(attack, attack.blow - 0.03, (175, -74), fx.streak(130, 22, "#ff8a3a"), 0.24, (0.7, 1.1), move=(22, 0))
    return rig


def rigs():
    yield from (_ice_hedgehog(), _bone_mage(), _tomb_guard())
