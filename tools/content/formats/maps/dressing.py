"""Turning a plan into a map: its floors and points, and the scenery around them."""

import random

from . import metrics
from .metrics import CELL, FRONT_SPEED, GROVE, MIDDLE, RIDGES, SHAKE
from .plans import BOSS_RUSH
from .scenery import picture_path
from .tmx import TmxMap

# In drawing order. The game looks for the layers that it names; the others only keep the scenery in order.
LAYERS = {
    "bgLayer": (0, 0),
    **{depth.layer: depth.speed for depth in (*RIDGES.values(), GROVE)},
    **dict.fromkeys("roadBgLayer treeLayer postLayer propLayer groundLayer trimLayer".split(), (1, 1)),
    **dict.fromkeys("collisionLayer actorLayer attrLayer".split(), (1, 1)),
    "frontLayer": FRONT_SPEED,
    "fgLayer": (1, 1),
}

# How far above its floor each kind of point lies.
_POINTS = {
    "start": ("startPoint", 48),
    "exit": ("endPoint", 32),
    "villager": ("NPC", 8),
    "trap": ("XJ", 2),
    "portal": ("conveyPoint", 36),
}
_TRAP_KINDS = 5
_TRAP_INTERVAL = 7
_BOULDER_INTERVAL = 12  # A boulder rolls after the hero for five seconds.
_TRAP_STAGGER = 1.5  # Keeps a map's traps from all striking at once.
_MOVER_SPAN = 0.9  # Points per 0.01 s.
_LEFT, _RIGHT, _UP = 0, 1, 2
_POST_INSET = 36
_LEVEL_ENOUGH = 26  # The rise of the ground that a house can be sunk into.


