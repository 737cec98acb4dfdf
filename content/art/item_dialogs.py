"""The buttons and marks of the dialogs about equipment, gems and pets."""

from content.art.kit.ornament import EDGE, GILT, captioned_button, caption, cloud, curl, gilt_rim, symbol
from content.art.palette import GOLD, GOLD_LIGHT, JADE, VERMILION
from tools.content.svg import box, clip, cut, fill, halo, linear, mirrored, oval, picture, place, poly, sparkle, stroke

FOLDER = "ui/actorScene"


def _mark(colour, sign):
    return cut(oval(16, 16, 13.5), colour, line=1.6, ink=EDGE, shade=2) + symbol(sign, 3)


def _top_level_box(width=440, height=76):
    face = box(27, 7, width - 54, height - 14, 12)
    scrolls = mirrored(fill(curl(72, height - 22, 15, 2.6, 150), GOLD_LIGHT, 0.22), x=width / 2)
    return [
        gilt_rim(24, 4, width - 48, height - 8, 15),
        clip(face, fill(face, linear("#6a3aa6", "#2c1650")), halo(width / 2, 22, 170, "#c89bff", 0.55, 34), scrolls),
        mirrored(place(cloud(), x=38, y=height / 2 + 2, scale=(-0.5, 0.8)), x=width / 2),
        sparkle(width - 70, 12, 9),
        sparkle(64, 16, 6),
    ]


def _arrow():
    outline = poly([(4, 17), (34, 17), (34, 5), (60, 24), (34, 43), (34, 31), (4, 31), (10, 24)])
    return cut(outline, GOLD, line=1.8, ink=EDGE, shade=2.5)


def _worn_tag():
    tag = box(2, 2, 68, 24, 12)
    return stroke(tag, EDGE, 3.5) + stroke(tag, GILT, 1.6) + fill(box(3, 3, 66, 22, 11), JADE) + caption("已装备", 36, 13.5, 17)


def pictures():
    yield captioned_button("ui/btUI_install.png", "装 备", "jade")
    yield captioned_button("ui/btUI_follow.png", "跟 随", "jade")
    yield captioned_button("ui/btUI_upgrade.png", "强 化")
    yield picture(f"{FOLDER}/imgUI_greedTipIcon.png", 32, 32, _mark(JADE, "M10 16L14.5 20.5L22 11.5"))
    yield picture(f"{FOLDER}/imgUI_redTipIcon.png", 32, 32, _mark(VERMILION, "M11.5 11.5L20.5 20.5M20.5 11.5L11.5 20.5"))
    yield picture(f"{FOLDER}/imgUI_soaringAttrBox.png", 440, 76, _top_level_box())
    yield picture(f"{FOLDER}/imgUI_improveArrow.png", 64, 48, _arrow())
    yield picture(f"{FOLDER}/imgUI_wornTag.png", 72, 28, _worn_tag())
