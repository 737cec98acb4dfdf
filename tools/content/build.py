"""One build: plan every format, run the jobs that changed, write the index and check references."""

import fcntl
import json
import os
from pathlib import Path

from . import cache, jobs, sources
from .errors import ContentError, explain
from .jobs import INDEX

WATCHED_FOLDERS = ("content", "tools/content", "src")  # The fonts hold every character that the code uses.
INDEX_SECTIONS = ("frames", "densities", "armatures")


class Build:
    """What a format sees: `plan(build)` reports through it, and `check(build)` also asks what was built."""

    def __init__(self, output):
        self.output = Path(output)
        self.errors = []
        self.warnings = []
        self.files = set()
        self.index = {section: {} for section in INDEX_SECTIONS}
        self.jobs_changed = 0

    def error(self, file, line, message):
        self.errors.append(ContentError(file, line, message))

    def warn(self, file, line, message):
        self.warnings.append(ContentError(file, line, message))

    def missing(self, file, line, what):
        """Reports an asset that a source names but nothing builds. The game would skip it, or stop, without a word."""
        self.error(file, line, f"{what} is not built")

    def compute(self, planning_jobs):
        """The results of jobs that planning needs, cached and parallel. Failures are reported and left out."""
        return jobs.compute(planning_jobs, self.errors.append)

    def has_file(self, path):
        return path in self.files

    def has_picture(self, name):
        return name in self.files or name in self.index["frames"]

    def has_armature(self, base_name):
        return base_name in self.index["armatures"]

    def read(self, path):
        return (self.output / path).read_bytes()


def _stamp():
    """A hash of the sources' times and sizes and of the settings: the same stamp means the same build."""
    facts = [f"{name}={value}" for name, value in sorted(os.environ.items()) if name.startswith("ZEKO_")]
    for top in WATCHED_FOLDERS:
        for folder, subfolders, names in os.walk(top):
            subfolders[:] = sorted(set(subfolders) - {"__pycache__"})
            for name in sorted(names):
                status = os.stat(os.path.join(folder, name))
                facts.append(f"{folder}/{name} {status.st_mtime_ns} {status.st_size}")
    return cache.digest(*facts)


def _read_state(path):
    try:
        return json.loads(path.read_bytes())
    except (FileNotFoundError, ValueError):
        return {"stamp": None, "jobs": {}, "files": []}


def _call_formats(build, formats, hook):
    """Calls one hook of every format that has it; a format that fails does not stop the others."""
    results = []
    for module in formats:
        try:
            for result in getattr(module, hook, lambda _: None)(build) or ():
                results.append(result)
        except Exception as error:
            build.errors.append(explain(error))
    return results


def _install(build, path, data):
    target = build.output / path
    if not target.is_file() or target.read_bytes() != data:
        cache.write_atomically(target, data)


def _run_jobs(build, planned, previous):
    """Brings the jobs' files up to date, and returns {job key: its files and index entries}."""
    records = {
        job.key: previous[job.key]
        for job in planned
        if job.key in previous and all((build.output / path).is_file() for path in previous[job.key]["files"])
    }
    for job, result in jobs.run([job for job in planned if job.key not in records]):
        if isinstance(result, ContentError):
            build.errors.append(result)
            continue
        index = result.pop(INDEX, {})
        for path, data in result.items():
            _install(build, path, data)
        records[job.key] = {"files": sorted(result), "index": index}
        build.jobs_changed += 1
    return records


def _collect(build, planned, records):
    """Fills in the build's files and index. Jobs that claim the same name are reported, and forgotten."""
    owners = {}
    for job in planned:
        record = records.get(job.key, {"files": (), "index": {}})
        build.files.update(record["files"])
        names = list(record["files"])
        for section, entries in record["index"].items():
            build.index.setdefault(section, {}).update(entries)
            if section in ("frames", "armatures"):
                names.extend(entries)
        for name in names:
            owner = owners.setdefault(name, job)
            if owner.key != job.key:
                build.error(job.label, 0, f"{name} is also built from {owner.label}")
                records.pop(owner.key, None)
                records.pop(job.key, None)


def _remove(build, paths):
    for path in paths:
        (build.output / path).unlink(missing_ok=True)
        for folder in Path(path).parents[:-1]:
            try:
                (build.output / folder).rmdir()
            except OSError:
                break


def _update(build, formats, state):
    planned = _call_formats(build, formats, "plan")
    records = _run_jobs(build, planned, state["jobs"])
    _collect(build, planned, records)
    _install(build, INDEX, json.dumps(build.index, ensure_ascii=False, indent=0, sort_keys=True).encode())
    build.files.add(INDEX)
    if build.errors:
        # What a broken source built last time is not stale, and checks would only echo its error.
        return records, build.files.union(state["files"])
    _remove(build, set(state["files"]) - build.files)
    _call_formats(build, formats, "check")
    return records, build.files


def run(formats, output):
    """Builds into the output folder. Returns the Build, or None when no source has changed since the last."""
    build = Build(output)
    build.output.mkdir(parents=True, exist_ok=True)
    state_path = build.output.with_name(f".{build.output.name}-state.json")
    with open(state_path.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        state, stamp = _read_state(state_path), _stamp()
        if state["stamp"] == stamp and all((build.output / path).is_file() for path in state["files"]):
            return None
        sources.forget()
        state_path.unlink(missing_ok=True)  # An interrupted build must not pass for the one before it.
        records, files = _update(build, formats, state)
        state = {"stamp": None if build.errors else stamp, "jobs": records, "files": sorted(files)}
        cache.write_atomically(state_path, json.dumps(state).encode())
    return build
