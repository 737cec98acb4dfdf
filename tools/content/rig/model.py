"""What a rig source declares. Everything is in the space of the drawings: points, y down, angles clockwise."""

import sys
from dataclasses import dataclass
from pathlib import PurePosixPath

from ..errors import relative
from ..raster import DEFAULT_DENSITY
from .motion import Motion

ROOT = "root"
DEFAULT_SKIN = "default"
ARMATURE, SKELETON = ".ExportJson", ".json"


@dataclass
class Bone:
    pivot: tuple
    parent: str | None
    turn: float = 0
    scale: float = 1
    trail: tuple | None = None


@dataclass
class Slot:
    name: str
    bone: str
    alpha: float
    additive: bool
    local: bool
    density: float
    swaps_with: str | None


@dataclass
class Limb:
    upper: str
    lower: str
    end: str
    bend: int
    within: str


class Rig:
    """Parts are drawn where they stand in the rest pose, with the origin at the feet, and stack in the order given."""

    def __init__(self, path, density=DEFAULT_DENSITY, bounds=None):
        """`path` ends in .ExportJson for an armature or .json for a skeleton.

        `bounds` (left, top, width, height) is its content size; by default, what its first animation covers.
        """
        self.path = PurePosixPath(path)
        if self.path.suffix not in (ARMATURE, SKELETON):
            raise ValueError(f"{path} must end in {ARMATURE} or {SKELETON}")
        self.density = density
        self.bounds = bounds
        self.bones = {ROOT: Bone((0, 0), None)}
        self.slots = {}
        self.limbs = []
        self.skins = {DEFAULT_SKIN: {}}
        self.motions = {}
        caller = sys._getframe(1)
        self.origin = (str(relative(caller.f_code.co_filename)), caller.f_lineno)

    def bone(self, name, pivot=(0, 0), on=ROOT, turn=0, scale=1, trail=None):
        """A joint with nothing drawn on it. Its parent, `on`, may be declared later.

        `turn` and `scale` change its rest pose. With `trail`, the point where its tip lies, it lags behind and
        swings after every movement by itself, as hair, cloth and tails do.
        """
        if name in self.bones:
            raise ValueError(f"{name} is declared twice")
        self.bones[name] = Bone(tuple(pivot), on, turn, scale, trail)
        return self

    def attach(
        self,
        name,
        bone,
        *drawing,
        frames=None,
        alpha=1,
        additive=False,
        local=False,
        density=None,
        behind=None,
        slot=None,
        swaps_with=None,
    ):
        """A drawing on an existing bone.

        frames      a list or dict of drawings to flip between; the first shows at rest
        alpha       0 for what only some motions reveal
        additive    it is light: it brightens what lies under it
        local       it is drawn around (0, 0) rather than in place, so that copies share one picture
        density     pixels per point, lower for large soft things
        behind      the part to stack it under, or True for all
        slot        the name that the game knows it by, if that is not `name`
        swaps_with  the part whose skin it follows when the game swaps that one
        """
        if name in self.slots:
            raise ValueError(f"{name} is declared twice")
        slots = list(self.slots.items())
        position = len(slots) if behind is None else 0 if behind is True else list(self.slots).index(behind)
        slots.insert(
            position, (name, Slot(slot or name, bone, alpha, additive, local, density or self.density, swaps_with))
        )
        self.slots = dict(slots)
        if drawing or frames:
            self.skins[DEFAULT_SKIN][name] = dict(enumerate(frames)) if isinstance(frames, list) else frames or drawing
        return self

    def part(self, name, pivot, *drawing, on=ROOT, turn=0, scale=1, trail=None, **options):
        """A bone and its drawing, under one name; see `bone` and `attach`."""
        return self.bone(name, pivot, on, turn, scale, trail).attach(name, name, *drawing, **options)

    def limb(self, upper, lower, end, bend=1, within=ROOT):
        """Makes two bones bend by themselves to keep a third, a foot or a hand, where it is.

        The end's `_x` and `_y` then move it, and its rotation turns it, relative to `within` and not to the limb.
        `bend` is 1 for a knee and -1 for an elbow.
        """
        self.limbs.append(Limb(upper, lower, end, bend, within))
        return self

    def skin(self, name, **drawings):
        """Drawings by part (a dict of them for a part with frames). None leaves a part bare."""
        self.skins.setdefault(name, {}).update(drawings)
        return self

    def animate(self, name, motion, loop=False):
        """Adds an animation, from a Motion or from a duration, and returns its motion. The first is number 0."""
        if name in self.motions:
            raise ValueError(f"the animation {name} is declared twice")
        self.motions[name] = motion if isinstance(motion, Motion) else Motion(motion, loop)
        self.motions[name].rig = self
        return self.motions[name]

    def fresh_name(self, stem):
        """A part name that is not in use, for helpers that add parts."""
        return next(name for n in range(len(self.bones) + 1) if (name := f"{stem}{n}") not in self.bones)

    def bones_from_root(self):
        """The names of the bones, each after its parent."""
        ordered = [ROOT]
        for parent in ordered:
            ordered += [name for name, bone in self.bones.items() if bone.parent == parent]
        for name, bone in self.bones.items():
            if name not in ordered:
                raise ValueError(f"{name} is on {bone.parent}, which is not joined to the root")
        return ordered

    def joint(self, name):
        """Where a bone's pivot lies in its parent's space."""
        bone = self.bones[name]
        base = self.bones[bone.parent].pivot if bone.parent else (0, 0)
        return bone.pivot[0] - base[0], bone.pivot[1] - base[1]
