"""Each chapter's trap. They hurt, in a box of 100 x 100, from their first frame to their last."""

from content.art.cast.shapes import curl
from content.art.effects import elements as el
from content.art.icons.kit import around, dots, leaf, line, part, shape, twin
from content.rigs.shared import fx
from tools.content.svg import fill, linear, oval, place, stroke

from .staging import circle, debris, effect, keep, ripple, rise

LIFE = 0.7


def trap(kind, duration=LIFE, loop=False):
    return effect(f"ZEKO2-XJ-00{kind}", duration, "anim", loop)


def boulder():
    """One turn takes as long as its girth does at 200 points a second."""
    roll = trap(0, 1.6, loop=True)
    fx.stream(roll, (-34, -10), fx.puff(14), 5, (8, 4), (-70, -22), cycles=3)
    carving = [stroke(oval(0, 0, 35), "#5f6660", 2.5), around(4, curl(0, -19, 9, "#5f6660", 2.5))]
    moss = [
        fill(shape("-52,-16 -34,-44 2,-54 -4,-40 -22,-34 -30,-18"), "#6dab4a"),
        fill(shape("20,50 32,32 52,20 44,44"), "#6dab4a"),
    ]
    stone = keep(
        roll, (0, -50), el.rock(52, "#a3a69a", carving, moss, line("36,-36 26,-24 30,-14", opacity=0.6), corners=13)
    )
    return roll.spin(stone).wave(f"{stone}_y", 2, 5).rig


def poison_pod():
    burst = trap(1)
    fx.pop(burst, 0.1, (0, -74), el.billow(56, el.VENOM), 0.55, move=(0, -26), spin=20)
    husk = part(
        twin("0,-78! 12,-62 32,-38 26,-8 0,0"),
        linear("#d070e0", "#6a3a9a"),
        line("0,-74 -14,-36 -8,0"),
        line("0,-74 14,-36 8,0"),
        dots("-22,-34 0,-46 0,-22 22,-30", 4.5, el.VENOM[2]),
    )
    pod = rise(
        burst, 0, LIFE, (0, 0), [husk, [leaf(0, 2, 50, 22, turn, "#4f9a48") for turn in (-76, 76, -48, 48)]], grow=0.06
    )
    burst.track(f"{pod}_sx", (0.04, 1), (0.1, 1.35), (0.2, 0.85), (0.3, 1))
    fx.burst(burst, 0.1, (0, -70), el.droplet(6, el.VENOM[1]), 9, 110, 0.5, (-190, 10), fall=40)
    return burst.rig


def frost_spikes():
    thrust = trap(2)
    ripple(thrust, 0, 90, el.ICE)
    for x, height in ((-20, 100), (22, 108), (0, 140), (-38, 62), (40, 66), (4, 56)):
        rise(thrust, abs(x) / 800, 0.64, (x, 4), el.icicle(height, 14 + height * 0.16), turn=x * 0.6, grow=0.06)
    debris(thrust, 0, el.splinter(16), 6, 110)
    return thrust.rig


def venom_vent():
    jet = trap(3)
    rise(jet, 0, LIFE, (0, -6), frames=el.flickering(lambda phase: el.blaze(78, 180, el.VENOM, phase)), leave="thin")
    fx.burst(jet, 0.05, (0, -70), el.bubble(8, el.VENOM[1]), 7, 130, 0.6, (-135, -45), aim=False)
    stones = [
        place(el.rock(size, "#c8955a", seed=x), x=x, y=-size * 0.55)
        for x, size in ((-40, 11), (40, 12), (-22, 15), (22, 14), (0, 12))
    ]
    rise(jet, 0, LIFE, (0, 0), stones, grow=0.04)
    return jet.rig


def cursed_blades():
    thrust = trap(4)
    circle(thrust, 0, LIFE, el.rune(70, "#e8304a"))
    for time, x, length, lean in ((0.04, -22, 112, -22), (0.08, 22, 112, 22), (0, 0, 150, 0)):
        rise(thrust, time, 0.6, (x, 2), el.sword(length, "#5a4a70", "#8a2a3c", "#e040e0"), turn=lean, grow=0.06)
    fx.burst(thrust, 0.08, (0, -70), fx.streak(24, 5, el.CURSE[2]), 6, 100, 0.35, (-170, -10))
    return thrust.rig


def rigs():
    yield from (boulder(), poison_pod(), frost_spikes(), venom_vent(), cursed_blades())
