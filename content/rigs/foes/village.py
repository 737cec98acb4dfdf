"""The foes of the bamboo forest: two toadstools and a boar."""

from content.art.cast.shapes import fan, limb, piece, streamer, tufts
from content.art.palette import BLUSH, BONE, CREAM, GOLD, INK, LEAF, LEATHER, WHITE
from content.rigs.foes.kit import add_face, eyes, foliage, horn, knuckles, maw, perform, slab, spike, spots, strap
from content.rigs.shared import beast, fx, hopping
from tools.content.rig import Rig
from tools.content.svg import blob, fill, halo, linear, oval, place, ribbon, stroke

SPORE = "#b6f04a"
STALK_SHADOW = "#e6bf94"


def _mushroom_soldier():
    def boot(x):
        return (x, -14), piece(
            f"M{x - 7}-16h12v6q10 0 10 8q0 2-3 2h-17q-3 0-2-5Z", LEATHER, stroke(f"M{x - 9}-1h26", CREAM, 3)
        )

    def arm(x):
        return (x, -32), place(
            piece(limb(0, 0, 11, 4.5, 4), CREAM), place(knuckles(6.5, "#e8503a"), y=14), x=x, y=-32, turn=-x * 1.6
        )

    stalk = blob([(-19, -70), (20, -70), (27, -44), (26, -20), (13, -9), (-13, -9), (-25, -20), (-25, -44)])
    cheeks = [halo(-9, -37, 7, BLUSH, 0.7, 4.5), halo(23, -37, 5, BLUSH, 0.7, 4)]
    sash = [strap("M-28-22Q0-11 28-22", "#3f78c8", 6), fill(oval(0, -66, 34, 8), STALK_SHADOW)]
    dapples = spots(
        CREAM, (-24, -84, 9, 7), (4, -94, 10, 6), (28, -80, 8, 7), (-2, -75, 6, 4), (-42, -66, 6), (46, -68, 4)
    )
    cap = [
        piece(oval(1, -63, 40, 7), "#d9a878"),
        streamer([(-1, -108, 4), (-12, -114, 9), (-23, -109, 7), (-31, -112, 0)], GOLD),
        spike(-1, -100, 20, 12, -92, "#9ad05a"),
        slab(
            "M-47-62C-50-112 42-118 49-68Q49-61 37-62Q2-69-35-55Q-46-53-47-62Z", linear("#ff5f45", "#d9302e"), dapples
        ),
    ]
    rig = hopping.assemble(
        Rig("actor/enemy/ZEKO-MoGuBing.ExportJson"),
        tail=((-22, -24), fan(-22, -24, ((19, 195), (17, 150)), 8, "#3f78c8")),
        arm2=arm(22),
        leg2=boot(9),
        body=((0, 0), slab(stalk, CREAM, cheeks, sash, shadow=STALK_SHADOW, shade=4)),
        leg=boot(-11),
        head=((0, -66), place(cap, y=-4)),
        arm=arm(-21),
    )
    add_face(
        rig,
        "body",
        lambda mood: [eyes(mood, -2, -46, 19, 8, "#b5602a", 0.35), maw(mood, 9, -30, 11, -0.25, False)],
        behind="head",
    )
    (attack,) = perform(rig, hopping.run(0.55, 26), hopping.recoil(), attack=hopping.butt(0.75))
    fx.impact(attack, attack.blow, (112, -66), GOLD, 30)
    fx.dust(attack, attack.blow - 0.06, (-10, -4), 36, 9)
    return rig


def _spore_cap():
    pale, purple = "#efe6f7", linear("#b264ea", "#7434b8")

    def frond(x, side):
        reach = [(x, -54, 7), (x + 11 * side, -48, 6), (x + 18 * side, -38, 5)]
        return (x, -54), [horn(reach, pale), fan(x + 18 * side, -39, ((10, 40), (10, 140), (12, 90)), 5, pale)]

    stalk = blob(
        [
            (-14, -112), (18, -112), (22, -80), (12, -52), (8, -30), (18, -10), (10, -1), (-18, -1), (-22, -12),
            (-11, -32), (-11, -56), (-18, -82),
        ]
    )  # fmt: skip
    frill = tufts(
        (-11, -62), (14, -62), (24, -46, -0.15), (11, -45, 0.4), (-2, -44, 0.4), (-13, -45, 0.4), (-22, -48, 0.4)
    )
    volva = tufts((-23, -22), (-13, -13), (-5, -22), (3, -13), (18, -22), (14, 0, 0.3), (-19, 0), (-23, -22, 0.3))
    bell = (
        "M-7-150H9C20-140 22-122 38-104Q42-96 36-95V-86a3.5 3.5 0 0 1-7 0Q29-100 18-99Q8-103-4-99Q-12-100-13-94a3 3 0 0 1-6 0"
        "Q-22-99-26-94V-76a4 4 0 0 1-8 0V-93Q-41-96-36-104C-20-122-18-140-7-150Z"
    )
    warts = spots(
        SPORE, (-6, -130, 4.5, 5.5), (12, -117, 6, 5), (-18, -110, 5, 4), (30, -104, 3), (10, -138, 2.5),
        (-3, -110, 2.5),
    )  # fmt: skip
    vent = piece(oval(1, -151, 12, 5.5), "#c98af2", spots("#38205a", (1, -152, 8, 3)), spots(SPORE, (1, -151, 5.5, 2)))
    rig = hopping.assemble(
        Rig("actor/enemy/ZEKO-DuBaoGu.ExportJson"),
        arm2=frond(10, 1),
        body=(
            (0, 0),
            slab(stalk, pale, stroke("M-4-42q2 10-2 20M3-40v10", "#c3aedc", 1.2), shadow="#c3aedc", shade=4),
            piece(volva, "#8a4cc8"),
            piece(frill, "#d9a8f5"),
        ),
        head=((1, -100), place(slab(bell, purple, warts), vent, y=-3)),
        arm=frond(-10, -1),
    )

    def face(mood):
        return [eyes(mood, -2, -85, 16, 6.5, "#5aa82a", 0.1, 0.55, "#fbffd9"), maw(mood, 6, -72, 12, 0.35)]

    add_face(rig, "body", face, behind="head")
    (attack,) = perform(rig, hopping.run(0.8, 14).wave("body", 4), hopping.recoil(), attack=hopping.spit(0.9))
    fx.stream(rig.motions["run"], (1, -156), fx.orb(2.5, SPORE), 3, (7, 0), (-12, -26), on="head")
    fx.burst(attack, attack.blow, (20, -180), fx.puff(11, SPORE), 6, 44, 0.36, (-170, -10), aim=False)
    return rig


