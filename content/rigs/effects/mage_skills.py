"""One strike of each of the mage's skills, and the meteor that clears the screen."""

from content.art.effects import elements as el
from content.art.icons.kit import snowflake, twin_facet
from content.art.palette import WHITE
from content.rigs.shared import fx
from tools.content.svg import cut, fill, halo, linear, place, sparkle, star

from .staging import add, circle, debris, effect, explosion, keep, ripple, rise

FOLDER = "hero/skill/ZEKO-HeroSkill_"
MIST = "#e4f6ff"


def spirit_fireball():
    flight = effect(FOLDER + "11", 0.4, "fly", loop=True, density=1.25)
    keep(flight, (10, 0), frames=el.flickering(lambda phase: el.comet(32, 170, phase=phase)))
    fx.stream(flight, (-30, 0), sparkle(0, 0, 9, el.FIRE[2]), 5, (20, 40), (-130, 0))
    explosion(flight.rig.animate("dead", 0.5), 0, (0, -10), 95)
    return flight.rig


def ice_wall():
    """The origin is its rear corner."""
    strike = effect(FOLDER + "13", 1.25, density=1.25).event("attack", 0.16)
    ripple(strike, 0.05, 150, el.ICE, (110, 0))
    spires = (
        (52, 160, 52, -9),
        (160, 215, 60, 13),
        (104, 265, 74, 2),
        (22, 84, 38, -20),
        (190, 120, 44, 26),
        (76, 110, 46, -6),
        (138, 92, 42, 12),
    )
    for x, height, width, lean in spires:
        rise(strike, 0.02 + x / 1600, 1 - x / 1600, (x, 6), el.icicle(height, width), turn=lean, leave="fade")
    fx.dust(strike, 0.08, (110, -8), 140, 20, 0.55, MIST)
    for time, at in ((0.25, (112, -255)), (0.45, (205, -200)), (0.6, (30, -150))):
        fx.pop(strike, time, at, sparkle(0, 0, 24), 0.3, spin=60)
    for seed, at in enumerate(((70, -80), (140, -140))):
        fx.burst(strike, 0.9, at, el.splinter(38), 7, 120, 0.35, fall=50, aim=False, seed=seed)
    return strike.rig


def frost_petal(length, colour):
    outline = twin_facet("0,-100 13,-80 21,-52 13,-18 0,0")
    vein = fill(twin_facet("0,-88 8,-52 0,-8"), WHITE, 0.75)
    petal = cut(outline, linear(WHITE, colour, "#6a86f0"), vein, ink="#3f62c0", line=1, shade=4, light=1.5)
    return place(petal, scale=length / 100)


def frost_lotus():
    strike = effect(FOLDER + "14", 0.95, density=1.25).event("attack", 0.2)
    strike.track("root_a", (0, 0.85))  # They bloom over the mage herself.
    circle(strike, 0, 0.9, el.rune(112, "#5ab4ff"))
    rise(strike, 0.14, 0.55, (0, 0), el.shaft(110, 250, el.ICE), leave="thin", density=0.5)
    rows = (
        (165, "#8fc0ff", (-50, -18, 18, 50)),
        (130, el.ICE, (-72, 72, -36, 36, 0)),
        (76, "#c8f0ff", (-58, 58, -22, 22)),
    )
    for row, (length, colour, angles) in enumerate(rows):
        for angle in angles:
            petal = rise(strike, 0.04 + row * 0.03, 0.82, (0, 0), frost_petal(length, colour), grow=0.12, leave="fade")
            strike.track(petal, (0.1, angle * 0.15), (0.32, angle, "back"), (0.95, angle * 1.1))
    fx.pop(
        strike,
        0.2,
        (0, -160),
        [halo(0, 0, 50, el.ICE), snowflake(0, 0, 36, width=4, edge="#4a9ce8")],
        0.6,
        spin=70,
        move=(0, -36),
    )
    fx.burst(strike, 0.2, (0, -60), snowflake(0, 0, 9, width=1.8), 8, 170, 0.7, (-175, -5), aim=False)
    return strike.rig


def falling_star():
    landing = 0.3
    strike = effect(FOLDER + "15", 0.9, density=1, bounds=(-120, -280, 240, 280)).event("attack", landing)
    circle(strike, 0, 0.85, el.rune(105, el.STARLIGHT[1]))
    heart = cut(star(0, 0, 36, 19), "#ffe98a", ink="#fff", line=2)
    meteor = add(
        strike, (0, -24), frames=el.flickering(lambda phase: [el.comet(38, 250, el.STARLIGHT, phase), heart]), turn=68
    )
    strike.track(f"{meteor}_x", (0, -210), (landing, 0)).track(f"{meteor}_y", (0, -520), (landing, 0))
    strike.track(f"{meteor}_a", (0, 0), (0.06, 1), (landing, 1), (landing + 0.04, 0))
    rise(
        strike,
        landing,
        0.4,
        (0, 6),
        frames=el.flickering(lambda phase: el.blaze(130, 280, el.STARLIGHT, phase)),
        leave="thin",
    )
    ripple(strike, landing, 160, el.STARLIGHT[2])
    explosion(strike, landing, (0, -50), 88, el.STARLIGHT)
    debris(strike, landing, fill(star(0, 0, 13, 6), "#ffe98a"), 7, 200, life=0.6)
    return strike.rig


def clearing_meteor():
    """The game drops it straight down."""
    fall = effect("ZEKO-XianJing-2", 0.4, "run", loop=True, density=1)
    keep(fall, (0, -44), frames=el.flickering(lambda phase: el.comet(46, 270, phase=phase)), turn=90)
    fall.spin(keep(fall, (0, -44), el.rock(36, "#54383a", el.cracks(40, el.FIRE[2], 5), corners=9)))
    strike = fall.rig.animate("attack", 0.6).event("attack", 0.03)
    circle(strike, 0, 0.6, el.scorch(120), spin=0)
    ripple(strike, 0, 180, el.FIRE[2])
    explosion(strike, 0, (0, -60), 105)
    debris(strike, 0, el.rock(11, "#54383a"), 7, 190)
    return fall.rig


def rigs():
    yield from (spirit_fireball(), ice_wall(), frost_lotus(), falling_star(), clearing_meteor())
