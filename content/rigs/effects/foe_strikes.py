"""What foes throw and call up. A strike on the ground warns for long enough to be stepped out of."""

from content.art.effects import elements as el
from content.art.icons.kit import bit, brush, dots, leaf, part, shape
from content.art.cast.shapes import blossom
from content.art.palette import BONE, WHITE
from content.rigs.shared import fx
from tools.content.svg import fill, halo, linear, oval, place, radial, sparkle, stroke

from .staging import add, circle, debris, effect, explosion, gather, keep, ripple, rise

WARNING = 0.6
SUNKEN = -8  # The game sets these strikes that far into the ground.
SOIL = "#7a5a3c"


def spore_shot():
    flight = effect("enemy/ZEKO2-MoGuBullet", 0.5, "fly", loop=True)
    fx.stream(flight, (0, 0), el.bubble(6, el.VENOM[1]), 4, (16, 14), (0, -26))
    cap = part(shape("-22,4! -17,-13 0,-20 17,-13 22,4! 0,8"), "#a456d8", dots("-11,-6 3,-12 13,-2", 3.6, el.VENOM[2]))
    flight.spin(keep(flight, (0, 0), [halo(0, 0, 36, el.VENOM[1], 0.7), part(brush("0,0,11 0,19,14"), BONE), cap]))
    burst = flight.rig.animate("dead", 0.5)
    fx.pop(burst, 0, (0, -40), el.billow(58, ("#5a2a88", "#9a52d0", el.VENOM[1], el.VENOM[2])), 0.45, move=(0, -16))
    fx.burst(burst, 0, (0, -40), el.bubble(8, el.VENOM[1]), 8, 90, 0.5, aim=False)
    return flight.rig


def _stir_soil(strike, colour, y=SUNKEN):
    circle(
        strike,
        0,
        WARNING + 0.3,
        [halo(0, 0, 66, colour), el.cracks(60, "#2c1c14", 8), stroke(oval(0, 0, 62), colour, 5)],
        y,
        spin=0,
    )
    for seed, time in enumerate((0.05, 0.3)):
        debris(strike, time, el.rock(4.5, SOIL), 4, 44, (0, y), 0.3, seed)


def vine(spine, colour, *leaves):
    return [[leaf(x, y, 20, 11, turn, "#8fd455") for x, y, turn in leaves], part(brush(spine), colour, shade=2.4)]


def vines():
    """They end closed, since the same rig stays on a hero whom they have caught."""
    strike = effect("enemy/ZEKO-ChanRao", 1.25).event("attack", WARNING + 0.06)
    _stir_soil(strike, "#6fd040")
    tendrils = (
        (
            -26,
            vine(
                "0,0,13 -12,-26,12 10,-48,11 46,-58,9 56,-78,7 38,-92,4 28,-82,0",
                "#3f8a44",
                (-12, -26, -70),
                (54, -70, 70),
            ),
        ),
        (
            28,
            vine(
                "0,0,13 8,-20,12 -18,-34,11 -54,-46,9 -58,-68,7 -42,-76,4 -38,-66,0",
                "#58ac48",
                (8, -20, 70),
                (-58, -56, -80),
            ),
        ),
        (-4, [vine("0,0,11 14,-12,10 34,-22,7 44,-40,4 34,-46,0", "#6fc050"), blossom(14, -14, 10, "#ff8ac0")]),
    )
    for index, (x, drawing) in enumerate(tendrils):
        name = rise(strike, WARNING + index * 0.03, 0, (x, -2), drawing, leave=None)
        strike.track(name, (WARNING, x * 1.2), (WARNING + 0.3, 0, "back"))
    debris(strike, WARNING, leaf(0, 0, 14, 8, 0, "#8fd455"), 6, 110)
    return strike.rig


def skull():
    bone = part(
        shape("0,-26 21,-17 23,4 13,12 12,24! -12,24! -13,12 -23,4 -21,-17"), BONE, stroke("M-4 15v9M4 15v9", width=1.3)
    )
    return [
        bone,
        [fill(oval(x, -1, 7, 8), el.CURSE[0]) + fill(oval(x, 0, 2.6), el.CURSE[2]) for x in (-10, 10)],
        fill("M0 6l3 6h-6z", el.CURSE[0]),
    ]


