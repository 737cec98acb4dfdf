"""Particle effects: Python modules under content/particles (docs/content/particles.md)."""

import plistlib

from .. import sources
from ..jobs import Job

FOLDER = "content/particles"


def compile_effects(source):
    return {
        f"particle/{name}.plist": plistlib.dumps({"emitters": [emitter.fields() for emitter in emitters]})
        for name, emitters in sources.load_module(source).EFFECTS.items()
    }


def plan(build):
    return [Job(compile_effects, source, inputs=[source]) for source in sources.find(FOLDER, "*.py")]


def check(build):
    for path in build.files:
        if path.startswith("particle/") and path.endswith(".plist"):
            for emitter in plistlib.loads(build.read(path)).get("emitters", ()):
                if not build.has_picture(emitter["picture"]):
                    build.error(FOLDER, 0, f"{path} uses {emitter['picture']}, which nothing draws")
