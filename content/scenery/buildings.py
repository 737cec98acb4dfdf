"""Houses, gates, walls, and the smaller things that people leave about."""

from typing import NamedTuple

from tools.content.svg import (
    blob,
    box,
    clip,
    fill,
    halo,
    linear,
    mirrored,
    mix,
    oval,
    place,
    polar,
    poly,
    ribbon,
    stroke,
    text,
)

from .kit import Tone, spread


class Style(NamedTuple):
    wall: Tone
    timber: Tone
    tiles: Tone
    stone: Tone
    window: str
    snow: Tone | None = None


def slab(x, y, width, height, shade, radius=1.5):
    """A block from its top left corner, lit along the top and shaded down the right."""
    edge = min(4, width * 0.3)
    return (
        fill(box(x, y, width, height, radius), shade.dark)
        + fill(box(x, y, width - edge, height - min(2, height * 0.2), radius), shade.mid)
        + fill(box(x, y, width - edge / 2, min(3, height * 0.3), radius), shade.light)
    )


def bricks(rng, left, top, width, height, shade, size=(34, 15)):
    courses = [fill(box(left, top, width, height), shade.dark)]
    for index in range(int(height / size[1]) + 1):
        for x in range(int(left - index % 2 * size[0] / 2), int(left + width), size[0]):
            paint = mix(shade.mid, rng.choice((shade.light, shade.dark)), rng.uniform(0, 0.4))
            courses.append(fill(box(x + 0.7, top + index * size[1] + 0.7, size[0] - 1.4, size[1] - 1.4, 1.5), paint))
    return courses


def roof(width, height, style, ridge=0.52):
    """Sweeping eaves, whose underside lies on the origin."""
    half, top, lift, tiles = width / 2, width * ridge / 2, height * 0.36, style.tiles
    eave = f"M{-half} {-lift}Q{-half * 0.84} 2 {-half * 0.55} 2H{half * 0.55}Q{half * 0.84} 2 {half} {-lift}"
    outline = (
        f"{eave}Q{half * 0.66} {-height * 0.3} {top} {-height}H{-top}Q{-half * 0.66} {-height * 0.3} {-half} {-lift}Z"
    )
    lines = "".join(
        f"M{x * (0.3 + ridge * 0.6):.1f} {-height}Q{x * 0.75:.1f} {-height * 0.3} {x:.1f} 4"
        for x in range(-int(half), int(half), 9)
    )
    parts = [
        place(stroke(eave, style.timber.dark, 5), y=3, scale=(0.94, 1)),
        clip(
            outline,
            fill(outline, linear(tiles.light, tiles.mid, tiles.mid, end=(0.5, 1))),
            stroke(lines, tiles.dark, 1.6, 0.7),
        ),
        stroke(eave, tiles.dark, 3),
    ]
    crest = f"M{-top - 7} {-height - 7}Q{-top} {-height + 1} {-top * 0.7} {-height}H{top * 0.7}Q{top} {-height + 1} {top + 7} {-height - 7}"
    if style.snow:
        hem = [(half * (step / 5 - 1), -height * (0.2 + step % 2 * 0.13)) for step in range(11)]
        parts.append(
            clip(
                outline,
                fill(
                    blob([*hem, (half, -2 * height, 0), (-half, -2 * height, 0)]),
                    linear(style.snow.light, style.snow.light, style.snow.mid),
                ),
            )
        )
    return [parts, stroke(crest, style.snow.light if style.snow else tiles.dark, 5)]


def lantern(x, y, size=9, colour="#e8553a", light="#ffd98a"):
    """A paper lantern hanging from (x, y)."""
    middle = y + size * 1.7
    body = (
        fill(oval(x, middle, size, size * 0.92), colour)
        + halo(x - size * 0.1, middle, size * 0.85, light, 0.9)
        + stroke(oval(x, middle, size * 0.5, size * 0.9), mix(colour, "#3a1f1a", 0.3), 0.8, 0.6)
    )
    caps = "".join(box(x - size * 0.42, middle + side * size * 0.92 - 1.5, size * 0.84, 3) for side in (-1, 1))
    return [stroke(f"M{x} {y}v{size * 3.5}", colour, 1.5), body, fill(caps, "#d9a441")]


