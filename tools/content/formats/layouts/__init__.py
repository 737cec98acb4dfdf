"""Layouts: content/layouts/*.yaml, compiled to scene/<name>.csb (docs/content/layouts.md)."""

import json

from ... import sources
from ...jobs import Job
from .compiler import Compiler

FOLDER = "content/layouts"


def build_layouts(source, shared):
    layouts = Compiler(source, shared).compile()
    return {f"scene/{name}.csb": json.dumps(root, ensure_ascii=False).encode() for name, root in layouts.items()}


def list_assets(source, shared):
    compiler = Compiler(source, shared)
    compiler.compile()
    return compiler.assets


def _jobs(function):
    """A file whose name starts with an underscore lends its styles, templates and slices to all the others."""
    files = sources.find(FOLDER, "*.yaml")
    shared = [file for file in files if file.name.startswith("_")]
    return [Job(function, file, shared, inputs=[file, *shared]) for file in files if file not in shared]


def plan(build):
    return _jobs(build_layouts)


def check(build):
    for assets in build.compute(_jobs(list_assets)):
        for name, place in assets.items():
            if not build.has_picture(name):
                build.missing(*place, name)
