"""The villager who waits by the road, and the princess."""

from content.art.cast import faces, folk, robes
from content.art.cast.body import HEAD
from content.art.cast.shapes import blossom
from content.art.palette import GOLD_LIGHT
from content.rigs.heroes import figure
from content.rigs.heroes.figure import express, flutter, pose
from content.rigs.shared import fx
from tools.content.rig.model import DEFAULT_SKIN
from tools.content.svg import halo, place, sparkle

_PETAL = "#ff9db0"


def _dress(rig, skin, robe, look, held=None, **head):
    """Neither of them fights, so the slot of the fierce face holds a happy one."""
    head |= {slot: faces.features(look, mood) for slot, mood in zip(figure.MOODS, ("calm", "closed", "happy", "hurt"))}
    rig.skin(
        skin,
        weapon=held,
        **robes.parts(robe),
        **{name: place(part, x=HEAD[0], y=HEAD[1]) for name, part in head.items()},
    )
    return rig


def _villager():
    rig = figure.skeleton("actor/npc/Villager.json", "#ffffff")
    _dress(rig, "eq", folk.CHIEF_ROBE, folk.CHIEF_LOOK, place(folk.CHIEF_CANE, y=20), head=folk.CHIEF)
    stoop = pose((0, 3), 7, (-45, -85), 2, (22, -30), (5, 0, 0), (-5, 0, 0), nod=1)
    waiting = rig.animate("waiting", 3, loop=True).key(0, stoop).wave("hips_y", 1, 2).wave("head", 2.5, lag=0.2)
    express(flutter(waiting.wave("arm", 4, 2), 2, 3), (0, "calm"), (2.2, "closed"), (2.35, "calm"))
    running = rig.animate("running", 0.6, loop=True).key(0, stoop, weapon=110).wave("hips_y", 2, 2).wave("arm", 28)
    for side, lag in (("", 0), ("2", 0.5)):
        running.wave(f"foot{side}_x", 13, lag=lag).wave(f"foot{side}_y", 4, lag=lag + 0.25, about=-4)
    flutter(running, 2)
    return rig


def _princess():
    rig = figure.skeleton("actor/npc/ZEKO2-NpcGongZhu.ExportJson", "#ffc9d6")
    _dress(rig, DEFAULT_SKIN, folk.PRINCESS_ROBE, folk.PRINCESS_LOOK, head=folk.PRINCESS, hair=folk.PRINCESS_HAIR)
    rig.part("aura", figure.MIDDLE, halo(0, -80, 125, GOLD_LIGHT, 0.75), behind=True, density=0.4)
    serene = pose((0, 0), -1, (-25, -70), 0, (-8, -85), (2, 0, 0), (-2, 0, 0), figure_y=-15, cape=14, hair=6, cloud_a=1)
    wait = (
        rig.animate("wait", 2.4, loop=True)
        .key(0, serene)
        .wave("root_y", 5)
        .wave("head", 3, lag=0.2)
        .wave("aura_s", 0.06)
    )
    express(flutter(wait, 2, 7), (0, "calm"), (1.2, "fierce"), (2.1, "calm"))
    fx.stream(wait, (0, -170), blossom(0, 0, 5, _PETAL), 6, (75, 15), (-25, 160))

    curtsy = pose(
        (0, 10), 14, (-45, -60), 0, (45, 60), (2, 0, 0), (-6, 0, 20), nod=20, figure_y=-15, skirt_sx=1.2, cloud_a=1
    )
    soaring = pose((0, -2), -5, (-130, -155), 0, (60, 75), (2, 0, 0), (-4, -6, 40), nod=-14, figure_y=-15, cloud_a=1)
    leap = rig.animate("leap", 1.9).key(0, serene).key(0.45, curtsy).key(0.7).key(1, soaring)
    leap.track("root_y", (0.4, 0), (0.8, 14, "smooth"), (1.9, -520, "in")).track("root_a", (1.5, 1), (1.9, 0))
    express(flutter(leap, 4, 7), (0, "closed"), (0.75, "fierce"))
    fx.burst(leap, 0.85, (0, -50), blossom(0, 0, 8, _PETAL), 10, 160, 0.8, aim=False, fall=120)
    fx.burst(leap, 0.95, (0, -20), sparkle(0, 0, 11, GOLD_LIGHT), 8, 120, 0.8, aim=False, fall=220, seed=1)
    return rig


def rigs():
    yield from (_villager(), _princess())
