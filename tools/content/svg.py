"""Drawing with strings. Units are points, the origin is top left, y runs down and angles turn clockwise.

Outlines (`oval`, `box`, `blob` ...) are SVG path data; `+` joins several into one. Drawings (`fill`,
`stroke`, `cut`, `group` ...) are SVG elements; `+` stacks them. Gradients, clips and filters find their
own way into the document.
"""

import colorsys
import hashlib
import math
import re
import sys
from xml.sax.saxutils import escape

from .errors import relative
from .pictures import LOOSE, Picture
from .raster import DEFAULT_DENSITY

__all__ = """LOOSE TITLE_FONT BODY_FONT OUTLINE picture document mix lighten darken linear radial polar
oval box poly curve blob star ribbon element fill stroke group place mirrored clip blur glow halo
drop_shadow outlined cut sparkle text""".split()

TITLE_FONT = "Smiley Sans"
BODY_FONT = "WenQuanYi Micro Hei"
OUTLINE = "#3a1f1a"

# --- Documents ---

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")


def _define(tag, content, **attributes):
    """Remembers a definition under a name made from its text, and returns the reference to it."""
    name = "d" + hashlib.sha1(repr((tag, content, attributes)).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _join(parts):
    return parts if isinstance(parts, str) else "".join(_join(part) for part in parts if part)


def document(width, height, body, left=0, top=0):
    """A whole SVG document that shows the given box of a drawing."""
    body = _join(body)
    used = "".join(_definitions[name] for name in dict.fromkeys(_REFERENCE.findall(body)))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width:g}" '
        f'height="{height:g}" viewBox="{left:g} {top:g} {width:g} {height:g}" preserveAspectRatio="none">'
        f"<defs>{used}</defs>{body}</svg>"
    )


def picture(path, width, height, *body, sheet=None, trim=False, density=DEFAULT_DENSITY):
    """Declares the picture that the game asks for as `path`; an art module's `pictures()` yields these."""
    if not path.endswith(".png"):
        raise ValueError(f"{path} must end in .png")
    caller = sys._getframe(1)
    origin = (str(relative(caller.f_code.co_filename)), caller.f_lineno)
    return Picture(path, width, height, document(width, height, body), sheet, trim, density, origin)


# --- Colours and gradients ---


class Gradient(str):
    """A paint that `mix`, `lighten`, `darken` and `cut` treat like a colour."""

    def __new__(cls, tag, stops, geometry):
        last = max(1, len(stops) - 1)
        stops = [
            (index / last, stop, 1) if isinstance(stop, str) else (*stop, 1)[:3] for index, stop in enumerate(stops)
        ]
        content = [element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in stops]
        gradient = super().__new__(cls, _define(tag, content, **geometry))
        gradient.tag, gradient.stops, gradient.geometry = tag, stops, geometry
        return gradient

    def recoloured(self, change):
        return Gradient(self.tag, [(at, change(colour), alpha) for at, colour, alpha in self.stops], self.geometry)


def linear(*stops, start=(0, 0), end=(0, 1), points=False):
    """A gradient, top to bottom by default. A stop is a colour, (offset, colour) or (offset, colour, opacity).

    `start` and `end` are fractions of the painted shape's box, or with `points` plain coordinates.
    """
    geometry = dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1], gradientUnits="userSpaceOnUse" if points else None)
    return Gradient("linearGradient", stops, geometry)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, points=False):
    """A gradient from the centre outwards; see `linear`."""
    geometry = dict(cx=centre[0], cy=centre[1], r=radius, gradientUnits="userSpaceOnUse" if points else None)
    return Gradient("radialGradient", stops, geometry)


def _channels(colour):
    if not re.fullmatch(r"#([0-9a-fA-F]{3}){1,2}", colour):
        raise ValueError(f"{colour!r} is not a #rgb or #rrggbb colour")
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [value / 255 for value in bytes.fromhex(digits)]


def _colour(channels):
    return "#" + bytes(round(255 * min(1, max(0, value))) for value in channels).hex()


def mix(colour, other, amount=0.5):
    if isinstance(colour, Gradient):
        return colour.recoloured(lambda stop: mix(stop, other, amount))
    return _colour(a + (b - a) * amount for a, b in zip(_channels(colour), _channels(other)))


def lighten(colour, amount=0.3):
    """Towards warm sunlight."""
    return mix(colour, "#fffcea", amount)


