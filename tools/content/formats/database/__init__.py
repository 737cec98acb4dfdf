"""The keyed databases: "jbd" holds the game data and "jd" is a new player's save (docs/content/data.md)."""

import os
from collections import defaultdict
from pathlib import Path

from ... import cache, sources
from ...jobs import Job
from . import cipher, references
from .tables import Database

FOLDER = Path("content/data")
DATABASES = {"jbd": "game", "jd": "save"}
DEFAULT_KEY = "zeko2-local"


def _key():
    return os.environ.get("ZEKO_DB_KEY") or DEFAULT_KEY


def read_tables(folder):
    """Returns ({database name: plain file}, {table: Rows}, errors)."""
    databases = {name: Database(folder / part / "schema.sql") for name, part in DATABASES.items()}
    for name, part in DATABASES.items():
        for path in sources.find(folder / part, "*.csv"):
            databases[name].load(path.stem, path)
    for path in sources.find(folder / "dialogue", "*.csv"):
        databases["jbd"].load("dialoguedata", path)
    rows = defaultdict(list, databases["jbd"].rows | databases["jd"].rows)
    errors = [error for database in databases.values() for error in database.errors]
    # A row that was refused would only show up again as a broken reference.
    errors = errors or list(references.faults(rows, folder))
    return {name: database.image() for name, database in databases.items()}, rows, errors


def _read(build):
    return build.compute([Job(read_tables, FOLDER, inputs=sources.find(FOLDER, "*.csv", "*.sql"))])


def encrypt(name, image, _key_digest):
    """The key's digest is there to tell the cached results of different keys apart."""
    return {name: cipher.encrypt(image, _key())}


def plan(build):
    for images, _, errors in _read(build):
        build.errors.extend(errors)
        if not errors:
            yield from (Job(encrypt, name, image, cache.digest(_key()), label=name) for name, image in images.items())


def check(build):
    for _, rows, _ in _read(build):
        for path, origin in references.named_assets(rows).items():
            if not (build.has_picture(path) or build.has_file(path)):
                build.missing(*origin, path)
        for stage in rows["stagedata"]:
            surplus = references.map_path(stage["stageID"], stage["mapCount"])
            if build.has_file(surplus):
                build.warn(*stage.origin, f"mapCount is too low: {surplus} exists and will be played")
