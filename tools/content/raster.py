"""From SVG to pixels, and from pixels to PNG and packed pixels. Images are Pillow RGBA with straight alpha."""

import io
import struct
import subprocess
import zlib
from concurrent.futures import ThreadPoolExecutor

import lz4.block
import numpy as np
from PIL import Image

from . import cache

DEFAULT_DENSITY = 1.5
_CONVERTERS_AT_ONCE = 4


class SvgError(ValueError):
    """The rasteriser refused a document."""


def pixels(points, density):
    return max(1, round(points * density))


def rasterise(document, width, height):
    """Draws a whole SVG document into width x height pixels. Cached by the document's hash."""

    def convert():
        command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
        result = subprocess.run(command, input=document.encode(), capture_output=True)
        if result.returncode != 0:
            raise SvgError(result.stderr.decode(errors="replace").strip())
        return result.stdout

    data = cache.remember(cache.digest("svg", f"{width}x{height}", document), convert)
    return Image.open(io.BytesIO(data)).convert("RGBA")


def in_parallel(function, items):
    """`map` on a few threads, for a job that rasterises many documents."""
    with ThreadPoolExecutor(_CONVERTERS_AT_ONCE) as pool:
        return list(pool.map(function, items))


def trim(image):
    """Cuts off the transparent margins. Returns (image, pixels cut from the left, pixels cut from the top)."""
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return image.crop(box), box[0], box[1]


def _bleed(image):
    """Gives clear pixels the colour of a drawn neighbour, or filtering would darken every edge."""
    data = np.array(image)
    packed = data.view(np.uint32)[..., 0]
    drawn = data[..., 3] > 0
    for axis in (0, 1):
        colours, known = np.swapaxes(packed, 0, axis), np.swapaxes(drawn, 0, axis)
        before = known.copy()
        for target, source in ((slice(1, None), slice(None, -1)), (slice(None, -1), slice(1, None))):
            taking = before[source] & ~known[target]
            colours[target][taking] = colours[source][taking]
            known[target] |= taking
    data[..., 3] = np.asarray(image.getchannel("A"))
    return Image.fromarray(data)


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _filtered_rows(data):
    """Each row behind its filter byte, filtered with None, Sub or Up, whichever leaves the smallest residues.

    The game's decoder undoes those three far faster than Average or Paeth, and most of entering a fight is decoding.
    """
    height, width, channels = data.shape
    rows = data.reshape(height, width * channels)
    sub = rows.copy()
    sub[:, channels:] -= rows[:, :-channels]
    up = rows.copy()
    up[1:] -= rows[:-1]
    candidates = np.stack((rows, sub, up))
    # The usual heuristic: the sum of the residues read as signed bytes, which favours runs near zero.
    residues = candidates.view(np.int8).astype(np.int16)
    choice = np.abs(residues).sum(axis=2, dtype=np.int64).argmin(axis=0)
    out = np.empty((height, 1 + width * channels), np.uint8)
    out[:, 0] = choice
    out[:, 1:] = candidates[choice, np.arange(height)]
    return out.tobytes()


def _encodable(image):
    """RGB when fully opaque, so that the game can draw it without blending; RGBA with its colours bled otherwise."""
    image = image.convert("RGBA")
    return image.convert("RGB") if image.getchannel("A").getextrema()[0] == 255 else _bleed(image)


def png(image):
    """The bytes of a PNG, as `_encodable` makes it."""
    return _png(_encodable(image))


def _png(image):
    data = np.asarray(image, np.uint8)
    colour_type = 2 if image.mode == "RGB" else 6
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, colour_type, 0, 0, 0)
    compressed = zlib.compress(_filtered_rows(data), 6)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", compressed) + _chunk(b"IEND", b"")


PACKED_MAGIC = b"\x93PIX\r\n\x1a\n"
"""The start of a file of packed pixels."""


def packed(image):
    """The bytes of a file of packed pixels: the PNG's pixels premultiplied as the game does it, so that loading them
    is copying them out of a fast compression, with no filters to undo and nothing to work out.

    After the magic: width, height, the length of the packed pixels and the CRC-32 of all that follows, four
    little-endian words each; then the RGBA rows, top first, as one LZ4 block; then, for a picture of 32 x 32 pixels or
    more, its opacity map (see `opacity_map`).
    """
    return _packed(_encodable(image))


def _packed(image):
    data = np.asarray(image.convert("RGBA"), np.uint8).astype(np.uint16)
    data[..., :3] = data[..., :3] * data[..., 3:] // 255
    pixels = lz4.block.compress(data.astype(np.uint8).tobytes(), mode="high_compression", compression=9, store_size=False)
    alpha = data[..., 3].astype(np.uint8)
    checked = pixels + (opacity_map(alpha) if alpha.size >= MAPPED_AREA else b"")
    header = struct.pack("<IIII", image.width, image.height, len(pixels), zlib.crc32(checked))
    return PACKED_MAGIC + header + checked


MAPPED_AREA = 32 * 32
"""The least number of pixels of a picture that the game maps."""

MAP_CELL = 2


def opacity_map(alpha):
    """Where a picture shows anything and where it lets light through, by cells of 2 x 2 pixels (those at the right and
    bottom edges hold what is left): a bit for each cell that shows anything, row by row of cells, then one for each
    that lets light through. Each row of cells is little-endian words of 64 bits, the first cell in the lowest bit.
    """
    height, width = alpha.shape
    rows, columns = -(-height // MAP_CELL), -(-width // MAP_CELL)
    words = -(-columns // 64)

    def cells(padding, test):
        padded = np.full((rows * MAP_CELL, words * 64 * MAP_CELL), padding, np.uint8)
        padded[:height, :width] = alpha
        hit = test(padded.reshape(rows, MAP_CELL, words * 64, MAP_CELL)).any(axis=(1, 3))
        return np.packbits(hit.reshape(rows, words, 64), axis=2, bitorder="little").tobytes()

    return cells(0, lambda a: a > 0) + cells(255, lambda a: a < 255)


def picture_files(path, image):
    """A picture as the PNG `path` and, beside it, the packed pixels that the game reads first."""
    image = _encodable(image)
    return {path: _png(image), packed_path(path): _packed(image)}


def packed_path(path):
    return str(path).removesuffix(".png") + ".pixels"
