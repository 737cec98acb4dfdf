"""The command line of the content builder."""

import argparse
import os
import sys
import time
from pathlib import Path

from . import build, formats
from .errors import ContentError

ROOT = Path(__file__).resolve().parents[2]


def _build(options, modules):
    started = time.monotonic()
    result = build.run(modules, options.out)
    if result is None:
        print("content: up to date")
        return 0
    for warning in result.warnings:
        print(f"warning: {warning}", file=sys.stderr)
    for error in dict.fromkeys(map(str, result.errors)):
        print(f"error: {error}", file=sys.stderr)
    outcome = "FAILED" if result.errors else f"{len(result.files)} files"
    print(f"content: {outcome}, {result.jobs_changed} jobs changed, {time.monotonic() - started:.1f} s")
    return 1 if result.errors else 0


def main():
    parser = argparse.ArgumentParser(prog="scripts/content", description="Builds content/ into build/res.")
    parser.add_argument(
        "--out", type=formats.user_path, default=ROOT / "build" / "res", help="the folder to build into"
    )
    commands = parser.add_subparsers(title="review commands")
    modules = formats.discover()
    for module in modules:
        if hasattr(module, "add_commands"):
            module.add_commands(commands)
    options = parser.parse_args()
    os.chdir(ROOT)
    try:
        return options.run(options) if "run" in options else _build(options, modules)
    except ContentError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
