"""The foes of the vine marsh, in warm colours that its violet mist cannot swallow."""

from content.art.cast.shapes import blossom, fan, leaf, piece, trinket, tufts
from content.art.palette import BLUSH, CREAM, CRIMSON, INK, LEAF, WHITE
from content.rigs.foes.kit import add_face, eyes, foliage, horn, maw, perform, rock, slab, spike, spots, strap
from content.rigs.shared import build, fx, hopping
from tools.content.rig import Motion, Rig
from tools.content.svg import blob, box, curve, fill, halo, linear, oval, place, polar, stroke


def _dart_frog():
    skin, blue, reed = linear("#ffb02e", "#f5702a"), "#3a62d0", "#d9d06a"

    def toes(x, y, angles, length):
        return [
            [strap(curve([(x, y), tip]), blue, 3.5), trinket(oval(*tip, 3.2), "#7fb0ff")]
            for tip in (polar(x, y, length, a) for a in angles)
        ]

    def leg(x):
        haunch = piece(
            oval(x, -20, 17, 14), blue, spots("#22306e", (x - 6, -24, 4, 3), (x + 5, -18, 3), (x - 4, -13, 2.4))
        )
        return (x, -22), strap(f"M{x - 9}-10L{x + 4}-4", blue, 7), toes(x + 4, -4, (-22, 3), 17), haunch

    trunk = blob(
        [(-28, -66), (-14, -82), (20, -82), (38, -68), (36, -52), (26, -40), (24, -18), (2, -8), (-24, -14), (-28, -42)]
    )
    coat = [
        fill(blob([(4, -56), (44, -58), (30, -4), (0, -8), (-3, -34)]), CREAM),
        spots("#8a2a1e", (-22, -52, 4, 5), (-16, -39, 3), (-24, -68, 2.5)),
        strap("M-26-48Q0-40 22-22", "#8a5233", 3.5),
    ]
    quiver = [
        [strap(f"M-28-50L{x} {y}", reed, 1.5), fan(x, y + 3, ((13, -125),), 7, CRIMSON)]
        for x, y in ((-50, -68), (-44, -76), (-37, -78))
    ]
    hat = [
        strap("M-12-108q-2-10-9-12", "#4e9a44", 3),
        piece(
            tufts((-48, -86), (-10, -110, 0.14), (30, -106, 0.1), (8, -100, 0.15), (-14, -94, 0.15), (-32, -87, 0.2)),
            "#7fdc5a",
            stroke("M-11-109L-32-87M-11-109l-3 15M-11-109l19 9", "#3f8f44", 1.1),
        ),
        blossom(-27, -101, 7, "#ff9dc0"),
    ]
    pipe = [
        piece(box(26, -64.5, 58, 8, 2), reed, stroke("M44-66v12M64-66v12", "#8a8a3a", 1.6), shade=2),
        trinket(box(78, -66.5, 7, 12, 2), CRIMSON),
        fan(72, -57, ((14, 95), (12, 125)), 5, WHITE),
    ]
    rig = hopping.assemble(
        Rig("actor/enemy/ZEKO-ChuiJianWa.ExportJson"),
        tail=((-28, -44), quiver, place(piece(box(-40, -62, 16, 34, 4), "#8a5233"), turn=-24, about=(-30, -46))),
        leg2=leg(10),
        body=(
            (0, 0),
            piece(oval(23, -84, 11, 12), "#ffb02e"),
            slab(trunk, skin, coat, shade=3),
            piece(oval(-1, -83, 13, 13), "#ffb02e", line=1.1),
        ),
        leg=leg(-18),
        head=((-8, -94), hat),
    )
    rig.attach(
        "grip2",
        "body",
        horn([(18, -42, 8), (42, -42, 7), (58, -57, 6)], blue),
        toes(58, -58, (-110, -70), 9),
        behind="body",
    )
    add_face(
        rig,
        "body",
        lambda mood: [
            eyes(mood, 0, -83, 24, 9, "#d9302e", 0.15, 0.35),
            stroke("M-8-62Q14-54 36-61M28-70v1M33-70v1", INK, 1.6),
        ],
        behind="head",
    )
    rig.part(
        "pipe",
        (28, -60),
        pipe,
        horn([(-6, -42, 9), (16, -36, 7), (38, -55, 6)], blue),
        toes(38, -56, (-115, -75), 10),
        on="body",
    )
    rig.part("cheek", (6, -58), piece(oval(4, -58, 11, 9), "#ffd98a", halo(4, -57, 8, BLUSH), line=1.2), on="body")
    blow = build.strike(
        0.85,
        dict(body=-7, body_x=-6, body_sx=1.06, cheek_s=1.9, head=-6),
        dict(body=3, body_x=5, body_sx=1, cheek_s=0.7, head=5, head_y=-12),
        dict(body=-3, body_x=-8, head_y=0),
    )
    (attack,) = perform(rig, hopping.run(0.55, 40), hopping.recoil(), attack=blow)
    fx.pop(attack, attack.blow, (98, -57), fx.puff(12), 0.3, move=(16, 0))
    return rig


