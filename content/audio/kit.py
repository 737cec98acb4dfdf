"""The noises that effects are layered from. Tuned ones keep to G A B D E, which suits all three pieces of music."""

from tools.content.audio.synth import layered, noise, note, scatter, struck, tone

# Loudness in decibels: the more often a sound plays, the quieter it is.
FAINT, CONSTANT, FREQUENT, NOTABLE, GRAND = -27, -24, -21, -19, -16


def whoosh(seconds, *pitches, attack=0.35):
    return noise(seconds, pitches, 0.45, attack, 2.5)


def thump(seconds, pitch):
    return (tone(seconds, (pitch * 2.2, pitch, pitch * 0.8, pitch * 0.6)) + snap(pitch * 9) * 0.4).driven(1.8)


def snap(pitch, seconds=0.04):
    return noise(seconds, pitch, 0.9, decay=6)


def blast(seconds, pitch=900):
    roar = noise(seconds, (pitch * 2, pitch / 2, pitch / 4, pitch / 7), 1.1, decay=3.5)
    return (roar + thump(seconds * 0.6, 62) * 0.7).driven(2)


def fire(seconds, *pitches, attack=0.2):
    roar = noise(seconds, pitches, 0.9, attack, 2).flutter(23, 0.35)
    return roar + scatter(lambda pitch: snap(pitch, 0.015), round(seconds * 22), seconds, (1800, 4200)) * 0.3


def bell(pitch, seconds=0.6):
    return struck(seconds, pitch, ((1, 1), (2, 0.3), (3.01, 0.16), (5.4, 0.07)))


def pluck(pitch, seconds=0.7):
    return struck(seconds, pitch, [(number, 1 / number**1.2) for number in range(1, 9)])


def wood(pitch, seconds=0.09):
    return struck(seconds, pitch, ((1, 1), (2.57, 0.45), (4.2, 0.2))) + snap(pitch * 2, 0.015) * 0.3


def steel(pitch, seconds=0.3):
    return struck(seconds, pitch, ((1, 1), (1.47, 0.7), (2.09, 0.6), (2.76, 0.45), (3.93, 0.25)))


def gong(pitch, seconds=1.6):
    partials = ((1, 1), (1.02, 0.6), (1.52, 0.7), (2.03, 0.5), (2.74, 0.45), (3.48, 0.3), (4.9, 0.2), (6.7, 0.12))
    return struck(seconds, pitch, partials) + noise(seconds * 0.7, pitch * 10, attack=0.12) * 0.1


def bubble(pitch):
    return tone(0.07, (pitch, pitch * 1.2, pitch * 2), attack=0.1, decay=2.5)


def bubbles(count, seconds, pitch=400):
    return scatter(bubble, count, seconds, (pitch * 0.6, pitch * 1.5))


def shards(count, seconds, pitch=2800):
    return scatter(lambda at: steel(at, 0.12), count, seconds, (pitch * 0.65, pitch * 1.4))


def rubble(count, seconds, pitch=450):
    return scatter(lambda at: snap(at, 0.07), count, seconds, (pitch * 0.5, pitch * 2))


def clatter(count, seconds, pitch=900):
    return scatter(wood, count, seconds, (pitch * 0.7, pitch * 1.5))


def tune(instrument, notes, step):
    """Notes such as "G5 A5 - D6", one every `step` seconds; a dash rests."""
    return layered(instrument(note(name)).at(index * step) for index, name in enumerate(notes.split()) if name != "-")
