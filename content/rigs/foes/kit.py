"""What the foes are drawn with: faces in three moods, horns, rocks, fur, and the way their animations are named."""

from content.art.cast.shapes import leaf, piece, trinket, tufts
from content.art.palette import BONE, INK, WHITE
from content.rigs.shared import fx

from tools.content.svg import (
    clip, cut, darken, fill, halo, lighten, linear, oval, place, polar, poly, ribbon, stroke,
)  # fmt: skip

MOODS = ("calm", "fierce", "hurt")
GULLET, TONGUE = "#6e1f2e", "#f2827f"
_FLAME_FRAMES, _FLAME_CYCLE = 6, 0.45
_IN_SHADE = "#c9bdd2"

# --- Shapes ---


def slab(outline, paint, *details, **style):
    """`piece` for the large masses of a body."""
    return cut(outline, paint, *details, **{"line": 1.8, "shade": 5.5, "light": 2, **style})


def horn(points, paint=BONE, *details):
    """Anything that tapers through (x, y, width) points."""
    return piece(ribbon(points), paint, *details, shade=2)


def spike(x, y, length, width, angle, paint=BONE):
    left, right = polar(x, y, width / 2, angle - 90), polar(x, y, width / 2, angle + 90)
    return trinket(tufts((*left, 0.3), (*polar(x, y, length, angle), 0.08), (*right, 0.08)), paint, line=1.2)


def foliage(x, y, length, angle, colour):
    rib = stroke(poly([(x, y), polar(x, y, length * 0.75, angle)], False), darken(colour, 0.35), 0.9)
    return trinket(leaf(x, y, length, length * 0.48, angle), colour, rib, line=1.2)


def crystal(x, y, length, width, angle, colour):
    half = width / 2
    outline = poly([(0, -half * 0.7), (length * 0.68, -half), (length, 0), (length * 0.68, half), (0, half * 0.7)])
    facets = [
        fill(poly([(0, 0), (length, 0), (length, width), (0, width)]), darken(colour, 0.28)),
        fill(poly([(length * 0.66, -half), (length, 0), (length * 0.62, 0)]), lighten(colour, 0.75)),
    ]
    return place(piece(outline, colour, facets, shade=0), x=x, y=y, turn=angle)


def rock(points, colour, *details):
    """A boulder through corners that go clockwise from its left, with a broad face and bevelled sides."""
    x, y = (sum(point[axis] for point in points) / len(points) for axis in (0, 1))
    face = [(x - 1 + (px - x) * 0.68, y - 2 + (py - y) * 0.66) for px, py in points]
    bevels = []
    for index, (corner, inner) in enumerate(zip(points, face)):
        before, inner_before = points[index - 1], face[index - 1]
        dx, dy = corner[0] - before[0], corner[1] - before[1]
        lit = (dx * 0.85 - dy * 0.5) / (dx * dx + dy * dy) ** 0.5
        tone = lighten(colour, lit * 0.4) if lit > 0 else darken(colour, -lit * 0.38)
        bevels.append(fill(poly([before, corner, inner, inner_before]), tone))
    return cut(poly(points), colour, bevels, *details, line=1.7, shade=0, light=0)


def shag(x, y, rx, ry, count, depth, sweep=0.3):
    """The outline of an oval of fur; `sweep` combs the tips clockwise."""
    points = []
    for index in range(count):
        for step, out, bow in ((0, 0, -0.06), (0.5 + sweep, depth * (1 - 0.3 * (index % 2)), 0.14)):
            dx, dy = polar(0, 0, 1, (index + step) * 360 / count)
            points.append((round(x + dx * (rx + out), 1), round(y + dy * (ry + out), 1), bow))
    return tufts(*points)


def spots(colour, *ovals, opacity=None):
    return fill("".join(oval(*spot) for spot in ovals), colour, opacity)


def studs(colour, radius, *points):
    return [trinket(oval(x, y, radius), colour, line=0.8) for x, y in points]


def strap(path, colour, width):
    """A cord, a strap or a trim, inked on both sides."""
    return [stroke(path, INK, width + 2), stroke(path, colour, width)]


def vein(path, colour, width=2):
    """A crack or a rune with light in it."""
    return [
        stroke(path, colour, width * 2.8, 0.3),
        stroke(path, colour, width),
        stroke(path, lighten(colour, 0.75), width * 0.4),
    ]


def claws(x, y, gap, length, angle, paint=BONE):
    return [spike(*polar(x, y, gap * n, angle + 90), length, gap * 0.85, angle + n * 10, paint) for n in (-1, 0, 1)]


def knuckles(radius, paint, *details):
    """A fist around (0, 0)."""
    creases = f"M{-radius * 0.35} {radius * 0.3}v{radius}M{radius * 0.25} {radius * 0.3}v{radius}"
    return piece(oval(0, 0, radius, radius * 0.95), paint, *details, stroke(creases, darken(paint, 0.6), 1.1))


# --- Faces, in three-quarter view ---


def _pair(draw, x, y, gap):
    return [place(draw, x=x, y=y), place(draw, x=x + gap, y=y - 0.5, scale=(-0.8, 0.95))]


def _wince(radius, colour):
    corners = [(-radius * 0.8, -radius * 0.7), (radius * 0.7, radius * 0.1), (-radius * 0.8, radius * 0.7)]
    return stroke(poly(corners, False), colour, max(2, radius * 0.34))


