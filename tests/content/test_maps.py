import itertools
import unittest
from pathlib import Path

import numpy as np

from tools.content.errors import ContentError
from tools.content.formats.maps import rules
from tools.content.formats.maps.plans import read_plans
from tools.content.formats.maps.review import BuiltMap

LEVEL = "_" * 16
LAND = ("postLayer", "groundLayer", "bgLayer3", "bgLayer2", "bgLayer1")
ENDS = ".S............E"


def plan(*rows, name="4-0"):
    return read_plans("test.map", "\n".join((f"[{name}]", *rows)))[0]


def faults(*rows, **options):
    try:
        return "\n".join(map(str, rules.faults(plan(*rows, **options))))
    except ContentError as error:
        return str(error)


class PlanTest(unittest.TestCase):
    def test_floors_and_points_are_measured_from_the_ground_beneath_them(self):
        drawn = plan("..........^^", "...=x=....mm", ".S.....B......E", "___(/___________")
        floors = {floor.kind: floor for floor in drawn.floors}
        self.assertEqual(floors["deck"].sweep, (384, 768, 320, 320))
        self.assertEqual(floors["mover"].sweep, (1312, 1504, 320, 424))
        self.assertEqual(floors["block"].sweep, (916, 1004, 296, 296))
        self.assertEqual([(trap.x, trap.y) for trap in drawn.find("trap")], [(576, 320)])

    def test_a_high_ledge_needs_a_proved_fixed_floor_under_all_of_it(self):
        high = ("....===", ".", ".")
        self.assertEqual(faults(*high, "....===", ENDS, LEVEL), "")
        for below in (".", "....==", "....mm>"):
            with self.subTest(below):
                self.assertIn("test.map:2: map 4-0: the deck is 416 above", faults(*high, below, ENDS, LEVEL))
        self.assertEqual(faults("....===", *high, ".", ENDS, LEVEL).count("above any footing"), 2)
        self.assertIn("the mover is 416 above", faults(*["....^^"] * 3, "....mm", ENDS, LEVEL))

    def test_faults_are_named(self):
        for expected, name, rows in (
            ("'?' is not ground", "4-0", (ENDS, "____?___________")),
            ("needs one track", "4-0", ("...mm", ENDS, LEVEL)),
            ("must stay between", "4-0", (ENDS, "____\\___________")),
            ("one start", "4-0", (".S", LEVEL)),
            ("no room to step off", "4-0", ("===", ENDS, LEVEL)),
            ("runs into the block", "4-0", ("...===", ".S..B.........E", LEVEL)),
            ("between the start and the exit", "4-0", ("0S....0.......E", LEVEL)),
            ("cut it in two", "4-0", ("...=0=", "0S............E", LEVEL)),
            ("exactly one partner", "4-0", ("0S............E", LEVEL)),
            ("1 villagers have 0 speeches", "4-0", (".S.v..........E", LEVEL)),
            ("pen it in", "19-0", (".S....B.......E", LEVEL)),
            ("needs a villager", "0-0", (ENDS, LEVEL)),
            ("level, bare ground", "3-0", (".S...x........E", LEVEL)),
        ):
            with self.subTest(expected):
                self.assertIn(expected, faults(*rows, name=name))

    def test_the_maps_must_match_the_stage_table(self):
        counts = {3: 3}
        names = {"teach", "3-1", "3-2", *(f"{stage}-0" for stage in (*range(50), *range(200, 206)))}
        self.assertEqual(list(rules.campaign_faults(names, counts)), [])
        messages = " ".join(rules.campaign_faults(names | {"5-1"}, {3: 3, 9: 2}))
        for expected in ("stage 9 must have one map", "map 9-1 has no plan", "map 5-1 is beyond"):
            self.assertIn(expected, messages)


class SceneryTest(unittest.TestCase):
    """Draws built maps, so scripts/content must have run."""

    def test_the_sky_fills_the_screen_and_never_shows_beneath_the_land(self):
        for name in ("0-0", "14-1", "24-0", "38-0", "41-1", "203-0"):
            built = BuiltMap(Path(f"build/res/map/Normal-{name}.tmx"))
            for size, zoom, x, y in itertools.product(
                ((960, 720), (1422, 640)), (1, 0.8), (50, built.width - 50), (144, 390, 460, 520)
            ):
                with self.subTest(name=name, size=size, zoom=zoom, x=x, y=y):
                    self.assert_no_gap(built, built.following(size, (x, y), zoom))

    def assert_no_gap(self, built, camera):
        width, height = camera.size
        covered = {layer: np.zeros((height, width), bool) for layer in ("bgLayer", *LAND)}
        for layer, _, box in built.tiles(camera):
            left, top, right, bottom = (max(0, edge) for edge in box)
            is_ledge = layer == "groundLayer" and box[2] - box[0] > 140
            if layer in covered and not is_ledge:
                covered[layer][top:bottom, left:right] = True
        self.assertTrue(covered["bgLayer"].all())
        # From the nearest layer back: below wherever a layer shows, it or a nearer one goes on to the screen's edge.
        land = covered["postLayer"]
        for layer in LAND[1:]:
            land = land | covered[layer]
            self.assertFalse((covered[layer][:-1] & ~land[1:]).any(), layer)
        self.assertTrue(land[-1].all())
