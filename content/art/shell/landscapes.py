"""The river of the title screen, the loading screen's night and the story's sky."""

import math
import random

from content.art.kit.ornament import cloud
from content.art.kit.scenery import HEIGHT, WIDTH, bamboo, misty_ridge, pagoda, peaks
from tools.content.svg import (
    LOOSE, blob, box, clip, curve, fill, group, halo, linear, oval, picture, place, polar, poly, ribbon, sparkle, stroke,
)  # fmt: skip

WATERLINE = 590


def _cranes(flock, colour):
    wing = [ribbon([(0, 0, 3), (side * 11, -9, 5), (side * 26, -4, 0.4)]) for side in (-1, 1)]
    bird = [fill(outline, colour) for outline in wing] + [fill(ribbon([(-8, 4, 0.5), (0, 1, 4), (13, -2, 1)]), colour)]
    return [place(bird, x=x, y=y, scale=scale, turn=-12) for x, y, scale in flock]


def _boat(colour):
    return [
        fill("M-46-6Q-30 6 0 6Q32 6 48-9Q24-2 0-2Q-26-2-46-6Z", colour),
        fill("M-18-2Q-16-19 0-19Q15-19 17-2Z", colour),
        stroke("M31-5V-22M24-30L44 12", colour, 2.6),
        fill("M22-22L31-29L40-22Z", colour),
    ]


def _ripples(seed, colour, count, centre, spread):
    chance, lines = random.Random(seed), []
    for _ in range(count):
        depth = chance.random()
        x, y = chance.gauss(centre, spread * (0.5 + depth)), WATERLINE + 4 + depth**1.5 * (HEIGHT - WATERLINE)
        lines.append(fill(oval(x, y, chance.uniform(10, 30) * (0.6 + 2 * depth), 0.8 + 1.5 * depth), colour, chance.uniform(0.3, 0.8)))
    return lines


def _citadel():
    """The demon's towers, far off under their storm."""
    spires = [(-46, 60, 13), (-22, 104, 15), (4, 150, 19), (30, 96, 14), (52, 56, 12)]
    storm = [
        stroke(curve(polar(0, 0, 16 + 0.3 * step, turn + step) for step in range(0, 330, 30)), "#5d3a86", 13, 0.32)
        for turn in (0, 120, 240)
    ]
    return [
        halo(4, -150, 210, "#4a2a70", 0.62, 130),
        place(storm, x=4, y=-176, scale=(1.35, 0.42)),
        [fill(poly([(x - half, 0), (x - half * 0.6, -tall * 0.6), (x - half, -tall * 0.66), (x, -tall), (x + half, -tall * 0.66),
                    (x + half * 0.6, -tall * 0.6), (x + half, 0)]), "#5a4678") for x, tall, half in spires],
        fill(blob([(-150, 210, 0), (-92, 50), (-58, -4), (60, -4), (100, 60), (160, 210, 0)]), linear("#5a4678", "#d99f93")),
        halo(4, -84, 20, "#ff6a5a"),
    ]  # fmt: skip


def _petals(seed, count):
    chance = random.Random(seed)
    petal = fill("M0 0Q5-6 12 0Q5 5 0 0Z", linear("#fff0ee", "#ff9fae"))
    return [
        place(petal, x=chance.uniform(0, WIDTH), y=chance.uniform(120, HEIGHT), scale=chance.uniform(0.6, 1.4), turn=chance.uniform(0, 360))
        for _ in range(count)
    ]


