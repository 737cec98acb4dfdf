"""Packing images into texture pages, and writing pages as sheets."""

import math
import plistlib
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


def sheet_files(name, images, density, trim=True):
    """A job's result for a sheet: `name`.png and .plist (then `name`_2 ... if it overflows) and their index entries."""
    files = {INDEX: {"frames": {}, "densities": {}}}
    for number, page in enumerate(pack(images, trim), 1):
        stem = name if number == 1 else f"{name}_{number}"
        frames = {frame_name: vars(frame) for frame_name, frame in page.frames.items()}
        files |= raster.picture_files(f"{stem}.png", page.image)
        files[f"{stem}.plist"] = plistlib.dumps({"texture": f"{stem}.png", "density": float(density), "frames": frames})
        files[INDEX]["frames"].update(dict.fromkeys(frames, f"{stem}.plist"))
        files[INDEX]["densities"][f"{stem}.png"] = density
    return files


def loose_files(path, image, density):
    """A job's result for one picture in a file of its own."""
    return {**raster.picture_files(path, image), INDEX: {"densities": {path: density}}}
