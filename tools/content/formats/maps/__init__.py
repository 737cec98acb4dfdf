"""Stage maps: plans in content/maps, dressed with the scenery in content/scenery (docs/content/maps.md)."""

import csv
from collections import Counter
from pathlib import Path

from ... import contact, sources
from ...errors import ContentError
from ...jobs import Job
from .. import user_path
from . import rules, scenery
from .dressing import Dresser
from .plans import TUTORIAL, read_plans
from .review import BuiltMap

FOLDER = "content/maps"
STAGE_TABLE = Path("content/data/game/stagedata.csv")
_REVIEW_HEIGHT = 760
_OVERVIEW_SHRINK = 4


def _all_plans():
    return [
        each
        for source in sources.find(FOLDER, "*.map")
        for each in read_plans(source, source.read_text(encoding="utf-8"))
    ]


def build_maps(plans, catalogue):
    return {each.path: Dresser(each, catalogue).dress().to_bytes() for each in plans}


def plan(build):
    sound = []
    for each in _all_plans():
        faults = list(rules.faults(each))
        if any(other.name == each.name for other in sound):
            faults.append(each.fault("it is planned twice"))
        build.errors.extend(faults)
        if not faults:
            sound.append(each)
    inputs = {chapter: [scenery.source_of(chapter)] for chapter in scenery.MODULES}
    catalogues = build.compute(Job(scenery.measure, chapter, inputs=files) for chapter, files in inputs.items())
    if len(catalogues) < len(inputs):
        return
    for (chapter, files), catalogue in zip(inputs.items(), catalogues):
        yield Job(scenery.build_scenery, chapter, inputs=files)
        yield Job(build_maps, [each for each in sound if each.chapter == chapter], catalogue, label=FOLDER)


def check(build):
    with STAGE_TABLE.open(encoding="utf-8") as table:
        rows = csv.DictReader(line for line in table if not line.startswith("#"))
        map_counts = {int(row["stageID"]): int(row["mapCount"]) for row in rows}
    for message in rules.campaign_faults([each.name for each in _all_plans()], map_counts):
        build.error(STAGE_TABLE, 0, message)


def _open(options, chosen):
    path = options.out / chosen.path
    if not path.is_file():
        raise ContentError(path, 0, "is not built yet")
    return BuiltMap(path)


def _draw_map(options):
    chosen = next((each for each in _all_plans() if each.name == options.name), None)
    if chosen is None:
        raise ContentError(FOLDER, 0, f"no map is called {options.name}")
    built = _open(options, chosen)
    if options.hero:
        x, y = (*options.hero, chosen.ground_at(options.hero[0]))[:2]
        image, cover = built.view_of_hero(tuple(options.size), (x, y), options.zoom)
        print(f"the scenery covers the screen {cover:.2f} times")
    else:
        image = built.whole(_REVIEW_HEIGHT)
    image.save(options.image)


def _draw_overview(options):
    chosen = [each for each in _all_plans() if options.chapter in (None, each.chapter)]
    views = (
        (each.name, _open(options, each).whole(_REVIEW_HEIGHT).reduce(_OVERVIEW_SHRINK).convert("RGBA"))
        for each in chosen
    )
    contact.contact_sheet(views, options.width).save(options.image)
    floors = Counter(floor.kind for each in chosen for floor in each.floors)
    print(
        f"{len(chosen)} maps in {options.image}, with", ", ".join(f"{count} {kind}s" for kind, count in floors.items())
    )


def add_commands(commands):
    parser = commands.add_parser("map", help="draw a built map, whole or as the camera shows it")
    parser.add_argument("name", help=f"such as 4-0, or {TUTORIAL}")
    parser.add_argument("image", type=user_path, help="the PNG to write")
    parser.add_argument("--hero", type=float, nargs="+", metavar="X [Y]", help="follow a hero who stands here")
    parser.add_argument(
        "--size", type=int, nargs=2, default=(1138, 640), metavar=("W", "H"), help="the screen, in points"
    )
    parser.add_argument("--zoom", type=float, default=1)
    parser.set_defaults(run=_draw_map)

    parser = commands.add_parser("maps", help="draw an overview of the built maps")
    parser.add_argument("image", type=user_path, help="the PNG to write")
    parser.add_argument("--chapter", type=int, choices=scenery.MODULES)
    parser.add_argument("--width", type=int, default=2000)
    parser.set_defaults(run=_draw_overview)
