"""The mist that drifts over every map. It is pale and soft, so that it passes for cloud, fog or smoke."""

import random

from content.scenery.heavens import cloud
from tools.content.svg import blur, picture, place

WIDTH, HEIGHT = 280, 60


def pictures():
    for index, (width, height) in enumerate(((230, 34), (200, 26), (240, 22), (170, 30))):
        wisp = blur(cloud(random.Random(index), width, height, "#ffffff", "#f2ecf6"), radius=2.5)
        drawing = place(wisp, x=WIDTH / 2 - 6, y=HEIGHT - 16, opacity=0.42)
        yield picture(
            f"map/imgMapCloud_{index}.png", WIDTH, HEIGHT, drawing, sheet="map/imgMapCloud0", trim=True, density=1
        )
