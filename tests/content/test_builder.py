import json
import os
import plistlib
import random
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

import lz4.block
import numpy as np
from PIL import Image

from tools.content import atlas, raster

ROOT = Path(__file__).resolve().parents[2]
DOT = """from content.art.tint import TINT
from tools.content.svg import *

def pictures():
    yield picture("flat.png", 20, 10, fill(box(0, 0, 20, 10), TINT))
    yield picture("ui/goods/dot.png", 20, 20, fill(box(4, 2, 8, 10), TINT), trim=True)
"""

MORE = """from tools.content.svg import *

def pictures():
    yield picture("sharp.png", 10, 10, fill(box(0, 0, 10, 10), "#00ff00"), density=2)
    yield picture("ui/menuScene/knob.png", 10, 10, fill(box(0, 0, 10, 10), "#0000ff"))
"""


class BuildTest(unittest.TestCase):
    """Runs the real command on a small project that has only the picture format."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.res = self.root / "build" / "res"
        formats = ROOT / "tools" / "content" / "formats"

        def other_formats(folder, names):
            return set(names) - {"__init__.py", "art.py"} if Path(folder) == formats else ()

        shutil.copytree(formats.parent, self.root / "tools" / "content", ignore=other_formats)
        for folder in ("scripts", "content/art"):
            (self.root / folder).mkdir(parents=True)
        shutil.copy(ROOT / "scripts" / "content", self.root / "scripts")
        self.write("tint.py", 'TINT = "#ff0000"')
        self.write("dot.py", DOT)

    def write(self, name, text):
        (self.root / "content" / "art" / name).write_text(text)

    def build(self, status=0):
        environment = os.environ | {"ZEKO_CONTENT_CACHE": str(self.root / "cache")}
        result = subprocess.run([self.root / "scripts" / "content"], env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def flat_pixel(self):
        with Image.open(self.res / "flat.png") as image:
            return image.getpixel((0, 0))

    def test_pictures_are_built_and_indexed(self):
        self.build()
        index = json.loads((self.res / "index.json").read_text())
        sheet = plistlib.loads((self.res / index["frames"]["ui/goods/dot.png"]).read_bytes())
        frame = sheet["frames"]["ui/goods/dot.png"]
        self.assertEqual([frame[key] for key in ("w", "h", "offsetX", "offsetY", "sourceW")], [12, 15, 6, 3, 30])
        self.assertEqual(index["densities"], {"flat.png": 1.5, sheet["texture"]: 1.5})
        self.assertEqual(self.flat_pixel(), (255, 0, 0))

    def test_outputs_follow_their_sources(self):
        self.build()
        self.assertIn("up to date", self.build())
        self.write("tint.py", 'TINT = "#0000ff"')  # The same length, perhaps within the same second.
        self.build()
        (self.res / "flat.png").unlink()
        self.build()
        self.assertEqual(self.flat_pixel(), (0, 0, 255))
        self.write("dot.py", "")
        self.build()
        self.assertEqual([path.name for path in self.res.iterdir()], ["index.json"])

    def test_errors_name_their_line_and_keep_the_outputs(self):
        self.build()
        cases = [
            (DOT + "    yield undefined\n", "dot.py:7: NameError"),
            (DOT + "    yield (\n", "dot.py:7: "),
            (DOT + '    yield picture("bad.png", 9, 9, "<g>")\n', "dot.py:7: bad.png"),
            (
                DOT + '    yield picture("flat.png", 9, 9)\n',
                "dot.py:7: flat.png is already declared at content/art/dot.py:5",
            ),
        ]
        for source, expected in cases:
            with self.subTest(expected):
                self.write("dot.py", source)
                self.assertIn(f"error: content/art/{expected}", self.build(status=1))
                self.assertEqual(self.flat_pixel(), (255, 0, 0))

    def test_an_asset_that_a_source_names_but_nothing_builds_fails_the_build(self):
        wants = """def check(build):
    if not build.has_picture("ui/goods/dot.png"):
        build.missing("x.csv", 3, "ui/goods/dot.png")
