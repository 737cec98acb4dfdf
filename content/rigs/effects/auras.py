"""What plays on a body: ailments, guarding, healing and growing stronger."""

import math

from content.art.effects import elements as el
from content.art.icons.kit import bit, dots, facet, shape, snowflake, twin_facet
from content.art.effects.numbers import lettering
from content.art.palette import GOLD, GOLD_LIGHT, INK, WHITE
from content.rigs.shared import fx
from tools.content.svg import box, clip, fill, halo, linear, oval, place, sparkle, star, stroke

from .staging import add, circle, effect, gather, keep, ripple, rise

HEAL = "#58e07a"
WEAK = "#b070e8"


def stun(motion):
    keep(motion, (0, -28), stroke(oval(0, 0, 34, 9), GOLD_LIGHT, 2, 0.7))
    for index in range(3):
        name, lag = keep(motion, (0, -28), bit(star(0, 0, 11, 5.5), "#ffd93c")), index / 3
        motion.wave(f"{name}_x", 34, lag=lag).wave(f"{name}_y", 9, lag=lag + 0.25).wave(
            f"{name}_s", 0.25, lag=lag + 0.25
        ).spin(name)


def poison(motion):
    fx.stream(motion, (0, 34), el.bubble(8, el.VENOM[1]), 6, (34, 14), (0, -70))
    skull = bit(shape("0,-11 10,-6 10,3 5,6 5,11! -5,11! -5,6 -10,3 -10,-6"), el.VENOM[2], dots("-4.5,0 4.5,0", 3, INK))
    motion.wave(keep(motion, (-26, -26), skull) + "_y", 4)


def weakness(motion):
    arrow = bit(twin_facet("0,-12 4,-12 4,0 10,0 0,12"), WEAK)
    fx.stream(motion, (0, -24), arrow, 4, (38, 4), (0, 60))


def freeze(motion):
    outline = facet("-50,4 -60,-70 -44,-136 -6,-166 40,-146 60,-84 52,4")
    faces = [
        fill(facet("-60,-70 -44,-136 -6,-166 -24,-112 -36,4 -50,4"), WHITE, 0.4),
        fill(facet("40,-146 60,-84 52,4 28,4 34,-96"), "#3c8ce0", 0.35),
        stroke("M-24 -112L34 -96L40 -146M-24 -112L-6 -166M34 -96L28 4M-24 -112L-36 4", WHITE, 1.5, 0.7),
        stroke("M-14 -40L18 -76M-10 -26L8 -46", WHITE, 4, 0.55),
    ]
    spikes = [
        place(el.icicle(height, 20), x=x, y=5, turn=x * 0.4) for x, height in ((-50, 48), (50, 54), (-30, 28), (32, 30))
    ]
    keep(
        motion,
        (0, 0),
        [
            fill(outline, el.ICE, 0.42),
            clip(outline, faces),
            stroke(outline, "#3f86d0", 3.5),
            stroke(outline, "#e4f6ff", 1.5),
            spikes,
        ],
    )
    for time, at in ((0.1, (-40, -132)), (0.55, (50, -90))):
        fx.pop(motion, time, at, sparkle(0, 0, 14), 0.4, spin=60)
    fx.stream(motion, (0, -110), snowflake(0, 0, 6, width=1.4), 3, (64, 20), (0, 70))


def ailments():
    """The game plays these by number: the first three at the head, the last at the feet."""
    first = effect("hero/ZEKO-SkillBuf", 0.9, "stun", loop=True)
    stun(first)
    for stage in (poison, weakness, freeze):
        stage(first.rig.animate(stage.__name__, 1.2, loop=True))
    return first.rig


def guard():
    block = effect("ZEKO-DefenseLight", 0.32)
    fx.pop(block, 0, (8, -58), place(el.rune(62, "#ffc23c"), scale=(0.42, 1)), 0.32, (0.75, 1.05), move=(-6, 0))
    fx.pop(block, 0, (20, -58), fx.starburst(34, "#ffe27a", 6), 0.16)
    fx.burst(block, 0, (20, -58), fx.streak(22, 4, "#ffd25a"), 6, 70, 0.3, (-75, 75))
    return block.rig


