"""Writing TMX: object groups only, and a tileset for each picture. Callers measure y upwards."""

from xml.etree.ElementTree import Element, SubElement, indent, tostring

_GRID = 64


def _texts(**attributes):
    return {name: f"{value:g}" if isinstance(value, float) else str(value) for name, value in attributes.items()}


def _add_properties(owner, properties):
    if properties:
        table = SubElement(owner, "properties")
        for name, value in properties.items():
            SubElement(table, "property", _texts(name=name, value=value))


class TmxMap:
    def __init__(self, width, height, layers):
        """`layers` gives each group's scroll speeds, in drawing order."""
        self.width = width
        self.height = height
        self.tilesets = {}
        self.groups = {}
        self.object_count = 0
        for number, (name, speeds) in enumerate(layers.items(), 1):
            self.groups[name] = Element("objectgroup", _texts(id=number, name=name))
            if speeds != (1, 1):
                _add_properties(self.groups[name], {"scrollSpeedX": speeds[0], "scrollSpeedY": speeds[1]})

    def _add_object(self, layer, x, y, properties, **attributes):
        self.object_count += 1
        element = SubElement(
            self.groups[layer], "object", _texts(id=self.object_count, **attributes, x=x, y=self.height - y)
        )
        _add_properties(element, properties)
        return element

    def add_tile(self, layer, source, x, y, width, height, properties=None):
        if source not in self.tilesets:
            first, name = len(self.tilesets) + 1, source.removesuffix(".png")
            tileset = Element(
                "tileset", _texts(firstgid=first, name=name, tilewidth=width, tileheight=height, tilecount=1, columns=1)
            )
            SubElement(tileset, "image", _texts(source=source, width=width, height=height))
            self.tilesets[source] = tileset
        self._add_object(layer, x, y, properties, gid=self.tilesets[source].get("firstgid"), width=width, height=height)

    def add_line(self, layer, points, properties=None):
        left, bottom = points[0]
        offsets = " ".join(f"{x - left:g},{bottom - y:g}" for x, y in points)
        SubElement(self._add_object(layer, left, bottom, properties), "polyline", points=offsets)

    def add_point(self, layer, name, x, y, properties=None):
        SubElement(self._add_object(layer, x, y, properties, name=name), "point")

    def to_bytes(self):
        # The game reads the root's attributes from "width" on.
        size = dict(width=self.width // _GRID, height=self.height // _GRID, tilewidth=_GRID, tileheight=_GRID)
        counters = dict(nextlayerid=len(self.groups) + 1, nextobjectid=self.object_count + 1)
        root = Element("map", _texts(version="1.8", orientation="orthogonal", **size, **counters))
        root.extend([*self.tilesets.values(), *self.groups.values()])
        indent(root, " ")
        return tostring(root, encoding="UTF-8", xml_declaration=True)
