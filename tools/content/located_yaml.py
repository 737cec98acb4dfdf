"""YAML whose mappings remember where they were written, for errors by file and line."""

import yaml

from .errors import ContentError


class Mapping(dict):
    """`places` has the (file, line) of each key."""

    def __init__(self, items=(), places=()):
        super().__init__(items)
        self.places = dict(places)

    def error(self, key, message):
        return ContentError(*self.places[key], message)

    def __or__(self, other):
        return Mapping({**self, **other}, {**self.places, **other.places})

    __ior__ = __or__

    def without(self, *keys):
        return Mapping(((key, value) for key, value in self.items() if key not in keys), self.places)


def load(source, typed=True):
    """The mapping that a file holds. Keys are always text; without `typed`, so is every other scalar."""
    loader = yaml.CSafeLoader(source.read_bytes())

    def convert(node):
        if isinstance(node, yaml.ScalarNode):
            return loader.construct_object(node) if typed else node.value
        if isinstance(node, yaml.SequenceNode):
            return [convert(item) for item in node.value]
        mapping = Mapping()
        for key, value in node.value:
            place = (str(source), key.start_mark.line + 1)
            if not isinstance(key, yaml.ScalarNode):
                raise ContentError(*place, "a key must be plain text")
            if key.value in mapping:
                raise ContentError(*place, f"{key.value} is already set on line {mapping.places[key.value][1]}")
            mapping[key.value], mapping.places[key.value] = convert(value), place
        return mapping

    try:
        root = loader.get_single_node()
        document = convert(root) if root else Mapping()
    except yaml.YAMLError as error:
        mark = getattr(error, "problem_mark", None)
        raise ContentError(source, mark.line + 1 if mark else 0, getattr(error, "problem", None) or str(error)) from None
    if not isinstance(document, Mapping):
        raise ContentError(source, 1, "expected lines of `key: value`")
    return document