def window(x, y, width, height, style, round_=False):
    outline = box(x - width / 2, y, width, height, width / 2 if round_ else 1)
    bars = "".join(
        f"M{x + width * step / 4} {y}v{height}M{x - width / 2} {y + height * (step + 2) / 4}h{width}"
        for step in (-1, 0, 1)
    )
    return [
        fill(outline, style.window),
        clip(outline, stroke(bars, style.timber.dark, 1.1)),
        stroke(outline, style.timber.dark, 2.4),
    ]


def arch(x, y, width, height):
    """A round-headed opening whose sill is centred on (x, y)."""
    return f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z"


def storey(width, height, style, door=False):
    half = width / 2
    parts = [
        fill(
            box(-half, -height, width, height + 2),
            linear((0, style.wall.dark), (0.35, style.wall.mid), (1, style.wall.light)),
        )
    ]
    if door:
        parts += [
            window(side * width * 0.32, -height * 0.7, width * 0.17, width * 0.17, style, True) for side in (-1, 1)
        ]
        leaves = box(-width * 0.12, -height * 0.76, width * 0.24, height * 0.76)
        parts += [
            fill(leaves, style.timber.mid),
            stroke(leaves + f"M0 0v{-height * 0.76}", style.timber.dark, 2),
            mirrored(stroke(oval(5, -height * 0.36, 2.4), "#e9bd62", 1.3)),
        ]
    else:
        parts += [window(side * width * 0.24, -height * 0.7, width * 0.15, height * 0.44, style) for side in (-1, 0, 1)]
    return [
        parts,
        [slab(x - 3.5, -height, 7, height, style.timber) for x in (-half, half)],
        slab(-half, -height, width, 8, style.timber),
    ]


def house(width, style, floors=1):
    parts = [slab(-width * 0.56, -16, width * 1.12, 32, style.stone), place(storey(width, 92, style, True), y=-16)]
    if floors > 1:
        parts += [place(storey(width * 0.66, 62, style), y=-136), place(roof(width * 1.02, 44, style), y=-196)]
    return [
        parts,
        place(roof(width * 1.4, 36 if floors > 1 else 56, style), y=-106),
        [lantern(side * width * 0.59, -104) for side in (-1, 1)],
    ]


def pagoda(levels, style, width=96):
    parts, y = [slab(-width * 0.6, -10, width * 1.2, 40, style.stone)], -10
    for level in range(levels):
        span = width * (1 - level * 0.6 / levels)
        parts.insert(0, place(storey(span, 46, style), y=y))
        parts.append(place(roof(span * 1.7, 19, style, 0.42 if level < levels - 1 else 0.08), y=y - 40))
        y -= 52
    return [
        parts,
        stroke(f"M0 {y - 6}v-28", style.tiles.dark, 2.5),
        [fill(oval(0, y - 12 - step * 7, 5 - step), "#e9bd62") for step in range(3)],
    ]


def pavilion(width, style):
    half = width / 2
    rail = stroke(
        f"M{-half} -46H{half}" + "".join(f"M{x} -46v30" for x in range(-int(half), int(half), 13)),
        style.timber.dark,
        2.6,
    )
    pillars = [slab(half * at - 4.5, -132, 9, 118, style.timber) for at in (-1, -0.42, 0.42, 1)]
    top = [place(roof(width * 1.6, 62, style, 0.1), y=-130), fill(oval(0, -201, 6), "#e9bd62")]
    return [
        rail,
        pillars,
        slab(-half - 16, -18, width + 32, 34, style.stone),
        slab(-half, -126, width, 10, style.timber),
        lantern(0, -116),
        top,
    ]


def gate(width, style, name):
    """A memorial archway."""
    half = width / 2
    wing = [
        slab(half - 6, -136, 12, 150, style.timber),
        slab(half * 0.44, -122, half * 0.62, 10, style.timber),
        place(roof(half * 0.95, 24, style), x=half * 0.76, y=-134),
    ]
    pillar = [
        slab(half * 0.46 - 8, -190, 16, 204, style.timber),
        slab(half * 0.46 - 13, -26, 26, 42, style.stone),
        slab(half - 10, -20, 20, 36, style.stone),
        lantern(half * 0.74, -112, 8),
    ]
    plaque = (
        fill(box(-24, -182, 48, 22, 2), style.tiles.dark)
        + stroke(box(-24, -182, 48, 22, 2), "#e9bd62", 1.6)
        + text(name, 0, -171, 15, "#f7d98a")
    )
    return [
        mirrored(wing, pillar),
        [slab(-half * 0.56, y, half * 1.12, 10, style.timber) for y in (-190, -162)],
        plaque,
        place(roof(half * 1.6, 36, style), y=-190),
    ]


