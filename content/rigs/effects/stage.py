"""Arrivals, departures and loot."""

import math

from content.art.effects import elements as el
from content.art.effects.numbers import lettering, swipe
from content.art.icons.kit import coin, dots, line, shape
from content.art.palette import CRIMSON, GOLD, GOLD_DARK, GOLD_LIGHT, WHITE
from content.rigs.shared import fx
from tools.content.svg import cut, fill, halo, linear, mirrored, oval, place, radial, sparkle, stroke

from .staging import add, circle, effect, gather, ground, keep, rise

LOOT_CENTRE = (0, -44)


def enemy_entrance():
    """The game centres it half its height above the feet, and swaps it for the foe when it ends."""
    feet = 80
    enter = effect("EnemyEnter", 0.7, density=1.25, bounds=(-feet, -feet, 2 * feet, 2 * feet))
    circle(enter, 0, 0.7, el.rune(72, el.CURSE[1]), feet, 140)
    shade = rise(
        enter,
        0.08,
        0,
        (0, feet + 4),
        frames=el.flickering(lambda phase: el.blaze(104, 180, el.SHADOW, phase)),
        grow=0.3,
        leave=None,
    )
    eyes = add(
        enter,
        (0, feet - 60),
        mirrored(halo(16, 0, 18, "#ff3050"), fill(shape("5,4! 27,-8! 20,6"), "#ffe27a")),
        on=shade,
    )
    enter.track(f"{eyes}_a", (0.3, 0), (0.4, 1))
    gather(enter, 0, 0.6, (0, 10), fx.streak(26, 5, el.CURSE[2]), 6)
    flash = add(enter, (0, 14), fx.starburst(100, el.CURSE[2], 9))
    return enter.track(f"{flash}_a", (0, 0), (0.6, 1, "step")).track(f"{flash}_s", (0.6, 0.3), (0.7, 1, "out")).rig


def soul():
    drift = effect("enemy/ZEKO-DeadGuiHun", 1.2, loop=True)
    face = [
        line("-10,-3 -7,0 -4,-3", "#3a5a8a", 1.6),
        line("4,-3 7,0 10,-3", "#3a5a8a", 1.6),
        fill(oval(0, 5, 2.2, 2.8), "#3a5a8a"),
        dots("-11,4 11,4", 3, "#ffb0c0", 0.8),
    ]

    def ghost(sway):
        outline = shape(f"0,-18 16,-10 17,8 {8 + sway / 2},24 {sway * 1.6 - 6},40! {sway / 2 - 7},25 -17,9 -16,-10")
        return [
            halo(0, 4, 36, "#9fe6ff", 0.6),
            cut(outline, WHITE, face, ink="#6a9ad0", line=1.2, shadow="#cfe6fa"),
            stroke(oval(0, -25, 10, 3), GOLD, 2),
        ]

    body = "ghost"
    drift.rig.part(body, (0, -20), frames=[ghost(sway) for sway in (0, 4, 6, 4, 0, -4, -6, -4)], local=True)
    return drift.flip(body, 8).wave(f"{body}_x", 6).wave(body, 7, lag=0.2).rig


def portal():
    """Pale, since the game tints it. Its origin is a little above the floor."""
    swirl = effect("ZEKO-NextStagePortal", 2.4, loop=True, density=1.25)
    centre, floor, light = (0, -44), 34, "#bfeaff"
    swirl.spin(keep(swirl, (0, floor), el.rune(66, "#8fd0f8"), on=ground(swirl, floor)))
    swirl.rig.bone("gate", centre)
    swirl.track("gate_sx", (0, 0.66)).wave("gate_s", 0.025, 2)
    depth = fill(oval(0, 0, 70), radial((0, WHITE), (0.3, light), (0.75, "#5a8ad0"), (1, "#34508f")))
    keep(
        swirl,
        centre,
        [halo(0, 0, 100, light), depth, stroke(oval(0, 0, 70), light, 7), stroke(oval(0, 0, 70), WHITE, 3)],
        on="gate",
    )
    for radius, turns in ((80, 1), (56, 2), (34, 3)):
        arms = [place(fx.crescent(radius, 0, 115, radius * 0.17, light), turn=turn) for turn in (0, 120, 240)]
        swirl.spin(keep(swirl, centre, arms, on="gate"), turns)
    return fx.stream(swirl, (0, 10), sparkle(0, 0, 8), 6, (58, 16), (0, -130), cycles=2).rig


