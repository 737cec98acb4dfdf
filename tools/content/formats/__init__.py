"""The source formats. Every module here is found by itself, and may define:

plan(build)             yields the Jobs that build its files
check(build)            verifies its references, once everything is built
add_commands(commands)  adds review commands: `commands.add_parser(...).set_defaults(run=function)`
"""

import importlib
import pkgutil
from pathlib import Path


def discover():
    names = sorted(module.name for module in pkgutil.iter_modules(__path__))
    return [importlib.import_module(f"{__name__}.{name}") for name in names]


def user_path(text):
    """The argparse type for a path: fixed before the builder moves to the project root."""
    return Path(text).absolute()
