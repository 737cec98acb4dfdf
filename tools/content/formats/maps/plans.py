"""Reading the hand-made plans in content/maps (docs/content/maps.md)."""

import itertools
import re
from dataclasses import dataclass, field
from typing import NamedTuple

from ...errors import ContentError
from .metrics import BLOCK_SIZE, CELL, GROUND_LEVEL, MOVER_WIDTH, SLOPES, TIER

TUTORIAL = "teach"
TUTORIAL_CHAPTER = 4
BOSS_RUSH = 200

_HEADING = re.compile(rf"\[({TUTORIAL}|\d+-\d+)\]((?: +(?:sky|props|landmark)=\w+)*)")
_LEDGE = re.compile(r"[vx0-3]*([=~])(?:\1|[vx0-3])*")
_MOVER = re.compile(r"(<*)mm(>*)")
_LEDGE_KINDS = {"=": "deck", "~": "isle"}
_MARK_KINDS = {"S": "start", "E": "exit", "v": "villager", "x": "trap", **dict.fromkeys("0123", "portal")}


class Floor(NamedTuple):
    """A level floor above the ground: a "deck", an "isle", a "block" or a "mover"."""

    kind: str
    left: int
    right: int
    y: float
    line: int
    travel: tuple = (0, 0)

    @property
    def sweep(self):
        """The box that it covers on its travels: (left, right, lowest y, highest y)."""
        dx, dy = self.travel
        return self.left + min(dx, 0), self.right + max(dx, 0), self.y, self.y + dy


class Mark(NamedTuple):
    """Something that stands on a floor, or on the ground when `floor` is None."""

    kind: str
    symbol: str
    x: int
    y: float
    floor: Floor | None
    line: int


@dataclass
class Plan:
    source: str
    line: int
    name: str
    options: dict
    heights: list = field(default_factory=list)  # Of the ground, at every cell's edges.
    floors: list = field(default_factory=list)
    marks: list = field(default_factory=list)
    speeches: list = field(default_factory=list)  # (opening, closing) for each villager, from the left.

    @property
    def path(self):
        return "map/teach.tmx" if self.name == TUTORIAL else f"map/Normal-{self.name}.tmx"

    @property
    def stage(self):
        return None if self.name == TUTORIAL else int(self.name.split("-")[0])

    @property
    def chapter(self):
        if self.stage is None:
            return TUTORIAL_CHAPTER
        return BOSS_RUSH if self.stage >= BOSS_RUSH else self.stage // 10

    @property
    def width(self):
        return (len(self.heights) - 1) * CELL

    def ground_at(self, x):
        x = min(max(x, 0), self.width)
        cell = min(int(x // CELL), len(self.heights) - 2)
        return self.heights[cell] + (self.heights[cell + 1] - self.heights[cell]) * (x / CELL - cell)

    def ground_range(self, left, right):
        """The lowest and the highest ground between two x."""
        corners = range(int(left // CELL + 1) * CELL, int(right), CELL)
        heights = [self.ground_at(x) for x in (left, *corners, right)]
        return min(heights), max(heights)

    def find(self, kind):
        return sorted((mark for mark in self.marks if mark.kind == kind), key=lambda mark: mark.x)

    def fault(self, message, line=None):
        return ContentError(self.source, line or self.line, f"map {self.name}: {message}")


def _centre(cell):
    return cell * CELL + CELL // 2


def _add_marks(plan, line, text, first_cell, floor):
    for cell, symbol in enumerate(text, first_cell):
        if symbol in _MARK_KINDS:
            y = floor.y if floor else plan.ground_at(_centre(cell))
            plan.marks.append(Mark(_MARK_KINDS[symbol], symbol, _centre(cell), y, floor, line))


def _read_standing(plan, line, row):
    if unknown := set(row) - {".", "B", *_MARK_KINDS}:
        raise plan.fault(f"{min(unknown)!r} cannot stand on the ground", line)
    _add_marks(plan, line, row, 0, None)
    width, height = BLOCK_SIZE
    for x in (_centre(cell) for cell, symbol in enumerate(row) if symbol == "B"):
        plan.floors.append(Floor("block", x - width // 2, x + width // 2, plan.ground_at(x) + height, line))


def _read_tier(plan, line, row, tier, rows_above):
    if rest := re.sub(r"[.^]", "", _MOVER.sub("", _LEDGE.sub(".", row))):
        raise plan.fault(f"{rest[0]!r} belongs to no ledge or moving platform", line)
    for ledge in _LEDGE.finditer(row):
        left, right = ledge.start() * CELL, ledge.end() * CELL
        floor = Floor(_LEDGE_KINDS[ledge[1]], left, right, plan.ground_range(left, right)[1] + tier * TIER, line)
        plan.floors.append(floor)
        _add_marks(plan, line, ledge[0], ledge.start(), floor)
    for mover in _MOVER.finditer(row):
        cell = mover.end(1)
        lift = len(list(itertools.takewhile(lambda above: above[cell : cell + 2] == "^^", rows_above)))
        if [bool(mover[1]), bool(mover[2]), bool(lift)].count(True) != 1:
            raise plan.fault("a moving platform needs one track: <, > or ^", line)
        travel = ((len(mover[2]) - len(mover[1])) * CELL, lift * TIER)
        left, right = (cell + 1) * CELL - MOVER_WIDTH // 2, (cell + 1) * CELL + MOVER_WIDTH // 2
        ground = plan.ground_range(mover.start() * CELL, mover.end() * CELL)[1]
        plan.floors.append(Floor("mover", left, right, ground + tier * TIER, line, travel))


def _read_drawing(plan, rows):
    """`rows` are (line number, text), from the top: tiers, what stands on the ground, then the ground."""
    if len(rows) < 2:
        raise plan.fault("a plan needs a row of things that stand, above a row of ground")
    (line, ground), standing, *tiers = reversed(rows)
    if unknown := set(ground) - set(SLOPES):
        raise plan.fault(f"{min(unknown)!r} is not ground", line)
    plan.heights = list(itertools.accumulate((SLOPES[symbol] for symbol in ground), initial=GROUND_LEVEL))
    for line, row in rows:
        if len(row) > len(ground):
            raise plan.fault("this row is longer than the ground", line)
    _read_standing(plan, *standing)
    for tier, (line, row) in enumerate(tiers, 1):
        _read_tier(plan, line, row, tier, [above for _, above in tiers[tier:]])


def read_plans(source, text):
    drawn = []
    for number, line in enumerate(map(str.strip, text.splitlines()), 1):
        if not line or line.startswith("#"):
            continue
        if heading := _HEADING.fullmatch(line):
            options = dict(option.split("=") for option in heading[2].split())
            drawn.append((Plan(str(source), number, heading[1], options), []))
        elif line.startswith("[") or not drawn:
            raise ContentError(source, number, "expected a heading such as [4-0] sky=dawn props=wild landmark=pagoda")
        elif line.startswith(">"):
            opening, _, closing = line[1:].partition("|")
            drawn[-1][0].speeches.append((opening.strip(), closing.strip()))
        else:
            drawn[-1][1].append((number, line))
    for plan, rows in drawn:
        _read_drawing(plan, rows)
    return [plan for plan, _ in drawn]
