"""Pictures of built rigs, for judging them by eye."""

import io
import json
import math
from pathlib import PurePosixPath

import numpy as np
from PIL import Image, ImageColor, ImageDraw

from . import playback

_MARGIN = 4
_GROUND_LINE = (255, 255, 255, 70)


class Puppet:
    """A rig read back from its built files."""

    def __init__(self, files, path):
        path = PurePosixPath(path)
        self.name = path.stem
        self.data = json.loads(files[str(path)])
        page = Image.open(io.BytesIO(files[str(path.with_suffix(".png"))])).convert("RGBA").convert("RGBa")
        self.regions = {}
        for line in files[str(path.with_suffix(".atlas"))].decode().splitlines()[1:]:
            name, x, y, width, height = (word if index == 0 else int(word) for index, word in enumerate(line.split()))
            self.regions[name] = page.crop((x, y, x + width, y + height))

    def draw(self, animation, time, skin, extent, scale, backdrop, silhouette=False):
        left, bottom, right, top = (
            side + margin for side, margin in zip(extent, (-_MARGIN, -_MARGIN, _MARGIN, _MARGIN))
        )
        size = math.ceil((right - left) * scale), math.ceil((top - bottom) * scale)
        to_canvas = np.array([[scale, 0, -left * scale], [0, -scale, top * scale], [0, 0, 1]])
        ground = Image.new("RGB", size, ImageColor.getrgb(backdrop))
        x, y, _ = to_canvas @ (0, 0, 1)
        pen = ImageDraw.Draw(ground, "RGBA")
        pen.line([(0, y), (size[0], y)], _GROUND_LINE)
        pen.line([(x, y - 4), (x, y + 4)], _GROUND_LINE)

        canvas = np.asarray(ground, np.float32) / 255
        for quad in playback.quads(self.data, animation, time, skin):
            image = self.regions[quad.region]
            placed = to_canvas @ quad.matrix @ [[1 / image.width, 0, 0], [0, -1 / image.height, 1], [0, 0, 1]]
            if abs(np.linalg.det(placed)) < 1e-6 or (silhouette and quad.additive):
                continue
            warped = image.transform(size, Image.AFFINE, np.linalg.inv(placed)[:2].flatten(), Image.BILINEAR)
            if not (box := warped.getbbox()):
                continue
            *tint, alpha = quad.colour
            layer = np.asarray(warped.crop(box), np.float32) * (alpha / 255) * (*((0, 0, 0) if silhouette else tint), 1)
            under = canvas[box[1] : box[3], box[0] : box[2]]
            under[:] = np.minimum(1, layer[..., :3] + under * (1 if quad.additive else 1 - layer[..., 3:]))
        return Image.fromarray((canvas * 255).astype(np.uint8))

    def filmstrip(self, animation, count, skin, scale, backdrop):
        """Captioned frames. Each event takes the place of the frame nearest to it."""
        frames = dict.fromkeys(playback.moments(animation, count), "")
        for time, event in animation["events"]:
            if plain := [at for at, caption in frames.items() if not caption]:
                del frames[min(plain, key=lambda at: abs(at - time))]
            frames[time] = f" [{event}]"
        extent = playback.extent(self.data, animation, frames, skin)
        return [
            (f"{animation['name']} {time:.2f}{event}", self.draw(animation, time, skin, extent, scale, backdrop))
            for time, event in sorted(frames.items())
        ]

    def portraits(self, scale, backdrop, silhouette):
        """A captioned picture of every skin, at the moment of the first animation that shows most."""
        animation, skins = self.data["animations"][0], playback.outfits(self.data)

        def coverage(time):
            return sum(
                abs(np.linalg.det(quad.matrix)) * quad.colour[-1] for quad in playback.quads(self.data, animation, time)
            )

        time = 0 if animation["loop"] else max(playback.moments(animation, 12), key=coverage)
        for skin in skins:
            extent = playback.extent(self.data, animation, [time], skin)
            caption = f"{self.name} {skin}" if len(skins) > 1 else self.name
            yield caption, self.draw(animation, time, skin, extent, scale, backdrop, silhouette)
