"""The grey bear who lords it over the bamboo forest: he hurls boulders, and in a rage pounds the ground."""

from content.art.cast.shapes import band, fan, limb, piece, tassel, trinket, tufts
from content.art.palette import BONE, CREAM, CRIMSON, GOLD, INK, IRON, LEATHER, STEEL, STONE, WHITE, WOOD
from content.rigs.bosses import might
from content.rigs.foes import fighter
from content.rigs.foes.fighter import Fighter, Frame
from content.rigs.foes.kit import claws, eyes, maw, perform, rock, shag, slab, spike, spots, strap, studs
from content.rigs.shared import fx
from tools.content.rig import Rig
from tools.content.svg import blob, box, fill, oval, place, ribbon, stroke, text

FUR, DARK, PALE = "#7d7f92", "#56566c", "#e6dcc8"
RAGING_REACH = 320


def _head():
    skull = tufts(
        (-30, -31), (31, -31, 0.24), (45, 12, 0.15), (22, 38, 0.2), (-12, 41, 0.08), (-24, 46), (-27, 35),
        (-45, 36, 0.1), (-40, 23), (-55, 17, 0.1), (-44, 7), (-52, -4, 0.1), (-41, -9), (-30, -31, 0.15),
    )  # fmt: skip
    ears = [
        piece(oval(x, y, r), FUR, spots("#c98f8a", (x + 1, y + 1, r * 0.55)))
        for x, y, r in ((-29, -38, 15), (26, -41, 12))
    ]
    scarf = [strap("M-46-14Q-4-36 42-25", CRIMSON, 10), stroke("M-13-20l9 28M-14-6l9-3M-11 2l9-3", "#d9a8a0", 2)]
    return [ears, slab(skull, FUR, scarf), piece(oval(25, 17, 27, 21), PALE, shade=4), studs(GOLD, 3.5, (-40, -32))]


def face(mood):
    patch = [stroke("M10-27L45 0", INK, 2.4), trinket(oval(30, -10, 9), "#33283a")]
    nose = piece("M25 0Q38-5 49 1Q47 12 38 13Q28 11 25 0Z", "#33283a", spots(WHITE, (34, 2, 4, 1.6), opacity=0.7))
    return [eyes(mood, 1, -8, 28, 8.5, "#f0a020", 0.45), patch, maw(mood, 26, 24, 38, -0.2), nose]


HEAD = _head()
HAIR = fan(-42, -14, ((38, 192), (34, 152)), 15, CRIMSON)
PORTRAIT = place(HAIR, HEAD, face("calm"), scale=0.76, y=2)


def _body():
    bulk = blob(
        [(-50, -166), (0, -182), (46, -164), (62, -122), (64, -82), (40, -50), (-36, -50), (-62, -84), (-66, -130)]
    )
    belly = fill(shag(20, -96, 34, 40, 14, 5), PALE)
    sling = [
        strap("M-46-166Q-6-112 62-88", LEATHER, 12),
        studs(GOLD, 2.6, (-14, -133), (6, -117), (27, -104), (48, -94)),
    ]
    belt = [
        strap("M-58-68Q0-48 58-68", CRIMSON, 13),
        piece(oval(20, -60, 15, 13), GOLD, text("王", 20, -60, 17, "#8a4a12")),
    ]
    gourd = [piece(oval(-52, -52, 8) + oval(-54, -34, 13), "#f0a63c"), strap("M-60-45h15", CRIMSON, 2)]
    return [slab(shag(-12, -150, 52, 32, 14, 12), DARK), slab(bulk, FUR, belly, sling, shade=8), belt, gourd]


def _kilt():
    hide = tufts(
        (-56, -70), (56, -70), (60, -34, 0.1), (42, -38), (28, -24), (10, -35), (-10, -24), (-26, -36), (-46, -27),
        (-62, -38),
    )  # fmt: skip
    stripes = [fill(ribbon([(x, -62, 9), (x + 4, -48, 6), (x, -35, 0)]), "#4d2e2c") for x in range(-44, 56, 19)]
    return slab(hide, "#f2a23a", stripes, shade=3)