def _boar():
    hide, bristle, snout = "#9a5a3a", "#4d2e2c", "#f2a08e"

    def leg(x):
        hoof = [fill(f"M{x - 12}-9h24v10h-24Z", bristle), stroke(f"M{x + 2}-7v8", "#20131a", 1.2)]
        return (x, -34), piece(
            f"M{x - 12}-34a12 12 0 0 1 24 0L{x + 7}-12L{x + 9} 0H{x - 6}Q{x - 5}-16 {x - 12}-34Z", hide, hoof
        )

    barrel = blob([(-60, -48), (-46, -74), (-4, -86), (30, -76), (40, -46), (24, -22), (-14, -18), (-50, -24)])
    coat = [
        fill(oval(-8, -14, 44, 15), "#d9a878"),
        [fill(ribbon([(x, -78, 8), (x - 6, -62, 6), (x - 4, -46, 0)]), "#6e3d2e") for x in (-38, -22, -6)],
    ]
    mane = tufts(
        (-52, -62), (-62, -78), (-46, -77), (-48, -94, 0.1), (-31, -86), (-28, -106, 0.1), (-13, -92), (-4, -112, 0.1),
        (5, -94), (20, -106, 0.1), (22, -88), (36, -90), (28, -66), (-4, -76, -0.1), (-52, -62, -0.1),
    )  # fmt: skip
    skull = tufts(
        (14, -76), (52, -68, 0.25), (70, -52, -0.1), (70, -28), (30, -20, 0.15), (14, -22), (17, -30), (3, -34),
        (11, -42), (0, -50), (9, -56), (14, -76, 0.15),
    )  # fmt: skip
    nose = piece(oval(71, -41, 9, 14), snout, spots(bristle, (69, -42, 1.8, 4), (75.5, -42, 1.6, 3.6)))
    head = [
        horn([(70, -30, 8), (84, -38, 8), (87, -56, 0)], BONE),
        slab(skull, "#b06c44", stroke("M55-53q4 3 3 8M60-55q4 3 3 8", "#6e3d2e", 1.2), shade=4),
        nose,
        stroke("M38-33q10 8 26 5", INK, 1.6),
        horn([(47, -29, 10), (58, -33, 11), (63, -45, 7), (59, -58, 0)], WHITE),
    ]
    ear = piece(
        tufts((14, -64), (6, -92, 0.2), (30, -72, 0.25)),
        hide,
        fill(tufts((17, -66), (11, -85, 0.15), (26, -71, 0.2)), snout),
    )
    rig = beast.assemble(
        Rig("actor/enemy/ZEKO-ShanZhu.ExportJson"),
        tail=(
            (-56, -54),
            strap("M-56-54q-14 2-14-8q3-7 6-1q0 6-11 2", hide, 3),
            fan(-74, -60, ((12, 215),), 8, bristle),
        ),
        hind2=leg(-26),
        fore2=leg(26),
        body=((-8, -48), slab(barrel, hide, coat)),
        back=((-8, -76), foliage(-30, -88, 28, -140, LEAF), foliage(-28, -88, 30, -112, LEAF), piece(mane, bristle)),
        hind=leg(-42),
        fore=leg(6),
        ear2=((40, -70), place(ear, x=24, y=-2, turn=24, about=(20, -68), scale=0.85)),
        head=((20, -50), head),
        ear=((20, -68), ear),
    )
    add_face(rig, "head", lambda mood: eyes(mood, 33, -56, 16, 6.5, "#e0402a", 0.45))
    (attack,) = perform(rig, beast.run(0.5, 34, 6), beast.recoil(), attack=beast.gore(0.9))
    fx.slash(attack, attack.blow, (62, -72), 70, 55, -80, GOLD, density=1)
    fx.dust(attack, attack.blow - 0.1, (-40, -4), 44, 11)
    return rig


def rigs():
    yield from (_mushroom_soldier(), _spore_cap(), _boar())