"""
        (self.root / "tools" / "content" / "formats" / "wants.py").write_text(wants)
        self.build()
        self.write("dot.py", DOT.replace("ui/goods/dot.png", "ui/goods/spot.png"))
        self.assertIn("error: x.csv:3: ui/goods/dot.png is not built", self.build(status=1))
        self.assertIn("FAILED", self.build(status=1))  # Not up to date after a failure.

    def test_sheets_and_loose_pictures_share_a_page(self):
        self.write("more.py", MORE)
        self.write("pages.yaml", "ui/goods/goods-0:\n  sheets: [ui/menuScene/menuScene-0]\n  pictures: [sharp.png]\n")
        self.build()
        index = json.loads((self.res / "index.json").read_text())
        self.assertEqual(index["frames"]["sharp.png"], "ui/goods/goods-0.plist")
        self.assertEqual(index["frames"]["ui/menuScene/knob.png"], "ui/menuScene/menuScene-0.plist")
        menu = plistlib.loads((self.res / "ui/menuScene/menuScene-0.plist").read_bytes())
        goods = plistlib.loads((self.res / "ui/goods/goods-0.plist").read_bytes())
        self.assertEqual({menu["texture"], goods["texture"]}, {"ui/goods/goods-0.png"})
        self.assertFalse((self.res / "ui/menuScene/menuScene-0.png").exists() or (self.res / "sharp.png").exists())
        self.assertEqual(goods["frames"]["sharp.png"]["density"], 2)
        self.assertNotIn("density", goods["frames"]["ui/goods/dot.png"])

        self.write("pages.yaml", "ui/goods/goods-0:\n  sheets: [ui/menuScene/menuScene-0]\nui/shell/x:\n  sheets: [ui/menuScene/menuScene-0]\n")
        self.assertIn("pages.yaml:3: ui/menuScene/menuScene-0 is already on the page ui/goods/goods-0", self.build(status=1))


class PackTest(unittest.TestCase):
    def test_every_image_lies_whole_inside_its_extruded_edge(self):
        chance = random.Random(1)
        images = {
            str(index): Image.new("RGBA", (chance.randint(1, 60), chance.randint(1, 60)), (index, 0, 0, 255))
            for index in range(80)
        }
        pages = atlas.pack(images, max_side=200)
        self.assertGreater(len(pages), 1)
        self.assertCountEqual([name for page in pages for name in page.frames], images)
        for page in pages:
            self.assertLessEqual(max(page.image.size), 200)
            for name, frame in page.frames.items():
                padded = page.image.crop((frame.x - 2, frame.y - 2, frame.x + frame.w + 2, frame.y + frame.h + 2))
                self.assertEqual((frame.w, frame.h), images[name].size)
                self.assertEqual(set(padded.getdata()), {(int(name), 0, 0, 255)})

    def test_pieces_hold_each_image_with_its_edge_as_the_page_has_it(self):
        images = {"a": Image.new("RGBA", (7, 5), (200, 10, 10, 255)), "b": Image.new("RGBA", (3, 9), (0, 90, 0, 128))}
        page = atlas.pack(images)[0]
        pieces = atlas.pieces_file(page)
        count, width, height, edge = struct.unpack_from("<I2HB", pieces, len(atlas.PIECES_MAGIC))
        self.assertEqual((pieces[:8], count, (width, height), edge), (atlas.PIECES_MAGIC, 2, page.image.size, 2))
        pixels = np.asarray(page.image.convert("RGBA"), np.uint16)
        pixels[..., :3] = pixels[..., :3] * pixels[..., 3:] // 255
        for number in range(count):
            x, y, w, h, offset, length = struct.unpack_from("<4H2I", pieces, 20 + 16 * number)
            self.assertIn(atlas.Frame(x, y, w, h, 0, 0, w, h), page.frames.values())
            blob = pieces[offset : offset + length]
            width, height, packed = struct.unpack_from("<3I", blob, len(raster.PACKED_MAGIC))
            self.assertEqual((width, height), (w + 4, h + 4))
            start = len(raster.PACKED_MAGIC) + 16
            unpacked = lz4.block.decompress(blob[start : start + packed], uncompressed_size=width * height * 4)
            self.assertEqual(unpacked, pixels[y - 2 : y + h + 2, x - 2 : x + w + 2].astype(np.uint8).tobytes())
