"""The kinds of widget and their properties, as engine/ui/LayoutLoader.cpp reads them."""

from content.fonts import FONTS, TRUE_TYPE

from .values import anchor, choice, colour, flag, integer, number, pair, picture, sides, text

_COMMON = dict(
    at=pair, size=pair, anchor=anchor, scale=pair, rotation=number, z=integer, tag=integer,
    color=colour, opacity=integer, visible=flag, touch=flag,
)  # fmt: skip
_PICTURE = dict(picture=picture, insets=sides, flipX=flag, flipY=flag)
_BOX = dict(picture=picture, insets=sides, fill=colour, clip=flag)
_BITMAP_FONT = dict(font=choice(*FONTS), fontSize=number)
_WORDS = dict(
    text=text, area=pair, maxWidth=number, align=choice("left", "center", "right"), valign=choice("top", "center", "bottom")
)

KINDS = {
    kind: _COMMON | properties
    for kind, properties in dict(
        panel=_BOX,
        scroll=_BOX | dict(direction=choice("vertical", "horizontal", "both"), inner=pair),
        list=_BOX | dict(
            direction=choice("vertical", "horizontal"), margin=number, gravity=choice("start", "center", "end")
        ),
        image=_PICTURE,
        button=_PICTURE | _BITMAP_FONT | dict(
            pressed=picture, disabled=picture, bright=flag, text=text, textColor=colour, textAt=pair
        ),
        bar=_PICTURE | {"percent": number, "from": choice("left", "right")},
        slider=_PICTURE | dict(filled=picture, knob=picture, percent=integer),
        check=dict(picture=picture, tick=picture, selected=flag),
        label=_WORDS | _BITMAP_FONT,
        text=_WORDS | dict(fontSize=number, outline=colour),
        field=_WORDS | dict(fontSize=number, maxLength=integer),
        digits=_WORDS | dict(picture=picture, cell=pair),
    ).items()
}  # fmt: skip

_NEEDED = dict(scroll=["size"], list=["size"], digits=["picture", "cell"], slider=["picture"], bar=["picture"])
_TRUE_TYPE_SIZE = 24


def complete(widget, slices):
    """Fills in what follows from the properties given."""
    kind = widget["kind"]
    for key in _NEEDED.get(kind, ()):
        if key not in widget:
            raise ValueError(f"a {kind} needs {key}")
    if "insets" in KINDS[kind] and "size" in widget and widget.get("picture") in slices:
        widget.setdefault("insets", slices[widget["picture"]])

    if kind == "label" or (kind == "button" and "text" in widget):
        font = FONTS[widget.get("font", "body" if kind == "label" else "title")]
        widget.update(font=font.path, glyphScale=widget.pop("fontSize", font.size) / font.size)
    elif kind in ("text", "field"):
        widget.update(font=TRUE_TYPE, fontSize=widget.get("fontSize", _TRUE_TYPE_SIZE))
    else:
        widget.pop("font", None)

    if "align" in KINDS[kind]:
        x, y = widget.get("anchor", (0.5, 0.5))
        widget.setdefault("align", {0: "left", 1: "right"}.get(x, "center"))
        widget.setdefault("valign", {0: "bottom", 1: "top"}.get(y, "center"))
