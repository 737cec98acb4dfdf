"""The paintings of the maps and their layouts name the same places twice."""

import unittest
from pathlib import Path

import yaml

from content.art.travel import chapters, world

LAYOUTS = yaml.safe_load((Path(__file__).parents[2] / "content/layouts/maps.yaml").read_text(encoding="utf-8"))


def _on_map(layout, prefix):
    children = LAYOUTS[layout][1]["map mapScrollView"]["children"]
    return [
        values
        for child in children
        if isinstance(child, dict)
        for key, values in child.items()
        if key.startswith(prefix)
    ]


class RoadTest(unittest.TestCase):
    def test_every_button_stands_on_the_road(self):
        stops = {200: [tuple(boss["at"]) for boss in _on_map("stageSelScene_200", "bossStage")]}
        for number in range(5):
            chapter = LAYOUTS[f"stageSelScene_{number}"][0]["chapter"]
            stops[number] = [tuple(stop) for stop in (*chapter["stops"], chapter["last"])]
        self.assertEqual(stops, chapters.STOPS)

        places = _on_map("worldScene", "button")[0]["repeat"]
        self.assertEqual({place["id"]: (place["x"], place["y"]) for place in places}, world.PLACES)
