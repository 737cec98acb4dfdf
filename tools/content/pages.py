"""Shared pages: sheets, loose pictures and rigs that one scene shows together, packed onto one texture.

A scene draws the pictures of one texture in a single call as long as nothing of another texture lies between
them, so a fight whose heroes, foes, shadows, numbers and drops all come from one page takes few calls.
`content/art/pages.yaml` names the pages (docs/content/art.md).
"""

import json
import os
import plistlib
from dataclasses import dataclass
from fnmatch import fnmatchcase
from pathlib import Path, PurePosixPath

from . import atlas, located_yaml, raster, sources
from .errors import ContentError
from .jobs import INDEX
from .rig import export
from .rig.model import ARMATURE

PAGES_FILE = Path("content/art/pages.yaml")
KEYS = ("sheets", "pictures", "rigs")


@dataclass(frozen=True)
class SharedPage:
    """The page is the picture file `name`.png, and the sheet `name` if it has pictures; `sheets` are the others."""

    name: str
    sheets: tuple
    pictures: tuple  # Patterns of loose pictures' paths, which join the first sheet.
    rigs: tuple  # Patterns of rigs' paths, without their extension.
    line: int

    def holds_sheet(self, sheet):
        return sheet == self.name or sheet in self.sheets

    def holds_picture(self, path):
        return any(fnmatchcase(path, pattern) for pattern in self.pictures)

    def holds_rig(self, path):
        stem = str(PurePosixPath(path).with_suffix(""))
        return any(fnmatchcase(stem, pattern) for pattern in self.rigs)


def read(path=PAGES_FILE):
    """The pages, in the file's order. Raises ContentError for a malformed file."""
    if not path.is_file():
        return []
    pages, claimed = [], {}
    document = located_yaml.load(path, typed=False)
    for name, entry in document.items():
        if not isinstance(entry, located_yaml.Mapping) or set(entry) - set(KEYS):
            raise document.error(name, f"{name} takes only {', '.join(KEYS)}, each a list")
        lists = {key: entry.get(key, []) for key in KEYS}
        if not all(isinstance(value, list) and all(isinstance(item, str) for item in value) for value in lists.values()):
            raise document.error(name, f"{name}: each of {', '.join(KEYS)} must be a list of names")
        for sheet in [name, *lists["sheets"]]:
            if claimed.setdefault(sheet, name) != name:
                raise document.error(name, f"{sheet} is already on the page {claimed[sheet]}")
        line = document.places[name][1]
        pages.append(SharedPage(name, *(tuple(lists[key]) for key in KEYS), line))
    return pages


def page_of(pages, test):
    return next((page for page in pages if test(page)), None)


def rigs_declared_in(source):
    """A module's path and those of the rigs that it declares: the page jobs need to know whose rigs they take."""
    module = sources.load_module(source)
    declare = getattr(module, "rigs", None)
    rigs = declare() if getattr(declare, "__module__", None) == module.__name__ else ()
    return str(source), [str(rig.path) for rig in rigs]


def _rigs_of(page, rig_sources):
    for source in rig_sources:
        module = sources.load_module(source)
        for rig in module.rigs():
            if page.holds_rig(str(rig.path)):
                yield rig


def _frame(frame, density, page_density):
    entry = vars(frame)
    return entry if density == page_density else {**entry, "density": float(density)}


def build_page(page, sheets, rig_sources):
    """A job's result for a page: its picture, a property list for each of its sheets, and its rigs' files.

    `sheets` is {sheet name: [Picture]}. The page's density is that of its first sheet with pictures, and a frame
    of another density says so; a page of rigs alone is only a picture file.
    """
    density = next((pictures[0].density for pictures in sheets.values()), raster.DEFAULT_DENSITY)
    pictures = [picture for members in sheets.values() for picture in members]
    images = dict(zip((picture.path for picture in pictures), raster.in_parallel(lambda each: each.render(), pictures)))
    trimmed = {picture.path for picture in pictures if picture.trim}
    rigs = {}
    for rig in _rigs_of(page, rig_sources):
        try:
            data, regions = export.parts(rig)
        except ValueError as error:
            raise ContentError(*rig.origin, f"{rig.path.stem}: {error}") from None
        rigs[rig] = data
        images |= {f"{rig.path}:{region}": image for region, image in regions.items()}

    packed = atlas.pack(images, trimmed)
    if len(packed) != 1:
        raise ContentError(PAGES_FILE, page.line, f"{page.name} does not fit one page of {atlas.MAX_PAGE_SIDE} pixels")
    frames = packed[0].frames
    texture = f"{page.name}.png"
    files = raster.picture_files(texture, packed[0].image)
    index = {"frames": {}, "densities": {texture: density} if sheets else {}, "armatures": {}}
    for sheet, members in sheets.items():
        listed = {picture.path: _frame(frames[picture.path], picture.density, density) for picture in members}
        files[f"{sheet}.plist"] = plistlib.dumps({"texture": texture, "density": float(density), "frames": listed})
        index["frames"] |= dict.fromkeys(listed, f"{sheet}.plist")
    for rig, data in rigs.items():
        prefix = f"{rig.path}:"
        regions = [
            f"{name.removeprefix(prefix)} {frame.x} {frame.y} {frame.w} {frame.h}\n"
            for name, frame in frames.items()
            if name.startswith(prefix)
        ]
        picture = os.path.relpath(texture, rig.path.parent)
        files[str(rig.path)] = json.dumps(data, separators=(",", ":")).encode()
        files[str(rig.path.with_suffix(".atlas"))] = "".join([f"{picture}\n", *regions]).encode()
        if rig.path.suffix == ARMATURE:
            index["armatures"][rig.path.stem] = str(rig.path)
    return {**files, INDEX: index}
