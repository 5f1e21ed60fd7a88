"""Lettering for the match captions, in the style of the title on the loading screen.

A word is drawn in the display font with a dark navy halo, a navy outline, a soft drop
shadow, a vertical colour gradient and a thin bright lip on the top edge of each letter.
The colour scheme tells the mood: gold for praise and goals, silver for neutral news,
red for bad news, green for the match begin, sky blue for passes.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import common as c

SCHEMES = {
    "gold": [(0.0, c.GOLD_LIGHT), (0.45, c.GOLD), (0.5, (236, 170, 40)), (1.0, c.GOLD_DEEP)],
    "silver": [(0.0, (255, 255, 255)), (0.45, (236, 240, 246)), (0.5, (204, 212, 226)), (1.0, (150, 164, 190))],
    "red": [(0.0, (255, 178, 160)), (0.45, (240, 70, 56)), (0.5, (214, 40, 36)), (1.0, (136, 14, 22))],
    "green": [(0.0, (214, 255, 200)), (0.45, (104, 224, 110)), (0.5, (56, 190, 84)), (1.0, (22, 118, 52))],
    "sky": [(0.0, (220, 244, 255)), (0.45, (110, 204, 255)), (0.5, (60, 164, 236)), (1.0, (24, 92, 176))],
}

# Letters every caption is measured against, so words of one size share a baseline.
REFERENCE = "0123456789+ABCDEFGHIJKLMNOPQRSTUVWXYZ!"


def line_mask(text, face, tracking=0):
    """L mask of one line: cropped tight left and right, but top and bottom at the font's
    common letter band, so every word or digit of one face stands on the same line."""
    widths = [face.getlength(ch) for ch in text]
    width = int(sum(widths) + tracking * max(0, len(text) - 1)) + 8
    ascent, descent = face.getmetrics()
    mask = Image.new("L", (width, ascent + descent + 8), 0)
    draw = ImageDraw.Draw(mask)
    x = 4
    for ch, w in zip(text, widths):
        draw.text((x, 4), ch, font=face, fill=255)
        x += w + tracking
    top, bottom = face.getbbox(REFERENCE)[1] + 4, face.getbbox(REFERENCE)[3] + 4
    box = mask.getbbox() or (0, 0, 1, 1)
    return mask.crop((box[0], top, box[2], bottom))


def _shifted(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (dx, dy))
    return out


def lettering(mask, scheme="gold", outline=None, halo=None, shadow=None, border=None):
    """Paint an L mask as caption lettering; sizes scale with the mask height unless given."""
    h = mask.height
    outline = outline if outline is not None else max(3, round(h * 0.07))
    halo = halo if halo is not None else max(4, round(h * 0.14))
    shadow = shadow if shadow is not None else max(2, round(h * 0.05))
    border = border if border is not None else outline + halo + shadow
    mask = c.pad(mask, border)
    out = Image.new("RGBA", mask.size, (0, 0, 0, 0))
    out.alpha_composite(c.glow_layer(mask, halo, c.NAVY_DEEP, strength=1.6))
    ring = c.dilate(mask, outline)
    drop = _shifted(ring, 0, shadow)
    out.alpha_composite(c.fill_mask(drop.point(lambda v: v * 190 // 255), (0, 0, 0)))
    out.alpha_composite(c.fill_mask(ring, c.NAVY_DEEP))
    # The gradient spans the letters only, not the padding around them.
    box = mask.getbbox() or (0, 0, 1, 1)
    grad = c.vertical_gradient((mask.width, box[3] - box[1]), SCHEMES[scheme])
    fill = Image.new("RGB", mask.size, SCHEMES[scheme][-1][1])
    fill.paste(grad, (0, box[1]))
    out.alpha_composite(c.fill_mask(mask, fill))
    lip = ImageChops.subtract(mask, _shifted(mask, 0, max(2, round(h * 0.03))))
    out.alpha_composite(c.fill_mask(lip.point(lambda v: v * 150 // 255), (255, 250, 225)))
    return out


def word(text, size, scheme="gold", tracking=None, font=None):
    """A whole caption word at a font size in pixels."""
    face = c.font(font or c.FONT_DISPLAY, size)
    tracking = tracking if tracking is not None else max(1, size // 24)
    return lettering(line_mask(text, face, tracking), scheme)


def trim(image, margin=2):
    """Crop fully transparent border, keeping a small margin."""
    box = image.getchannel("A").getbbox()
    if not box:
        return image
    left, top, right, bottom = box
    return image.crop((max(0, left - margin), max(0, top - margin), min(image.width, right + margin),
                       min(image.height, bottom + margin)))


def trim_sides(image, threshold=48, margin=1):
    """Crop left and right to where the picture is clearly visible, keeping its height, so
    pieces drawn side by side (digits, plus, word) sit close together."""
    solid = image.getchannel("A").point(lambda v: 255 if v >= threshold else 0)
    box = solid.getbbox()
    if not box:
        return image
    return image.crop((max(0, box[0] - margin), 0, min(image.width, box[2] + margin), image.height))


def soft_edges(image, radius):
    """Out of focus: colour and alpha blurred together (premultiplied), so no dark fringe
    from the transparent ground creeps into the edge."""
    alpha = image.getchannel("A")
    black = Image.new("RGB", image.size, (0, 0, 0))
    premultiplied = Image.composite(image.convert("RGB"), black, alpha)
    blur = ImageFilter.GaussianBlur(radius)
    colour, soft = premultiplied.filter(blur), alpha.filter(blur)
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    pixels, cover = colour.load(), soft.load()
    result = out.load()
    for y in range(image.height):
        for x in range(image.width):
            a = cover[x, y]
            if a:
                r, g, b = pixels[x, y]
                result[x, y] = (min(255, r * 255 // a), min(255, g * 255 // a), min(255, b * 255 // a), a)
    return out
