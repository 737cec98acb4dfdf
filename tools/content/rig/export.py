"""Writing a rig as the game's three files. The game's y runs up, so it is turned over here."""

import json

from .. import atlas, raster, svg
from ..jobs import INDEX
from . import playback
from .bake import BONE_CHANNELS, SHARED_HEIGHT, bake
from .cutting import cut_out
from .model import ARMATURE, DEFAULT_SKIN
from .motion import AS_DRAWN


def _rounded(value):
    return round(float(value), 4) + 0


def _frames(rig, part, drawing):
    """{attachment name: drawing}. A part without frames has one attachment, named like its slot."""
    if part not in rig.slots:
        raise ValueError(f"a skin has a drawing for {part}, which is not a part")
    frames = drawing if isinstance(drawing, dict) else {rig.slots[part].name: drawing}
    return {str(name): svg.group(frame) if frame else None for name, frame in frames.items()}


def _skins(rig):
    """The skins as the game reads them, and the images of their regions."""
    worn = [
        (skin, rig.slots[part], name, drawing)
        for skin, parts in rig.skins.items()
        for part, drawings in parts.items()
        for name, drawing in _frames(rig, part, drawings).items()
    ]
    images = cut_out((drawing, slot.density) for _, slot, _, drawing in worn if drawing)
    cut = {job: (str(number), *result) for number, (job, result) in enumerate(images.items())}
    skins = {name: {} for name in rig.skins}
    for skin, slot, name, drawing in worn:
        attachment = None
        if (drawing, slot.density) in cut:
            region, image, left, top = cut[drawing, slot.density]
            x, y = (0, 0) if slot.local else rig.bones[slot.bone].pivot
            width, height = (side / slot.density for side in image.size)
            attachment = {"region": region, "box": [_rounded(n) for n in (left - x, y - top - height, width, height)]}
        skins[skin].setdefault(slot.name, {})[name] = attachment
    return skins, {region: image for region, image, _, _ in cut.values()}


def _bone_value(rig, name, channel, value):
    bone, (x, y) = rig.bones[name], rig.joint(name)
    return _rounded({"x": x + value, "y": -y - value, "rotation": bone.turn + value}.get(channel, bone.scale * value))


def _bone(rig, name):
    setup = {channel: _bone_value(rig, name, channel, neutral) for channel, neutral in BONE_CHANNELS.items()}
    parent = rig.bones[name].parent
    changed = {channel: value for channel, value in setup.items() if value != BONE_CHANNELS[channel]}
    return {"name": name, **({"parent": parent} if parent else {}), **changed}


def _attachment_names(skins, slot):
    return [name for skin in skins.values() for name in skin.get(slot.name, ())]


def _slot(rig, slot, skins):
    if slot.bone not in rig.bones:
        raise ValueError(f"{slot.name} is attached to {slot.bone}, which is not a bone")
    shown = next(iter(_attachment_names(skins, slot)), None)
    entry = {"name": slot.name, "bone": slot.bone, "shown": shown, "alpha": slot.alpha, "additive": slot.additive}
    return entry | ({"swapsWith": rig.slots[slot.swaps_with].name} if slot.swaps_with else {})


def _shown_value(slot, skins, frame):
    names = _attachment_names(skins, slot)
    if frame is not AS_DRAWN and frame is not None and str(frame) not in names:
        raise ValueError(f"{slot.name} has no frame {frame!r}")
    return names[0] if frame is AS_DRAWN else None if frame is None else str(frame)


def _keys(keys):
    """Leaves out what makes no difference: keys in the middle of a hold, and the default ease."""
    return [
        [_rounded(time), value, *([ease] * (ease != "linear"))]
        for index, (time, value, ease) in enumerate(keys)
        if index == 0 or any(other != value for _, other, _ in keys[index - 1 : index + 2])
    ]


def _animation(rig, name, motion, skins, height):
    if any(not 0 <= time <= motion.duration for time, _ in motion.events):
        raise ValueError(f"an event lies outside {name}")
    bones, slots = {}, {}
    for (part, channel), keys in bake(rig, motion, height).items():
        if channel in BONE_CHANNELS:
            owner = bones.setdefault(part, {})
            keys = [(time, _bone_value(rig, part, channel, value), ease) for time, value, ease in keys]
        else:
            slot = rig.slots[part]
            owner = slots.setdefault(slot.name, {})
            keys = [
                (time, _shown_value(slot, skins, value), "linear")
                if channel == "shown"
                else (time, _rounded(value), ease)
                for time, value, ease in keys
            ]
        owner[channel] = _keys(keys)
    events = [[_rounded(time), event] for time, event in sorted(motion.events)]
    return dict(
        name=name, duration=_rounded(motion.duration), loop=motion.loop, bones=bones, slots=slots, events=events
    )


def _bounds(rig, data):
    if rig.bounds:
        left, top, width, height = rig.bounds
        return [left, -top - height, width, height]
    first = data["animations"][0]
    left, bottom, right, top = playback.extent(data, first, playback.moments(first, 12), solid_first=True)
    return [_rounded(n) for n in (left, bottom, right - left, top - bottom)]


def parts(rig):
    """The rig's description as the game reads it, and the images of its regions by name."""
    if not rig.motions:
        raise ValueError("it has no animation")
    skins, images = _skins(rig)
    data = {
        "bones": [_bone(rig, name) for name in rig.bones_from_root()],
        "slots": [_slot(rig, slot, skins) for slot in rig.slots.values()],
        "skins": {name: skin for name, skin in skins.items() if skin or name != DEFAULT_SKIN},
    }
    _, bottom, _, top = playback.extent(data, None, [0], solid_first=True)
    height = top - bottom or SHARED_HEIGHT
    data["animations"] = [_animation(rig, name, motion, skins, height) for name, motion in rig.motions.items()]
    data["bounds"] = _bounds(rig, data)
    return data, images


def files(rig):
    """A job's result for one rig."""
    data, images = parts(rig)
    pages = atlas.pack(images, trim=False, padding=1)
    if len(pages) != 1:
        raise ValueError("its pictures do not fit one page; lower a density" if pages else "nothing is drawn")
    picture = rig.path.with_suffix(".png")
    regions = [f"{name} {frame.x} {frame.y} {frame.w} {frame.h}\n" for name, frame in pages[0].frames.items()]
    return {
        str(rig.path): json.dumps(data, separators=(",", ":")).encode(),
        str(rig.path.with_suffix(".atlas")): "".join([f"{picture.name}\n", *regions]).encode(),
        **raster.picture_files(str(picture), pages[0].image),
        INDEX: {"armatures": {rig.path.stem: str(rig.path)} if rig.path.suffix == ARMATURE else {}},
    }
