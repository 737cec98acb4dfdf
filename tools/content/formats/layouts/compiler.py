"""Expands the styles, templates and repeats of one layout source into plain widget trees."""

import contextlib
import difflib

from ... import located_yaml
from ...errors import ContentError
from ...located_yaml import Mapping
from . import kinds, values

SCREEN_SIZE = [960, 640]
_SECTIONS = ("styles", "templates", "slices")
_REPEATING = ("repeat", "step", "columns", "when")
_MAX_DEPTH = 24


@contextlib.contextmanager
def _blaming(mapping, key):
    """Reports a bad value at the line of its key."""
    try:
        yield
    except ValueError as error:
        raise mapping.error(key, f"{key}: {error}") from None


def _read(mapping, key, reader, scope, default=None):
    if key not in mapping:
        return default
    with _blaming(mapping, key):
        return reader(values.substitute(mapping[key], scope), scope)


def _as_is(value, _scope):
    return value


# An argument is read like its parameter's default, so that its arithmetic sees the caller's variables.
_PARAMETER_READERS = {bool: values.flag, int: values.number, float: values.number}


def _unknown(what, name, known):
    close = difflib.get_close_matches(name, known, 1)
    return f"unknown {what} {name}; " + (f"did you mean {close[0]}?" if close else f"there are: {', '.join(known)}")


def _properties(mapping, key):
    """What follows a key: properties, a bare list of children or nothing."""
    value = mapping[key]
    if isinstance(value, list):
        return Mapping({"children": value}, {"children": mapping.places[key]})
    if value is not None and not isinstance(value, Mapping):
        raise mapping.error(key, f"{key} needs {{properties}} or a list of children")
    return value or Mapping()


def _repetitions(properties, scope):
    """Yields the scope and the offset of each copy."""
    repeat = _read(properties, "repeat", _as_is, scope, [None])
    if not isinstance(repeat, list):
        repeat = range(_read(properties, "repeat", values.integer, scope))
    step = _read(properties, "step", values.pair, scope, (0, 0))
    columns = _read(properties, "columns", values.integer, scope)
    for index, item in enumerate(repeat):
        inner = dict(scope)
        if "repeat" in properties:
            fields = item if isinstance(item, Mapping) else {}
            inner.update({key: _read(item, key, _as_is, scope) for key in fields}, i=index, item=item)
        if _read(properties, "when", values.flag, inner, True):
            row, column = divmod(index, columns) if columns else (index, index)
            yield inner, (step[0] * column, step[1] * row)


