"""What the builds have in common: putting parts together, and the rhythm of a strike."""

from tools.content.rig import Motion


def assemble(rig, layout, parts):
    """Adds the parts, each (pivot, *drawings), in the order of a layout of {name: the part it hangs on}.

    A part that is left out hands its children to its own parent.
    """
    if unknown := set(parts) - set(layout):
        raise ValueError(f"this build has no {', '.join(sorted(unknown))}; add others with rig.part")
    for name, parent in layout.items():
        while parent in layout and parent not in parts:
            parent = layout[parent]
        if name in parts:
            rig.part(name, *parts[name], on=parent)
    return rig


def strike(duration, wind_up, blow, follow_through, event="attack"):
    """A gathering, a moment's hold, a fast blow with its event a little past half time, and a recovery."""
    coiled = {name: value * 1.1 for name, value in wind_up.items() if not name.endswith(("_s", "_sx", "_sy"))}
    motion = Motion(1).key(0.32, "smooth", wind_up).key(0.46, "out", coiled)
    motion.key(0.54, "in", blow).event(event).key(0.72, "out", follow_through).rest()
    return motion.lasting(duration).shared()


def recoil(duration, pose):
    """Thrown into a pose at once, and slow to leave it."""
    return Motion(1).key(0.14, "snap", pose).key(0.4).rest().lasting(duration).shared()