def rampart(rng, width, height, style, door=False):
    half = width / 2
    merlons = "".join(box(x, -height - 11, 15, 12) for x in range(-int(half), int(half) - 10, 24))
    outline = poly([(-half - height * 0.1, 60), (-half, -height), (half, -height), (half + height * 0.1, 60)])
    parts = [
        fill(merlons, style.stone.mid),
        clip(
            outline,
            bricks(rng, -half - 30, -height, width + 60, height + 60, style.stone, (24, 11)),
            fill(outline, linear((0.5, style.stone.dark, 0), (1, style.stone.dark, 0.7), end=(1, 0))),
        ),
    ]
    parts.append(slab(-half - 3, -height - 1, width + 6, 6, style.snow or style.stone))
    if door:
        parts += [
            stroke(arch(0, 60, width * 0.26, height * 0.66 + 60), style.stone.light, 7),
            fill(arch(0, 60, width * 0.26, height * 0.66 + 60), linear(style.timber.dark, style.window)),
        ]
    return parts


def keep(rng, width, height, style, floors=2):
    """A gate tower: halls on a rampart."""
    halls = []
    for level in range(floors):
        span, y = width * (0.72 - level * 0.17), -height - level * 56
        halls.insert(0, place(storey(span, 50, style), y=y))
        halls.append(place(roof(span * 1.5, 24 if level < floors - 1 else 32, style), y=y - 44))
    return [halls, rampart(rng, width, height, style, True)]


def ruin(rng, width, height, shade):
    """What is left of a wall with an arch in it."""
    half = width / 2
    crest = [
        (x, -height * share)
        for step, share in enumerate((0.3, 0.62, 0.9, 1, 0.96, 0.78, 0.5, 0.22))
        for x in (-half + width * step / 8, -half + width * (step + 1) / 8)
    ]
    opening = arch(-width * 0.04, 16, width * 0.27, height * 0.7)
    outline = poly([(half, 16), *crest[::-1], (-half, 16)]) + opening
    return clip(
        outline,
        bricks(rng, -half, -height, width, height + 16, shade),
        stroke(opening, shade.dark, 24),
        stroke(opening, shade.light, 21, stroke_dasharray="13 1.5", stroke_linecap="butt"),
        fill(outline, linear((0.4, shade.dark, 0), (1, shade.dark, 0.5), end=(1, 0))),
    )


def column(rng, height, shade, broken=False):
    crown = (
        [(-17, -height + 14), (-6, -height), (2, -height + 12), (9, -height + 8), (17, -height + 24)]
        if broken
        else [(-16, -height), (16, -height)]
    )
    shaft = poly([(-18, 0), *crown, (18, 0)])
    joints = "".join(f"M-18 {-up:.0f}h36" for up in spread(rng, int(height / 44), 20, height - 20))
    parts = [
        clip(
            shaft,
            fill(shaft, linear(shade.light, shade.mid, shade.dark, end=(1, 0))),
            stroke(f"M-9 0v{-height}M0 0v{-height}M9 0v{-height}" + joints, shade.dark, 1.3, 0.55),
        ),
        slab(-25, -20, 50, 36, shade),
    ]
    return parts if broken else [parts, slab(-22, -height - 6, 44, 10, shade), slab(-29, -height - 18, 58, 13, shade)]


def stupa(height, shade, trim):
    unit = height / 100
    bell = blob([(-15, -30, 0), (-23, -48), (-14, -61), (14, -61), (23, -48), (15, -30, 0)])
    steps = [slab(-half, -up, 2 * half, 26, shade) for half, up in ((19, 32), (25, 23), (31, 13))]
    rings = [fill(box(-7 + step, -70 - step * 4.4, 14 - 2 * step, 3.8, 1.5), trim) for step in range(5)]
    dome = fill(bell, linear(shade.light, shade.mid, shade.dark, end=(1, 0))) + fill(arch(-1, -36, 9, 15), shade.dark)
    return place(dome, steps, slab(-9, -66, 18, 6, shade), rings, fill(oval(0, -92, 2.6), trim), scale=unit)


