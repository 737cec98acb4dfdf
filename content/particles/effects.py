"""Every particle effect of the game. Light is painted rather than added where it has to show on snow and parchment."""

from content.art.palette import CREAM, EMBER, GOLD, GOLD_LIGHT, ICE, VERMILION
from tools.content.particles import FOREVER, Emitter

WHITE = "#ffffff"
AZURE = "#3d9bff"
ANY_TURN = (0, 360)


def emit(picture, **fields):
    return Emitter(picture=f"particle/{picture}.png", **fields)


def endless(picture, rate, **fields):
    return emit(picture, rate=rate, duration=FOREVER, **fields)


def cooling(*colours):
    """Through the colours, fading out on the last."""
    return (*colours, (colours[-1], 0))


def drifting(colour, opacity=1):
    """Fades in, holds and fades out."""
    return ((colour, 0), *[(colour, opacity)] * 3, (colour, 0))


def flash(size, colour, **fields):
    return emit("glow", burst=1, life=0.25, size=size, scales=(0.6, 1, 1), colours=cooling(WHITE, colour), additive=True, **fields)


def starburst():
    """A fallen foe, and the beat of a teaching pointer."""
    return [
        emit("puff", burst=7, life=(0.35, 0.55), size=(30, 46), scales=(0.6, 1, 0.9, 0.2), radius=10, speed=(130, 230),
             drag=5, gravity=(0, 90), spin=(-90, 90), colours=((WHITE, 0.9), (CREAM, 0.8), (CREAM, 0))),
        flash(130, GOLD),
        emit("ring", burst=1, life=0.35, size=150, scales=(0.2, 0.75, 0.93, 1), colours=cooling(WHITE, GOLD_LIGHT)),
        emit("spark", burst=12, life=(0.25, 0.4), size=(34, 54), scales=(1, 0.8, 0.3), radius=18, speed=(320, 520),
             drag=5, faces_motion=True, colours=cooling(WHITE, GOLD, EMBER)),
        emit("glint", burst=10, life=(0.45, 0.8), size=(18, 32), scales=(0.6, 1, 0.7, 0), speed=(140, 340), drag=3.5,
             gravity=(0, -160), spin=(-200, 200), colours=(WHITE, GOLD_LIGHT, GOLD)),
    ]


def flames(rate, width, size, colours, **fields):
    return endless("flame", rate, life=(0.4, 0.7), size=size, scales=(0.55, 1, 0.75, 0.15), x=(-width / 2, width / 2),
                   spread=10, speed=(30, 70), gravity=(0, 120), rotation=(-12, 12), colours=colours, **fields)


def fire():
    """Burns on the chapter and the stage that the player has reached."""
    return [
        endless("glow", 5, life=0.8, size=(85, 105), y=14, colours=drifting(EMBER, 0.2), additive=True, warm_up=1),
        flames(30, 34, (24, 36), ((EMBER, 0.2), EMBER, VERMILION, ("#a82a2a", 0.2)), warm_up=1),
        flames(18, 16, (14, 22), ((CREAM, 0.4), GOLD_LIGHT, (GOLD, 0.8), (EMBER, 0)), warm_up=1),
        endless("mote", 9, life=(0.7, 1.2), size=(5, 9), x=(-20, 20), y=16, spread=28, speed=(50, 100),
                colours=cooling(GOLD_LIGHT, GOLD, EMBER), warm_up=1),
    ]


def charge():
    """Power drawn in while a hero blocks. Emitted at the feet."""
    chest = 72
    return [
        endless("ring", 2.2, burst=1, life=0.55, size=210, scales=(1, 0.7, 0.25), y=chest, colours=drifting(GOLD, 0.55)),
        endless("spark", 60, life=0.32, size=(34, 54), scales=(0.6, 1, 0.5), y=chest, radius=(105, 125), speed=(-300, -250),
                faces_motion=True, colours=((EMBER, 0.1), EMBER, GOLD, (WHITE, 0.4))),
        endless("glint", 12, life=(0.5, 0.8), size=(14, 24), scales=(0, 1, 0.7, 0), x=(-46, 46), y=(0, 20), spread=6,
                speed=(70, 140), colours=(WHITE, GOLD_LIGHT)),
    ]


def spirit_flame():
    """Hovers over the head of a hastened or slaying hero."""
    return [
        endless("glow", 8, life=0.4, size=70, y=6, colours=drifting(EMBER, 0.25), additive=True),
        endless("flame", 36, life=(0.28, 0.42), size=(20, 28), scales=(0.8, 1, 0.2), x=(-6, 6), spread=14, speed=(50, 95),
                colours=cooling(GOLD, EMBER, VERMILION)),
        endless("flame", 22, life=0.22, size=(13, 17), scales=(1, 0.9, 0.3), y=-3, spread=8, speed=50, colours=cooling(WHITE, GOLD_LIGHT)),
        endless("glint", 9, life=(0.4, 0.6), size=(11, 17), scales=(0.4, 1, 0), radius=14, spread=80, speed=(40, 80), colours=(GOLD_LIGHT,)),
    ]


