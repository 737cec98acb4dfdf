import io
import struct
import unittest
import zlib

import numpy as np
from PIL import Image

from tools.content import raster


def filter_types(data):
    """The filter byte of every row of a PNG's image data."""
    at, compressed = 8, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind, body = data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            width, height, _, colour_type = struct.unpack(">IIBB", body[:10])
        compressed += body if kind == b"IDAT" else b""
        at += 12 + length
    stride = 1 + width * (4 if colour_type == 6 else 3)
    return set(zlib.decompress(compressed)[::stride]), height


class PngTest(unittest.TestCase):
    def test_pixels_survive_exactly_with_only_cheap_filters(self):
        random = np.random.default_rng(7)
        noise = random.integers(0, 256, (37, 23, 4), dtype=np.uint8)
        gradient = np.broadcast_to(np.arange(40, dtype=np.uint8)[None, :, None] * 6, (30, 40, 4)).copy()
        gradient[..., 3] = 255
        speckled = gradient.copy()
        speckled[::3, ::5, 3] = 0
        for name, pixels in (("noise", noise), ("opaque gradient", gradient), ("speckled", speckled),
                             ("one pixel", noise[:1, :1]), ("one column", noise[:, :1])):
            with self.subTest(name):
                image = Image.fromarray(pixels, "RGBA")
                data = raster.png(image)
                decoded = Image.open(io.BytesIO(data))
                decoded.load()
                opaque = bool((pixels[..., 3] == 255).all())
                self.assertEqual(decoded.mode, "RGB" if opaque else "RGBA")
                expected = np.asarray(image.convert("RGB") if opaque else raster._bleed(image))
                np.testing.assert_array_equal(np.asarray(decoded), expected)
                filters, height = filter_types(data)
                self.assertEqual(height, pixels.shape[0])
                self.assertLessEqual(filters, {0, 1, 2})

    def test_each_row_takes_the_filter_that_leaves_least(self):
        # Equal rows of a ramp: the first is smallest as steps from the left, the rest as repeats of the row above.
        gradient = np.broadcast_to(np.arange(64, dtype=np.uint8)[None, :, None] * 3, (16, 64, 3)).copy()
        filters, _ = filter_types(raster.png(Image.fromarray(gradient, "RGB")))
        self.assertEqual(filters, {1, 2})


if __name__ == "__main__":
    unittest.main()