def stele(height, shade, snow=None):
    width = height * 0.46
    face = arch(0, 0, width, height)
    words = "".join(f"M-5 {-up}h10m-5 -3v8m-4 0h8" for up in range(int(height * 0.32), int(height * 0.8), 14))
    cap = clip(face, fill(oval(-3, -height, width * 0.7, height * 0.13), snow.light)) if snow else ""
    return [
        fill(face, shade.dark),
        fill(arch(-2, 0, width - 4, height - 1), linear(shade.light, shade.mid)),
        stroke(words, shade.dark, 1.5),
        cap,
        slab(-width * 0.7, -16, width * 1.4, 30, shade),
    ]


def guardian(height, shade, eyes):
    """A seated colossus."""
    lit = linear(shade.light, shade.mid, shade.dark, end=(1, 0))
    robe = blob(
        [
            (-44, 6, 0),
            (-42, -14),
            (-29, -26),
            (-25, -52),
            (-9, -61),
            (9, -61),
            (25, -52),
            (29, -26),
            (42, -14),
            (44, 6, 0),
        ]
    )
    folds = stroke(
        "M-10 -60Q-4 -40 18 -28M10 -60Q6 -50 1 -45M-27 -26Q-14 -16 0 -20Q14 -16 27 -26M-38 -8Q0 2 38 -8M-18 -48q-2 14 4 22M19 -48q2 8 0 14",
        shade.dark,
        1.1,
        0.8,
    )
    head = [
        mirrored(fill(oval(13, -70, 2.6, 8), shade.dark)),
        fill(oval(0, -90, 6, 5.5), shade.dark),
        fill(oval(0, -74, 12.5, 14.5), lit),
        fill("M-12.5 -77Q-11 -90 0 -90Q11 -90 12.5 -77Q0 -85 -12.5 -77Z", shade.dark),
    ]
    face = mirrored(stroke("M3 -74q3 2 6 0", eyes, 1.2)) + stroke("M0 -74v5M-3 -65q3 1.4 6 0", shade.dark, 0.9)
    return place(
        stroke(oval(0, -74, 22), shade.mid, 3.5),
        fill(robe, lit),
        folds,
        fill(oval(0, -20, 8, 3.5), shade.light),
        head,
        face,
        scale=height / 100,
    )


def stone_lantern(style):
    stone = style.stone
    lamp = fill(box(-6, -51, 10, 11, 2), style.window) + halo(0, -46, 26, style.window, 0.45)
    return [
        slab(-6, -36, 12, 40, stone),
        slab(-14, -12, 28, 26, stone),
        slab(-11, -55, 22, 20, stone),
        slab(-16, -38, 32, 6, stone),
        lamp,
        place(roof(70, 22, style._replace(tiles=stone, timber=stone), 0.1), y=-55, scale=0.66),
    ]


def lamp_post(timber, colour="#e8553a", light="#ffd98a"):
    return [
        halo(14, -84, 34, light, 0.4),
        slab(-16, -112, 6, 126, timber),
        slab(-22, -106, 44, 5, timber),
        stroke("M-12 -86L2 -102", timber.dark, 3),
        lantern(14, -101, 10, colour, light),
    ]


def fence(rng, timber, snow=None):
    posts = [
        place(
            slab(-3.5, -44, 7, 58, timber, 3),
            fill(oval(0, -44, 5.5, 3), snow.light) if snow else "",
            x=x,
            y=rng.uniform(0, 6),
            turn=rng.uniform(-5, 5),
        )
        for x in (-40, -13, 14, 41)
    ]
    return [stroke("M-50 -31L50 -34M-50 -18L50 -16", timber.dark, 4), posts]