def gold_coin():
    """Foes drop them by the dozen, at from half this size upwards."""
    turn = effect("ZEKO-DropBiglGold", 0.8, loop=True, bounds=(-32, -52, 64, 52))
    edge = keep(turn, (0, -26), cut(oval(0, 0, 24), GOLD_DARK, shade=0, light=0))
    face = keep(turn, (0, -26), coin(0, 0, 24))
    for name, side in ((edge, -1), (face, 1)):
        turn.drive(f"{name}_sx", lambda at: -0.8 * (1 - abs(math.cos(math.pi * at))))
        turn.drive(f"{name}_x", lambda at, side=side: side * 3 * math.sin(math.tau * at))
    return fx.pop(turn, 0, (-12, -40), sparkle(0, 0, 14), 0.3, spin=70).rig


def loot_glow():
    """Around an item on the ground, and hollow since it covers gems and props. It is shown at 0.75 of this size."""
    glow = effect("ZEKO-Effect-0", 4, loop=True, density=1)
    keep(glow, (0, 0), halo(0, 0, 60, GOLD, 0.9, 14))
    name = keep(glow, (0, LOOT_CENTRE[1] / 0.75), el.rays(92, GOLD, 10, 0.16, hollow=0.5))
    return glow.spin(name, 0.5).wave(f"{name}_s", 0.08, 3).rig


def loot_bubble():
    shimmer = effect("ZEKO-DropGoodBox", 1.6, loop=True)
    skin = fill(oval(0, 0, 46), radial((0.72, GOLD_LIGHT, 0), (1, GOLD_LIGHT, 0.55)))
    name = keep(
        shimmer,
        LOOT_CENTRE,
        [skin, stroke(oval(0, 0, 46), GOLD_LIGHT, 1.5, 0.9), line("-36,-14 -28,-28 -14,-36", WHITE, 3.5, 0.85)],
    )
    shimmer.wave(f"{name}_sx", 0.03).wave(f"{name}_sy", -0.03)
    return fx.stream(shimmer, (0, -14), sparkle(0, 0, 8), 4, (44, 8), (0, -80)).rig


def stage_cleared():
    banner = effect("ZEKO2-GameEnd", 1.7, density=1.25).event("dead", 1.5)
    halo_ = add(banner, (0, 0), el.rays(290, GOLD, 14), density=0.4)
    banner.track(f"{halo_}_a", (0.85, 0), (1.05, 0.8)).track(f"{halo_}_s", (0.85, 0.4), (1.2, 1, "snap")).spin(
        halo_, 0.06
    )
    for side in (-1, 1):
        blade = add(banner, (0, 0), place(el.sword(200), y=215, scale=(1.3, 2.25)), turn=side * 40)
        banner.track(f"{blade}_x", (0, -side * 330), (0.16, 0, "in")).track(f"{blade}_y", (0, 260), (0.16, 0, "in"))
        banner.track(f"{blade}_a", (0, 0), (0.08, 1))
    fx.impact(banner, 0.16, (0, 0), GOLD, 130, 0.35, density=0.8)
    ink = add(banner, (-330, 0), place(swipe(660, 180, CRIMSON), y=-92), density=1)
    banner.track(f"{ink}_a", (0, 0), (0.25, 1, "step")).track(f"{ink}_sx", (0.25, 0.05), (0.45, 1, "snap"))
    for index, word in enumerate("妖魔尽除"):
        time, at = 0.35 + index * 0.14, (index * 112 - 168, 6 - index * 5)
        stamp = add(banner, at, lettering(word, 0, 0, 112, linear(WHITE, GOLD_LIGHT, GOLD), "#4a0a0a"))
        banner.track(f"{stamp}_a", (time, 0), (time + 0.06, 1)).track(
            f"{stamp}_s", (time, 2.4), (time + 0.11, 0.92, "in"), (time + 0.2, 1)
        )
    return fx.burst(banner, 0.88, (0, 0), sparkle(0, 0, 20, GOLD_LIGHT), 14, 340, 0.8, aim=False).rig


def button_click():
    click = effect("ZEKO2-buttonClick", 0.35)
    fx.pop(click, 0, (0, 0), fx.hoop(40, 4, GOLD), 0.35, (0.3, 1.2))
    return fx.burst(click, 0, (0, 0), sparkle(0, 0, 9, GOLD_LIGHT), 6, 62, 0.35, aim=False).rig


def rigs():
    yield from (
        enemy_entrance(),
        soul(),
        portal(),
        gold_coin(),
        loot_glow(),
        loot_bubble(),
        stage_cleared(),
        button_click(),
    )