class Compiler:
    def __init__(self, source, shared):
        self.assets = {}  # Picture -> where it is first named.
        self._library = {section: Mapping() for section in _SECTIONS}
        self._depth = 0
        for file in (*shared, source):
            document = located_yaml.load(file)
            for section in set(_SECTIONS) & set(document):
                self._library[section] |= _properties(document, section)
        self._layouts = document.without(*_SECTIONS)
        slices = self._library["slices"]
        self._slices = {name: _read(slices, name, values.sides, {}) for name in slices}

    def compile(self):
        """The root widget of each layout, by name."""
        roots = {}
        for key in self._layouts:
            properties = Mapping({"size": SCREEN_SIZE}) | _properties(self._layouts, key)
            for scope, _ in _repetitions(properties, {}):
                with _blaming(self._layouts, key):
                    name = values.text(values.substitute(key, scope), scope)
                    if name in roots:
                        raise ValueError(f"{name} is written twice")
                    roots[name] = self._widget("panel", "", properties.without(*_REPEATING), scope, (0, 0))
        return roots

    @contextlib.contextmanager
    def _nested(self):
        self._depth += 1
        if self._depth > _MAX_DEPTH:
            raise ValueError("nested too deeply; does a style or a template use itself?")
        yield
        self._depth -= 1

    def _entries(self, owner, key, scope):
        """The widgets of a list of `- kind name: {properties}`."""
        if not isinstance(owner[key], list):
            raise owner.error(key, f"{key} must be a list")
        widgets = []
        for entry in owner[key]:
            if isinstance(entry, str):
                entry = Mapping({entry: None}, {entry: owner.places[key]})
            if not isinstance(entry, Mapping) or len(entry) != 1:
                place = next(iter(entry.places.values())) if isinstance(entry, Mapping) and entry else owner.places[key]
                raise ContentError(*place, "expected `- kind name: {properties}`; is a property indented too little?")
            (heading,) = entry
            with _blaming(entry, heading), self._nested():
                for widget in self._entry(heading, _properties(entry, heading), scope):
                    if widget.get("name") and any(other.get("name") == widget["name"] for other in widgets):
                        raise ValueError(f"there is already a {widget['name']} beside it")
                    widgets.append(widget)
        return widgets

    def _entry(self, heading, properties, outer_scope):
        given = properties.without(*_REPEATING)
        for scope, offset in _repetitions(properties, outer_scope):
            kind, _, name = values.text(values.substitute(heading, scope), scope).partition(" ")
            if kind in self._library["templates"]:
                yield from self._template(kind, name, given, scope, offset)
            else:
                yield self._widget(kind, name, given, scope, offset)

    def _template(self, template_name, name, given, outer_scope, offset):
        template = _properties(self._library["templates"], template_name)
        if "widgets" not in template:
            raise ValueError("a template needs widgets")
        defaults = _properties(template, "params") if "params" in template else Mapping()
        for key in given.without("children"):
            if key not in defaults:
                raise given.error(key, _unknown(f"parameter of {template_name}:", key, defaults))

        arguments = defaults | given.without("children")
        scope = {key: outer_scope[key] for key in ("W", "H") if key in outer_scope}
        for key, default in defaults.items():
            scope[key] = _read(arguments, key, _PARAMETER_READERS.get(type(default), _as_is), outer_scope)
        scope["name"] = name or scope.get("name", "")
        if at := _read(arguments, "at", values.pair, outer_scope):
            scope["at"] = scope["x"], scope["y"] = [at[0] + offset[0], at[1] + offset[1]]
        if size := _read(arguments, "size", values.pair, outer_scope):
            scope["size"] = scope["w"], scope["h"] = size

        widgets = self._entries(template, "widgets", scope)
        if "children" in given and widgets:
            self._add_children(widgets[0], given, outer_scope)
        return widgets

    def _styled(self, properties, scope):
        """The properties on top of those of their styles."""
        names = _read(properties, "style", _as_is, scope, [])
        merged, styles = Mapping(), self._library["styles"]
        for name in names if isinstance(names, list) else [names]:
            if str(name) not in styles:
                raise properties.error("style", _unknown("style", str(name), styles))
            with self._nested():
                merged |= self._styled(_properties(styles, name), scope)
        return merged | properties.without("style")

    def _widget(self, kind, name, given, scope, offset):
        styles = self._library["styles"]
        properties = self._styled(given, scope)
        if kind in styles:
            properties = self._styled(_properties(styles, kind), scope) | properties
        kind = properties.get("kind", kind)
        if kind not in kinds.KINDS:
            raise ValueError(_unknown("kind", str(kind), [*kinds.KINDS, *styles, *self._library["templates"]]))

        widget, readers = {"kind": kind, **({"name": name} if name else {})}, kinds.KINDS[kind]
        for key in properties.without("kind", "children"):
            if key not in readers:
                raise properties.error(key, _unknown(f"property of a {kind}:", key, readers))
            widget[key] = _read(properties, key, readers[key], scope)
            if readers[key] is values.picture and widget[key]:
                self.assets.setdefault(widget[key], properties.places[key])
        if any(offset):
            if "at" not in widget:
                raise ValueError("a step needs an `at` to start from")
            widget["at"] = [widget["at"][0] + offset[0], widget["at"][1] + offset[1]]
        kinds.complete(widget, self._slices)
        if "children" in properties:
            self._add_children(widget, properties, scope)
        return widget

    def _add_children(self, widget, properties, scope):
        inner = {key: value for key, value in scope.items() if key not in ("W", "H")}
        inner.update(zip(("W", "H"), widget.get("inner") or widget.get("size") or ()))
        widget.setdefault("children", []).extend(self._entries(properties, "children", inner))