def jar(height, shade, label=None):
    body = blob([(-9, 8, 0), (-16, -14), (-14, -27), (-7, -33, 0), (7, -33, 0), (14, -27), (16, -14), (9, 8, 0)])
    mark = (
        fill(poly([(-1, -27), (6, -19), (-1, -11), (-8, -19)]), label)
        if label
        else stroke("M-15 -22l5 4l5 -4l5 4l5 -4l5 4l5 -4", shade.dark, 1.4)
    )
    return place(
        fill(body, linear(shade.light, shade.mid, shade.dark, end=(1, 0))),
        slab(-10, -38, 20, 6, shade, 3),
        mark,
        scale=height / 38,
    )


def banner(rng, height, pole, cloth, emblem):
    top, drop = 14 - height, height * 0.56
    rags = [(30 - step * 6.4, top + drop + (step % 2) * -14 + rng.uniform(-4, 4), 0) for step in range(7)]
    flag = blob([(-14, top, 0), (24, top, 0), (23, top + drop * 0.5), *rags, (-14, top + drop * 0.5)])
    sign = [stroke(f"M-13 {top + 7}h36", emblem, 1.6), place(flame(26, (emblem, cloth.mid)), x=4, y=top + drop * 0.58)]
    return [
        slab(2, -height, 6, height + 14, pole),
        fill(poly([(0, -height), (5, -height - 16), (10, -height)]), pole.light),
        fill(flag, linear(cloth.light, cloth.mid, cloth.dark, end=(1, 0.4))),
        sign,
        slab(-19, top - 3, 48, 5, pole),
    ]


def flame(height, colours=("#e8472b", "#ff9a2e", "#ffe9a0")):
    tongue = blob(
        [
            (0, 2),
            (-13, -6),
            (-14, -22, 0),
            (-7, -17),
            (-5, -30),
            (3, -44, 0),
            (6, -28),
            (10, -22),
            (15, -30, 0),
            (14, -8),
        ]
    )
    return [place(fill(tongue, colour), scale=height / 44 * size) for colour, size in zip(colours, (1, 0.7, 0.4))]


def brazier(iron, colours=("#e8472b", "#ff9a2e", "#ffe9a0")):
    legs = stroke("M-10 -34Q-8 -12 -18 12M10 -34Q8 -12 18 12M0 -34V12", iron.dark, 4)
    return [
        halo(0, -62, 46, colours[1], 0.45),
        legs,
        place(flame(40, colours), y=-46),
        fill("M-22 -48H22Q18 -30 0 -30Q-18 -30 -22 -48Z", iron.mid),
        slab(-25, -51, 50, 5, iron),
    ]


def sword(height, steel, hilt):
    """A blade driven into the ground."""
    blade = fill(poly([(-5, -66), (0, -66), (0, 18), (-4, 8)]), steel.light) + fill(
        poly([(5, -66), (0, -66), (0, 18), (4, 8)]), steel.dark
    )
    guard = blob([(-16, -73, 0), (-8, -64), (8, -64), (16, -73, 0), (0, -71)])
    return place(
        blade,
        slab(-2.6, -92, 5.2, 24, hilt),
        fill(guard, hilt.mid),
        stroke(oval(0, -96, 3.6), hilt.light, 2),
        scale=height / 100,
    )


def swords(rng, height, steel, hilt):
    return [
        place(sword(height * size, steel, hilt), x=dx * height, turn=turn + rng.uniform(-4, 4))
        for size, dx, turn in ((0.72, -0.2, -20), (0.6, 0.24, 24), (1, 0, 3))
    ]


def chain(start, end, sag, iron, width=5):
    line = f"M{start[0]} {start[1]}Q{(start[0] + end[0]) / 2} {(start[1] + end[1]) / 2 + 2 * sag} {end[0]} {end[1]}"
    return stroke(line, iron.dark, width * 0.4) + stroke(
        line, iron.mid, width, stroke_dasharray=f"{width * 0.9} {width * 1.7}"
    )


def obelisk(height, shade, rune):
    outline = poly([(-24, 14), (-16, 26 - height), (0, -height), (16, 26 - height), (24, 14)])
    runes = "".join(
        f"M-9 {-up + 6}v-13h13v13h-8v-7h3"
        if index % 2
        else f"M-9 {-up - 5}q3 -4 6 0t7 0M-9 {-up}h13M-9 {-up + 5}q3 -4 6 0t7 0"
        for index, up in enumerate(range(46, int(height) - 36, 25))
    )
    return [
        fill(outline, linear((0, shade.light), (0.2, shade.mid), (0.64, shade.mid), (0.65, shade.dark), end=(1, 0))),
        stroke(runes, rune, 6, 0.25),
        stroke(runes, rune, 2),
        slab(-32, -22, 64, 38, shade),
    ]