class Dresser:
    def __init__(self, plan, catalogue):
        self.plan = plan
        self.catalogue = catalogue
        self.random = random.Random(plan.name)
        self.map = TmxMap(plan.width, metrics.MAP_HEIGHT, LAYERS)

    def dress(self):
        for step in (self.backdrop, self.ground, self.floors, self.large_props, self.small_props, self.points):
            step()
        return self.map

    def put(self, layer, name, x, y, **properties):
        if name not in self.catalogue:
            raise self.plan.fault(f"the chapter's scenery has no {name}")
        left, bottom, width, height = self.catalogue[name]
        self.map.add_tile(layer, picture_path(self.plan.chapter, name), x + left, y + bottom, width, height, properties)

    def family(self, prefix):
        names = [name for name in self.catalogue if name.startswith(f"{prefix}-")]
        if not names:
            raise self.plan.fault(f"the chapter's scenery has no {prefix}")
        return names

    def deal(self, prefix):
        """An endless run of a family's pictures, in which none comes back before the others have had a turn."""
        names = self.family(prefix)
        while True:
            last = names[-1]
            self.random.shuffle(names)
            if names[0] == last:
                names.reverse()
            yield from names

    def scatter(self, left, right, least_gap, greatest_gap):
        x = left + self.random.randint(0, least_gap)
        while x < right:
            yield x
            x += self.random.randint(least_gap, greatest_gap)

    def backdrop(self):
        options = self.plan.options
        self.put("bgLayer", f"sky-{options['sky']}" if "sky" in options else self.family("sky")[0], 0, 0)
        for name, depth in RIDGES.items():
            phase = self.random.randrange(metrics.RIDGE_COLUMNS)
            for column in range(-1, int(metrics.layer_width(self.plan.width, depth.speed[0]) // CELL) + 1):
                self.put(depth.layer, f"ridge-{name}-{(column + phase) % metrics.RIDGE_COLUMNS}", column * CELL, 0)
        if "landmark" in options:
            self.put(MIDDLE.layer, f"landmark-{options['landmark']}", self.random.randint(640, 900), 0)
        groves, fronts = self.deal("grove"), self.deal("front")
        for x in self.scatter(-400, metrics.layer_width(self.plan.width, GROVE.speed[0]), 800, 1150):
            self.put(GROVE.layer, next(groves), x, GROVE.bottom)
        for x in self.scatter(-100, metrics.layer_width(self.plan.width, FRONT_SPEED[0]), 480, 860):
            self.put("frontLayer", next(fronts), x, -SHAKE)

    def ground(self):
        plan = self.plan
        self.map.add_line("groundLayer", _corners(plan.heights))
        for x in range(-CELL, plan.width + CELL, CELL):
            y = round(plan.ground_at(x))
            rise, column = round(plan.ground_at(x + CELL)) - y, x // CELL % metrics.GROUND_COLUMNS
            self.put("groundLayer", f"ground-{slope_name(rise)}-{column}", x, y - column * rise)
            bare_below = max(y, y + rise) - metrics.GROUND_DEPTH + metrics.SEAM
            for level in range(-SHAKE - 12, bare_below, metrics.SUBSOIL_HEIGHT):
                self.put("postLayer", "subsoil", x, level)
        buried = self.deal("buried")
        for x in self.scatter(0, plan.width, 300, 560):
            for y in range(round(plan.ground_range(x - 60, x + 60)[0]) - 96, 20, -110):
                self.put("trimLayer", next(buried), x + self.random.randint(-50, 50), y)

    def floors(self):
        for floor in self.plan.floors:
            motion = _motion(*floor.travel) if floor.kind == "mover" else {}
            middle = (floor.left + floor.right) // 2
            if floor.kind == "block":
                # Actors stumble along a solid's bare top, so a floor line lies just above it.
                self.put("collisionLayer", "block", floor.left, floor.y - metrics.BLOCK_SIZE[1] - 2, hp=1)
            elif floor.kind == "mover":
                self.put("trimLayer", "mover", middle, floor.y, **motion)
            else:
                self.put("groundLayer", f"{floor.kind}-{(floor.right - floor.left) // CELL}", middle, floor.y)
            if floor.kind == "deck":
                self.posts(floor)
            self.map.add_line("groundLayer", [(floor.left, floor.y), (floor.right, floor.y)], motion)

    def posts(self, deck):
        for x in (deck.left + _POST_INSET, deck.right - _POST_INSET):
            below = [
                floor.y for floor in self.plan.floors if floor.kind in ("deck", "isle") and floor.left < x < floor.right
            ]
            footing = max([self.plan.ground_at(x), *(y for y in below if y < deck.y)])
            for y in range(round(deck.y), round(footing), -metrics.POST_HEIGHT):
                self.put("postLayer", "post", x, y)

    def large_props(self):
        """Houses and trees go where the ground is nearly level and they would not be confused with a floor."""
        props = self.deal(f"large-{self.plan.options.get('props', 'wild')}")
        name, x = next(props), self.random.randint(60, 260)
        while x < self.plan.width:
            reach = self.catalogue[name].width * 0.42
            low, high = self.plan.ground_range(x - reach, x + reach)
            sweeps = (floor.sweep for floor in self.plan.floors)
            if high - low > _LEVEL_ENOUGH or any(
                left < x + reach and x - reach < right for left, right, _, _ in sweeps
            ):
                x += CELL // 4
                continue
            self.put("treeLayer", name, x, round(low))
            name = next(props)
            x += round(reach + self.catalogue[name].width * 0.5) + self.random.randint(130, 380)

    def small_props(self):
        props = self.deal("small")
        for x in self.scatter(0, self.plan.width, 90, 230):
            self.small_prop(next(props), x, round(self.plan.ground_range(x - 28, x + 28)[0]))
        for floor in self.plan.floors:
            if floor.kind == "isle":
                for x in self.scatter(floor.left + 56, floor.right - 56, 130, 260):
                    self.small_prop(next(props), x, floor.y)

    def small_prop(self, name, x, y):
        """Leaves it out where it would hide a trap's warning, crowd a villager or poke through a floor."""
        top = y + self.catalogue[name].height
        crowds = any(abs(mark.x - x) < 72 and abs(mark.y - y) < metrics.TIER / 2 for mark in self.plan.marks)
        pokes = any(floor.left - 40 < x < floor.right + 40 and y < floor.y < top + 24 for floor in self.plan.floors)
        if not crowds and not pokes:
            self.put("propLayer", name, x, y)

    def points(self):
        for kind, (name, lift) in _POINTS.items():
            for index, mark in enumerate(self.plan.find(kind)):
                self.map.add_point("actorLayer", name, mark.x, mark.y + lift, self.point_properties(mark, index))

    def point_properties(self, mark, index):
        plan = self.plan
        if mark.kind == "portal":
            return {"conveyID": mark.symbol}
        if mark.kind == "trap":
            # A fight loads only one kind of trap.
            kind = (plan.stage - BOSS_RUSH) % _TRAP_KINDS if plan.chapter == BOSS_RUSH else plan.chapter
            return {"type": kind, "attackTime": (_TRAP_INTERVAL if kind else _BOULDER_INTERVAL) + index * _TRAP_STAGGER}
        if mark.kind == "villager":
            opening, closing = plan.speeches[index]
            faces_right = mark.x < plan.find("start")[0].x
            return {"id": 0, "dir": int(faces_right), "msgStart": opening, "msgEnd": closing}
        return {}


def slope_name(rise):
    return f"{'up' if rise > 0 else 'down'}{abs(rise)}" if rise else "level"


def _corners(heights):
    """The ground's line, with a point only where its slope changes."""
    ends = (0, len(heights) - 1)
    return [
        (cell * CELL, y)
        for cell, y in enumerate(heights)
        if cell in ends or 2 * y != heights[cell - 1] + heights[cell + 1]
    ]


def _motion(dx, dy):
    return {"moveDis": abs(dx + dy), "dir": _UP if dy else _RIGHT if dx > 0 else _LEFT, "moveSpan": _MOVER_SPAN}
