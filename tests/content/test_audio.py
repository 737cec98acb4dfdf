import tempfile
import unittest
from pathlib import Path

import numpy as np

from tools.content.audio import RATE, mastering, synth
from tools.content.errors import ContentError
from tools.content.formats import audio

SCORE = "X:1\nT:Test\n%loop {bars} bars\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 48\n{notes}\n"


def sine(cycles, level):
    return level * np.sin(np.linspace(0, 2 * np.pi * cycles, RATE, endpoint=False))[:, None]


def compiled(**fields):
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "tune.abc")
        source.write_text(SCORE.format(**fields))
        return mastering.decode(audio.compile_score(source)["audio/tune.mp3"])


class AudioTest(unittest.TestCase):
    def test_faulty_sounds_are_refused(self):
        for fault, samples in (("clips", sine(440, 1.5)), ("silent", sine(440, 0.001)), ("join", sine(440.25, 0.3))):
            with self.subTest(fault), self.assertRaisesRegex(ValueError, fault):
                mastering.encode(samples, loop=True)

    def test_a_click_at_the_seam_is_told_from_a_clean_join(self):
        self.assertLess(mastering.seam(sine(440, 0.3)), 1.5)
        self.assertGreater(mastering.seam(sine(440.25, 0.3)), 50)

    def test_levelling_reaches_its_loudness_and_keeps_under_the_ceiling(self):
        for sound in (synth.tone(0.5, 440) * 0.01, synth.noise(0.3, 2000) * 30):
            self.assertAlmostEqual(mastering.loudness(mastering.levelled(sound.samples[:, None], -24)), -24, delta=1)
            self.assertLessEqual(
                mastering.peak(mastering.levelled(sound.samples[:, None], -3)), mastering.CEILING + 0.01
            )

    def test_a_loop_is_exactly_its_bars_long_and_its_last_note_rings_over_its_start(self):
        samples = compiled(bars=2, notes="z4 | z2 G2 |")
        self.assertEqual(len(samples), 2 * RATE)
        self.assertGreater(mastering.loudness(samples[: RATE // 5]), audio.LOOP_LOUDNESS - 15)

    def test_faults_in_a_score_are_reported(self):
        with self.assertRaisesRegex(ContentError, r"tune.abc:9: .*[Bb]ar"):
            compiled(bars=3, notes="C4 | C3 | C4 |")
        with self.assertRaisesRegex(ContentError, "count its bars"):
            compiled(bars=8, notes="C4 | C4 |")