def healing():
    heal = effect("hero/ZEKO-ZhiLiao", 0.9, density=1.25)
    x = -20  # The game sets it this far beside the hero.
    ripple(heal, 0, 70, HEAL, (x, 0), 0.6)
    rise(heal, 0, 0.7, (x, 0), el.shaft(96, 170, HEAL), grow=0.18, leave="thin", density=0.5)
    cross = box(-3.5, -10, 7, 20, 2) + box(-10, -3.5, 20, 7, 2)
    for index in range(7):
        at = (x + 42 * math.sin(index * 2.4), -20 - index % 3 * 24)
        fx.pop(
            heal,
            index * 0.06,
            at,
            [halo(0, 0, 20, HEAL), stroke(cross, "#1f8a44", 2.5), fill(cross, "#e4ffe0")],
            0.5,
            move=(0, -64),
        )
    return heal.rig


def level_up():
    glory = effect("hero/ZEKO-HeroUpgrade", 1.5, density=1.25)
    circle(glory, 0, 1.3, el.rune(100, GOLD), spin=160)
    rise(glory, 0.05, 0.9, (0, 0), el.shaft(130, 330, GOLD), grow=0.15, leave="thin", density=0.5)
    for time in (0.1, 0.28, 0.46):
        fx.pop(glory, time, (0, 0), fx.hoop(70, 5, GOLD), 0.55, (1.1, 0.7), move=(0, -600), flatten=0.26)
    fx.burst(glory, 0.15, (0, -60), sparkle(0, 0, 13, GOLD_LIGHT), 10, 200, 1, (-150, -30), aim=False)
    wings = [
        place(bit(shape("0,8! 6,-6 44,-24! 36,-8! 42,-6! 28,4! 32,8! 14,13"), GOLD_LIGHT), x=side * 46, scale=(side, 1))
        for side in (-1, 1)
    ]
    words = add(
        glory, (0, -180), [wings, lettering("升级", -1, 0, 48, linear(WHITE, GOLD_LIGHT, GOLD), "#6a3010")], density=1.5
    )
    glory.track(f"{words}_s", (0.2, 0.2), (0.45, 1, "back")).track(f"{words}_y", (0.2, 30), (1.5, -26, "out"))
    fx.show(glory, words, 0.2, 1.3, hold=0.8)
    return glory.rig


def transformation():
    change = effect("hero/ZEKO2-changeVX", 1, density=1)
    centre, release = (0, -70), 0.3
    circle(change, 0, 0.95, el.rune(130, "#ff6a2a"), spin=-200)
    gather(change, 0, release + 0.05, centre, fx.streak(50, 8, "#ffd25a"), 10, 170)
    fx.pop(change, release, centre, el.rays(190, GOLD), 0.55, spin=30, density=0.6)
    rise(
        change,
        release - 0.08,
        0.45,
        (0, 10),
        frames=el.flickering(lambda phase: el.blaze(160, 320, phase=phase)),
        leave="thin",
    )
    ripple(change, release, 210, GOLD)
    fx.impact(change, release, centre, GOLD, 130, 0.45)
    return change.rig


def jump_cloud():
    jump = effect("hero/JumpCloud", 0.4)
    ripple(jump, 0, 52, "#ffffff", life=0.3)
    for x, size in ((-26, 1.1), (26, 1.1), (0, 1.5)):
        wisp = [fx.puff(11 * size, "#ffffff"), stroke("M5 2C1 7 -6 4 -5 -1C-4 -5 2 -4 1 0", "#a9bcd8", 1.4)]
        fx.pop(jump, 0, (x * 0.5, 0), wisp, 0.4, (0.5, 1.15), x * 2, (x, 8))
    return jump.rig


def rigs():
    yield from (ailments(), guard(), healing(), level_up(), transformation(), jump_cloud())
