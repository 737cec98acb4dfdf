"""The layout compiler, the text table and the bitmap fonts."""

import io
import re
import struct
import tempfile
import unittest
import zlib
from pathlib import Path
from unittest import mock
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from content.fonts import FONTS
from tools.content import glyphs
from tools.content.errors import ContentError
from tools.content.formats import texts
from tools.content.formats.layouts.compiler import Compiler

SHARED = """\
slices: {frame.png: 8}
styles:
  framed: {kind: image, picture: frame.png, opacity: 100}
  loop: {style: loop}
templates:
  pair:
    params: {at: [0, 0], gap: 10}
    widgets:
      - framed $name: {at: $at, size: 20}
      - label $(name)Label: {at: [x + gap, y], anchor: left, fontSize: 12}
"""


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, text):
        (self.folder / name).write_text(text, encoding="utf-8")
        return self.folder / name


class LayoutTest(InFolder):
    def compile(self, text):
        self.compiler = Compiler(self.write("a.yaml", text), [self.write("_shared.yaml", SHARED)])
        return self.compiler.compile()

    def test_repeats_fill_a_grid_and_name_their_copies(self):
        layouts = self.compile(
            "page_$item:\n  repeat: [3, 200]\n  size: [100, 50]\n  children:\n"
            "    - panel box_$(i + 1): {repeat: 4, when: i != 1, at: [W/2, H], step: [10, -20], columns: 3}\n"
        )
        self.assertEqual(list(layouts), ["page_3", "page_200"])
        boxes = {box["name"]: box["at"] for box in layouts["page_3"]["children"]}
        self.assertEqual(boxes, {"box_1": [50, 50], "box_3": [70, 50], "box_4": [50, 30]})

    def test_templates_splice_styled_widgets_and_see_the_callers_arithmetic(self):
        widgets = self.compile("a:\n  - pair p$i: {repeat: 2, at: [5, 5], step: [100, 0], gap: i * 7}\n")["a"]["children"]
        self.assertEqual([widget["name"] for widget in widgets], ["p0", "p0Label", "p1", "p1Label"])
        self.assertEqual((widgets[2]["insets"], widgets[2]["opacity"]), ([8, 8, 8, 8], 100))
        self.assertEqual((widgets[3]["at"], widgets[3]["align"], widgets[3]["glyphScale"]), ([112, 5], "left", 0.5))
        self.assertEqual(list(self.compiler.assets), ["frame.png"])

    def test_faults_name_their_line(self):
        for entry, message in {
            "buton b: {}": "did you mean button",
            "image b: {pitcure: x.png}": "did you mean picture",
            "image b: {at: [1, 2, 3]}": "expected 2 numbers",
            "image b: {at: [i, 0]}": "i is not a variable",
            "image b: {z: __import__('os')}": "cannot work out",
            "label b: {font: comic}": "none of body",
            "label b: {color: plaid}": "color",
            "pair b: {width: 3}": "unknown parameter",
            "image b: {style: loop}": "nested too deeply",
            "list b: {}": "needs size",
            "image ok: {}": "already a ok",
            "image b: {z: 1, z: 2}": "already set",
            "image b: {z: ]}": "",
        }.items():
            with self.subTest(entry), self.assertRaises(ContentError) as caught:
                self.compile(f"a:\n  - image ok:\n  - {entry}\n")
            self.assertRegex(str(caught.exception), rf"a\.yaml:3: .*{re.escape(message)}")


class TextTableTest(InFolder):
    def test_texts_survive_as_written_and_faults_are_placed(self):
        self.write("a.yaml", '"level:": " <等级> & %d\\n"\nno: 007\nempty:\n')
        self.write("b.yaml", "# again\nno: 1\n")
        faults = []
        with mock.patch.object(texts, "FOLDER", self.folder):
            table = texts.read_texts(lambda file, line, _: faults.append((Path(file).name, line)))
        root = ElementTree.fromstring(texts.build_table(table)[texts.TABLE])
        self.assertEqual({value.get("key"): value.text for value in root}, {"level:": " <等级> & %d\n", "no": "007"})
        self.assertEqual(faults, [("a.yaml", 3), ("b.yaml", 2)])


class BitmapFontTest(unittest.TestCase):
    def test_glyphs_lie_where_the_file_says_on_every_page(self):
        characters = "".join(map(chr, range(0x4E00, 0x4E00 + 90))) + " \U0010fff0"
        with mock.patch.object(glyphs, "MAX_PAGE_SIDE", 100):
            files = glyphs.build_bitmap_font(FONTS["body"], characters)
        description = files[FONTS["body"].path].decode()
        pages = [Image.open(io.BytesIO(files[f"fonts/{name}"])) for name in re.findall(r'file="(.*)"', description)]
        rows = re.findall(r"char id=\d+ x=(\d+) y=(\d+) width=(\d+) height=(\d+) .* page=(\d+)", description)
        self.assertEqual(len(rows), 91)  # No face has the last character.
        self.assertGreater(len(pages), 1)
        for x, y, width, height, page in (map(int, row) for row in rows if row[2] != "1"):
            cell = pages[page].crop((x - 1, y - 1, x + width + 1, y + height + 1))
            left, top, right, bottom = cell.getchannel("A").getbbox()
            self.assertTrue(0 < left <= 2 and 0 < top <= 2 and right <= width + 1 and bottom <= height + 1)
            self.assertGreater(max(map(min, cell.getdata())), 220)  # White, to take a tint.

    def test_a_large_page_comes_cut_up_as_the_game_reads_it(self):
        characters = "".join(map(chr, range(0x4E00, 0x4E00 + 20))) + "ab"
        for key, white in (("body", False), ("ink", True)):
            with mock.patch.object(glyphs, "_GAME_GLYPH_PAGE", 0):
                files = glyphs.build_bitmap_font(FONTS[key], characters)
            name = FONTS[key].name
            page = np.asarray(Image.open(io.BytesIO(files[f"fonts/{name}_0.png"])).convert("RGBA"))
            pack = files[f"fonts/{name}_0.glyphs"]
            rows = re.findall(r"x=(\d+) y=(\d+) width=(\d+) height=(\d+)", files[FONTS[key].path].decode())
            count, is_white = struct.unpack_from("<IB", pack, 8)
            self.assertEqual((pack[:8], count, is_white), (b"GLYPHS1\n", len(rows), white))
            for entry in range(count):
                x, y, width, height, offset, length = struct.unpack_from("<4H2I", pack, 16 + 16 * entry)
                self.assertIn(tuple(map(str, (x, y, width, height))), rows)
                unpacked = zlib.decompress(pack[offset : offset + length], -15)
                self.assertEqual(unpacked, page[y : y + height, x : x + width].tobytes())
