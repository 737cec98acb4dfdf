"""Banners, warning signs and the speech bubble of the fight."""

from content.art.fight.parts import scroll
from content.art.palette import CREAM, CRIMSON, GOLD, GOLD_LIGHT, INK, LACQUER, VERMILION, WHITE
from tools.content.svg import blob, box, cut, fill, halo, linear, mirrored, oval, picture, poly, radial, star, stroke, text

LETTERING = linear(WHITE, GOLD_LIGHT, GOLD)


def across(colour, opacity):
    """Full in the middle, fading towards both ends."""
    return linear((0, colour, 0), (0.22, colour, opacity), (0.78, colour, opacity), (1, colour, 0), end=(1, 0))


def exclamation(x, y, scale, colour):
    bar = blob([(x - 5 * scale, y - 14 * scale), (x + 5 * scale, y - 14 * scale), (x + 2 * scale, y + 5 * scale),
                (x - 2 * scale, y + 5 * scale)], 0.5)
    return cut(bar + oval(x, y + 12 * scale, 3.4 * scale), colour, line=1.2, shade=0, light=0)


def pictures():
    yield picture("ui/imgNewWaveTip.png", 480, 72, fill(box(0, 8, 480, 56), across(LACQUER, 0.85)),
                  fill(box(0, 8, 480, 56), radial((0, CRIMSON, 0.9), (1, CRIMSON, 0))),
                  fill(box(0, 7, 480, 2.5) + box(0, 62.5, 480, 2.5), across(GOLD, 1)),
                  mirrored(scroll(104, 34, 1.2, flip=True), x=240), text("妖怪来袭", 240, 35, 44, LETTERING, line=3, spacing=10))

    arrow = poly([(42, 20), (66, 20), (64, 7), (92, 28), (64, 49), (66, 36), (42, 36), (48, 28)])
    trail = [cut(poly([(x, 20), (x + 8, 20), (x + 14, 28), (x + 8, 36), (x, 36), (x + 6, 28)]), GOLD, line=1.8, shade=2)
             for x in (6, 24)]
    yield picture("ui/imgFoundEnemySign.png", 96, 56, trail, cut(arrow, VERMILION, line=2.2))

    yield picture("ui/imgUI_findEnemyWarnTip.png", 64, 64, cut(star(32, 32, 29, 21, 10), GOLD), exclamation(32, 33, 1.1, VERMILION))
    yield picture("ui/imgWarnSign.png", 64, 64, halo(32, 36, 32, VERMILION, 0.6),
                  cut(blob([(32, 7), (58, 54), (6, 54)], 0.22), VERMILION), exclamation(32, 37, 0.9, WHITE))
    yield picture("ui/imgUI_actorBottomShadow.png", 104, 28,
                  fill(oval(52, 14, 52, 14), radial((0, "#140a14", 0.5), (0.65, "#140a14", 0.38), (1, "#140a14", 0))))

    # Only the height stretches, so the tail can sit in the lower border.
    bubble = "M16 2H224A14 14 0 0 1 238 16V56A14 14 0 0 1 224 70H134L116 86L114 70H16A14 14 0 0 1 2 56V16A14 14 0 0 1 16 2Z"
    yield picture("ui/fightScene/imgMsgBox.png", 240, 88, fill(bubble, linear(WHITE, CREAM)), stroke(bubble, INK, 2.5))
