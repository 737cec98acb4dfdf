"""The fonts of content/fonts.py, each holding the characters that the content and the code use."""

import re
from pathlib import Path

from .. import glyphs, sources
from ..jobs import Job
from . import texts

SOURCE = Path("content/fonts.py")
DIALOGUE = Path("content/data/dialogue")
_ALWAYS = "".join(map(chr, range(0x20, 0x7F))) + "×…·—，。：！？（）【】“”《》"
_UNUSUAL = re.compile(r"[^\x00-\x7f\ufeff]")


def _worded_files():
    code = sources.find("src", "*.cpp", "*.h")
    return code + sources.find("content", "*.yaml", "*.csv", "*.sql", "*.map") + sources.find("content/data", "*.py")


def _characters(*groups):
    return "".join(sorted(set(_ALWAYS).union(*groups)))


def _everyday_ideographs():
    """The 3,755 of GB 2312's first level."""
    pairs = (bytes((row, cell)) for row in range(0xB0, 0xD8) for cell in range(0xA1, 0xFF))
    return {pair.decode("gb2312", "ignore") for pair in pairs} - {""}


def _used_characters():
    return {file: set(_UNUSUAL.findall(file.read_text(encoding="utf-8", errors="ignore"))) for file in _worded_files()}


def plan(build):
    declared, used = sources.load_module(SOURCE), _used_characters()
    table = texts.read_texts(lambda *fault: None)  # The text format reports them.
    for font in declared.FONTS.values():
        wanted = font.coverage
        groups = [
            found for file, found in used.items() if (wanted.dialogue if DIALOGUE in file.parents else wanted.sources)
        ]
        if wanted.text_prefix:
            groups += [_UNUSUAL.findall(text) for key, text in table.items() if key.startswith(wanted.text_prefix)]
        yield Job(glyphs.build_bitmap_font, font, _characters(*groups), label=font.path)

    # Glyphs that are never drawn cost no texture here, and with the everyday ones in, a new text seldom rebuilds it.
    characters = _characters(_everyday_ideographs(), *used.values())
    yield Job(glyphs.build_true_type, declared.TRUE_TYPE, glyphs.READING, characters, label=declared.TRUE_TYPE)


def check(build):
    body = sources.load_module(SOURCE).FONTS["body"]
    drawn = {chr(int(code)) for code in re.findall(rb"^char id=(\d+)", build.read(body.path), re.MULTILINE)}
    for file, found in _used_characters().items():
        for character in sorted(found - drawn):
            line = file.read_text(encoding="utf-8", errors="ignore").partition(character)[0].count("\n") + 1
            build.missing(file, line, f"a glyph for {character} (U+{ord(character):04X}), which no face has,")
