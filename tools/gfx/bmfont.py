"""Bitmap font content/gfx/fonts/whitesmall_22.fnt and its page whitesmall_22_0.png.

The font is Lato Bold (our font.ttf) at 22 pixels, printable ASCII (32 to 126), white
glyphs whose alpha is the anti-aliased coverage, packed on one 256x256 page. The .fnt is
the binary BMFont format, version 3 (little-endian):

    "BMF" 3, then blocks of (type byte, int32 size of the rest):
    1 info     int16 size, byte flags (0x80 smooth, 0x40 unicode, 0x20 italic, 0x10 bold),
               byte charset, uint16 stretchH, bytes aa, padding up/right/down/left,
               spacing horizontal/vertical, outline, then the face name and a zero
    2 common   uint16 lineHeight, base, scaleW, scaleH, pages, byte flags (0x01 packed),
               bytes alpha/red/green/blue channel use (0 glyph, 4 one)
    3 pages    page file names, each followed by a zero
    4 chars    20 bytes a glyph: uint32 id, uint16 x, y, w, h, int16 xoffset, yoffset,
               xadvance, byte page, byte channel (15 all)
    5 kerning  10 bytes a pair: uint32 first, uint32 second, int16 amount

Advances and kerning come from the font's own layout (Pillow with raqm), rounded to
whole pixels; only pairs that move the pen by at least a pixel are written.
"""

import os
import struct

from PIL import Image, ImageDraw, ImageFont

import common as c

NAME = "whitesmall_22"
SIZE = 22
PAGE = 256
SPACING = 1  # free pixels between glyphs on the page
FIRST, LAST = 32, 126


def load_face():
    engine = ImageFont.Layout.RAQM if hasattr(ImageFont, "Layout") else None
    return ImageFont.truetype(c.FONT_BODY, SIZE, layout_engine=engine)


def glyph_images(face):
    """(code, image, xoffset, yoffset, xadvance) with offsets from the line's top-left."""
    glyphs = []
    for code in range(FIRST, LAST + 1):
        ch = chr(code)
        advance = round(face.getlength(ch))
        box = face.getbbox(ch, anchor="la")
        if box[2] <= box[0] or box[3] <= box[1]:
            glyphs.append((code, None, 0, 0, advance))
            continue
        mask = Image.new("L", (box[2] - box[0], box[3] - box[1]), 0)
        ImageDraw.Draw(mask).text((-box[0], -box[1]), ch, font=face, fill=255, anchor="la")
        glyph = Image.new("RGBA", mask.size, (255, 255, 255, 0))
        glyph.putalpha(mask)
        glyphs.append((code, glyph, box[0], box[1], advance))
    return glyphs


def pack(glyphs):
    """Shelf packing, tallest first; returns the page and {code: (x, y)}."""
    page = Image.new("RGBA", (PAGE, PAGE), (255, 255, 255, 0))
    places = {}
    x = y = SPACING
    shelf = 0
    drawn = [g for g in glyphs if g[1] is not None]
    for code, image, *_ in sorted(drawn, key=lambda g: (-g[1].height, g[0])):
        if x + image.width + SPACING > PAGE:
            x = SPACING
            y += shelf + SPACING
            shelf = 0
        if y + image.height + SPACING > PAGE:
            raise SystemExit("bmfont: the glyphs do not fit one page")
        page.alpha_composite(image, (x, y))
        places[code] = (x, y)
        x += image.width + SPACING
        shelf = max(shelf, image.height)
    return page, places


def kerning_pairs(face):
    width = {code: face.getlength(chr(code)) for code in range(FIRST, LAST + 1)}
    pairs = []
    for a in range(FIRST + 1, LAST + 1):
        for b in range(FIRST + 1, LAST + 1):
            amount = round(face.getlength(chr(a) + chr(b)) - width[a] - width[b])
            if amount != 0:
                pairs.append((a, b, amount))
    return pairs


def block(kind, payload):
    return struct.pack("<BI", kind, len(payload)) + payload


def font_file(face, glyphs, places, pairs):
    ascent, descent = face.getmetrics()
    name = face.getname()[0].encode("latin-1") + b"\0"
    info = struct.pack("<hBBHBBBBBBBB", SIZE, 0x80, 0, 100, 1, 0, 0, 0, 0, SPACING, SPACING, 0) + name
    common = struct.pack("<HHHHHBBBBB", ascent + descent, ascent, PAGE, PAGE, 1, 0, 0, 4, 4, 4)
    pages = (NAME + "_0.png").encode("latin-1") + b"\0"
    chars = b""
    for code, image, xoff, yoff, advance in glyphs:
        x, y = places.get(code, (0, 0))
        w, h = (image.width, image.height) if image is not None else (0, 0)
        chars += struct.pack("<IHHHHhhhBB", code, x, y, w, h, xoff, yoff, advance, 0, 15)
    kerning = b"".join(struct.pack("<IIh", a, b, amount) for a, b, amount in pairs)
    return (b"BMF\x03" + block(1, info) + block(2, common) + block(3, pages) + block(4, chars)
            + block(5, kerning))


def main():
    face = load_face()
    glyphs = glyph_images(face)
    page, places = pack(glyphs)
    pairs = kerning_pairs(face)
    c.save_png(page, "gfx", "fonts", NAME + "_0.png")
    path = c.content_path("gfx", "fonts", NAME + ".fnt")
    with open(path, "wb") as out:
        out.write(font_file(face, glyphs, places, pairs))
    print("gfx:", os.path.relpath(path, c.REPO), f"({len(glyphs)} glyphs, {len(pairs)} kerning pairs)")


if __name__ == "__main__":
    main()