def _mud_lump():
    mud, wet = linear("#c99a5a", "#8a5a36"), "#ecca8a"

    def arm(x, side):
        outline = "M-11 0A11 11 0 0 1 11 0Q22 22 21 38Q20 46 14 46v7a3.5 3.5 0 0 1-7 0Q5 47 1 49v11a4.5 4.5 0 0 1-9 0V47Q-16 44-15 32Z"
        return (x, -68), place(
            piece(
                outline,
                mud,
                stroke("M-6 4q-3 12-3 22", wet, 2.5),
                fill("M-14-14H16V6q-4 6-8 0q-4 9-9 1q-6 4-13-3Z", "#8fd050"),
                shade=4,
            ),
            x=x,
            y=-68,
            scale=(side, 1),
            turn=-14 * side,
        )

    heap = blob(
        [
            (-66, 0, 0), (-70, -8), (-54, -14), (-52, -28), (-44, -38), (-46, -66), (-32, -100), (4, -114), (36, -98),
            (48, -62), (45, -38), (54, -27), (56, -14), (72, -8), (68, 0, 0),
        ]
    )  # fmt: skip
    folds = [
        piece(fold, "#a8764a", line=1.2, shade=3)
        for fold in (oval(-34, -8, 21, 9), oval(34, -7, 23, 8), oval(-2, -5, 22, 6))
    ]
    litter = [
        place(rock([(-8, 0), (-4, -7), (6, -6), (9, 2), (0, 7)], "#a9adc0"), x=x, y=y, scale=size)
        for x, y, size in ((-14, -25, 1), (42, -22, 0.7))
    ]
    slime = [
        stroke("M-26-92q6-14 20-16M-34-74l1-5", wet, 3),
        spots("#6e4630", (-22, -30, 6, 4), (8, -22, 3.5), (28, -26, 3), (-30, -48, 2.5)),
    ]
    moss = "M-32-98C-20-124 26-126 38-98q-5 6-11 0q-4 8-11 1q-8 3-13-2q-5 9-13 2q-4 14-12 6q-7 2-10-7Z"
    reeds = [
        [
            strap(f"M{x}-110Q{x} {y + 14} {tip} {y}", "#9ad05a", 2),
            place(trinket(box(tip - 4, y - 14, 8, 20, 4), "#b5502a"), turn=tip - x, about=(tip, y)),
        ]
        for x, tip, y in ((-10, -24, -134), (-2, -4, -142))
    ]
    snail = [
        trinket(blob([(12, -112), (34, -108), (41, -118), (36, -121), (30, -114)]), CREAM),
        trinket(oval(22, -119, 8), "#ff8a6a", stroke("M22-119q4 0 3 4q-7 3-8-4q2-7 10-4", INK, 0.9)),
    ]
    rig = hopping.assemble(
        Rig("actor/enemy/ZEKO-NiZhaoGuai.ExportJson"),
        arm2=arm(40, 1),
        body=((0, 0), slab(heap, mud, slime, shade=7), litter, folds),
        head=((0, -100), reeds, foliage(-12, -110, 24, -165, LEAF), piece(moss, "#8fd050"), snail),
        arm=arm(-36, -1),
    )

    def face(mood):
        gape = "M-25 12Q-22-8 2-7Q26-8 27 10Q26 18 16 15Q2 11-14 17Q-25 19-25 12Z"
        drips = "M-20-12v12a3.5 3.5 0 0 0 7 0q1-4 6-3q3 1 2 10a3 3 0 0 0 6 0q-1-10 5-10q4 0 4 3a3 3 0 0 0 6 0V-12Z"
        inside = [halo(2, 14, 20, "#b6f04a", 0.8), fill(drips, "#b5854e"), stroke(drips, INK, 1)]
        mouth = piece(gape, "#33201c", inside, shade=0, light=0)
        opening = {"calm": 0.9, "fierce": 1.5, "hurt": 0.55}[mood]
        return [
            eyes(mood, -4, -79, 27, 10.5, "#e07a1a", 0.12, 0.3, "#fff3a0"),
            place(mouth, x=10, y=-52, scale=(1, opening)),
        ]

    add_face(rig, "body", face, behind="head")
    ooze = (
        Motion(1, loop=True)
        .wave("body_sx", 0.09)
        .wave("body_sy", -0.07)
        .wave("body_x", 5, lag=0.2)
        .wave("head", 5, lag=0.3)
    )
    ooze.wave("arm", 16, lag=0.15).wave("arm2", -16, lag=0.15, about=-14)
    slap = build.strike(
        1,
        dict(hopping.squash(-0.18), body_x=-10, arm=100, arm2=-155, head=-8),
        dict(hopping.squash(0.24), body_x=34, arm=30, arm2=-50, head=10),
        dict(hopping.squash(0.1), arm=10, arm2=-38),
    )
    (attack,) = perform(rig, ooze, hopping.recoil(), attack=slap)
    fx.burst(attack, attack.blow, (125, -14), trinket(oval(0, 0, 9, 6), "#c99a5a"), 8, 80, 0.42, (-160, -15), 40)
    return rig


