"""One strike of each of the warrior's skills; a cast plays many. Each fills its hit box in skilldata.csv."""

from content.art.cast.shapes import tufts
from content.art.effects import elements as el
from content.art.icons.kit import brush, facet, line, shape
from content.art.palette import WHITE
from content.rigs.shared import fx
from tools.content.svg import cut, fill, halo, linear, oval, place

from .staging import add, circle, debris, effect, keep, ripple, rise

FOLDER = "hero/skill/ZEKO-HeroSkill_"


def gale_slashes():
    strike = effect(FOLDER + "00", 0.45, density=1).event("attack", 0.1)
    centre = (0, -100)
    fx.slash(strike, 0.03, centre, 116, -170, 30, "#ff8a2a", 36, 0.26)
    fx.slash(strike, 0.13, centre, 104, 10, 210, "#f0402e", 30, 0.26)
    for time, turn in ((0.08, -32), (0.16, 38)):
        fx.pop(strike, time, centre, el.gash(290, 20, "#ffc23c"), 0.2, (0.4, 1.05), turn=turn)
    fx.burst(strike, 0.1, centre, fx.streak(40, 7, "#ffd25a"), 8, 160, 0.34)
    return strike.rig


# The father's wave rides on from its "move" event to its end at 200 points a second, far enough to cross the boss
# from either side of him.
WAVE_LIFE = 2.4
WAVE_SETS_OFF = 0.2


def sword_wave():
    """The father's, in the tutorial: it fills a box of 595 x 175 that starts at the origin, and travels."""
    strike = effect(FOLDER + "01", WAVE_LIFE, density=1).event("attack", 0.16).event("move", WAVE_SETS_OFF)
    fx.pop(strike, 0.08, (290, -88), el.gash(600, 26, "#ffc23c"), 0.45, (0.6, 1))
    for lag, radius, colour in ((0.1, 62, "#f0402e"), (0.05, 80, "#ff8a2a"), (0, 100, "#ffc23c")):
        moon = shape("-0.5,-1! 0.3,-0.6 0.6,0 0.3,0.6 -0.5,1! 0,0.45 0.12,0 0,-0.45")
        wave = add(
            strike,
            (0, -88),
            place(halo(0.2, 0, 0.8, colour, 0.6), fill(moon, linear(colour, colour, WHITE, end=(1, 0))), scale=radius),
        )
        # Out to the front of the box, where it stays while the whole wave travels.
        strike.track(f"{wave}_x", (lag, -40), (lag + 0.42, 500, "out"))
        fx.show(strike, wave, lag, WAVE_LIFE - lag, hold=0.85)
    fx.burst(strike, 0.16, (240, -88), fx.streak(60, 7, "#ffd25a"), 8, 300, 0.4, (-16, 16))
    return strike.rig


def eruption():
    strike = effect(FOLDER + "03", 0.8, density=1, bounds=(-95, -280, 190, 280)).event("attack", 0.17)
    circle(strike, 0, 0.8, el.scorch(115), spin=0)
    ripple(strike, 0.13, 130, "#ff8a2a")
    low = el.flickering(lambda phase: el.blaze(70, 130, phase=phase))
    for side in (-1, 1):
        rise(strike, 0.16, 0.5, (side * 44, 4), frames=low, turn=side * 20, leave="thin")
    rise(strike, 0.12, 0.58, (0, 8), frames=el.flickering(lambda phase: el.blaze(140, 310, phase=phase)), leave="thin")
    debris(strike, 0.14, el.rock(9, "#5a403c"), 6, 170)
    fx.burst(strike, 0.2, (0, -120), fx.streak(24, 6, "#ffc23c"), 7, 210, 0.55, (-125, -55))
    return strike.rig


def rising_swords():
    strike = effect(FOLDER + "04", 0.65, density=1.25).event("attack", 0.12)
    circle(strike, 0, 0.6, el.scorch(75), spin=0)
    for side in (-1, 1):
        rise(strike, 0.1, 0.48, (side * 22, 4), el.sword(140), turn=side * 17, grow=0.07)
    rise(strike, 0.06, 0.56, (0, 2), el.sword(220), grow=0.07)
    fx.pop(strike, 0.12, (0, -215), fx.starburst(38, "#ffd25a", 4), 0.22, spin=45)
    debris(strike, 0.07, el.rock(7), 5, 100)
    return strike.rig


