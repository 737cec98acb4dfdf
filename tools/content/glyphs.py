"""Drawing glyphs from the system's free fonts and packing them as BMFont text files."""

import functools
import io
import itertools
import pickle
import struct
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

import numpy as np
from fontTools import subset
from fontTools.ttLib import TTFont
from PIL import Image, ImageColor, ImageDraw, ImageFont

from . import cache, raster
from .atlas import MAX_PAGE_SIDE
from .jobs import INDEX

READING = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
TITLES = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf"
DENSITY = raster.DEFAULT_DENSITY
_OVERSAMPLING = 3  # Pillow strokes by whole pixels only, and its hinting bends small ideographs.
_BASELINE = 0.37  # Of the font size, below the middle of the line: centres an ideograph.
_GAP = 2
_BLOCK = 128
# The game puts the glyphs of a page larger than its own glyph pages onto those as they are first drawn, unpacking
# them one by one from the page's .glyphs file.
_GAME_GLYPH_PAGE = 1024 * 512


class Coverage(NamedTuple):
    """The characters that a font holds besides ASCII."""

    sources: bool = False
    dialogue: bool = False
    text_prefix: str | None = None


ASCII = Coverage()
WITHOUT_DIALOGUE = Coverage(sources=True)
EVERYTHING = Coverage(sources=True, dialogue=True)


def texts_under(key_prefix):
    return Coverage(text_prefix=key_prefix)


@dataclass(frozen=True)
class BitmapFont:
    name: str
    face: str
    size: float
    line_height: float
    coverage: Coverage
    weight: float = 0  # Added to each side of a stroke.
    edge: float = 0
    drop: float = 0  # How much thicker the edge is underneath.
    edge_colour: str = "#ffffff"
    spacing: float = 0
    paint: tuple = ("#ffffff",)  # From the top of the line to the bottom.
    aliases: tuple = ()  # Other names for the same font, which share its pages.

    @property
    def path(self):
        return f"fonts/{self.name}.fnt"


class _Glyph(NamedTuple):
    code: int
    face: Image.Image  # Coverage masks of one size.
    edge: Image.Image
    left: int
    top: int
    advance: int


@functools.cache
def _codes(face):
    with TTFont(face, fontNumber=0, lazy=True) as font:
        return frozenset(font.getBestCmap())


@functools.cache
def _pen(face, pixels):
    return ImageFont.truetype(face, pixels, layout_engine=ImageFont.Layout.BASIC)


def _draw(font, character):
    """None when neither the font's face nor the reading face has the character."""
    face = next((face for face in (font.face, READING) if ord(character) in _codes(face)), None)
    if face is None:
        return None
    scale = DENSITY * _OVERSAMPLING
    pen = _pen(face, round(font.size * scale))
    margin = round(font.size * DENSITY / 3)
    side = (round(font.line_height * DENSITY) + 2 * margin) * _OVERSAMPLING
    baseline = margin * _OVERSAMPLING + round((font.line_height / 2 + font.size * _BASELINE) * scale)

    def mask(grow, drops):
        canvas = Image.new("L", (side, side))
        for drop in drops:
            origin = (margin * _OVERSAMPLING, baseline + round(drop * scale))
            ImageDraw.Draw(canvas).text(origin, character, 255, pen, "ls", stroke_width=round(grow * scale))
        return canvas.reduce(_OVERSAMPLING)

    inner = mask(font.weight, [0])
    outer = mask(font.weight + font.edge, sorted({0, font.drop})) if font.edge else inner
    box = outer.getbbox() or (0, 0, 1, 1)
    advance = round(pen.getlength(character) / _OVERSAMPLING + font.spacing * DENSITY)
    return _Glyph(ord(character), inner.crop(box), outer.crop(box), box[0] - margin, box[1] - margin, advance)


