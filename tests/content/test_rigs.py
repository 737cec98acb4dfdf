import json
import unittest

import numpy as np

from content.rigs.shared import beast, biped, floating, hopping
from tools.content.rig import Rig, export, needs, playback
from tools.content.svg import box, fill


def block(x, y, width, height):
    return fill(box(x, y, width, height), "#c00")


def built(rig):
    return json.loads(export.files(rig)[str(rig.path)])


def centres(data, time):
    """Where the middle of each drawing is in the first animation, with y up."""
    return [(quad.matrix @ (0.5, 0.5, 1))[:2] for quad in playback.quads(data, data["animations"][0], time)]


class RigTest(unittest.TestCase):
    def test_a_part_stays_where_it_is_drawn_and_turns_clockwise_about_its_pivot(self):
        rig = Rig("a.json").part("arm", (10, -60), block(6, -24, 8, 8), on="body").bone("body", (0, -40))
        rig.animate("wave", 1).key(0.5, arm=90).key(1, body_y=-10)
        data = built(rig)
        for time, place in ((0, (10, 20)), (0.5, (-30, 60)), (1, (-30, 70))):
            np.testing.assert_allclose(centres(data, time), [place], atol=0.5)

    def test_layers_add_up_and_a_loop_closes(self):
        rig = Rig("a.json").part("ball", (0, 0), block(-4, -4, 8, 8))
        rig.animate("roll", 1, loop=True).key(0, ball_x=5).key(0.25, ball_x=25).wave("ball_x", 10)
        data = built(rig)
        np.testing.assert_allclose([centres(data, time)[0][0] for time in (0, 0.25, 1)], [5, 35, 5], atol=0.5)

    def test_a_limb_keeps_its_foot_planted_and_bends_its_knee_forward(self):
        rig = Rig("a.json").bone("hips", (0, -40)).bone("thigh", (0, -40), on="hips")
        rig.part("shin", (0, -20), block(-2, -22, 4, 4), on="thigh").part("foot", (0, 0), block(6, -2, 4, 4), on="shin")
        rig.limb("thigh", "shin", "foot").animate("squat", 1).key(1, hips=20, hips_y=16, foot_x=3)
        knee, toe = centres(built(rig), 1)
        np.testing.assert_allclose(toe, (11, 0), atol=0.7)
        self.assertGreater(knee[0], 10)

    def test_a_misspelt_part_is_refused_but_shared_motions_fit_a_bare_body(self):
        rig = Rig("a.json").part("body", (0, 0), block(-10, -40, 20, 40))
        for build in (biped, beast, floating, hopping):
            for make in (build.idle, build.run, build.recoil):
                rig.animate(f"{build.__name__}.{make.__name__}", make())
        built(rig)
        rig.animate("nod", biped.idle().wave("haed", 5))
        with self.assertRaisesRegex(ValueError, "haed"):
            built(rig)

    def test_unmet_needs_are_each_reported(self):
        rig = Rig("a.json").part("body", (0, 0), block(0, 0, 8, 8)).skin("eq", body=None)
        rig.animate("run", biped.run())
        rig.animate("attack", biped.chop())
        data = built(rig)
        met = {"animations": {"run": "first loop", 1: "once attack=1"}, "skins": ["eq"], "slots": ["body"]}
        self.assertEqual(list(needs.faults(data, met)), [])
        for unmet in (
            {"animations": {"dead": None}},
            {"animations": {2: None}},
            {"animations": {"run": "once"}},
            {"animations": {"run": "attack+"}},
            {"animations": {"attack": "first"}},
            {"animations": {"attack": "attack=0"}},
            {"animations": {"run": None}, "twins": "2"},
            {"skins": ["eq1"]},
            {"skins": ["eq"], "slots": ["head"]},
        ):
            with self.subTest(unmet):
                self.assertEqual(len(list(needs.faults(data, unmet))), 1)
        rig.animate("blink", 0.5).key(0.2, body_show=None)
        self.assertEqual(len(list(needs.faults(built(rig), {"slots": ["body"]}))), 1)
