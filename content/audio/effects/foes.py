"""Every foe has a voice of its own and is made of something that can be heard when it falls."""

from typing import NamedTuple

from tools.content.audio.synth import Effect, Sound, cry, layered, noise, scatter, tone

from ..kit import CONSTANT, FREQUENT, NOTABLE
from ..kit import bell, bubbles, clatter, fire, rubble, shards, snap, steel, thump, whoosh, wood

TOWER_IDS = 100


class Foe(NamedTuple):
    pitch: float
    vowels: str
    size: float
    rough: float
    syllables: int
    stuff: Sound

    def voice(self, seconds, *contour):
        return cry(seconds, [self.pitch * step for step in contour], self.vowels, self.size, self.rough)

    def call(self, seconds):
        """One long call, or a chatter that sinks as it goes."""
        step = seconds / self.syllables
        syllables = (
            self.voice(step * 0.9, *(shape * 0.94**index for shape in (0.85, 1.2, 1.1, 0.8))).at(index * step)
            for index in range(self.syllables)
        )
        return (layered(syllables) + self.stuff * 0.15).room(0.3 * self.size**2)

    def death(self):
        return self.voice(0.2 + 0.16 * self.size, 1.3, 1.35, 0.9, 0.5) + self.stuff.at(0.08) * 0.8

    def flinch(self):
        return self.voice(0.15, 1.35, 0.9) * 0.7 + thump(0.14, self.pitch)


def spores(pitch):
    return bubbles(2, 0.1, pitch) + noise(0.35, (pitch * 4, pitch * 2), attack=0.1) * 0.4


def armour(pitch):
    return scatter(steel, 4, 0.3, (pitch, pitch * 1.8)) * 0.7 + thump(0.2, 85)


def spirit(pitch):
    return whoosh(0.6, pitch, pitch * 3, pitch * 5).flutter(11, 0.6)


ENEMIES = {
    0: Foe(470, "ui", 0.75, 0, 2, spores(500)),  # mushroom soldier
    1: Foe(330, "ou", 0.9, 0.1, 3, spores(320)),  # toadstool
    2: Foe(135, "oi", 1.1, 0.9, 2, thump(0.25, 80)),  # boar
    3: Foe(170, "ua", 0.9, 1, 3, bubbles(3, 0.2, 600)),  # frog
    4: Foe(95, "uo", 1.4, 0.4, 1, bubbles(8, 0.45, 230)),  # mud
    5: Foe(560, "ie", 0.85, 0, 4, noise(0.4, 3200).flutter(26)),  # flower
    6: Foe(820, "i", 0.65, 0.2, 3, shards(7, 0.3)),  # hedgehog
    7: Foe(190, "ea", 1, 0.6, 5, clatter(9, 0.4, 1100)),  # skeleton
    8: Foe(88, "ou", 1.3, 0.3, 1, armour(420)),  # tomb guard
    9: Foe(120, "aou", 1.15, 0.7, 1, noise(0.5, (1800, 600), attack=0.1)),  # mummy
    10: Foe(640, "ei", 0.7, 1, 6, clatter(6, 0.2, 1700)),  # scorpion
    11: Foe(400, "ia", 0.8, 0.35, 3, shards(5, 0.2, 1300) + fire(0.3, 900) * 0.5),  # fire pot
    12: Foe(260, "auu", 1.05, 0.3, 1, armour(760)),  # wolf
    13: Foe(220, "uou", 1.1, 0, 2, spirit(500)),  # shade
    14: Foe(72, "oa", 1.55, 0.9, 1, rubble(7, 0.4) + fire(0.5, 500) * 0.6),  # lava general
    100: Foe(240, "uo", 1.15, 0.2, 2, spores(220)),  # mushroom king
    101: Foe(105, "eo", 1.3, 1, 2, clatter(7, 0.4, 380)),  # old tree
    102: Foe(66, "uo", 1.6, 0.6, 1, rubble(6, 0.4) + shards(4, 0.3) * 0.3),  # frozen giant
    103: Foe(205, "oe", 1.2, 0.6, 3, spores(280)),  # desert mushroom
    104: Foe(58, "oau", 1.7, 0.9, 1, rubble(8, 0.5, 320)),  # demon giant
}

BOSSES = {
    0: Foe(92, "oao", 1.45, 1, 1, thump(0.3, 70)),  # bear
    1: Foe(70, "uoe", 1.6, 0.8, 2, clatter(10, 0.7, 300)),  # thorn king
    2: Foe(105, "eau", 1.3, 0.6, 1, armour(360) + spirit(300)),  # tomb king
    3: Foe(55, "ou", 1.9, 0.5, 1, rubble(12, 0.9, 300)),  # colossus
    4: Foe(125, "a", 1.25, 0.5, 4, steel(880, 0.9)),  # sword demon
    5: Foe(520, "oa", 0.9, 0.05, 6, spirit(900)),  # witch
}

TRAPS = (
    noise(1.1, 170, 0.8, 0.15, 1.5).flutter(7, 0.6) + rubble(9, 0.9) * 0.35,  # boulder
    wood(260) + bubbles(6, 0.35, 330) * 0.6 + noise(0.5, (1500, 700), attack=0.1) * 0.5,  # poison pod
    noise(0.12, (900, 4200), attack=0.4) + shards(7, 0.3).at(0.07) * 0.6,  # frost spikes
    noise(0.7, (1400, 3200, 2400), 0.6, 0.12, 2) + bubbles(4, 0.3, 200) * 0.5,  # venom vent
    scatter(lambda pitch: whoosh(0.12, pitch, pitch * 3) + steel(pitch).at(0.06) * 0.5, 3, 0.3, (900, 1400)),  # blades
)


def sounds():
    for number, foe in ENEMIES.items():
        yield Effect(f"enemySaySound_{number}", foe.call(0.35 + 0.2 * foe.size), CONSTANT)
        if number < TOWER_IDS:
            yield Effect(f"enemyDeadSound_{number}", foe.death(), CONSTANT)
    for number, boss in BOSSES.items():
        yield Effect(f"bossSaySound_{number}", boss.call(1), NOTABLE)
        yield Effect(f"bossSound_{number}", boss.flinch(), CONSTANT)
    for kind, sound in enumerate(TRAPS):
        yield Effect(f"xjSound_{kind}", sound, CONSTANT)
    yield Effect("enemyDeath", thump(0.22, 105) + noise(0.4, (1500, 300), attack=0.05) * 0.7, FREQUENT)
    yield Effect("enemyHitBluntSound", thump(0.18, 80) + wood(210) * 0.6, FREQUENT)
    yield Effect("enemyHitSlashSound", noise(0.16, (4200, 1500), 0.5, 0.1) + snap(500, 0.08) * 0.6, FREQUENT)
    hex_ = tone(0.24, (700, 240), (1, 0.5, 0.3)).flutter(38) + bell(415, 0.2) * 0.4 + snap(1800, 0.1) * 0.5
    yield Effect("enemyHitMagicSound", hex_, FREQUENT)
