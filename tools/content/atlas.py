"""Packing images into texture pages, and writing pages as sheets."""

import math
import plistlib
import struct
from dataclasses import dataclass

import numpy as np
from PIL import Image

from . import raster
from .jobs import INDEX

MAX_PAGE_SIDE = 2048
PADDING = 2


@dataclass
class Frame:
    """Where an image lies on its page, in pixels with y down, and what was trimmed from it."""

    x: int
    y: int
    w: int
    h: int
    offsetX: int
    offsetY: int
    sourceW: int
    sourceH: int


@dataclass
class Page:
    image: Image.Image
    frames: dict  # name -> Frame


def _place(skyline, width, height, page_height):
    """Drops a box at the lowest spot of a skyline of (x, y, width) steps. Returns (x, y), or None if full."""
    page_width = skyline[-1][0] + skyline[-1][2]
    spots = [
        (max(top for left, top, _ in skyline[index:] if left < x + width), x)
        for index, (x, _, _) in enumerate(skyline)
        if x + width <= page_width
    ]
    y, x = min(spots)
    if y + height > page_height:
        return None
    right = x + width
    before = [step for step in skyline if step[0] < x]
    after = [(max(left, right), top, left + run - max(left, right)) for left, top, run in skyline if left + run > right]
    skyline[:] = [*before, (x, y + height, width), *after]
    return x, y


def pack(images, trim=True, padding=PADDING, max_side=MAX_PAGE_SIDE):
    """Packs {name: image} into as few Pages as it can.

    `trim` is True, False or the names to trim. Each image's edge is repeated into the padding around it,
    so that stretched or tiled pictures show no seams.
    """
    cut = {
        name: raster.trim(image) if trim is True or name in (trim or ()) else (image, 0, 0)
        for name, image in images.items()
    }
    sizes = {name: (image.width + 2 * padding, image.height + 2 * padding) for name, (image, _, _) in cut.items()}
    for name, size in sizes.items():
        if max(size) > max_side:
            raise ValueError(f"{name} is too large for a page of {max_side} pixels")

    pages = []
    waiting = sorted(sizes, key=lambda name: (-sizes[name][1], -sizes[name][0], name))
    while waiting:
        square = math.ceil(1.1 * math.sqrt(sum(math.prod(sizes[name]) for name in waiting)))
        skyline = [(0, 0, min(max_side, max(square, *(sizes[name][0] for name in waiting))))]
        spots = {name: spot for name in waiting if (spot := _place(skyline, *sizes[name], max_side))}
        extent = [max(spot[axis] + sizes[name][axis] for name, spot in spots.items()) for axis in (0, 1)]
        page = Page(Image.new("RGBA", extent), {})
        for name, (x, y) in spots.items():
            image, left, top = cut[name]
            extruded = np.pad(np.asarray(image.convert("RGBA")), ((padding,) * 2, (padding,) * 2, (0, 0)), "edge")
            page.image.paste(Image.fromarray(extruded), (x, y))
            page.frames[name] = Frame(x + padding, y + padding, *image.size, left, top, *images[name].size)
        pages.append(page)
        waiting = [name for name in waiting if name not in spots]
    return pages


def sheet_files(name, images, density, trim=True, in_pieces=False):
    """A job's result for a sheet: `name`.png and .plist (then `name`_2 ... if it overflows) and their index entries.

    A sheet `in_pieces` is read by the game from a .pieces file beside each page rather than from the page's packed
    pixels, picture by picture (`pieces_file`)."""
    files = {INDEX: {"frames": {}, "densities": {}}}
    for number, page in enumerate(pack(images, trim), 1):
        stem = name if number == 1 else f"{name}_{number}"
        frames = {frame_name: vars(frame) for frame_name, frame in page.frames.items()}
        if in_pieces:
            files[f"{stem}.png"] = raster.png(page.image)
            files[f"{stem}.pieces"] = pieces_file(page)
        else:
            files |= raster.picture_files(f"{stem}.png", page.image)
        files[f"{stem}.plist"] = plistlib.dumps({"texture": f"{stem}.png", "density": float(density), "frames": frames})
        files[INDEX]["frames"].update(dict.fromkeys(frames, f"{stem}.plist"))
        files[INDEX]["densities"][f"{stem}.png"] = density
    return files


PIECES_MAGIC = b"PIECES1\n"


def pieces_file(page):
    """Every picture of a page as packed pixels of its own (`raster.packed`), with the edge that `pack` repeats around
    it, so that the game can unpack just the pictures that a screen shows and lay them out anew.

    Little-endian: the magic, the number of pictures, the page's width and height in 16 bits, the width of the edge
    in a byte and three of padding; then for each picture its x, y, width and height on the page (without the
    edge) in 16 bits and the offset from the start and the length of its packed pixels in 32; then those."""
    image = page.image.convert("RGBA")
    frames = sorted(page.frames.values(), key=lambda frame: (frame.y, frame.x))
    blobs = [
        raster.packed(image.crop((f.x - PADDING, f.y - PADDING, f.x + f.w + PADDING, f.y + f.h + PADDING)))
        for f in frames
    ]
    offset = len(PIECES_MAGIC) + 12 + 16 * len(frames)
    entries = []
    for frame, blob in zip(frames, blobs):
        entries.append(struct.pack("<4H2I", frame.x, frame.y, frame.w, frame.h, offset, len(blob)))
        offset += len(blob)
    header = PIECES_MAGIC + struct.pack("<I2HB3x", len(frames), *image.size, PADDING)
    return b"".join([header, *entries, *blobs])
