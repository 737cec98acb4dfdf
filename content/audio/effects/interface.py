"""Buttons, rewards and the chimes that go with the teaching tips."""

from tools.content.audio.synth import Effect, noise, note, tone

from ..kit import CONSTANT, FAINT, FREQUENT, GRAND, NOTABLE
from ..kit import bell, bubble, gong, pluck, steel, thump, tune, whoosh, wood


def xylophone(pitch):
    return wood(pitch, 0.35)


def flute(pitch):
    return tone(0.3, pitch, (1, 0.25, 0.1), attack=0.15, decay=1.5) + noise(0.2, pitch * 2, 0.3, 0.15) * 0.12


# Each tune follows the shape of what it teaches: a jump rises, a dive falls.
PROMPTS = {
    "Move": (xylophone, "G5 A5 G5 A5 D6"),
    "Attack": (pluck, "A4 A4 E5"),
    "Jump": (flute, "D5 G5 - D6"),
    "DownAttack": (pluck, "E5 A5 - D5 A4"),
    "Leap": (flute, "G5 A5 B5 E6"),
    "FirstFinish": (bell, "G5 B5 D6 - B5 G6"),
    "BianQiang": (pluck, "D4 G4 A4 D5 - G5"),
    "ChangeHero": (bell, "E6 A5 - A5 E6"),
    "BackPack": (xylophone, "D5 G5 B5"),
    "Task": (bell, "D6 B5 G6"),
    "Drug": (bubble, "G4 B4 D5 G5"),
    "FinishDrug": (flute, "B5 D6 - G5"),
    "BlackStore": (pluck, "E4 G4 E4 - B4"),
    "StudySkill": (bell, "A5 B5 D6 E6 A6"),
    "Pet": (flute, "E6 G6 E6 G6"),
}


def sounds():
    for name, (instrument, notes) in PROMPTS.items():
        yield Effect(f"opt{name}Sound", tune(instrument, notes, 0.11).room(0.8, 0.35), NOTABLE)
    yield Effect("btSound", wood(note("G5")) + wood(note("D6"), 0.06).at(0.025) * 0.4, CONSTANT)
    yield Effect("statisticalSound", bell(note("E6"), 0.09) + wood(note("E5"), 0.04) * 0.5, FAINT)
    yield Effect("install", thump(0.1, 170) + steel(880, 0.1) * 0.5 + steel(1319, 0.35).at(0.08) * 0.7, FREQUENT)
    yield Effect("unInstall", steel(1175, 0.1) * 0.5 + whoosh(0.2, 1900, 600) * 0.6 + wood(330).at(0.14), FREQUENT)
    yield Effect("getGold", bell(note("B6"), 0.1) + bell(note("E7"), 0.28).at(0.055) + steel(3100, 0.06) * 0.3, FAINT)
    yield Effect("dropEquipment", (wood(392) + tune(bell, "D6 G6 B6", 0.06) * 0.7).room(), FREQUENT)
    drums = thump(0.25, 85) + thump(0.25, 85).at(0.17) + thump(0.4, 70).at(0.4)
    yield Effect("newWaveTip", (drums + gong(147).at(0.4) * 0.9).room(0.9), GRAND)