def _vine_blossom():
    stem, thorn = "#5fc24a", "#fff0b0"

    def whip(side):
        spine = [(0, 0, 8), (16, 8, 7), (32, 2, 6), (42, -14, 5), (36, -27, 4), (27, -22, 2)]
        barbs = [
            spike(x, y, 9, 5, angle, thorn) for x, y, angle in ((14, 9, 100), (30, 4, 60), (42, -10, 5), (40, -24, -45))
        ]
        return (4 * side, -60), place(barbs, horn(spine, stem), x=4 * side, y=-60, scale=(side, 1))

    def root(x, side):
        return (x, -24), horn(
            [(x, -26, 11), (x + 6 * side, -12, 9), (x + 12 * side, -4, 7), (x + 28 * side, -3, 0)], "#c9985a"
        )

    def petals(length, width, turn, paint):
        return [
            piece(
                leaf(*polar(6, -116, 12, a), length, width, a),
                paint,
                stroke(curve([(6, -116), polar(6, -116, length, a)]), WHITE, 1.2, 0.6),
            )
            for a in range(turn, turn + 360, 60)
        ]

    disc = piece(
        oval(9, -115, 24, 23), "#ffe07a", halo(-4, -106, 7, "#ff7a6a"), halo(27, -106, 6, "#ff7a6a"), shadow="#f5b04a"
    )
    rig = Rig("actor/enemy/ZEKO-HuaYao.ExportJson")
    rig.part("arm2", *whip(1), on="body").part("leg2", *root(6, 1), on="body").part("leg", *root(-6, -1), on="body")
    rig.part("neck", (0, -58), horn([(0, -54, 12), (-7, -76, 10), (2, -100, 10)], stem), on="body")
    rig.part("arm", *whip(-1), on="body")
    skirt = [
        fan(0, -48, ((44, 152), (44, 28), (38, 118), (38, 62)), 20, "#2f9a58"),
        fan(0, -50, ((34, 90), (32, 135), (32, 45)), 17, "#9ae05a"),
    ]
    rig.part("body", (0, -26), piece(oval(0, -54, 11, 13), stem), skirt, blossom(1, -48, 6, "#ff5a8a"))
    rig.part("petals", (6, -116), petals(38, 30, 0, "#d92a6a"), petals(32, 26, 30, "#ff7aa0"), on="head")
    rig.part("head", (2, -96), disc, on="neck")
    add_face(
        rig, "head", lambda mood: [eyes(mood, 2, -119, 18, 7, "#c02a8a", 0.35, 0.15), maw(mood, 12, -104, 18, 0.4)]
    )
    sway = (
        Motion(0.9, loop=True).wave("body", 4).wave("body_y", 2, 2).wave("neck", 7, lag=0.15).wave("head", -8, lag=0.25)
    )
    sway.wave("leg", 26).wave("leg2", -26).wave("arm", 12, lag=0.3).wave("arm2", 12, lag=0.4).wave("petals", 7, lag=0.4)
    plunge = build.strike(
        1.1,
        dict(body_sy=1.1, neck=-16, head=-10, arm=45, arm2=-45, petals_s=0.72),
        dict(
            body_sy=0.86,
            body_y=6,
            neck=26,
            head=-14,
            arm=-70,
            arm2=70,
            arm_s=1.25,
            arm2_s=1.25,
            petals_s=1.25,
            petals=30,
        ),
        dict(body_sy=0.95, neck=18, petals_s=1.1),
    )
    (attack,) = perform(
        rig, sway, build.recoil(0.4, dict(body_x=-8, neck=-28, head=-16, petals_s=0.8, arm=30, arm2=-30)), attack=plunge
    )
    fx.dust(attack, attack.blow, (0, -4), 75, 12)
    fx.burst(attack, attack.blow, (30, -104), trinket(leaf(0, 0, 14, 9, 0), "#ff7aa0"), 7, 90, 0.45, fall=24, aim=False)
    return rig


def rigs():
    yield from (_dart_frog(), _mud_lump(), _vine_blossom())