def _draw_all(font, characters):
    """Cached in blocks of neighbouring codes, so that a new character redraws only a few others."""
    recipe = cache.digest(repr(font), Path(__file__).read_bytes())
    for _, block in itertools.groupby(characters, lambda character: ord(character) // _BLOCK):
        block = "".join(block)
        drawn = cache.remember(cache.digest(recipe, block), lambda: pickle.dumps([_draw(font, each) for each in block]))
        yield from filter(None, pickle.loads(drawn))


def _shelve(glyphs):
    """Yields (page, x, y, glyph) in rows, tallest first."""
    area = sum((glyph.face.width + _GAP) * (glyph.face.height + _GAP) for glyph in glyphs)
    width = MAX_PAGE_SIDE if area > 1024 * 1024 else 1024
    page, x, y, row_height = 0, _GAP, _GAP, 0
    for glyph in sorted(glyphs, key=lambda glyph: (-glyph.face.height, glyph.code)):
        if x + glyph.face.width + _GAP > width:
            x, y, row_height = _GAP, y + row_height + _GAP, 0
        if y + glyph.face.height + _GAP > MAX_PAGE_SIDE:
            page, x, y, row_height = page + 1, _GAP, _GAP, 0
        yield page, x, y, glyph
        x += glyph.face.width + _GAP
        row_height = max(row_height, glyph.face.height)


def _paint_page(font, placed):
    size = (
        max(x + glyph.face.width for _, x, _, glyph in placed) + _GAP,
        max(y + glyph.face.height for _, _, y, glyph in placed) + _GAP,
    )
    line = round(font.line_height * DENSITY)
    stops = np.array([ImageColor.getrgb(colour) for colour in font.paint])
    shades = [np.interp(np.linspace(0, 1, line), np.linspace(0.15, 0.85, len(stops)), stops[:, i]) for i in range(3)]
    shades = np.stack([*shades, np.full(line, 255)], axis=1).astype(np.uint8)

    face = np.zeros((size[1], size[0], 4), np.uint8)
    edge = Image.new("RGBA", size, ImageColor.getrgb(font.edge_colour)[:3] + (0,))
    for _, x, y, glyph in placed:
        width, height = glyph.face.size
        cell = face[y : y + height, x : x + width]
        cell[:] = shades[np.clip(np.arange(height) + glyph.top, 0, line - 1), None]
        cell[..., 3] = np.asarray(glyph.face).reshape(height, width)
        if font.edge:
            edge.paste(font.edge_colour, (x, y), glyph.edge)
    return Image.alpha_composite(edge, Image.fromarray(face))


def build_bitmap_font(font, characters):
    """A job's result: the font's .fnt files, with metrics in pixels, and their pages."""
    placed = list(_shelve(list(_draw_all(font, characters))))
    pages = {
        f"{font.name}_{page}.png": _paint_page(font, [each for each in placed if each[0] == page])
        for page in range(placed[-1][0] + 1)
    }
    width, height = next(iter(pages.values())).size
    base = round((font.line_height / 2 + font.size * _BASELINE) * DENSITY)
    lines = [
        f'info face="{font.name}" size={round(font.size * DENSITY)} unicode=1',
        f"common lineHeight={round(font.line_height * DENSITY)} base={base} "
        f"scaleW={width} scaleH={height} pages={len(pages)}",
        *(f'page id={page} file="{name}"' for page, name in enumerate(pages)),
        f"chars count={len(placed)}",
        *(
            f"char id={glyph.code} x={x} y={y} width={glyph.face.width} height={glyph.face.height} "
            f"xoffset={glyph.left} yoffset={glyph.top} xadvance={glyph.advance} page={page} chnl=15"
            for page, x, y, glyph in placed
        ),
    ]
    files = {f"fonts/{name}.fnt": "\n".join([*lines, ""]).encode() for name in (font.name, *font.aliases)}
    files.update({f"fonts/{name}": raster.png(image) for name, image in pages.items()})
    for page, name in enumerate(pages):
        if pages[name].width * pages[name].height > _GAME_GLYPH_PAGE:
            boxes = [(x, y, *glyph.face.size) for on, x, y, glyph in placed if on == page]
            files[f"fonts/{Path(name).stem}.glyphs"] = pack_glyphs(files[f"fonts/{name}"], boxes)
    return {**files, INDEX: {"densities": {f"fonts/{name}": DENSITY for name in pages}}}


def pack_glyphs(page_png, boxes):
    """The glyphs of a page as the game reads them: each box's pixels as the PNG holds them, in RGBA rows, deflated
    on its own. A page white all through says so, for the game to hold its glyphs in one channel.

    Little-endian: "GLYPHS1\\n", the count, a byte for white and three of padding, then for each glyph x, y, width
    and height in 16 bits and the offset from the start and length of its data in 32."""
    pixels = np.asarray(Image.open(io.BytesIO(page_png)).convert("RGBA"))
    white = bool((pixels[..., :3][pixels[..., 3] > 0] == 255).all())
    blobs = []
    for x, y, width, height in boxes:
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        blobs.append(packer.compress(pixels[y : y + height, x : x + width].tobytes()) + packer.flush())
    offset = 16 + 16 * len(boxes)
    entries = []
    for box, blob in zip(boxes, blobs):
        entries.append(struct.pack("<4H2I", *box, offset, len(blob)))
        offset += len(blob)
    return b"".join([b"GLYPHS1\n", struct.pack("<IB3x", len(boxes), white), *entries, *blobs])


def build_true_type(path, face, characters):
    """A job's result: the face, cut down to the characters."""
    font = TTFont(face, fontNumber=0, recalcTimestamp=False)
    options = subset.Options(hinting=False, layout_features=[], notdef_outline=True)
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    stream = io.BytesIO()
    font.save(stream)
    return {path: stream.getvalue()}
