"""The flashes where a blow lands, by the code that attackers name."""

from content.art.effects import elements as el
from content.art.icons.kit import snowflake
from content.rigs.shared import fx
from tools.content.svg import halo, place, sparkle

from .staging import effect

CENTRE = (0, 0)
LIFE = 0.32


def blunt(hit):
    fx.impact(hit, 0, CENTRE, "#ffb030", 62)


def slash(hit):
    fx.pop(hit, 0, CENTRE, fx.starburst(36, "#ffd25a", 7), 0.16)
    fx.pop(hit, 0, CENTRE, el.gash(190, 17, "#ff8a2a"), 0.22, (0.5, 1.05))
    for angles in ((-30, 30), (150, 210)):
        fx.burst(hit, 0, CENTRE, fx.streak(26, 5, "#ffc23c"), 3, 100, LIFE, angles)


def flame(hit):
    fx.pop(hit, 0, CENTRE, el.billow(46), 0.26, (0.4, 1.1), 20)
    fx.burst(hit, 0, CENTRE, el.comet(6, 30), 6, 92, LIFE)


def bolt(hit):
    fx.pop(hit, 0, CENTRE, fx.hoop(44, 4, "#58b4ff"), LIFE, (0.3, 1.2))
    fx.pop(hit, 0, CENTRE, [halo(0, 0, 44, "#3c8cff"), sparkle(0, 0, 66, "#8fdcff"), sparkle(0, 0, 44)], 0.22, spin=40)
    fx.burst(hit, 0, CENTRE, sparkle(0, 0, 10, "#c8f0ff"), 6, 78, LIFE, aim=False)


def frost(hit):
    fx.pop(hit, 0, CENTRE, [halo(0, 0, 60, "#7ccfff"), snowflake(0, 0, 48, width=5, edge="#4a9ce8")], LIFE, spin=30)
    fx.burst(hit, 0, CENTRE, snowflake(0, 0, 8, width=1.6), 5, 84, LIFE, aim=False)


def splash(hit):
    """Pale, since it is also the puff in which every enemy vanishes."""
    fx.pop(hit, 0, CENTRE, el.billow(46, ("#8fb884", "#cfe8b0", "#f2fadc", "#ffffff")), 0.24, (0.4, 1.1), -15)
    fx.burst(hit, 0, CENTRE, el.droplet(6, el.VENOM[1]), 8, 84, LIFE, fall=18)


def pierce(hit):
    for time, turn in ((0, -38), (0.06, 42)):
        fx.pop(hit, time, CENTRE, el.gash(150, 14, "#2fd0a8"), 0.2, (0.4, 1.05), turn=turn)
    fx.burst(hit, 0.04, CENTRE, fx.streak(22, 5, "#7ff0c8"), 5, 76, 0.26)


def curse(hit):
    for turn in (0, 120, 240):
        fx.pop(hit, 0, CENTRE, fx.crescent(50, 0, 130, 15, el.CURSE[1]), LIFE, spin=110, turn=turn)
    fx.pop(hit, 0, CENTRE, fx.starburst(44, el.CURSE[2], 6), 0.2)


def shatter(hit):
    fx.pop(hit, 0, CENTRE, fx.starburst(56, "#6cc8ff", 8, seed=2), 0.18, (0.5, 1.1))
    fx.burst(hit, 0, CENTRE, el.splinter(32), 8, 92, LIFE)


def crush(hit):
    fx.pop(
        hit, 0, CENTRE, [fx.starburst(68, "#f0481e", 9, 4, "#ffd24a"), place(fx.starburst(26, "#fff"))], 0.2, (0.5, 1.1)
    )
    fx.burst(hit, 0, CENTRE, el.rock(7, "#6a5450"), 6, 88, LIFE, fall=24, aim=False)


FLASHES = {
    3: blunt,
    10: slash,
    15: flame,
    16: bolt,
    21: frost,
    27: splash,
    28: pierce,
    29: curse,
    30: shatter,
    31: crush,
}


def rigs():
    for code, stage in FLASHES.items():
        hit = effect(f"byAttack/ZEKO-ByAttack-{code:04}", LIFE, density=1.25)
        stage(hit)
        yield hit.rig