def water_wheel(radius, timber):
    spokes = "".join(poly([(0, 0), polar(0, 0, radius, angle)], False) for angle in range(0, 360, 30))
    paddles = [place(slab(radius - 12, -4, 22, 8, timber), turn=angle) for angle in range(15, 375, 30)]
    wheel = [
        stroke(spokes, timber.dark, 3.4),
        stroke(oval(0, 0, radius - 6), timber.mid, 6),
        stroke(oval(0, 0, radius * 0.55), timber.mid, 4),
        paddles,
    ]
    return [
        place(wheel, y=-radius),
        stroke(f"M-30 14L0 {-radius}L30 14", timber.light, 7),
        fill(oval(0, -radius, 8), timber.dark),
    ]


def boat(timber, awning):
    hull = "M-46 -14Q-30 -6 0 -6Q30 -6 48 -17Q38 2 0 2Q-36 2 -46 -14Z"
    return [
        fill("M-18 -5V-16Q-2 -28 16 -16V-5Z", awning.mid),
        fill(arch(-12, -5, 11, 14), awning.dark),
        fill(hull, timber.dark),
        stroke("M30 -8L40 -46", timber.dark, 1.4),
        fill(oval(0, 5, 40, 2), timber.dark, 0.25),
    ]


def bridge(width, shade):
    """A moon bridge."""
    half = width / 2
    deck = f"M{-half} 0C{-half * 0.5} -14 {-half * 0.4} -62 0 -62C{half * 0.4} -62 {half * 0.5} -14 {half} 0"
    opening = arch(0, 4, width * 0.36, width * 0.2 + 8)
    return [
        place(stroke(deck, shade.light, 2.4), y=-11),
        place(stroke(deck, shade.mid, 11, stroke_dasharray="2.5 12", stroke_linecap="butt"), y=-5),
        fill(f"{deck}v4H{-half}Z{opening}", shade.mid, fill_rule="evenodd"),
        stroke(deck, shade.light, 3),
    ]


def pennants(rng, width, height, pole, colours):
    """Prayer flags on a line between two poles."""
    half, flags = width / 2, []
    for index in range(1, 10):
        share = index / 10
        flags.append(
            place(
                fill(box(-7, 0, 14, 19, 1), colours[index % len(colours)]),
                x=width * share - half,
                y=-height + 110 * share * (1 - share) + share * 30,
                turn=rng.uniform(-16, 6),
            )
        )
    return [
        slab(-half - 3, -height - 10, 6, height + 24, pole),
        slab(half - 3, 20 - height, 6, height - 6, pole),
        stroke(f"M{-half} {-height}Q0 {70 - height} {half} {30 - height}", pole.dark, 1.3),
        flags,
    ]


def tent(width, cloth, trim):
    half = width / 2
    outline = blob(
        [
            (-half, 14, 0),
            (-half * 0.92, -64, 0),
            (-half * 0.4, -92),
            (0, -132, 0),
            (half * 0.4, -92),
            (half * 0.92, -64, 0),
            (half, 14, 0),
        ]
    )
    stripes = [
        fill(poly([(0, -132), (x, -64), (x + half * 0.2, -64)]), trim.mid)
        for x in (half * step / 2.5 - half * 0.1 for step in range(-2, 3))
    ]
    valance = [fill(oval(half * step / 5.5, -64, half / 11, 8), trim.dark) for step in range(-5, 6)]
    door = fill(blob([(-24, 14, 0), (-9, -24), (0, -58, 0), (9, -24), (24, 14, 0)]), mix(trim.dark, "#1c0e14", 0.5))
    return [
        clip(outline, fill(outline, linear(cloth.light, cloth.mid, cloth.dark, end=(1, 0))), stripes),
        door,
        valance,
        stroke("M0 -130v-24", trim.dark, 2),
        fill(ribbon([(0, -149, 10), (12, -146, 7), (26, -150, 0)]), trim.mid),
    ]