def eyes(mood, x, y, gap, radius, iris, scowl=0.3, droop=0, white=WHITE, slit=False, brow=INK):
    """The near eye is at (x, y). `scowl` is the slope of the lids, and `droop` how far they hang."""
    if mood == "hurt":
        return _pair(_wince(radius, INK), x, y, gap)
    slope = scowl + 0.3 * (mood == "fierce")
    top = -radius * (0.95 - slope * 0.7 - droop * (mood == "calm"))
    ball = oval(0, 0, radius, radius * 1.15)

    def one(side):
        outer, inner = ((radius * reach * side, top + radius * reach * slope) for reach in (-1.25, 1.15))
        gaze, size = (radius * 0.24, radius * 0.1), radius * (0.54 if mood == "fierce" else 0.68)
        inside = [
            fill(oval(*gaze, size, size * 1.25), linear(darken(iris, 0.7), iris, lighten(iris, 0.45))),
            fill(oval(*gaze, size * (0.22 if slit else 0.5), size * (1 if slit else 0.66)), "#24121c"),
            stroke(poly([outer, inner], False), INK, radius * 0.7, 0.18),
            fill(oval(gaze[0] - size * 0.4, gaze[1] - size * 0.25, size * 0.32), "#fff"),
        ]
        below = poly([outer, inner, (radius * 2 * side, radius * 2), (-radius * 2 * side, radius * 2)])
        lid = ribbon([(*outer, radius * 0.2), (0, top - radius * 0.12, radius * 0.44), (*inner, radius * 0.3)])
        return [clip(below, stroke(ball, INK, 2.2), fill(ball, white), clip(ball, inside)), fill(lid, brow)]

    return [place(one(1), x=x, y=y), place(one(-1), x=x + gap, y=y - 0.5, scale=(0.8, 0.95))]


def glare(mood, x, y, gap, radius, colour, socket=None):
    """Eyes that are only light, in sockets of a dark colour if one is given."""
    shape = place(fill("M-1.1-.75Q0-.55 1.05 .2Q.6 .85-.2 .75Q-1.1 .5-1.1-.75Z", "#fff"), scale=radius)
    hollow = socket and place(shape.replace("#fff", socket), scale=1.5)
    if mood == "hurt":
        return _pair([hollow, _wince(radius * 0.8, colour)], x, y, gap)
    fierce = mood == "fierce"
    light = [
        shape.replace("#fff", colour),
        place(shape.replace("#fff", lighten(colour, 0.85)), scale=0.75 if fierce else 0.55),
    ]
    return _pair([hollow, halo(0, 0, radius * (2.8 if fierce else 2), colour, 0.65), light], x, y, gap)


def maw(mood, x, y, width, smile=0, fangs=True, gullet=GULLET, tongue=TONGUE):
    """A mouth that is shut when calm, and wide open when fierce."""
    half = width / 2
    size = min(6.5, width * 0.2)

    def teeth(base, point):
        tips = "".join(
            poly([(at - size * 0.6, base), (at + size * 0.6, base), (at, base + size * 1.4 * point)])
            for at in (-half * 0.55, half * 0.55)
        )
        return fangs and [stroke(tips, INK, 1.5), fill(tips, WHITE)]

    if mood == "calm":
        lips = stroke(f"M{-half} 0Q0 {width * smile} {half} -1", INK, max(1.6, width * 0.06))
        return place(teeth(width * smile * 0.35 - 0.5, 1 if smile > 0 else -1), lips, x=x, y=y)
    depth = width * (0.62 if mood == "fierce" else 0.5)
    outline = (
        f"M{-half} -2Q0 -5 {half} -3Q{half} {depth * 0.8} 0 {depth * 0.8}Q{-half * 1.1} {depth * 0.85} {-half} -2Z"
    )
    inside = [fill(oval(-1, depth * 0.85, half * 0.65, depth * 0.36), tongue), teeth(-4, 1)]
    opened = [stroke(outline, INK, 2.6), fill(outline, gullet), clip(outline, inside)]
    return place(opened, x=x, y=y, scale=1 if mood == "fierce" else 0.65)


def add_flame(rig, name, at, width, height, colour, core="#fff3b0", **options):
    """A fire standing on `at`, which `perform` keeps flickering."""
    frames = [fx.flame(width, height, colour, core, step / _FLAME_FRAMES) for step in range(_FLAME_FRAMES)]
    return rig.part(f"flame{name}", at, frames=frames, local=True, **options)


def add_face(rig, on, draw, **options):
    """`draw(mood)` gives the features."""
    return rig.attach("face", on, frames={mood: draw(mood) for mood in MOODS}, **options)


# --- Animations ---


def perform(rig, gait, recoil, **strikes):
    """Adds the animations that every foe has, with the faces that go with them, and returns the strikes.

    Only the enemies' armatures call their gait "run". Far limbs, whose names end in 2, are put in shade.
    """
    is_enemy_armature = rig.path.match("enemy/*.ExportJson")
    rig.animate("run" if is_enemy_armature else "running", gait)
    rig.animate("byAttack", recoil).track("face_show", (0, "hurt"), (recoil.duration * 0.8, "calm"))
    for name, strike in strikes.items():
        moments = ((0, "calm"), (strike.duration * 0.15, "fierce"), (strike.duration * 0.85, "calm"))
        rig.animate(name, strike).track("face_show", *moments)
    for motion in rig.motions.values():
        for part in rig.slots:
            if part.endswith("2"):
                motion.track(f"{part}_tint", (0, _IN_SHADE))
            if part.startswith("flame"):
                motion.flip(part, list(range(_FLAME_FRAMES)) * max(1, round(motion.duration / _FLAME_CYCLE)))
    return tuple(strikes.values())
