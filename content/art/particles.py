"""The pictures of particles. Most are white, for an emitter to colour; those with a direction point right."""

from tools.content.svg import blob, fill, halo, linear, oval, picture, poly, radial, ribbon, sparkle, stroke

WHITE = "#ffffff"


def particle(name, width, height, *drawings):
    return picture(f"particle/{name}.png", width, height, *drawings, sheet="particle/pictures")


def tail(*stops):
    return linear(*stops, start=(0, 0), end=(1, 0))


def puff():
    lobes = ((22, 38, 15), (42, 38, 16), (32, 25, 16), (32, 43, 14))
    return [fill(oval(x, y, r), "#d9d4dc") for x, y, r in lobes] + [
        fill(oval(x - 1.5, y - 2, r - 3), WHITE) for x, y, r in lobes
    ]


def ice_comet():
    return (
        fill(ribbon([(2, 24, 0), (70, 24, 18), (140, 24, 32), (160, 24, 20)]), tail((0, "#4f7dff", 0), (1, "#6cc4ff", 0.85))),
        fill(ribbon([(50, 24, 0), (120, 24, 10), (156, 24, 16)]), tail((0, WHITE, 0), (1, WHITE, 0.95))),
        halo(160, 24, 30, "#bdeeff", 0.9, ry=23),
        stroke(poly([(132, 24), (154, 13), (186, 24), (154, 35)]), "#3c62c4", 2, fill="#8fd6fa"),
        fill(poly([(132, 24), (154, 13), (186, 24)]), "#f2fcff"),
        fill(poly([(154, 35), (159, 24), (186, 24)]), "#5aa9ec"),
    )


def pictures():
    yield particle("glow", 48, 48, halo(24, 24, 24, WHITE))
    yield particle("mote", 24, 24, fill(oval(12, 12, 12), radial((0.3, WHITE, 1), (0.45, WHITE, 0.4), (1, WHITE, 0))))
    yield particle("glint", 48, 48, halo(24, 24, 17, WHITE, 0.7), sparkle(24, 24, 23))
    spark = blob([(1, 6, 0), (46, 1.5), (62, 6), (46, 10.5)])
    yield particle("spark", 64, 12, fill(spark, tail((0, WHITE, 0), (0.7, WHITE, 1))))
    streak = blob([(1, 3, 0), (100, 1), (126, 3), (100, 5)])
    yield particle("streak", 128, 6, fill(streak, tail((0, WHITE, 0), (1, WHITE, 1))))
    yield particle("ring", 96, 96, fill(oval(48, 48, 47), radial((0.6, WHITE, 0), (0.88, WHITE, 0.45), (0.93, WHITE, 1), (1, WHITE, 0))))
    flame = blob([(22, 2, 0), (27, 20), (36, 38), (31, 53), (19, 58), (7, 52), (4, 38), (10, 24, 0), (14, 30, 0), (16, 14)])
    yield particle("flame", 40, 60, fill(flame, linear((0, WHITE, 1), (0.7, WHITE, 0.95), (1, WHITE, 0.2))))
    yield particle("puff", 64, 64, puff())
    yield particle("shard", 40, 20, fill(poly([(1, 10), (14, 2), (39, 10), (14, 18)]), "#b4c6e4"), fill(poly([(1, 10), (14, 2), (39, 10)]), WHITE))
    petal = blob([(2, 10, 0), (11, 3), (22, 3), (26, 7, 0), (23, 10, 0), (26, 13, 0), (21, 17), (11, 17)])
    yield particle("petal", 28, 20, fill(petal, tail("#e9d5d0", WHITE)))
    yield particle("iceComet", 192, 48, ice_comet())
