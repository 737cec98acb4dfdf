"""The tutorial's pictures of the three swipes. The game moves a thumb over them, starting from their middle."""

from content.art.kit.ornament import caption, gilt_rim
from content.art.palette import CREAM, GOLD, GOLD_LIGHT, INK, LACQUER, LACQUER_LIGHT, VERMILION
from tools.content.svg import box, cut, fill, linear, oval, picture, place, poly, stroke

WIDTH, HEIGHT = 480, 544
X, Y = WIDTH / 2, HEIGHT / 2


def _arrow(length, turn):
    """From the middle, upwards before it is turned."""
    neck = -length + 58
    outline = poly([(-11, -46), (-20, neck), (-44, neck), (0, -length), (44, neck), (20, neck), (11, -46)])
    paint = linear(GOLD_LIGHT, GOLD, VERMILION)
    chevrons = [stroke(f"M-8 {y + 7}L0 {y}L8 {y + 7}", CREAM, 3.5, 0.8) for y in range(neck + 8, -70, 26)]
    return place(cut(outline, paint, chevrons, line=3), x=X, y=Y, turn=turn)


def _start():
    ring = oval(X, Y, 38)
    return [fill(ring, INK, 0.35), stroke(ring, INK, 8, 0.7), stroke(ring, GOLD_LIGHT, 4)]


def _label(x, y, move, gesture):
    width, height = 168, 92
    left, top = x - width / 2, y - height / 2
    return [
        gilt_rim(left, top, width, height, 14),
        fill(box(left + 3, top + 3, width - 6, height - 6, 11), linear(LACQUER_LIGHT, LACQUER)),
        caption(move, x, y - 16, 36, GOLD_LIGHT),
        caption(gesture, x, y + 23, 22),
    ]


def _swipe(name, *drawings):
    return picture(f"ui/fightScene/imgUI_right{name}TeachTip.png", WIDTH, HEIGHT, _start(), *drawings)


def pictures():
    yield _swipe("Jump", _arrow(250, 0), _label(X + 150, Y - 140, "跳跃", "按住 向上滑"))
    yield _swipe("DownAttack", _arrow(250, 180), _label(X + 150, Y + 30, "下劈", "按住 向下滑"))
    yield _swipe("Leap", _arrow(230, 90), _arrow(230, -90), _label(X + 110, Y - 110, "冲刺", "按住 左右滑"))
