"""A small synthesiser. Times are seconds and pitches hertz; a tuple of pitches glides evenly through them.

Every source peaks at 1 and ends in silence. `attack` is the fraction of its length that it takes to swell, and
`decay` how sharply it then dies: 0 holds, 3 rings and 8 is a tap.
"""

from typing import NamedTuple

import numpy as np

from . import RATE

_FADE = 0.004
_SEMITONES = dict(C=-9, D=-7, E=-5, F=-4, G=-2, A=0, B=2)
_VOWELS = dict(a=(800, 1200, 2600), e=(500, 1850, 2600), i=(300, 2300, 3000), o=(480, 820, 2500), u=(320, 700, 2400))


class Sound:
    """`+` layers sounds and `*` sets one's strength."""

    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        longer, shorter = sorted((self.samples, other.samples), key=len, reverse=True)
        return Sound(longer + np.pad(shorter, (0, len(longer) - len(shorter))))

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def at(self, seconds):
        return Sound(np.pad(self.samples, (round(seconds * RATE), 0)))

    def flutter(self, rate, depth=0.7):
        """Beats in loudness: a rattle, a purr, wings."""
        return self * (1 - depth * (0.5 - 0.5 * np.cos(_phase(rate, len(self.samples)))))

    def driven(self, amount=3):
        """Saturated, which also lets a small speaker suggest a deep note."""
        return _full(np.tanh(amount * _full(self.samples).samples))

    def room(self, seconds=0.5, amount=0.25):
        return self + Sound(reverberation(self.samples, seconds) * amount)


class Effect(NamedTuple):
    """What a module's `sounds()` yields: builds audio/<name>.mp3 at a loudness in decibels below full scale."""

    name: str
    sound: Sound
    loudness: float


def layered(sounds):
    return sum(sounds, Sound(np.zeros(0)))


def note(name):
    """The pitch of a note such as "A4" or "F#5"."""
    return 440 * 2 ** (int(name[-1]) - 4 + (_SEMITONES[name[0]] + name.count("#")) / 12)


def reverberation(samples, seconds, seed=0):
    """What a room gives back: as strong as the sound, longer by `seconds`, and duller as it dies."""
    echoes = noise(seconds, (1800, 500), width=2, attack=0.04, decay=6, seed=seed).samples
    length = len(samples) + len(echoes)
    size = 1 << length.bit_length()
    response = np.fft.rfft(echoes, size)
    response /= np.percentile(np.abs(response), 98)
    return np.fft.irfft(np.fft.rfft(samples, size) * response, size)[:length]


def _full(samples):
    return Sound(samples / np.abs(samples).max())


def _glide(pitches, count):
    pitches = np.log(np.atleast_1d(pitches))
    return np.exp(np.interp(np.linspace(0, len(pitches) - 1, count), np.arange(len(pitches)), pitches))


def _phase(pitches, count):
    return 2 * np.pi * np.cumsum(_glide(pitches, count)) / RATE


def _shaped(samples, attack, decay):
    progress = np.linspace(0, 1, len(samples))
    attack = max(attack, 0.25 * _FADE * RATE / len(samples))
    swell = np.sin(np.minimum(progress / attack, 1) * np.pi / 2) ** 2
    after = np.clip((progress - attack) / (1 - attack), 0, 1)
    return _full(samples * swell * np.exp(-decay * after) * (1 - after**6))


def tone(seconds, pitch, harmonics=(1,), attack=0, decay=4):
    phase = _phase(pitch, round(seconds * RATE))
    return _shaped(sum(gain * np.sin(phase * number) for number, gain in enumerate(harmonics, 1)), attack, decay)


def struck(seconds, pitch, partials):
    """A struck or plucked thing, from its (pitch ratio, strength) partials; the higher ones die first."""
    heard = [(ratio, gain) for ratio, gain in partials if pitch * ratio < 14000]
    return _full(layered(tone(seconds / ratio**0.6, pitch * ratio, decay=5) * gain for ratio, gain in heard).samples)


def noise(seconds, pitch, width=0.7, attack=0, decay=4, seed=0):
    """A band of noise around a pitch, reaching about `width` octaves to either side."""
    count, size, hop = round(seconds * RATE), 1024, 256
    frames = count // hop + 2 * size // hop
    chance = np.random.default_rng([seed, count])
    octaves = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 10) / _glide(pitch, frames)[:, None])
    bands = np.exp(-0.5 * (octaves / width) ** 2 - 0.35 * octaves)
    bands[:, 0] = 0
    bands /= np.linalg.norm(bands, axis=1, keepdims=True)
    grains = np.fft.irfft(bands * np.exp(2j * np.pi * chance.random(bands.shape))) * np.hanning(size)
    samples = np.zeros(frames * hop + size)
    for index, grain in enumerate(grains):
        samples[index * hop : index * hop + size] += grain
    return _shaped(samples[size : size + count], attack, decay)


def cry(seconds, pitch, vowels="a", size=1, rough=0, attack=0.15, decay=1.5):
    """A creature's voice gliding through vowels. A larger `size` is a larger throat; `rough` growls, up to 1."""
    count = round(seconds * RATE)
    tremor = np.random.default_rng(count).normal(1, 0.01 + 0.07 * rough, round(seconds * 90) + 2)
    pitches = _glide(pitch, count) * _glide(tremor, count)
    phase = _phase(pitches, count)
    formants = [_glide([_VOWELS[vowel][index] / size for vowel in vowels], count) for index in range(3)]
    samples = np.zeros(count)
    for number in range(1, int(4500 / size / pitches.min()) + 2):
        resonance = sum(1 / (1 + ((pitches * number - formant) / (formant * 0.13)) ** 2) for formant in formants)
        samples += np.sin(phase * number + number**2) * (resonance + 0.1) / number**0.7
    return _shaped(samples * (1 + rough * 0.8 * np.sin(phase / 3)), attack, decay)


def scatter(make, count, seconds, pitches, seed=0):
    """Many small sounds at uneven times, each `make(pitch)` and quieter than the last: debris, coins, bubbles."""
    chance = np.random.default_rng(seed)
    times = (np.arange(count) + chance.random(count) * 0.8) * seconds / count
    return layered(make(chance.uniform(*pitches)).at(time - times[0]) * (1 - 0.75 * time / seconds) for time in times)