def dragon_head():
    """Of living fire, roaring to the right."""
    edge, hot, bright, heart = el.FIRE
    hide = linear(bright, hot)

    def piece(outline, paint, *details):
        return cut(outline, paint, *details, ink="#8a1410", line=2, shade=5, shadow=hot, highlight=heart)

    teeth = "".join(
        facet(f"{x},{y} {x + 6},{y + drop} {x + 12},{y}")
        for x, y, drop in ((80, -4, 20), (60, -2, 13), (42, 0, 11), (62, 44, -17), (42, 36, -11))
    )
    skull = shape("-46,-6 -30,-40 6,-50 36,-36 66,-32 84,-44 104,-30 100,-4! 50,2 8,8! -22,24")
    return [
        piece(brush("-4,-40,14 -26,-72,11 -70,-92,0"), heart),
        fill(shape("0,0! 84,-4! 56,20 76,46! 0,30!"), "#8a1410"),
        fill(brush("10,18,14 46,22,10 72,14,7 96,24,0"), edge),
        cut(teeth, WHITE, ink="#8a1410", line=1.2, shade=0, light=0),
        piece(
            tufts(
                (-24, 8),
                (10, 22),
                (84, 46, -0.05),
                (66, 62, 0.2),
                (44, 78, -0.2),
                (38, 58),
                (8, 68, -0.2),
                (8, 50),
                (-30, 48, -0.2),
            ),
            hide,
        ),
        piece(
            skull,
            hide,
            fill(oval(90, -28, 5, 3), "#8a1410"),
            line("44,-30 50,-20", edge, 2),
            line("56,-28 62,-18", edge, 2),
        ),
        piece(brush("-16,-36,16 -48,-58,13 -100,-66,0") + brush("-44,-56,9 -56,-74,6 -54,-88,0"), heart),
        cut(
            shape("2,-32! 20,-27 34,-15! 12,-15"),
            WHITE,
            fill(oval(20, -21, 3, 7), "#1c6ad8"),
            ink="#8a1410",
            shade=0,
            light=0,
        ),
        fill(brush("38,-17,0 18,-33,9 -14,-44,0"), edge),
        fill(brush("86,-14,4 56,-8,4 10,-2,4 -30,16,3 -76,8,0"), heart),
    ]


def fire_dragon():
    """It lasts as long as the game lets it travel."""
    flight = effect(FOLDER + "05", 2, density=1)
    flight.rig.bone("dragon", (20, -110))
    flight.wave("dragon_y", 12, 4).wave("dragon", 5, 4, lag=-0.25).track("dragon_s", (0, 0.3), (0.18, 1, "back"))
    coil = el.flickering(lambda phase: place(el.blaze(84, 170, phase=phase), turn=-90))
    for index, x in enumerate((-190, -110)):
        part = keep(flight, (x, -110), frames=coil, on="dragon", scale=0.8 + index * 0.35)
        flight.wave(f"{part}_y", 26 - index * 10, 4, lag=0.5 - index * 0.2).wave(part, 14, 4, lag=0.3 - index * 0.2)
    keep(flight, (20, -110), halo(0, 0, 125, el.FIRE[1], 0.6), on="dragon", density=0.4)
    keep(
        flight,
        (56, -110),
        frames=el.flickering(lambda phase: place(el.blaze(190, 240, phase=phase), turn=-90)),
        on="dragon",
    )
    keep(flight, (28, -112), dragon_head(), on="dragon", density=1.5)
    fx.stream(flight, (-40, -110), fx.streak(44, 7, "#ffd25a"), 6, (50, 100), (-220, 0), cycles=5)
    return flight.track("root_a", (1.75, 1), (2, 0)).rig


def rigs():
    yield from (gale_slashes(), sword_wave(), eruption(), rising_swords(), fire_dragon())
