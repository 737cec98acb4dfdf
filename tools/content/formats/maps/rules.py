"""What every map must satisfy for a fight on it to be winnable. Each rule yields the faults it finds."""

import itertools
from collections import Counter

from .metrics import CELL, GROUND_RANGE, LEDGE_CELLS
from .plans import BOSS_RUSH, TUTORIAL

# The heroes' jump: launch speeds, gravity, and the speed at which the rise gives way to the fall.
_LAUNCH_SPEEDS = (280, 380)
_GRAVITY = 300
_APEX_SPEED = 30
DOUBLE_JUMP = sum((speed**2 - _APEX_SPEED**2) / (2 * _GRAVITY) for speed in _LAUNCH_SPEEDS)
REACH = int(DOUBLE_JUMP * 0.87)  # Nobody times the second jump perfectly.

MIN_WIDTH = 14 * CELL  # Foes appear up to x 1664, and the zoomed-out view may be 1720 wide.
HEADROOM = 80  # Closer floors would snatch an actor from one another.
SPEECH_LENGTH = (3, 20)  # A bubble holds two lines of ten characters; a very short closing line is never shown.
_PROBE_STEP = 16

# Scripted actors never avoid anything: {map: (least width, x up to which the ground is level and bare)}.
SCRIPTED = {TUTORIAL: (3200, 3200), "0-0": (MIN_WIDTH, 1700), "2-0": (MIN_WIDTH, 1700), "3-0": (MIN_WIDTH, 900)}
NEEDS_VILLAGER = ("0-0", "2-0")
STAGES = 50
BOSS_RUSH_STAGES = 6
RESCUE_STAGE = 3  # A boss waits on its second map, which must have an exit or the rescue would repeat for ever.


def _is_boss_stage(plan):
    return plan.stage is not None and (
        plan.stage >= BOSS_RUSH or plan.stage % 10 == 9 or plan.name == f"{RESCUE_STAGE}-1"
    )


def _ground(plan):
    if plan.width < MIN_WIDTH:
        yield plan.fault(f"the ground must be at least {MIN_WIDTH // CELL} cells long")
    if min(plan.heights) < GROUND_RANGE[0] or max(plan.heights) > GROUND_RANGE[1]:
        yield plan.fault("the ground must stay between y {} and {}".format(*GROUND_RANGE))


def _reach(plan):
    """The ground is unbroken, so the start leads to all of it. From there every spot of every floor must be a jump
    straight up from a fixed floor that was itself proved, so no foe can stand where a hero cannot follow."""
    proved = []
    for floor in sorted(plan.floors, key=lambda floor: floor.y):
        left, right, _, top = floor.sweep
        for x in (*range(left, right, _PROBE_STEP), right):
            footings = [below.y for below in proved if below.left <= x <= below.right and below.y < top]
            climb = top - max([plan.ground_at(x), *footings])
            if climb > REACH:
                yield plan.fault(
                    f"the {floor.kind} is {climb:.0f} above any footing at x {x}; heroes reach {REACH}", floor.line
                )
                break
        else:
            if floor.kind != "mover":
                proved.append(floor)


def _floors(plan):
    for floor in plan.floors:
        left, right, _, _ = floor.sweep
        if left < CELL * 0.75 or right > plan.width - CELL * 0.75:
            yield plan.fault(f"there is no room to step off the {floor.kind} at the map's edge", floor.line)
        if floor.kind in ("deck", "isle") and (right - left) // CELL not in LEDGE_CELLS:
            yield plan.fault(f"a ledge is {LEDGE_CELLS[0]} to {LEDGE_CELLS[-1]} cells long", floor.line)
        if floor.kind == "block" and len(set(plan.ground_range(left, right))) > 1:
            yield plan.fault("a block needs level ground", floor.line)
        if floor.kind == "block" and _is_boss_stage(plan):
            yield plan.fault("a boss cannot jump, so a block would pen it in", floor.line)
    for one, other in itertools.combinations(plan.floors, 2):
        (left, right, low, high), (other_left, other_right, other_low, other_high) = one.sweep, other.sweep
        if left < other_right and other_left < right and low < other_high + HEADROOM and other_low < high + HEADROOM:
            yield plan.fault(f"the {other.kind} runs into the {one.kind} on line {one.line}", other.line)


def _way_out(plan):
    starts, exits = plan.find("start"), plan.find("exit")
    if len(starts) != 1 or len(exits) != 1:
        yield plan.fault("a map has one start (S) and one exit (E)")
        return
    first, last = sorted((starts[0].x, exits[0].x))
    for portal in plan.find("portal"):
        if portal.floor is None and first < portal.x < last:
            yield plan.fault("a portal between the start and the exit would carry off whoever walks there", portal.line)
        if portal.floor and portal.floor.left + CELL < portal.x < portal.floor.right - CELL:
            yield plan.fault("a portal in the middle of a ledge would cut it in two", portal.line)
    for number, count in Counter(portal.symbol for portal in plan.find("portal")).items():
        if count != 2:
            yield plan.fault(f"portal {number} needs exactly one partner")
    for trap in plan.find("trap"):
        if trap.floor is None and abs(trap.x - starts[0].x) <= CELL:
            yield plan.fault("a trap beside the start would strike a hero who has just arrived", trap.line)


def _villagers(plan):
    villagers = plan.find("villager")
    if len(villagers) != len(plan.speeches):
        yield plan.fault(f"{len(villagers)} villagers have {len(plan.speeches)} speeches")
    if plan.name in NEEDS_VILLAGER and not villagers:
        yield plan.fault("the opening scene needs a villager")
    for words in itertools.chain.from_iterable(plan.speeches):
        if not SPEECH_LENGTH[0] <= len(words) <= SPEECH_LENGTH[1]:
            yield plan.fault("a villager's line has {} to {} characters: {!r}".format(*SPEECH_LENGTH, words))


def _scripted(plan):
    if plan.name not in SCRIPTED:
        return
    width, clear = SCRIPTED[plan.name]
    in_the_way = [floor.left for floor in plan.floors] + [mark.x for mark in plan.find("trap") + plan.find("portal")]
    if plan.width < width:
        yield plan.fault(f"its scene needs a width of {width}")
    elif len(set(plan.ground_range(0, clear))) > 1 or any(x < clear for x in in_the_way):
        yield plan.fault(f"its scene needs level, bare ground up to x {clear}")
    if any(start.x > 2 * CELL for start in plan.find("start")):
        yield plan.fault("its scene starts at the left")
    if plan.name == TUTORIAL and plan.find("trap"):
        yield plan.fault("the tutorial loads no trap")


def faults(plan):
    for rule in (_ground, _reach, _floors, _way_out, _villagers, _scripted):
        yield from rule(plan)


def campaign_faults(names, map_counts):
    """Messages for what is amiss in the set of all maps. `map_counts` is the stage table's {stage: mapCount}."""
    expected = {TUTORIAL, *(f"{BOSS_RUSH + index}-0" for index in range(BOSS_RUSH_STAGES))}
    for stage in range(STAGES):
        count = map_counts.get(stage, 1)
        expected.update(f"{stage}-{index}" for index in range(count))
        if stage % 10 == 9 and count != 1:
            yield f"stage {stage} must have one map, or its boss would return on each"
        if stage == RESCUE_STAGE and count < 3:
            yield f"stage {stage} needs three maps"
    yield from (f"map {name} has no plan" for name in sorted(expected - set(names)))
    yield from (f"map {name} is beyond its stage's mapCount" for name in sorted(set(names) - expected))
