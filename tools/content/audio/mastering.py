"""Levelling, MP3 and the measurements that stand in for ears. Samples here have one column a channel."""

import tempfile
import wave
from pathlib import Path

import numpy as np

from . import RATE, programs

CEILING = -6
"""Decibels. The mixer simply adds what plays, so every sound leaves room for others."""

_FULL_SCALE = 32767
_CLIPPED = -1
_SILENT = -45
_MOMENT = 0.1
_CLICK = 4


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(samples):
    return decibels(np.abs(samples).max(initial=0))


def loudness(samples):
    """The level of the loudest tenth of a second, discounting the depths that ears and small speakers miss."""
    window = round(_MOMENT * RATE)
    size = 1 << (len(samples) + window).bit_length()
    pitches = np.fft.rfftfreq(size, 1 / RATE)
    hearing = pitches / np.hypot(pitches, 180) * (1 + 0.6 * pitches / (pitches + 2000))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(samples.mean(axis=1), size) * hearing) ** 2)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def levelled(samples, target):
    """Brought to a loudness, with what would pass the ceiling rounded off."""
    if peak(samples) < 2 * _SILENT:
        raise ValueError("it is silent")
    ceiling = 10 ** (CEILING / 20)
    return ceiling * np.tanh(samples * 10 ** ((target - loudness(samples)) / 20) / ceiling)


def trimmed(samples):
    """Without the inaudible end, which would only hold a channel of the mixer."""
    audible = np.flatnonzero(np.abs(samples).max(axis=1) > np.abs(samples).max() / 1000)
    return samples[: audible[-1] + 1]


def folded(samples, length):
    """A loop of that many samples: what rings on past its end sounds over its start."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def seam(samples):
    """How abrupt the join of a loop is: about 1 when it is like the sound around it, and far more for a click."""
    kinks = np.abs(np.diff(np.concatenate([samples[-512:], samples[:512]]), 2, axis=0)).max(axis=1)
    return kinks[510:512].max() / max(np.percentile(kinks, 95), 1 / _FULL_SCALE)


def read_wav(path):
    with wave.open(str(path)) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return samples.reshape(-1, file.getnchannels()) / _FULL_SCALE


def decode(mp3):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "in.mp3"), Path(folder, "out.wav")
        source.write_bytes(mp3)
        programs.run("lame", "--quiet", "--decode", source, target)
        return read_wav(target)


def encode(samples, loop=False):
    """An MP3, refused if what it decodes to clips, is silent or, for a loop, would not join."""
    pcm = np.round(np.clip(samples, -1, 1) * _FULL_SCALE).astype("<i2").tobytes()
    mode = "m" if samples.shape[1] == 1 else "j"
    with tempfile.TemporaryDirectory() as folder:
        # Only in a file can the encoder go back and record its padding, which players then skip.
        target = Path(folder, "out.mp3")
        rate = RATE / 1000
        programs.run("lame", "--quiet", "-r", "-s", rate, "--resample", rate, "-m", mode, "-V3", "-", target, stdin=pcm)
        mp3 = target.read_bytes()
    heard = decode(mp3)
    if peak(heard) > _CLIPPED:
        raise ValueError(f"it clips: its peak is {peak(heard):.1f} dB")
    if loudness(heard) < _SILENT:
        raise ValueError(f"it is silent: its loudness is {loudness(heard):.0f} dB")
    if loop and (len(heard) != len(samples) or seam(heard) > _CLICK):
        raise ValueError("its end does not join its start")
    return mp3
