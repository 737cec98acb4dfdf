"""Finding, loading and fingerprinting source files. All paths are relative to the project root."""

import functools
import importlib
import re
from pathlib import Path

from . import cache

_IMPORT = re.compile(r"^[ \t]*(?:from +(\.*)([\w.]*) +import +(\([^)]*\)|.*)|import +([\w.]+))", re.MULTILINE)


def find(folder, *patterns):
    """The files under a folder, at any depth, that match one of the patterns, in a fixed order."""
    return sorted({path for pattern in patterns for path in Path(folder).rglob(pattern) if path.is_file()})


def load_module(path):
    """Imports a Python source by its path, so that content/art/ui/kit.py is `content.art.ui.kit`."""
    return importlib.import_module(".".join(Path(path).with_suffix("").parts))


@functools.cache
def _direct_imports(path):
    found = set()
    for dots, package, names, module in _IMPORT.findall(path.read_text(encoding="utf-8")):
        start = path.parents[len(dots) - 1] if dots else Path()
        base = start.joinpath(*(package or module).split("."))
        for target in (base, *(base / name for name in re.findall(r"\w+", names))):
            found.update(file for file in (Path(f"{target}.py"), target / "__init__.py") if file.is_file())
    return found


@functools.cache
def with_imports(path):
    """The file and, for a Python source, every project file that it imports, however indirectly."""
    seen, waiting = set(), [path]
    while waiting:
        file = waiting.pop()
        if file not in seen:
            seen.add(file)
            if file.suffix == ".py":
                waiting.extend(_direct_imports(file))
    return frozenset(seen)


@functools.cache
def _file_digest(path):
    return cache.digest(path.read_bytes())


def fingerprint(paths):
    """A hash of the names and contents of the files, and of all that the Python ones import."""
    files = sorted({str(file) for path in paths for file in with_imports(Path(path))})
    return cache.digest(*(file + _file_digest(Path(file)) for file in files))


def forget():
    """Drops what is remembered about the files; each build starts with this."""
    for memo in (_direct_imports, with_imports, _file_digest):
        memo.cache_clear()
