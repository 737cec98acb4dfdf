"""A chapter's scenery: named pieces, drawn by a module in content/scenery, and the files made from them."""

from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from PIL import Image

from ... import atlas, raster, sources, svg
from ...errors import ContentError
from .metrics import CELL, RIDGES, SEAM

FOLDER = Path("content/scenery")
MODULES = {0: "village", 1: "marsh", 2: "snow", 3: "desert", 4: "citadel", 200: "inferno"}

# Pieces are sorted into batches by the first word of their names. The game reads the skies and the block from
# files and everything else from the chapter's two sheets; what is far away can be softer than what is near.
FILES, BACKDROP, FOREGROUND = "files", 0, 1
_BATCHES = {"sky": FILES, "block": FILES, "ridge": BACKDROP, "landmark": BACKDROP, "grove": BACKDROP, "front": BACKDROP}
_DENSITIES = {FILES: 1, BACKDROP: 1, FOREGROUND: 1.25}
_GRID = 4  # Points that are whole pixels at every density.


class Box(NamedTuple):
    """A picture's lower left corner from the point at which it is put on the map (y up), and its size."""

    left: int
    bottom: int
    width: int
    height: int


class Coat(NamedTuple):
    """A drawing, and a wash of mist or light that tints it without spilling over its edges."""

    drawing: object
    wash: object = ""


@dataclass
class Piece:
    """Coats in SVG coordinates around the piece's point on the map. A strip is cut into `columns` pictures;
    with `fit`, the box shrinks to the drawing."""

    box: Box
    coats: list
    columns: int = 0
    fit: bool = False

    def render(self, density):
        left, bottom, width, height = self.box
        size = raster.pixels(width, density), raster.pixels(height, density)

        def paint(drawing):
            return raster.rasterise(svg.document(width, height, drawing, left, -bottom - height), *size)

        image = Image.new("RGBA", size)
        for coat in self.coats:
            layer = paint(coat.drawing)
            if coat.wash:
                outline = layer.getchannel("A")
                layer.putalpha(255)
                layer.alpha_composite(paint(coat.wash))
                layer.putalpha(outline)
            image.alpha_composite(layer)
        return image


def source_of(chapter):
    return FOLDER / f"{MODULES[chapter]}.py"


def picture_path(chapter, name):
    """From the folder of the maps."""
    return f"{MODULES[chapter]}/{name}.png"


def _check_cover(chapter, name, image, density):
    """Skies and ridges hide what lies behind them, such as the cut edge of the next ridge."""
    kind, _, which = name.partition("-")
    if kind not in ("sky", "ridge"):
        return
    rows = image.height if kind == "sky" else (RIDGES[which].solid - RIDGES[which].bottom) * density
    if image.getchannel("A").crop((0, image.height - rows, image.width, image.height)).getextrema()[0] < 255:
        raise ContentError(source_of(chapter), 0, f"{name} has a hole where it must be opaque")


def _fitted(chapter, name, image, density, box):
    """The picture without its clear top and sides, and what is left of its box."""
    left, top, right, _ = image.getchannel("A").getbbox()
    if left == 0 or top == 0 or right == image.width:
        raise ContentError(source_of(chapter), 0, f"{name} is too large for its kind, and is cut off")
    grid = round(_GRID * density)
    left, top, right = left // grid, top // grid, -(-right // grid)
    fitted = Box(box.left + left * _GRID, box.bottom, (right - left) * _GRID, box.height - top * _GRID)
    return image.crop((left * grid, top * grid, right * grid, image.height)), fitted


def _batch_of(name):
    return _BATCHES.get(name.partition("-")[0], FOREGROUND)


def _cut(chapter, name, piece):
    """The piece's pictures as {name: (image, Box)}."""
    density = _DENSITIES[_batch_of(name)]
    image = piece.render(density)
    _check_cover(chapter, name, image, density)
    if piece.fit:
        return {name: _fitted(chapter, name, image, density, piece.box)}
    if not piece.columns:
        return {name: (image, piece.box)}
    box = piece.box._replace(width=CELL + SEAM)
    edges = (
        (index * CELL * density, 0, (index * CELL + box.width) * density, image.height)
        for index in range(piece.columns)
    )
    return {f"{name}-{index}": (image.crop(edge), box) for index, edge in enumerate(edges)}


def _pictures(chapter):
    pieces = list(sources.load_module(source_of(chapter)).pieces())
    return {
        name: picture
        for made in raster.in_parallel(lambda item: _cut(chapter, *item), pieces)
        for name, picture in made.items()
    }


def measure(chapter):
    """The chapter's catalogue: {picture name: Box}."""
    return {name: box for name, (_, box) in _pictures(chapter).items()}


def build_scenery(chapter):
    pictures = _pictures(chapter)
    paths = {name: f"map/{picture_path(chapter, name)}" for name in pictures}
    index = {"frames": {}, "densities": {paths[name]: 1 for name in pictures if _batch_of(name) == FILES}}
    files = {}
    for batch in (BACKDROP, FOREGROUND):
        images = {paths[name]: image for name, (image, _) in pictures.items() if _batch_of(name) == batch}
        # A stage's maps name a part of the foreground, which the game lays out from the sheet's pieces as they are read.
        in_pieces = batch == FOREGROUND
        files.update(atlas.sheet_files(f"map/imgMapTile{chapter}-{batch}", images, _DENSITIES[batch], True, in_pieces))
        for section, entries in files.pop(atlas.INDEX).items():
            index[section].update(entries)
    # Every picture is also a file at one pixel a point, which is how the editor and the review draw a map. Those that
    # the game draws from their own files get packed pixels too.
    for name, (image, box) in pictures.items():
        resized = image.resize((box.width, box.height), Image.LANCZOS)
        drawn = _batch_of(name) == FILES
        files |= raster.picture_files(paths[name], resized) if drawn else {paths[name]: raster.png(resized)}
    return {**files, atlas.INDEX: index}
