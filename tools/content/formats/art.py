"""Pictures: Python modules and plain SVG files under content/art (docs/content/art.md)."""

from collections import defaultdict
from fnmatch import fnmatch
from pathlib import PurePosixPath
from xml.etree import ElementTree

from .. import contact, jobs, pages, raster, sources
from ..errors import ContentError
from ..jobs import Job
from ..pictures import LOOSE, Picture, build_loose, build_sheet
from . import user_path

FOLDER = "content/art"
RIGS_FOLDER = "content/rigs"
MAX_FRAME_AREA = 400 * 400  # In points. Larger pictures would crowd a sheet that is always in memory.
MAX_FRAME_SIDE = 1000

_SCREENS = "actorIcon actorScene drugScene dialogueScene skillScene worldScene taskScene fightScene storeScene"
_SCREENS += " signScene rechargeScene menuScene activityScene goods"

# The sheets that the loading screen preloads, by picture path; the first match holds.
DEFAULT_SHEETS = (
    ("ui/goods/*qualityFrame*", "ui/goods/imgUI_qualityFrame-0"),
    ("ui/goods/*qualityGoods*", "ui/goods/imgUI_qualityGoods-0"),
    ("ui/goods/*newYearText*", "ui/goods/imgUI_newYearText-0"),
    ("ui/storeScene/*[Gg]ift*", "ui/storeScene/storeSceneGift-0"),
    *((f"ui/{screen}/*", f"ui/{screen}/{screen}-0") for screen in _SCREENS.split()),
)

# Sheets of which a screen shows a few pictures at a time, such as the goods' icons, of which a fight shows the few
# that drop: the game unpacks each picture from the sheet's pieces as it is first asked for.
IN_PIECES = {"ui/goods/goods-0"}


def sheet_of(picture):
    if picture.sheet is not None:
        return picture.sheet
    small = picture.width * picture.height <= MAX_FRAME_AREA and max(picture.width, picture.height) <= MAX_FRAME_SIDE
    if not small or picture.density != raster.DEFAULT_DENSITY:
        return LOOSE
    return next((sheet for pattern, sheet in DEFAULT_SHEETS if fnmatch(picture.path, pattern)), LOOSE)


def _read_svg(source):
    document = source.read_text(encoding="utf-8")
    try:
        root = ElementTree.fromstring(document)
        size = [float(root.get(side, "").removesuffix("px")) for side in ("width", "height")]
    except ElementTree.ParseError as error:
        raise ContentError(source, error.position[0], str(error)) from None
    except ValueError:
        raise ContentError(source, 1, "the <svg> element needs a width and a height in points") from None
    path = str(source.relative_to(FOLDER).with_suffix(".png"))
    density = float(root.get("data-density", raster.DEFAULT_DENSITY))
    return Picture(path, *size, document, root.get("data-sheet"), "data-trim" in root.attrib, density, (str(source), 1))


def declared_in(source):
    if source.suffix == ".svg":
        return [_read_svg(source)]
    module = sources.load_module(source)
    declare = getattr(module, "pictures", None)
    return list(declare()) if getattr(declare, "__module__", None) == module.__name__ else []


def _declaring_jobs():
    return [Job(declared_in, source, inputs=[source]) for source in sources.find(FOLDER, "*.py", "*.svg")]


def plan(build):
    shared = pages.read()
    seen, sheets, loose, joining = {}, defaultdict(list), defaultdict(list), defaultdict(list)
    for picture in (picture for pictures in build.compute(_declaring_jobs()) for picture in pictures):
        first, sheet = seen.setdefault(picture.path, picture), sheet_of(picture)
        page = pages.page_of(shared, lambda page: page.holds_picture(picture.path)) if sheet == LOOSE else None
        if first is not picture:
            build.error(*picture.origin, "{} is already declared at {}:{}".format(picture.path, *first.origin))
        elif page:
            joining[page.name].append(picture)
        elif sheet == LOOSE:
            loose[picture.origin[0]].append(picture)
        elif sheets[sheet] and sheets[sheet][0].density != picture.density:
            build.error(*picture.origin, f"{picture.path} differs in density from the rest of {sheet}")
        else:
            sheets[sheet].append(picture)
    for source, pictures in loose.items():
        yield Job(build_loose, pictures, label=source)
    for name, pictures in sheets.items():
        if not pages.page_of(shared, lambda page: page.holds_sheet(name)):
            yield Job(build_sheet, name, pictures, name in IN_PIECES, label=name)
    yield from _page_jobs(build, shared, sheets, joining)


def _page_jobs(build, shared, sheets, joining):
    rig_sources = sources.find(RIGS_FOLDER, "*.py")
    declared = build.compute(Job(pages.rigs_declared_in, source, inputs=[source]) for source in rig_sources)
    for page in shared:
        on_page = {name: sheets[name] for name in (page.name, *page.sheets) if sheets.get(name)}
        if joining[page.name]:
            on_page[page.name] = on_page.get(page.name, []) + joining[page.name]
        holding = [source for source, rigs in declared if any(map(page.holds_rig, rigs))]
        inputs = [*holding, pages.PAGES_FILE]
        yield Job(pages.build_page, page, on_page, holding, inputs=inputs, label=page.name)


def _write_contact_sheet(options):
    patterns = [f"{prefix}*" for prefix in options.prefix]
    chosen = [
        picture
        for pictures in jobs.compute(_declaring_jobs())
        for picture in pictures
        if any(fnmatch(name, pattern) for name in (picture.path, picture.origin[0]) for pattern in patterns)
    ]
    if not chosen:
        raise ContentError(FOLDER, 0, f"no picture matches {' '.join(patterns)}")
    images = raster.in_parallel(lambda picture: picture.render(options.scale), chosen)
    captions = ("" if options.bare else PurePosixPath(picture.path).stem for picture in chosen)
    contact.contact_sheet(zip(captions, images), options.width, options.backdrop).save(options.image)
    print(f"{len(chosen)} pictures in {options.image}")


def add_commands(commands):
    parser = commands.add_parser("sheet", help="draw a contact sheet of pictures")
    parser.add_argument("prefix", nargs="+", help="the start of a built path or of a source's path; * is a wildcard")
    parser.add_argument("image", type=user_path, help="the PNG to write")
    parser.add_argument("--scale", type=float, default=1, help="pixels per point")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--backdrop", default=contact.BACKDROP)
    parser.add_argument("--bare", action="store_true", help="leave out the captions")
    parser.set_defaults(run=_write_contact_sheet)
