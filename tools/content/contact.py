"""Contact sheets: many images side by side with captions, for judging art by eye."""

from PIL import Image, ImageDraw, ImageFont

BACKDROP = "#55504e"
_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
_GAP = 8
_CAPTION_HEIGHT = 14


def contact_sheet(captioned_images, width=1600, backdrop=BACKDROP):
    """Lays (caption, image) pairs out in rows."""
    font = ImageFont.truetype(_FONT, 11)
    cells, x, y, bottom = [], _GAP, _GAP, 0
    for caption, image in captioned_images:
        cell_width = max(image.width, round(font.getlength(caption)))
        if x > _GAP and x + cell_width + _GAP > width:
            x, y = _GAP, bottom
        cells.append((x, y, caption, image))
        x += cell_width + _GAP
        width = max(width, x)
        bottom = max(bottom, y + image.height + _CAPTION_HEIGHT + _GAP)
    sheet = Image.new("RGBA", (width, max(bottom, 1)), backdrop)
    pen = ImageDraw.Draw(sheet)
    for x, y, caption, image in cells:
        sheet.alpha_composite(image.convert("RGBA"), (x, y))
        pen.text((x, y + image.height + 1), caption, font=font, fill="white", stroke_width=1, stroke_fill="#222")
    return sheet.convert("RGB")
