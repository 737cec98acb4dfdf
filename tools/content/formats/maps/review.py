"""Drawing built maps as the game would, for the review commands."""

import functools
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image, ImageDraw

_SKY = "bgLayer"
_EYE_LEVEL = 240  # The camera rises to keep the hero no higher on the screen than this.
_HERO_SIZE = (60, 140)
_GAP_COLOUR = "#ff00ff"
_POINT_COLOURS = {
    "startPoint": "#20e050",
    "endPoint": "#ffffff",
    "XJ": "#ff2020",
    "NPC": "#ffd020",
    "conveyPoint": "#30b0ff",
}


class Camera(NamedTuple):
    size: tuple
    offset: tuple = (0, 0)
    zoom: float = 1


@functools.cache
def _picture(path):
    """A picture without its clear margins, as a sheet holds it, and the box that is left of it."""
    image = Image.open(path).convert("RGBA")
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return image.crop(box), box


def _properties(element):
    return {each.get("name"): each.get("value") for each in element.findall("properties/property")}


class BuiltMap:
    def __init__(self, path):
        self.root = ElementTree.parse(path).getroot()
        self.width, self.height = (
            int(self.root.get(side)) * int(self.root.get(f"tile{side}")) for side in ("width", "height")
        )
        self.pictures = {
            each.get("firstgid"): path.parent / each[0].get("source") for each in self.root.iter("tileset")
        }

    def position(self, element):
        return float(element.get("x")), self.height - float(element.get("y"))

    def following(self, size, hero, zoom):
        """The camera of a hero who faces right."""
        x = max(size[0] - self.width * zoom, min(0, size[0] / 3 - hero[0] * zoom))
        return Camera(size, (x, min(0, _EYE_LEVEL - hero[1] * zoom)), zoom)

    def tiles(self, camera):
        """Yields (layer name, image, its box on the screen with y down), in drawing order."""
        for group in self.root.iter("objectgroup"):
            speeds = [float(_properties(group).get(f"scrollSpeed{axis}", 1)) for axis in "XY"]
            zoom = 1 if group.get("name") == _SKY else camera.zoom
            for tile in sorted(group.findall("object[@gid]"), key=lambda tile: float(tile.get("y"))):
                image, (left, top, right, bottom) = _picture(self.pictures[tile.get("gid")])
                x, y = self.position(tile)
                x = x * zoom + camera.offset[0] * speeds[0]
                y = camera.size[1] - (y + float(tile.get("height"))) * zoom - camera.offset[1] * speeds[1]
                yield group.get("name"), image, [
                    round(edge) for edge in (x + left * zoom, y + top * zoom, x + right * zoom, y + bottom * zoom)
                ]

    def view(self, camera):
        """The screen, and how many times over its pictures cover it."""
        width, height = camera.size
        screen, area = Image.new("RGB", camera.size, _GAP_COLOUR), 0
        for layer, image, (left, top, right, bottom) in self.tiles(camera):
            if layer == _SKY and camera.size[0] == self.width:
                right = max(right, width)
            shown = max(0, min(right, width) - max(left, 0)) * max(0, min(bottom, height) - max(top, 0))
            if shown:
                image = image.resize((right - left, bottom - top), Image.BILINEAR)
                screen.paste(image, (left, top), image)
                area += shown
        return screen, area / (width * height)

    def view_of_hero(self, size, hero, zoom):
        camera = self.following(size, hero, zoom)
        screen, cover = self.view(camera)
        x, y = hero[0] * zoom + camera.offset[0], size[1] - hero[1] * zoom - camera.offset[1]
        half, tall = _HERO_SIZE[0] * zoom / 2, _HERO_SIZE[1] * zoom
        ImageDraw.Draw(screen).rectangle((x - half, y - tall, x + half, y), outline="#c62f38", width=2)
        return screen, cover

    def whole(self, height):
        """The full width at once, with the points and the tracks of the moving platforms marked."""
        screen, _ = self.view(Camera((self.width, height)))
        draw = ImageDraw.Draw(screen)
        for element in self.root.iter("object"):
            x, y = self.position(element)
            y, properties = height - y, _properties(element)
            if colour := _POINT_COLOURS.get(element.get("name")):
                draw.ellipse((x - 20, y - 20, x + 20, y + 20), colour, "black", 4)
            elif "moveDis" in properties and element.find("polyline") is not None:
                dx, dy = ((-1, 0), (1, 0), (0, -1), (0, 1))[int(properties["dir"])]
                x, reach = x + 96, float(properties["moveDis"])
                draw.line((x, y, x + dx * reach, y + dy * reach), "#ff60d0", 8)
        return screen
