"""Music and effects: ABC scores and Python recipes under content/audio (docs/content/audio.md)."""

from fnmatch import fnmatchcase
from pathlib import PurePosixPath

import numpy as np
from PIL import Image, ImageOps

from .. import contact, jobs, sources
from ..audio import RATE, mastering, score
from ..errors import ContentError
from ..jobs import Job
from . import user_path

FOLDER = "content/audio"
LOOP_LOUDNESS = -21
STING_LOUDNESS = -16
_LONGEST_RING = 4 * RATE


def compile_score(source):
    try:
        length = score.loop_length(source.read_text(encoding="utf-8"))
        dry = score.play(source)
        samples = score.in_hall(dry)
        if length:
            if not 0 <= len(mastering.trimmed(dry)) - length <= _LONGEST_RING:
                raise ValueError("its %loop line does not count its bars")
            samples = mastering.levelled(mastering.folded(samples, length), LOOP_LOUDNESS)
        else:
            samples = mastering.trimmed(mastering.levelled(samples, STING_LOUDNESS))
        return {f"audio/{source.stem}.mp3": mastering.encode(samples, loop=bool(length))}
    except ValueError as error:
        raise ContentError(source, 0, str(error)) from None


def compile_effects(source):
    built = {}
    for name, sound, loudness in getattr(sources.load_module(source), "sounds", list)():
        try:
            samples = mastering.trimmed(mastering.levelled(sound.samples[:, None], loudness))
            built[f"audio/{name}.mp3"] = mastering.encode(samples)
        except ValueError as error:
            raise ContentError(source, 0, f"{name}: {error}") from None
    return built


def _jobs():
    compilers = {".abc": compile_score, ".py": compile_effects}
    return [Job(compilers[path.suffix], path, inputs=[path]) for path in sources.find(FOLDER, "*.abc", "*.py")]


def plan(build):
    return _jobs()


def _spectrogram(samples, width, height=120, size=2048):
    """Time across, and pitch from 50 Hz to 16 kHz upwards."""
    mono = np.pad(samples.mean(axis=1), size // 2)
    starts = np.linspace(0, len(samples) - 1, width).astype(int)
    spectra = np.abs(np.fft.rfft(mono[starts[:, None] + np.arange(size)] * np.hanning(size))) / size
    rows = np.round(np.geomspace(16000, 50, height) * size / RATE).astype(int)
    shades = np.clip((20 * np.log10(spectra[:, rows].T + 1e-9) + 85) / 60, 0, 1)
    return ImageOps.colorize(Image.fromarray(np.uint8(shades * 255)), "#000", "#ffd", "#c33").convert("RGBA")


def _write_spectrograms(options):
    cells = []
    for files in jobs.compute(_jobs()):
        for path, mp3 in files.items():
            name = PurePosixPath(path).stem
            if fnmatchcase(name, options.names):
                samples = mastering.decode(mp3)
                seconds = len(samples) / RATE
                print(
                    f"{name:28}{seconds:6.2f} s {mastering.loudness(samples):6.1f} dB, peak {mastering.peak(samples):5.1f}"
                )
                cells.append((name, _spectrogram(samples, round(np.clip(seconds * 120, 150, 1700)))))
    if not cells:
        raise ContentError(FOLDER, 0, f"no sound matches {options.names}")
    contact.contact_sheet(cells, 1800, contact.BACKDROP).save(options.image)


def add_commands(commands):
    parser = commands.add_parser("sounds", help="list the sounds' levels and draw their spectrograms")
    parser.add_argument("names", help="which sounds; * is a wildcard")
    parser.add_argument("image", type=user_path, help="the PNG to write")
    parser.set_defaults(run=_write_spectrograms)
