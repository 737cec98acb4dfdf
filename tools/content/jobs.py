"""Units of work, and running them in parallel through the cache."""

import os
import pickle
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed

from . import cache, sources
from .errors import ContentError, explain, relative

INDEX = "index.json"
"""A job adds to the index by returning {section: {name: value}} under this path, beside its files."""


class Job:
    """A call of a module-level function whose result depends only on its arguments and input files.

    The arguments are plain data (their repr is hashed), with paths relative to the project root. `inputs`
    lists every file that the function reads; the imports of Python inputs are followed.
    """

    def __init__(self, function, *args, inputs=(), label=None):
        self.function = function
        self.args = args
        inputs = list(inputs)
        self.label = str(label or (inputs[0] if inputs else function.__name__))
        code = relative(sys.modules[function.__module__].__file__)
        self.files = [code, *inputs]
        self.fingerprint = sources.fingerprint(self.files)
        self.key = cache.digest(function.__qualname__, repr(args), self.fingerprint)


def _execute(job):
    try:
        result = job.function(*job.args)
        sources.forget()
        if sources.fingerprint(job.files) != job.fingerprint:
            # Stored under the old text's key, this result would be served for that text from now on.
            return ContentError(job.label, 0, "a source changed during the build; build again")
        cache.store(job.key, pickle.dumps(result))
    except Exception as error:  # Sources are programs, so anything may be raised.
        return explain(error)
    return None


def _show_progress(done, total, label):
    if sys.stderr.isatty():
        print(f"\r\033[K[{done}/{total}] {label}", end="\r\033[K" if done == total else "", file=sys.stderr, flush=True)
    elif total >= 20 and done * 10 // total > (done - 1) * 10 // total:
        print(f"[{done}/{total}] {label}", file=sys.stderr, flush=True)


def run(jobs):
    """Yields (job, result) for every job, in no fixed order. A failed job's result is its ContentError."""
    waiting = []
    for job in jobs:
        data = cache.load(job.key)
        if data is None:
            waiting.append(job)
        else:
            yield job, pickle.loads(data)
    if not waiting:
        return
    with ProcessPoolExecutor(min(len(waiting), len(os.sched_getaffinity(0)))) as pool:
        futures = {pool.submit(_execute, job): job for job in waiting}
        for done, future in enumerate(as_completed(futures), 1):
            job = futures[future]
            _show_progress(done, len(waiting), job.label)
            yield job, future.result() or pickle.loads(cache.load(job.key))


def compute(jobs, on_error=None):
    """The results of the jobs, in order, for work that planning needs. They may be any picklable values.

    A failure is raised, or else passed to `on_error` and left out of the results.
    """
    jobs = list(jobs)
    results = dict(run(jobs))
    for result in results.values():
        if isinstance(result, ContentError):
            if not on_error:
                raise result
            on_error(result)
    return [results[job] for job in jobs if not isinstance(results[job], ContentError)]