def grave_burst():
    strike = effect("enemy/ZEKO-KuLouFaShiAttack", 1.2, density=1.25).event("attack", WARNING + 0.05)
    circle(strike, 0, 1.1, el.rune(66, el.CURSE[1]), SUNKEN, 160)
    fx.burst(strike, 0.1, (0, SUNKEN), sparkle(0, 0, 7, el.CURSE[2]), 5, 70, 0.5, (-130, -50))
    rise(
        strike,
        WARNING,
        0.5,
        (0, 0),
        frames=el.flickering(lambda phase: el.blaze(96, 190, el.CURSE, phase)),
        leave="thin",
    )
    fx.pop(strike, WARNING + 0.03, (0, -50), skull(), 0.5, (0.5, 1.1), move=(0, -70))
    debris(strike, WARNING, el.rock(6), 6, 120)
    return strike.rig


def magic_orb():
    strike = effect("enemy/ZEKO-MoLiQiu", 1.25, density=1.25).event("attack", WARNING + 0.15)
    centre = (0, -56)
    gather(strike, 0, strike.blow, centre, fx.streak(30, 6, el.CURSE[2]), 10)
    void = fill(oval(0, 0, 28), radial((0.5, "#1b0b2c"), (0.85, el.CURSE[1]), (1, el.CURSE[2])))
    swirl = [place(fx.crescent(40, 0, 140, 8, el.CURSE[1]), turn=turn) for turn in (0, 180)]
    orb = add(strike, centre, [halo(0, 0, 56, el.CURSE[1]), void, swirl])
    strike.track(f"{orb}_s", (0, 0.1), (WARNING, 1, "out"), (strike.blow, 0.45, "in")).track(
        orb, (0, 0), (strike.blow, 700, "in")
    )
    fx.show(strike, orb, 0, strike.blow + 0.02, hold=0.97)
    explosion(strike, strike.blow, centre, 60, el.CURSE)
    return strike.rig


def _thrust_thorns(strike, time, y, colour, tip, thorns):
    for x, height in thorns:
        rise(
            strike,
            time + abs(x) / 900,
            0.5,
            (x, y),
            el.thorn(height, height * 0.22, colour, tip),
            turn=x * 0.45,
            grow=0.06,
        )
    debris(strike, time, el.rock(6, SOIL), 6, 110, life=0.4)


def wooden_spikes():
    strike = effect("enemy/ZEKO2-muTouCi", 1.15).event("attack", WARNING + 0.05)
    _stir_soil(strike, "#e8a040")
    _thrust_thorns(strike, WARNING, SUNKEN + 2, "#a8693a", "#f4dca4", ((-24, 84), (24, 92), (0, 130)))
    return strike.rig


def thorn_trap():
    wood, tip = "#5c6a38", "#f0508a"
    wait = effect("ZEKO-XianJing-0", 1, "wait", loop=True)
    wait.wave(keep(wait, (0, 0), halo(0, 0, 62, tip, 0.9, 16)) + "_s", 0.1)
    for index, x in enumerate((-38, 38, -19, 19, 0)):
        wait.wave(
            keep(wait, (x, 2), el.thorn(40 - abs(x) * 0.35, 12, wood, tip), turn=x * 0.5) + "_sy", 0.12, lag=index * 0.2
        )
    strike = wait.rig.animate("attack", 0.95).event("attack", 0.4)
    circle(strike, 0, 0.8, [halo(0, 0, 70, tip), el.cracks(66, "#2c1c14", 8)], spin=0)
    for x in (-38, 38, -19, 19, 0):
        rise(strike, 0, 0.36, (x, 2), el.thorn(40 - abs(x) * 0.35, 12, wood, tip), turn=x * 0.5, grow=0.02)
    _thrust_thorns(strike, 0.35, 2, wood, tip, ((-40, 80), (40, 86), (-20, 120), (22, 126), (0, 165)))
    return wait.rig


def witch_bolt():
    flight = effect("boss/ZEKO2-MoNvBullet", 0.4, "fly", loop=True)
    tones = ("#6a1060", "#e02a8a", "#ff9ad0", WHITE)
    keep(flight, (22, 0), frames=el.flickering(lambda phase: el.comet(22, 120, tones, phase)))
    eye = bit(shape("-16,0! 0,-10 16,0! 0,10"), linear("#ffe24a", "#ff8a2a"), fill(oval(0, 0, 3, 9), "#2a0828"))
    flight.wave(keep(flight, (22, 0), eye) + "_s", 0.1)
    return flight.rig


def self_destruction():
    blast = effect("enemy/ZEKO-EnemyExplosion", 0.55, density=1).event("attack", 0.05)
    ripple(blast, 0, 140, el.FIRE[1])
    explosion(blast, 0, (0, -55), 90)
    debris(blast, 0, el.splinter(20, "#b8683c"), 7, 160)
    return blast.rig


def rigs():
    yield from (
        spore_shot(),
        vines(),
        grave_burst(),
        magic_orb(),
        wooden_spikes(),
        thorn_trap(),
        witch_bolt(),
        self_destruction(),
    )
