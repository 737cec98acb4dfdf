"""Checking built rigs against what the game's code waits for (content/rigs/needs/*.yaml)."""

import json
import re
from fnmatch import fnmatchcase
from pathlib import PurePosixPath

import yaml

from ..errors import ContentError

_FIELDS = {"rigs", "animations", "twins", "skins", "slots"}
_EVENT = re.compile(r"(\w+)(?:\+|=(\d+))")


def read(source):
    """The entries of a needs file, each with its line."""
    text = source.read_text(encoding="utf-8")
    try:
        lines = [node.start_mark.line + 1 for node in yaml.compose(text).value]
        entries = list(zip(lines, yaml.safe_load(text)))
    except yaml.MarkedYAMLError as error:
        raise ContentError(source, error.problem_mark.line + 1, error.problem) from None
    for line, entry in entries:
        if not isinstance(entry, dict) or "rigs" not in entry or not _FIELDS.issuperset(entry):
            raise ContentError(source, line, f"an entry has rigs, and may have {', '.join(sorted(_FIELDS - {'rigs'}))}")
    return entries


def _animation_faults(data, name, demands):
    animations = data["animations"]
    found = (
        animations[name : name + 1] if isinstance(name, int) else [each for each in animations if each["name"] == name]
    )
    if not found:
        yield f"lacks the animation {name}"
        return
    for demand in demands.split():
        if event := _EVENT.fullmatch(demand):
            count = [each for _, each in found[0]["events"]].count(event[1])
            met = count == int(event[2]) if event[2] else count > 0
        else:
            met = {"first": found[0] is animations[0], "loop": found[0]["loop"], "once": not found[0]["loop"]}.get(
                demand
            )
        if not met:
            yield f'does not meet "{demand}" in the animation {name}'


def faults(data, entry):
    """What one built rig lacks."""
    for name, demands in entry.get("animations", {}).items():
        yield from _animation_faults(data, name, demands or "")
        if "twins" in entry:
            yield from _animation_faults(data, name + entry["twins"], demands or "")
    swapped = entry.get("slots", ())
    followers = [slot["name"] for slot in data["slots"] if slot.get("swapsWith") in swapped]
    keyed = {slot for each in data["animations"] for slot, channels in each["slots"].items() if "shown" in channels}
    if overridden := [slot for slot in (*swapped, *followers) if slot in keyed]:
        yield f"keys what {', '.join(overridden)} show, which only the skins may choose"
    for skin in entry.get("skins", ()):
        if skin not in data["skins"]:
            yield f"lacks the skin {skin}"
        elif bare := [slot for slot in (*swapped, *followers) if slot not in data["skins"][skin]]:
            yield f"has nothing for {', '.join(bare)} in the skin {skin}"


def check(build, sources, paths):
    """A pattern with a slash matches built paths, and leaves out the rigs that some entry names."""
    by_name = {PurePosixPath(path).stem: path for path in paths}
    entries = [(source, line, entry) for source in sources for line, entry in read(source)]
    named = {name for _, _, entry in entries for name in entry["rigs"]}
    for source, line, entry in entries:
        for pattern in entry["rigs"]:
            if "/" in pattern:
                chosen = [name for name, path in by_name.items() if fnmatchcase(path, pattern) and name not in named]
            else:
                chosen = [pattern] * (pattern in by_name)
            if not chosen:
                build.missing(source, line, f"the rig {pattern}")
            for name in chosen:
                for fault in faults(json.loads(build.read(by_name[name])), entry):
                    build.error(source, line, f"{name} {fault}")
