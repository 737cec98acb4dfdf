"""Errors that point at a line of a content source."""

import traceback
from pathlib import Path


class ContentError(Exception):
    """A fault in a source file, shown as `file:line: message`."""

    def __init__(self, file, line, message):
        super().__init__(str(file), line, message)

    def __str__(self):
        file, line, message = self.args
        return f"{file}:{line}: {message}" if line else f"{file}: {message}"


def relative(file):
    """The path from the project root, where the builder runs, if the file lies under it."""
    path = Path(file)
    return path.relative_to(Path.cwd()) if path.is_relative_to(Path.cwd()) else path


def explain(error):
    """Turns any exception into a ContentError at the deepest line of a content source it passed through."""
    if isinstance(error, ContentError):
        return error
    if isinstance(error, SyntaxError) and error.filename:
        return ContentError(relative(error.filename), error.lineno, error.msg)
    frames = [(relative(frame.filename), frame.lineno) for frame in traceback.extract_tb(error.__traceback__)]
    ours = [frame for frame in frames if frame[0].parts[0] in ("content", "tools")]
    sources = [frame for frame in ours if frame[0].parts[0] == "content"]
    place = (sources or ours or frames)[-1]
    trail = "".join(f"\n    via {file}:{line}" for file, line in ours[1:] if (file, line) != place)
    return ContentError(*place, f"{type(error).__name__}: {error}{trail}")