def _river_at_dawn():
    sun = (720, 452)
    rays = [fill(poly([sun, polar(*sun, 900, angle), polar(*sun, 900, angle + 7)]), "#fff3c4", 0.07) for angle in range(184, 356, 15)]
    wisp = cloud(linear("#fff6e0", "#ffc9a0"), "#e8906c", "#e8906c", 0.7)
    clouds = [(330, 250, 1.7), (1090, 420, -1.5), (470, 420, 1.1), (905, 470, -0.9), (110, 380, -1.2), (1330, 330, 1.3)]
    bank = [
        fill(peaks(21, 470, WATERLINE - 6, 300, 150, WATERLINE + 6), linear("#2f7f78", "#5fa892", "#d9d5a8")),
        fill(peaks(8, 330, WATERLINE + 30, 230, 170, WATERLINE + 60), linear("#1c5a5a", "#2f7a6c", "#79ab92")),
    ]
    far_bank = place(bank, x=WIDTH, scale=(-1, 1))
    return group(
        fill(box(0, 0, WIDTH, WATERLINE), linear("#27508c", "#5f8fc0", "#f3b79c", "#ffdf9e", "#fff0c0")),
        rays,
        halo(*sun, 420, "#ffe7a0", 0.85),
        fill(oval(*sun, 104), linear("#fffbe6", "#ffcf70")),
        place(_citadel(), x=1085, y=372, scale=0.95),
        clip(box(0, 0, WIDTH, WATERLINE), misty_ridge(3, 575, 150, 120, "#b99bb0", "#ffe2b0")),
        [place(wisp, x=x, y=y, scale=(scale, abs(scale)), opacity=0.85) for x, y, scale in clouds],
        fill(box(0, WATERLINE, WIDTH, HEIGHT - WATERLINE), linear("#ffe3a6", "#86c4b4", "#2f8590", "#1d5570")),
        place(group(bank, far_bank, opacity=0.22), y=WATERLINE * 1.6, scale=(1, -0.6)),
        _ripples(1, "#fff8dc", 70, 720, 60),
        _ripples(2, "#d8f3e8", 60, 720, 420),
        place(bank, x=-60), place(far_bank, x=60),
        place(pagoda("#1c4f52"), x=500, y=WATERLINE + 2, scale=0.62),
        fill(blob([(420, WATERLINE + 12, 0), (470, WATERLINE - 4), (530, WATERLINE - 2), (580, WATERLINE + 12, 0)]), "#1c4f52"),
        place(_boat("#24474f"), x=838, y=612, scale=0.8),
        _cranes([(560, 440, 0.9), (604, 416, 0.7), (628, 452, 0.55), (836, 404, 0.6)], "#7a4a58"),
        place(bamboo(2, "#12393a"), x=40), place(bamboo(6, "#12393a"), x=WIDTH - 40, scale=(-1, 1)),
        _petals(4, 46),
    )  # fmt: skip


def _soft_sky(stops, ridges, seed):
    """Only gentle shapes, since the game stretches these to the screen's width."""
    between = random.Random(seed).uniform
    return group(
        fill(box(0, 0, WIDTH, HEIGHT), linear(*stops)),
        [sparkle(between(0, WIDTH), between(0, 430), between(1.5, 4), "#fff1cf", between(0.2, 0.7)) for _ in range(70)],
        [misty_ridge(seed + i, *ridge) for i, ridge in enumerate(ridges)],
    )


def _drifting_cloud(seed):
    chance = random.Random(seed)
    puff = cloud(linear("#ffffff", "#cfe0f2"), "#9db4d6", "#9db4d6", 0.8)
    followers = [place(puff, x=chance.uniform(90, 190), y=chance.uniform(46, 88), scale=chance.uniform(0.9, 1.3)) for _ in range(seed % 3)]
    return [followers, place(puff, x=150 + 40 * math.cos(seed * math.pi) - 40, y=66, scale=(2 if seed % 2 else 1.7, 1.9))]


def pictures():
    yield picture("ui/shell/title.png", WIDTH, HEIGHT, _river_at_dawn(), sheet=LOOSE, density=1.125)
    dusk = _soft_sky(
        ("#141c3c", "#2c3f73", "#8a6a92", "#f0a988", "#f0a988"),
        [(600, 210, 170, "#6a5f92", "#e2a48e"), (690, 190, 240, "#3b4474", "#9a7488"), (800, 130, 340, "#171d3a", "#171d3a")],
        31,
    )
    yield picture("ui/shell/dusk.png", WIDTH, HEIGHT, dusk, sheet=LOOSE, density=0.75)
    night = _soft_sky(
        ("#0d1428", "#17294a", "#27496a", "#4d7482"),
        [(700, 260, 180, "#23425e", "#3f6676"), (790, 170, 280, "#122638", "#23424f")],
        17,
    )
    yield picture("ui/shell/night.png", WIDTH, HEIGHT, night, sheet=LOOSE, density=0.75)
    for number in range(7):
        yield picture(f"ui/imgStageCloud{number}.png", 320, 128, _drifting_cloud(number), sheet="ui/shell/clouds", density=1)
