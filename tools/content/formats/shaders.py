"""content/shaders is copied to shader/ as it stands."""

from .. import sources
from ..jobs import Job

FOLDER = "content/shaders"


def copy(source):
    return {f"shader/{source.relative_to(FOLDER)}": source.read_bytes()}


def plan(build):
    return [Job(copy, source, inputs=[source]) for source in sources.find(FOLDER, "*")]