def _banner():
    flag = tufts(
        (-50, -272), (-46, -204), (-68, -210), (-76, -202), (-86, -217), (-102, -216), (-99, -232), (-122, -244),
        (-50, -272, -0.06),
    )  # fmt: skip
    return [
        strap("M-40-130L-50-276", WOOD, 5),
        slab(flag, CRIMSON, stroke(flag, GOLD, 6), text("寨", -73, -236, 30, CREAM), shade=3),
        spike(-50, -276, 18, 9, -94, STEEL),
        tassel(-48, -276, 18, GOLD),
    ]


def _boulder(size=1):
    corners = [(-44, -4), (-28, -34), (10, -42), (40, -22), (44, 14), (18, 40), (-26, 34)]
    return place(
        rock(corners, STONE, stroke("M-10-20l10 14l-6 12M0-6l16 2", "#5d5560", 2), spots("#7fae52", (-22, -32, 20, 9))),
        scale=size,
    )


def _crag():
    return [
        rock([(-34, 0), (-28, -34), (-12, -44), (0, 0)], "#a8825a"),
        rock([(-14, 0), (-6, -58), (14, -84), (28, -48), (30, 0)], STONE),
    ]


def rigs():
    rig = Rig("actor/boss/ZEKO-HuiXiong.ExportJson")
    bracer = [
        spike(-19, 20, 15, 10, 180, STEEL),
        piece(box(-21, 10, 42, 22, 5), LEATHER, band(12, 3, IRON), band(27, 3, IRON)),
        studs(STEEL, 3, (-10, 21), (2, 21), (14, 21)),
    ]
    plate = [
        [spike(*spine, STEEL) for spine in ((-18, -12, 22, 13, -140), (0, -20, 24, 13, -100))],
        slab("M-29 10C-34-32 30-34 28 6Q0 0-29 10Z", IRON, strap("M-30 9Q0-1 29 5", GOLD, 5), shade=3),
    ]
    bear = Fighter(
        rig,
        Frame(-58, -146, (24, -184), (-46, 48), (-26, 24), 42, -12),
        fighter.BRAWLING._replace(lean=3, rear=(22, -18), lead=(-32, -62)),
        body=_body(),
        skirt=_kilt(),
        head=HEAD,
        hair=HAIR,
        face=face,
        pauldron=plate,
        arm=slab(limb(0, 0, 42, 23, 18), FUR),
        forearm=[slab(limb(0, 0, 36, 18, 19), FUR), bracer],
        hand=[claws(0, 14, 12, 20, 90), slab(oval(0, 4, 22, 18), DARK, stroke("M-6 12v10M6 12v10", INK, 1.4), shade=3)],
        thigh=slab(limb(0, 0, 23, 24, 20), FUR),
        shin=slab(limb(0, 0, 20, 20, 17), FUR, band(4, 9, CREAM)),
        foot=[
            slab("M-19 12Q-24-8 0-8Q28-8 30 12Z", DARK, shade=3),
            [spike(x, 7, 12, 8, 25, BONE) for x in (26, 17, 8)],
        ],
    )
    rig.part("banner", (-40, -140), _banner(), on="body", behind=True, trail=(-52, -200))
    rig.part("boulder", (48, -62), _boulder(), on="weapon", local=True, alpha=0, behind="arm")
    throw, pound = perform(
        rig,
        bear.march(1.0, 14),
        bear.recoil(),
        attack=bear.strike(1.8, fighter.HURL),
        attack1=bear.strike(1.7, fighter.POUND),
    )

    throw.track("boulder_a", (0.1, 0), (0.25, 1), (throw.blow, 0, "step")).track(
        "boulder_s", (0.1, 0.4), (0.4, 1, "back")
    )
    throw.track("boulder_x", (0.1, 0), (0.5, -40), (throw.blow - 0.12, -40), (throw.blow, 0)).track(
        "boulder_y", (0, 0), (0.5, -36), (throw.blow - 0.12, -36), (throw.blow, 0)
    )
    fx.slash(throw, throw.blow, (20, -160), 140, -110, 10, CREAM, 30, **might.SOFT)
    fx.dust(throw, throw.blow, (50, -6), 70, 16)

    reach = RAGING_REACH / might.RAGING_SCALE
    might.quake(might.warn(pound, reach + 20), 130, 170, GOLD)
    might.erupt(pound, _crag(), 160, reach, 3)
    fx.burst(pound, pound.blow, (150, -20), _boulder(0.24), 7, 170, 0.6, (-150, -25), 90, aim=False)
    yield rig
