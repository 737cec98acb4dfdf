"""Declared pictures, and the jobs that turn them into files."""

from dataclasses import dataclass, field

from . import atlas, raster
from .errors import ContentError

LOOSE = ""
"""The `sheet` of a picture that gets a file of its own."""


@dataclass(frozen=True)
class Picture:
    path: str
    width: float
    height: float
    document: str
    sheet: str | None = None  # None leaves the choice to the path.
    trim: bool = False
    density: float = raster.DEFAULT_DENSITY
    origin: tuple = field(default=("", 0), repr=False)  # Not in the repr, so moving code rebuilds nothing.

    def render(self, density=None):
        size = (raster.pixels(side, density or self.density) for side in (self.width, self.height))
        try:
            return raster.rasterise(self.document, *size)
        except raster.SvgError as error:
            raise ContentError(*self.origin, f"{self.path}: {error}") from None


def build_loose(pictures):
    files, densities = {}, {}
    rendered = raster.in_parallel(lambda each: raster.picture_files(each.path, each.render()), pictures)
    for picture, data in zip(pictures, rendered):
        files |= data
        densities[picture.path] = picture.density
    return {**files, atlas.INDEX: {"densities": densities}}


def build_sheet(name, pictures, in_pieces=False):
    images = dict(zip((picture.path for picture in pictures), raster.in_parallel(Picture.render, pictures)))
    trimmed = {picture.path for picture in pictures if picture.trim}
    return atlas.sheet_files(name, images, pictures[0].density, trimmed, in_pieces)
