"""The bosses' faces beside their life bars."""

from content.art.cast.portraits import medallion
from content.rigs.bosses import bear, colossus, corpse_king, sword_demon, tree_king, witch
from tools.content.svg import picture

SIZE = 100
BOSSES = (  # By boss id, each with the colour behind it.
    (bear, "#58b583"),
    (tree_king, "#7a58b8"),
    (corpse_king, "#5566b8"),
    (colossus, "#d9703a"),
    (sword_demon, "#8a2a58"),
    (witch, "#e8572b"),
)


def pictures():
    for number, (boss, colour) in enumerate(BOSSES):
        yield picture(f"ui/bossIcon{number}.png", SIZE, SIZE, medallion(SIZE, colour, boss.PORTRAIT))
