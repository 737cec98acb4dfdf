"""A content-addressed store, safe to share between processes and checkouts."""

import hashlib
import os
import threading
from pathlib import Path


def digest(*parts):
    """One hash of any number of strings and bytes."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else part.encode()
        hasher.update(b"%d:" % len(data))
        hasher.update(data)
    return hasher.hexdigest()


def write_atomically(path, data):
    """Writes so that a reader sees the old file or the new one, never a part."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def _entry(key):
    folder = os.environ.get("ZEKO_CONTENT_CACHE") or Path.home() / ".cache" / "zeko2-content"
    return Path(folder, key[:2], key[2:])


def load(key):
    """The bytes stored under the key, or None."""
    try:
        return _entry(key).read_bytes()
    except FileNotFoundError:
        return None


def store(key, data):
    write_atomically(_entry(key), data)


def remember(key, produce):
    """The bytes stored under the key, calling `produce()` for them the first time."""
    data = load(key)
    if data is None:
        data = produce()
        store(key, data)
    return data