def darken(colour, amount=0.25):
    """Deeper, richer and a little violet, as painted shadows are; mixing in black would only muddy it."""
    if isinstance(colour, Gradient):
        return colour.recoloured(lambda stop: darken(stop, amount))
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    deeper = colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount * 0.8)), value * (1 - amount * 0.7))
    return mix(_colour(deeper), "#38205a", amount * 0.35)


# --- Outlines ---


def _number(value):
    return f"{round(value, 3):g}"


def _xy(*points):
    return " ".join(f"{_number(point[0])} {_number(point[1])}" for point in points)


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y); 0 degrees is to the right and 90 below."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def oval(x, y, rx, ry=None):
    """A circle or an ellipse around (x, y)."""
    arc = f"A{_xy((rx, rx if ry is None else ry))} 0 1 1 "
    return f"M{_xy((x - rx, y))}{arc}{_xy((x + rx, y))}{arc}{_xy((x - rx, y))}Z"


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with rounded corners."""
    r, right, bottom = min(radius, width / 2, height / 2), x + width, y + height
    arc = f"A{_xy((r, r))} 0 0 1 "
    return (
        f"M{_xy((x + r, y))}H{_number(right - r)}{arc}{_xy((right, y + r))}V{_number(bottom - r)}"
        f"{arc}{_xy((right - r, bottom))}H{_number(x + r)}{arc}{_xy((x, bottom - r))}"
        f"V{_number(y + r)}{arc}{_xy((x + r, y))}Z"
    )


def poly(points, closed=True):
    """Straight lines through the points."""
    return f"M{_xy(*points)}{'Z' if closed else ''}"


def curve(points, closed=False, tension=1):
    """A smooth line through the points. A point with a third item, as in (x, y, 0), is a sharp corner."""
    points = list(points)
    count = len(points)

    def handle(index, direction):
        point = points[index % count]
        if len(point) > 2 or (not closed and index in (0, count - 1)):
            return point
        before, after = points[(index - 1) % count], points[(index + 1) % count]
        return [point[axis] + direction * tension * (after[axis] - before[axis]) / 6 for axis in (0, 1)]

    spans = range(count if closed else count - 1)
    data = "".join(f"C{_xy(handle(at, 1), handle(at + 1, -1), points[(at + 1) % count])}" for at in spans)
    return f"M{_xy(points[0])}{data}{'Z' if closed else ''}"


def blob(points, tension=1):
    """A closed `curve`."""
    return curve(points, True, tension)


def star(x, y, outer, inner, tips=5, turn=0):
    """A star with one tip straight up."""
    return poly(polar(x, y, inner if i % 2 else outer, turn - 90 + i * 180 / tips) for i in range(2 * tips))


def ribbon(points):
    """A brush stroke through (x, y, width) points: hair, tails, flames, blades of grass."""
    points = list(points)
    left, right = [], []
    for index, (x, y, width) in enumerate(points):
        before, after = points[max(index - 1, 0)], points[min(index + 1, len(points) - 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        corner = (0,) if index in (0, len(points) - 1) else ()
        left.append(polar(x, y, width / 2, heading - 90) + corner)
        right.append(polar(x, y, width / 2, heading + 90) + corner)
    return blob(left + right[::-1])


# --- Drawings ---


def element(tag, *content, **attributes):
    """Any SVG element; `stroke_width=2` becomes stroke-width="2", and None is left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{_number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    inner = _join(content)
    return f"<{tag}{written}>{inner}</{tag}>" if inner else f"<{tag}{written}/>"


def fill(outline, paint, opacity=None, **attributes):
    return element("path", d=outline, fill=paint, fill_opacity=opacity, **attributes)


def stroke(outline, paint=OUTLINE, width=2, opacity=None, **attributes):
    style = dict(fill="none", stroke_linecap="round", stroke_linejoin="round") | attributes
    return element("path", d=outline, stroke=paint, stroke_width=width, stroke_opacity=opacity, **style)


def group(*content, **attributes):
    """Drawings (or lists of them) as one, with attributes such as `opacity`."""
    return element("g", *content, **attributes)


def place(*content, x=0, y=0, scale=1, turn=0, about=(0, 0), opacity=None):
    """Scales (by a number or an (x, y) pair) and turns a drawing about a point, then moves it by (x, y)."""
    scale = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({_xy((x + about[0], y + about[1]))}) rotate({_number(turn)}) scale({_xy(scale)})"
    if any(about):
        transform += f" translate({_xy((-about[0], -about[1]))})"
    return group(*content, transform=transform, opacity=opacity)


def mirrored(*content, x=0):
    """A drawing together with its reflection in the vertical line at x."""
    drawing = _join(content)
    return drawing + place(drawing, scale=(-1, 1), about=(x, 0))


def clip(outline, *content):
    """Shows only what lies inside the outline."""
    return group(*content, clip_path=_define("clipPath", element("path", d=outline)))


def _filtered(content, *steps):
    region = dict(x="-60%", y="-60%", width="220%", height="220%", color_interpolation_filters="sRGB")
    return group(*content, filter=_define("filter", steps, **region))


def _under_source(colour, opacity):
    """Filter steps that paint the result named "shape" in one colour beneath the drawing."""
    return (
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="shape", operator="in"),
        element("feMerge", '<feMergeNode/><feMergeNode in="SourceGraphic"/>'),
    )