def trail(light, main, size):
    """A comet's tail, behind a bolt or a potion on its way to the hero's bar."""
    return [
        endless("glow", 110, life=(0.22, 0.34), size=size, scales=(1, 0.7, 0.15), speed=(0, 25), colours=((light, 0.8), (main, 0.6), (main, 0))),
        endless("glow", 70, life=0.14, size=size * 0.6, scales=(1, 0.3), colours=cooling(WHITE), additive=True),
        endless("glint", 40, life=(0.3, 0.55), size=(size * 0.3, size * 0.55), scales=(0.6, 1, 0), radius=(0, size * 0.3),
                speed=(20, 70), gravity=(0, -70), spin=(-180, 180), colours=(WHITE, light, main)),
    ]


def boosted_hit(picture, size, light, main, **fields):
    """Erupts from the feet of a foe struck under the damage charm."""
    return [
        flash(120, main, y=40),
        emit(picture, burst=11, life=(0.3, 0.5), size=size, scales=(0.6, 1, 0.8, 0.2), x=(-26, 26), y=(0, 30), spread=30,
             speed=(180, 400), drag=4, colours=cooling(light, main, main), **fields),
        emit(picture, burst=5, life=0.3, size=size[0] * 0.8, scales=(0.7, 1, 0.3), x=(-14, 14), y=(0, 16), spread=18,
             speed=(160, 260), drag=4, colours=cooling(WHITE, CREAM), **fields),
        emit("spark", burst=10, life=(0.25, 0.45), size=(24, 40), scales=(1, 0.3), y=36, spread=75, speed=(280, 480), drag=3,
             gravity=(0, -600), faces_motion=True, colours=cooling(WHITE, light)),
    ]


def ice_storm():
    """The mage's meteor rain, from above the screen and across the whole map. It ends by itself."""
    sky = dict(per_width=True, duration=5.2, angle=-62, y=(40, 140), x=-180)
    return [
        emit("streak", rate=40, life=0.85, size=(110, 200), spread=2, speed=(1000, 1250), faces_motion=True, colours=((ICE, 0.85),), **sky),
        emit("iceComet", rate=13, life=(0.8, 1), size=(130, 230), spread=3, speed=(820, 1000), faces_motion=True,
             colours=cooling(*[WHITE] * 6), **sky),
        emit("glint", rate=20, life=(1.2, 1.8), size=(12, 26), spread=12, speed=(300, 460), spin=(-200, 200), colours=cooling(WHITE, WHITE, ICE), **sky),
    ]


def air(picture, rate, height, **fields):
    """What floats in the air of every map, from the first frame on."""
    return endless(picture, rate, per_width=True, life=(6, 9), warm_up=9, y=(40, height), **fields)


def highlight(light, main):
    """Runs round a chosen item or a button that wants pressing."""
    return [
        endless("glow", 70, life=0.55, size=17, scales=(1, 0.8, 0.25), colours=(light, (main, 0.8), (main, 0))),
        endless("mote", 60, life=0.2, size=13, scales=(1, 0.4), colours=cooling(WHITE), additive=True),
        endless("glint", 13, life=(0.35, 0.7), size=(11, 19), scales=(1, 0.9, 0), spread=70, speed=(5, 26), spin=(-120, 120), colours=(WHITE, light)),
    ]


EFFECTS = {
    "enemyDeadParticle": starburst(),
    "fire": fire(),
    "heroChargeParticle": charge(),
    "heroAddSpeedParticle": spirit_flame(),
    "heroBulletParticle": trail(ICE, AZURE, 40),
    "hpPropsUseRunParticle": trail("#ff9d8a", "#f0303c", 54),
    "mpPropsUseRunParticle": trail("#9fd4ff", "#2f6bff", 54),
    "heroOneHurtParticle": boosted_hit("flame", (24, 40), GOLD, VERMILION, rotation=(-18, 18)),
    "heroTwoHurtParticle": boosted_hit("shard", (30, 50), ICE, AZURE, faces_motion=True),
    "heroSkill_15": ice_storm(),
    "mapBgParticle": [air("mote", 4, 900, size=(6, 13), angle=110, spread=45, speed=(8, 26), colours=drifting(CREAM, 0.6))],
    "mapFgParticle": [
        air("petal", 1, 1100, size=(11, 17), angle=215, spread=18, speed=(35, 70), rotation=ANY_TURN, spin=(-140, 140),
            colours=drifting("#fff0e6", 0.85)),
        air("mote", 0.8, 800, size=(12, 22), angle=120, spread=40, speed=(18, 40), colours=drifting(GOLD_LIGHT, 0.45), additive=True),
    ],
    "selItemBoxParticle0": highlight("#c8f7ff", "#27b6ee"),
    "selItemBoxParticle1": highlight(GOLD_LIGHT, "#ff9a1f"),
}
