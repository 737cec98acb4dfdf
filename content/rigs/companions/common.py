"""What the pets share: their eyes, their way of hovering, and the clouds of those who have no wings."""

from content.art.cast.shapes import curl, piece, trinket
from content.art.icons.kit import line, shape
from content.art.palette import BLUSH, INK, WHITE
from content.rigs.shared import floating, fx
from tools.content.rig import Rig
from tools.content.svg import box, darken, fill, halo, lighten, linear, oval, place

BREATH = 2.4
BLINK = 1.7


def eyes(x, y, iris, brow=0, lashes=False):
    """Open and shut, either side of (x, y), looking right. `brow` tilts them: bold when positive."""

    def both(draw):
        return [place(draw(side), x=x + side * 11, y=y, scale=(1 if side < 0 else 0.84, 1)) for side in (-1, 1)]

    def brows(side):
        return line(f"{side * 5},{-11 - brow / 2} {-side * 3.5},{-11 + brow}", INK, 2.2) if brow else ""

    def wide(side):
        return [
            fill(oval(0, 0, 5.6, 7), INK),
            fill(oval(0.2, 0.8, 4.3, 5.2), linear(INK, darken(iris, 0.3), lighten(iris, 0.35))),
            fill(oval(-1.6, -2.6, 2.2) + oval(2.2, 3, 1), "#fff"),
            line(f"{-side * 3},-6 {side * 2},-6.4 {side * 5},-3.6 {side * 8},-3.4", INK, 1.5) if lashes else "",
            brows(side),
        ]

    return [both(wide), both(lambda side: [line("-5,2 0,-1.5 5,2", INK, 2), brows(side)])]


def cheeks(x, y, colour=BLUSH):
    return [halo(x - 18, y + 9, 8, colour, 0.9, 5), halo(x + 18, y + 9, 6, colour, 0.9, 5)]


def smile(x, y, size=1):
    mouth = trinket(
        shape("-3.6,0! 3.6,0! 2.4,4 -2.4,4"), "#b83040", fill(oval(0, 4.5, 2.6), "#ff9aa0"), line=0.6, shade=0, light=0
    )
    return place(mouth, x=x, y=y, scale=size)


def muzzle(x, y, nose=INK):
    """A cat's nose and mouth."""
    lips = line("-5,4 -2.5,5.5 0,2.5! 2.5,5.5 5,4", INK, 1.2)
    return place(lips, fill(shape("-3,-1.6 3,-1.6 0,2.4"), nose), x=x, y=y)


def cloud(colour=WHITE, shadow="#c8d8f0"):
    puffs = oval(-18, -8, 9, 7) + oval(-2, -7, 12, 8) + oval(17, -8, 10, 7) + box(-22, -8, 44, 8, 4)
    wisp = shape("-20,-10! -32,-9 -40,-16! -36,-4 -20,-1!")
    return [piece(outline, colour, shadow=shadow, line=1.2) for outline in (wisp, puffs)] + [
        curl(2, -7, 4.5, darken(shadow, 0.3), 1.2)
    ]


def pet(name, gaze, **parts):
    """Parts are those of the floating build; `gaze` is from `eyes`."""
    rig = floating.assemble(Rig(f"actor/pet/ZEKO-ChongWu-{name}.ExportJson"), **parts)
    return rig.attach("eyes", "head" if "head" in parts else "body", frames=gaze)


def hover(rig, mote=None, beats=6):
    """Adds its one animation, and returns that; `mote` drifts down from it."""
    motion = rig.animate("hover", floating.idle(BREATH, 3, beats))
    motion.track("eyes_show", (0, 0), (BLINK, 1), (BLINK + 0.14, 0))
    return fx.stream(motion, (-6, -34), mote, 4, (34, 10), (-6, 32), cycles=2, behind=True) if mote else motion