def _soft_silhouette(radius):
    return element("feGaussianBlur", stdDeviation=radius, **{"in": "SourceAlpha"})


def _harden(slope, intercept=0):
    step = element("feFuncA", type="linear", slope=slope, intercept=intercept)
    return element("feComponentTransfer", step, result="shape")


def blur(*content, radius=3):
    return _filtered(content, element("feGaussianBlur", stdDeviation=radius))


def glow(*content, colour="#ffe9a0", radius=4, strength=1.5):
    """A drawing with soft light around its silhouette."""
    return _filtered(content, _soft_silhouette(radius), _harden(strength), _under_source(colour, 1))


def drop_shadow(*content, x=0, y=3, radius=2, colour="#1c0e14", opacity=0.45):
    shift = element("feOffset", dx=x, dy=y, result="shape")
    return _filtered(content, _soft_silhouette(radius), shift, _under_source(colour, opacity))


def outlined(*content, colour=OUTLINE, width=2):
    """One line around the silhouette of a whole drawing."""
    return _filtered(content, _soft_silhouette(width * 0.65), _harden(14, -0.4), _under_source(colour, 1))


def halo(x, y, radius, colour, opacity=1, ry=None):
    """A round patch of light that fades to nothing; much cheaper than `glow`."""
    return fill(oval(x, y, radius, ry), radial((0, colour, opacity), (0.45, colour, opacity * 0.5), (1, colour, 0)))


def cut(outline, paint, *details, line=2, ink=OUTLINE, shade=3, light=1.5, shadow=None, highlight=None):
    """The house style: an outlined paper shape, lit from the top left, with one shadow tone and one highlight.

    `shade` and `light` are the depths of the two rims (`shade` may be an (x, y) pair; 0 leaves a rim out),
    `line` is the outline's width, and `details` are drawn on the shape and clipped to it.
    """
    dx, dy = shade if isinstance(shade, tuple) else (shade * 0.75, shade)
    face = fill(outline, paint)
    if light:
        face = fill(outline, highlight or lighten(paint, 0.42)) + place(face, x=light * 0.75, y=light)
    if dx or dy:
        lit = _define("clipPath", element("path", d=outline, transform=f"translate({_xy((-dx, -dy))})"))
        face = fill(outline, shadow or darken(paint)) + group(face, clip_path=lit)
    edge = stroke(outline, ink, line * 2, fill=ink) if line else ""
    return edge + clip(outline, face, *details)


def sparkle(x, y, radius, colour="#fff", opacity=None):
    """A four-pointed glint."""
    tips = [polar(x, y, radius, angle) for angle in (0, 90, 180, 270)]
    sides = "".join(f"Q{_xy(polar(x, y, radius * 0.16, 45 + 90 * i), tips[(i + 1) % 4])}" for i in range(4))
    return fill(f"M{_xy(tips[0])}{sides}Z", colour, opacity)


def text(
    words, x, y, size, paint="#fff", font=TITLE_FONT, anchor="middle", line=0, ink=OUTLINE, spacing=None, bold=False
):
    """Words centred on height y; `anchor` (start, middle or end) says which part lies at x. `line` outlines them."""
    style = dict(x=x, y=y + size * 0.36, font_family=font, font_size=size, text_anchor=anchor, letter_spacing=spacing)
    style["font_weight"] = "bold" if bold else None
    edge = dict(fill=ink, stroke=ink, stroke_width=line * 2, stroke_linejoin="round")
    words = escape(str(words))
    return (element("text", words, **style, **edge) if line else "") + element("text", words, fill=paint, **style)
