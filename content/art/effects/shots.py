"""Shots that are plain pictures. They point right, and the game turns them along their flight."""

from content.art.icons.kit import around, bit, brush, facet, line, part, shape
from content.art.palette import BONE, VERMILION
from tools.content.svg import LOOSE, fill, halo, linear, oval, picture, place, ribbon, sparkle, stroke

from . import elements as el

SHEET = "actor/imgCustomPlist"


def shot(path, width, height, *drawing, x=0, sheet=SHEET):
    return picture(f"actor/{path}.png", width, height, place(drawing, x=width / 2 + x, y=height / 2), sheet=sheet)


def frost_bolt():
    return [el.comet(13, 66, el.SPIRIT), place(el.splinter(40), x=6), sparkle(4, 0, 12)]


def jade_splinter():
    return [el.comet(9, 46, ("#1f8f86", "#3fd6b0", "#b0ffe4", "#ffffff")), place(el.splinter(30, "#5fe8c0"), x=4)]


def dart():
    return [
        halo(0, 0, 40, el.VENOM[2], 0.6, 16),
        bit(brush("-30,0,4 14,0,5"), "#e2c477"),
        [bit(facet(f"-14,0 -24,{side * 10} -38,{side * 11} -30,0"), VERMILION) for side in (-1, 1)],
        bit(facet("38,0 12,7 16,0 12,-7"), el.VENOM[1]),
    ]


def bone_star():
    blade = bit(shape("-4,0! -6,-13 6,-27! 5,-13 6,0!"), BONE)
    return [
        halo(0, 0, 32, el.VENOM[1], 0.95),
        around(3, blade),
        bit(oval(0, 0, 8), BONE),
        fill(oval(0, 0, 4), el.VENOM[0]),
    ]


def boulder():
    wind = linear((0, "#ffffff", 0), (1, "#ffffff", 0.8), end=(1, 0))
    marks = [line("-22,-20 -6,-10 -10,6 4,20", width=1.6, opacity=0.6), line("-6,-10 14,-16", opacity=0.6)]
    moss = part(shape("-30,-22 -14,-42 18,-42 30,-26 12,-27 2,-21 -12,-27"), "#6dab4a", line=0)
    trails = [fill(ribbon([(-74 + abs(y) / 3, y, 0), (-10, y, 7)]), wind) for y in (-28, -9, 11, 29)]
    return [trails, el.rock(41, el.ROCK, moss, marks, stroke(oval(20, 8, 4), "#5d524f", 1.5), seed=3, corners=9)]


def pictures():
    yield shot("imgHeroTwobullet", 88, 52, frost_bolt(), x=14)
    yield shot("imgBullet0", 64, 36, jade_splinter(), x=10)
    yield shot("huiXiongBullet", 120, 90, boulder(), x=14)
    yield shot("enemy/imgEnemyBullet_1", 82, 32, dart(), sheet=LOOSE)
    yield shot("enemy/imgEnemyBullet_2", 64, 64, bone_star(), sheet=LOOSE)
    yield shot("enemy/imgEnemyBullet_3", 108, 68, el.comet(17, 84), x=18, sheet=LOOSE)
