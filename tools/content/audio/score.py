"""Performing a score written in ABC notation."""

import re
import tempfile
from pathlib import Path

import numpy as np

from ..errors import ContentError
from . import RATE, mastering, programs, synth

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
_COMPLAINT = re.compile(r"^(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", re.MULTILINE)
_HALL_SECONDS = 2.2
_HALL_AMOUNT = 0.45


def loop_length(text):
    """In samples, from a line such as "%loop 32 bars"; None for a score that plays once. Scores are in 4/4."""
    bars = re.search(r"^%loop (\d+) bars", text, re.MULTILINE)
    if not bars:
        return None
    tempo = re.search(r"^Q: *1/4=(\d+)", text, re.MULTILINE)
    if not tempo:
        raise ValueError("a loop needs a tempo such as Q:1/4=120")
    return round(int(bars[1]) * 4 * 60 / int(tempo[1]) * RATE)


def play(source):
    """The score in stereo, as the instruments sound with no room around them."""
    with tempfile.TemporaryDirectory() as folder:
        midi, recording = Path(folder, "score.mid"), Path(folder, "score.wav")
        report = programs.run("abc2midi", source, "-o", midi).decode(errors="replace")
        if complaint := _COMPLAINT.search(report):
            raise ContentError(source, int(complaint[1]), complaint[2])
        dry = ("--reverb=no", "--chorus=no", "--gain=0.4")
        programs.run("fluidsynth", "-niq", *dry, "-r", RATE, "-O", "s16", "-F", recording, SOUND_FONT, midi)
        return mastering.read_wav(recording)


def in_hall(samples):
    """Each side has its own echoes, which widens the sound."""
    echoes = np.column_stack([synth.reverberation(samples.mean(axis=1), _HALL_SECONDS, side) for side in (0, 1)])
    return echoes * _HALL_AMOUNT + np.pad(samples, ((0, len(echoes) - len(samples)), (0, 0)))
