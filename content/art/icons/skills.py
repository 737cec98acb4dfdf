"""Skill icons: round, so that the same picture serves as the button in a fight."""

from content.art.icons.kit import *
from content.art.palette import *
from tools.content.svg import *

RADIUS = 34
HOT = linear(WHITE, GOLD_LIGHT, EMBER)


def _medal(inner, outer, rim, *drawing):
    face = clip(oval(0, 0, RADIUS), fill(oval(0, 0, RADIUS), radial(inner, outer, radius=0.6)), *drawing)
    frame = part(oval(0, 0, 38), linear(lighten(rim, 0.5), rim, darken(rim, 0.2)), shade=0)
    return centred(frame, face, stroke(oval(0, 0, RADIUS), INK, 1.4))


def _sword(x, y, scale, turn=0):
    blade = part(twin_facet("0,-30 6,-21 6,12"), WHITE, fill(box(0, -30, 8, 44), STEEL), shade=0, light=0)
    return place(
        blade,
        bit(box(-2.6, 14, 5.2, 12, 2), CRIMSON),
        bit(box(-11, 10, 22, 5, 2), GOLD),
        x=x,
        y=y,
        scale=scale,
        turn=turn,
    )


def _rays(colour):
    return around(12, fill(facet("0,0 -5,-40 5,-40"), colour, 0.22))


def _ground(colour):
    return part(facet("-40,22 -22,18 -12,23 2,18 14,23 26,18 40,22 40,40 -40,40"), colour)


def _streak(x, y, turn, scale, colour, head):
    return place(
        fill(twin("0,-44! 7,-8 0,6"), linear((0, colour, 0), (1, colour))), head, x=x, y=y, turn=turn, scale=scale
    )


def warrior():
    heart = part(twin("0,-10! 11,-19 22,-10 17,7 0,23!"), linear("#ff6a58", CRIMSON), shine(-12, -11, 5))
    slash = glow(fill(shape("-28,8! -16,-18 10,-25 29,-8! 9,-17 -13,-12"), HOT), colour=EMBER, radius=2)
    eye = [
        part(
            shape("-28,2! -10,-13 12,-14 28,-4! 12,13 -10,14"),
            WHITE,
            jewel(0, 0, 12, EMBER),
            fill(oval(0, 0, 3, 8), INK),
            shine(-5, -5, 3),
            shade=0,
        ),
        part(brush("-28,-8,0 -6,-19,7 30,-14,0"), INK, line=0, shade=0, light=0),
    ]
    dragon = [
        [flame(x, y, 0.95, turn=turn) for x, y, turn in ((-20, 16, -110), (-20, -2, -80), (-12, -14, -50))],
        bit(brush("-2,-10,6 -10,-21,4 -22,-25,0"), CREAM),
        part(
            shape("-16,-2 -6,-13 8,-11! 22,-8! 27,-10 30,-2! 22,2! 6,5! 22,13! 18,18! -2,17 -14,12"),
            linear(GOLD_LIGHT, GOLD),
        ),
        fill(facet("12,4 15,8 17,3 20,7 22,2"), WHITE),
        bit(facet("-1,-8 9,-4 1,-2"), CRIMSON),
        line("24,-4 16,-17 24,-24", GOLD_LIGHT, 1.6),
    ]
    scenes = [
        (
            "#f0a03a",
            "#7a2020",
            _rays(GOLD_LIGHT),
            place(part(twin("0,-29! 25,-21! 22,10 0,30!"), linear(GOLD_LIGHT, GOLD))),
            place(heart, scale=0.72, y=-1),
        ),
        ("#e0582f", "#4a1420", around(3, slash), _sword(0, 1, 0.85, 40)),
        ("#c8402f", "#3a1028", _rays(GOLD), place(eye, y=3), sparkle(17, 14, 9, GOLD_LIGHT)),
        (
            "#c8402f",
            "#2e1020",
            [
                place(flame(0, 0, 1), x=x, y=y, scale=(wide, tall))
                for x, y, wide, tall in ((-20, 13, 0.65, 0.9), (17, 2, 1.05, 1.6), (-3, 7, 0.9, 1.35))
            ],
            _ground("#5a3230"),
            dots("-18,-14 -8,-24 -25,-4", 1.5, GOLD_LIGHT),
        ),
        (
            "#f2b440",
            "#6a2a1c",
            _rays(WHITE),
            _sword(-18, 14, 0.85, -24),
            _sword(18, 14, 0.85, 24),
            _sword(0, 6, 1.2),
            _ground("#6e4630"),
        ),
        ("#d8382f", "#38101c", dragon),
    ]
    return [_medal(inner, outer, GOLD, drawing) for inner, outer, *drawing in scenes]


def mage():
    shard = part(twin_facet("0,-14 6,2 0,17"), WHITE, fill(box(0, -14, 8, 32), ICE), shade=0, light=0)
    darts = [_streak(x, y, turn, 1, ICE, shard) for x, y, turn in ((7, -16, 242), (7, 16, 298), (13, 0, 270))]
    split = [
        fill(brush("-30,0,2 -12,0,10 4,-8,7 16,-15,9"), ICE, 0.6),
        fill(brush("-30,0,2 -12,0,10 4,8,7 16,15,9"), ICE, 0.6),
        bit(star(-12, 0, 16, 7, 7), WHITE), [jewel(16, y, 8.5, "#7fe8d8") for y in (-15, 15)], sparkle(-12, 0, 7, ICE),
    ]
    bloom = [
        around(6, crystal(0, -5, 19, 9, "#a9b8ff"), start=30),
        around(6, crystal(0, -4, 27, 12, ICE)),
        jewel(0, 0, 7, WHITE),
    ]
    meteor = bit(star(0, 0, 12, 6), GOLD_LIGHT)
    scenes = [
        ("#4f8fe0", "#1c2460", darts),
        (
            "#8a4fd0",
            "#201850",
            halo(6, 5, 28, EMBER),
            flame(0, 0, 1.6, turn=-55),
            jewel(5, 4, 10, GOLD_LIGHT),
            dots("-22,10 -6,-25 20,-16", 1.6, GOLD_LIGHT),
        ),
        ("#2fa5b0", "#14305a", split),
        (
            "#5aa9ec",
            "#222c70",
            crystal(-18, 24, 30, 17, ICE, -6),
            crystal(18, 24, 42, 18, ICE, 6),
            crystal(0, 24, 52, 21, "#c4efff"),
            _ground(WHITE),
        ),
        ("#6a7ff0", "#1c1c58", _rays(WHITE), bloom),
        (
            "#5a3fb0",
            "#120f38",
            dots("-22,-12 -10,-25 24,8 6,28", 1.1, WHITE),
            _streak(-16, -3, 35, 0.6, ICE, meteor),
            _streak(17, 14, 35, 0.65, ICE, meteor),
            _streak(-4, 13, 35, 1.2, "#ffd0a0", meteor),
        ),
    ]
    return [_medal(inner, outer, "#a9cdee", drawing) for inner, outer, *drawing in scenes]


def pictures():
    for hero, medals in enumerate((warrior(), mage())):
        for skill, medal in enumerate(medals):
            yield picture(f"ui/skillScene/imgUI_skillIcon{hero}{skill}.png", SIZE, SIZE, medal)
