"""The warrior sounds of steel and fire, the mage of ice and bells."""

from tools.content.audio.synth import Effect, noise, scatter, tone

from ..kit import CONSTANT, FAINT, FREQUENT, GRAND, NOTABLE
from ..kit import bell, blast, fire, gong, pluck, rubble, shards, snap, steel, thump, tune, whoosh


def swing(seconds, pitch):
    return whoosh(seconds, pitch * 0.5, pitch * 1.8, pitch * 0.5) + steel(pitch * 1.9, seconds).at(seconds * 0.3) * 0.08


def bolt(seconds, pitch):
    zip_ = tone(seconds, (pitch * 2, pitch, pitch * 0.75), (1, 0.2), attack=0.08)
    return zip_ * 0.5 + whoosh(seconds, pitch * 3.5, pitch * 1.4, attack=0.15) + shards(3, seconds) * 0.15


def spring(pitch, seconds=0.17):
    return whoosh(seconds, pitch * 2, pitch * 6, attack=0.2) + tone(seconds * 0.8, (pitch, pitch * 2), attack=0.1) * 0.4


def warrior():
    for index, pitch in enumerate((1100, 1400)):
        yield Effect(f"heroOneAttackSound_{index}", swing(0.2, pitch), CONSTANT)
    yield Effect("heroOneAttackSound_2", whoosh(0.3, 350, 900, 2600, 1500) + steel(1760).at(0.1) * 0.12, FREQUENT)
    yield Effect("heroOneAttackSound_3", swing(0.34, 750) + fire(0.4, 900, 300) * 0.5, FREQUENT)
    yield Effect("heroOneAttack0", swing(0.22, 950), CONSTANT)
    yield Effect("heroOneAttack1", swing(0.36, 640) + thump(0.2, 90).at(0.14) * 0.4, FREQUENT)
    bite = noise(0.13, (3400, 1200), 0.6) * 0.8 + steel(1320, 0.14) * 0.25
    yield Effect("heroOneAttackHurtSound", thump(0.14, 135) + bite, FREQUENT)
    yield Effect("heroOneByAttackSound", thump(0.2, 95) + steel(520, 0.16) * 0.35 + snap(900, 0.1) * 0.6, FREQUENT)
    yield Effect("heroOneJumpSound_0", spring(190), FAINT)
    yield Effect("heroOneJumpSound_1", spring(280, 0.26).flutter(16, 0.5), FAINT)
    kindling = fire(0.55, 300, 1500, 800, attack=0.45) + steel(1175, 0.6).at(0.15) * 0.35
    yield Effect("heroOneUseSkillSound_0", kindling.room(), NOTABLE)
    fall = thump(0.4, 70) + scatter(steel, 3, 0.35, (700, 1000)) * 0.3 + tune(pluck, "- E4 D4 A3", 0.2) * 0.6
    yield Effect("heroOneDeadSound", fall.room(0.9), NOTABLE)
    yield Effect("heroLeapSound", noise(0.34, (2800, 1300, 420), 0.6, 0.1, 2) + thump(0.1, 150) * 0.3, FREQUENT)


def mage():
    yield Effect("heroTwoAttackSound_0", bolt(0.17, 880), FAINT)
    yield Effect("heroTwoAttackSound_1", bolt(0.28, 660) + bolt(0.2, 990).at(0.05) * 0.6, CONSTANT)
    yield Effect("heroTwoAttackHurtSound", thump(0.1, 190) + shards(3, 0.07, 2200) * 0.55, CONSTANT)
    yield Effect("heroTwoByAttackSound", thump(0.17, 130) + tone(0.16, (784, 440), (1, 0.3)) * 0.4, FREQUENT)
    yield Effect("heroTwoJumpSound", spring(350) + bell(1319, 0.2) * 0.12, FAINT)
    yield Effect("heroTwoJumpSound_0", spring(310), FAINT)
    yield Effect("heroTwoJumpSound_1", spring(420, 0.24) + tune(bell, "E6 A6", 0.06) * 0.15, FAINT)
    for index, notes in enumerate(("A5 D6 E6 A6", "E6 B5 E6 G6", "G5 B5 D6 G6", "D6 A5 E6 B6")):
        charm = tune(bell, notes, 0.055) * 0.5 + whoosh(0.45, 900, 3800, attack=0.5) * 0.6
        yield Effect(f"heroTwoUseSkillSound_{index}", charm.room(0.7, 0.4), FREQUENT)
    fall = shards(8, 0.4) * 0.4 + thump(0.3, 90) * 0.7 + tune(bell, "- E5 D5 A4", 0.2) * 0.7
    yield Effect("heroTwoDeadSound", fall.room(0.9), NOTABLE)


def skills():
    gale = swing(0.16, 1500) + swing(0.22, 1000).at(0.07) + steel(2100, 0.25).at(0.05) * 0.2
    yield Effect("skill_00", gale, NOTABLE)
    yield Effect("skill_01", blast(0.45, 600) * 0.7 + fire(0.6, 350, 1300, 700, attack=0.12), NOTABLE)
    yield Effect("skill_03", blast(0.8, 700) + fire(0.8, 400, 1600, 500) * 0.7 + rubble(7, 0.6) * 0.4, GRAND)
    ice_wall = noise(0.2, (700, 3600), attack=0.3) + thump(0.3, 85).at(0.04) + shards(9, 0.4).at(0.06) * 0.5
    yield Effect("skill_05", ice_wall.room(), NOTABLE)
    yield Effect("skill_10", fire(0.5, 1800, 700, 400, attack=0.08) + tone(0.3, (420, 130), (1, 0.4)) * 0.5, NOTABLE)
    frost = noise(1.3, (900, 2400, 1400), 0.35, 0.3, 2) + tune(bell, "B6 G6 E6 D6 B5 D6 E6 A6", 0.09) * 0.3
    yield Effect("skill_13", frost.room(0.9, 0.4), NOTABLE)
    yield Effect("skill_15", blast(0.7, 800) + shards(5, 0.35, 1900) * 0.2 + rubble(6, 0.5) * 0.3, NOTABLE)
    yield Effect("zeko2_skill_04", blast(0.36, 1200) + rubble(5, 0.3, 800) * 0.4 + steel(990) * 0.18, NOTABLE)
    yield Effect("zeko2_skill_05", fire(0.32, 1700, 500, attack=0.04) + thump(0.22, 100), FREQUENT)
    yield Effect("skillHurtEnemySound", thump(0.12, 160) + noise(0.14, (2400, 700)) * 0.8, CONSTANT)
    flourish = tune(pluck, "G4 A4 B4 D5 E5 G5", 0.06) * 0.6 + tune(bell, "G5 B5 D6 G6", 0.03).at(0.4) * 0.6
    yield Effect("heroUpgrade", (flourish + gong(196, 1.2).at(0.4) * 0.4).room(1, 0.4), GRAND)


def sounds():
    yield from warrior()
    yield from mage()
    yield from skills()
