"""Rigs: the Python modules under content/rigs (docs/content/rigs.md)."""

from fnmatch import fnmatchcase
from pathlib import PurePosixPath

from PIL import Image

from .. import contact, jobs, pages, sources
from ..errors import ContentError
from ..jobs import INDEX, Job
from ..rig import export, needs, playback, review
from ..rig.model import ARMATURE, SKELETON
from . import user_path

FOLDER = "content/rigs"


def compile_rigs(source, shared_pages=()):
    """The files of a module's rigs, but for those on `shared_pages`, which their pages build."""
    module = sources.load_module(source)
    declare = getattr(module, "rigs", None)
    built, armatures = {}, {}
    for rig in declare() if getattr(declare, "__module__", None) == module.__name__ else ():
        if any(page.holds_rig(str(rig.path)) for page in shared_pages):
            continue
        try:
            files = export.files(rig)
        except ValueError as error:
            raise ContentError(*rig.origin, f"{rig.path.stem}: {error}") from None
        armatures |= files.pop(INDEX)["armatures"]
        built |= files
    return {**built, INDEX: {"armatures": armatures}}


def _job(source):
    return Job(compile_rigs, source, inputs=[source])


def _rig_paths(files):
    described = [path for path in files if path.endswith((ARMATURE, SKELETON))]
    return [path for path in described if str(PurePosixPath(path).with_suffix(".atlas")) in files]


def plan(build):
    shared = tuple(pages.read())
    for source in sources.find(FOLDER, "*.py"):
        yield Job(compile_rigs, source, shared, inputs=[source])


def check(build):
    needs.check(build, sources.find(f"{FOLDER}/needs", "*.yaml"), sorted(_rig_paths(build.files)))


def _matches(name, patterns):
    return not patterns or any(fnmatchcase(name, pattern) for pattern in patterns.split(","))


def _puppets(options):
    prefixes = [f"{FOLDER}/{prefix.removeprefix(FOLDER + '/')}*" for prefix in options.source]
    chosen = [source for source in sources.find(FOLDER, "*.py") if _matches(str(source), ",".join(prefixes))]
    puppets = [review.Puppet(files, path) for files in jobs.compute(map(_job, chosen)) for path in _rig_paths(files)]
    puppets = [puppet for puppet in puppets if _matches(puppet.name, options.rig)]
    if not puppets:
        raise ContentError(FOLDER, 0, f"no rig matches {' '.join(options.source)}")
    return puppets


def _write_cast(options):
    cells = [
        cell
        for puppet in _puppets(options)
        for cell in puppet.portraits(options.scale, options.backdrop, options.silhouette)
    ]
    contact.contact_sheet(cells, options.width, options.backdrop).save(options.image)


def _write_film(options):
    rows = []
    for puppet in _puppets(options):
        skin = options.skin if options.skin in playback.outfits(puppet.data) else None
        for animation in puppet.data["animations"]:
            if _matches(animation["name"], options.animation):
                (caption, first), *rest = puppet.filmstrip(
                    animation, options.frames, skin, options.scale, options.backdrop
                )
                rows.append(
                    contact.contact_sheet([(f"{puppet.name} {caption}", first), *rest], options.width, options.backdrop)
                )
    if not rows:
        raise ContentError(FOLDER, 0, f"no animation matches {options.animation}")
    film, top = Image.new("RGB", (max(row.width for row in rows), sum(row.height for row in rows)), options.backdrop), 0
    for row in rows:
        film.paste(row, (0, top))
        top += row.height
    film.save(options.image)


def add_commands(commands):
    cast = commands.add_parser("cast", help="draw a contact sheet of rigs, in every skin")
    film = commands.add_parser("film", help="draw filmstrips of rigs' animations")
    for parser, run in ((cast, _write_cast), (film, _write_film)):
        parser.add_argument("source", nargs="+", help=f"the start of a source's path under {FOLDER}")
        parser.add_argument("image", type=user_path, help="the PNG to write")
        parser.add_argument("--rig", help="only these rigs: names joined by commas; * is a wildcard")
        parser.add_argument("--scale", type=float, default=1, help="pixels per point")
        parser.add_argument("--width", type=int, default=1800)
        parser.add_argument("--backdrop", default=contact.BACKDROP)
        parser.set_defaults(run=run)
    cast.add_argument("--silhouette", action="store_true", help="in solid black")
    film.add_argument("--animation", help="only these animations: names joined by commas; * is a wildcard")
    film.add_argument("--frames", type=int, default=8)
    film.add_argument("--skin")
