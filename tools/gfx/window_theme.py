"""Window theme "temat1": content/gfx/gui/window/temat1.txt and its images.

A theme is drawn by the game from nine-piece frames: four corners, four edges that the
game stretches along the frame, and a middle stretched both ways. Each frame here is
rendered whole as a small square (corner, middle, corner in each direction) and then cut
into its nine pieces, so the pieces join without seams; edges and middle are uniform
along their stretch.

- Window (OKNO): 24 px corners, a navy panel with a soft drop shadow, a gold rim and a
  faint inner line; window pieces are okno_*.png.
- Menu bar (BELKA lewo/srodek/prawo): 30 px high, navy with a gold bottom line and
  rounded ends; bar_*.png.
- Drop-down box (BELKA LU...Middle): 10 px corners, darker navy with a thin gold rim;
  box_*.png.
- Colours: menu text cream, outline navy, highlight gold.
"""

import os
import sys

import cairo
from PIL import Image, ImageFilter

import common as c

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
import rcm  # noqa: E402

FOLDER = ("gfx", "gui", "window")
SS = 4  # supersampling

# Piece names in the game's order: corners and edges clockwise from the top left, then
# the middle; (column, row) of each piece in the 3x3 cut.
PIECES = [("leftUp", 0, 0), ("Up", 1, 0), ("rightUp", 2, 0), ("right", 2, 1), ("rightdown", 2, 2),
          ("down", 1, 2), ("leftdown", 0, 2), ("left", 0, 1), ("srodek", 1, 1)]
BOX_KEYS = ["LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"]


def _frame(size, radius, inset, fill, rim, rim_width, shadow=0, inner=None):
    """A whole frame of size x size: optional blurred shadow, panel, rim and inner line."""
    surface, ctx = c.new_canvas(size * SS, size * SS)
    ctx.scale(SS, SS)
    c.rounded_rect(ctx, inset, inset, size - 2 * inset, size - 2 * inset, radius)
    ctx.set_source_rgba(*c.rgb01(fill[:3], fill[3] / 255))
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(rim))
    ctx.set_line_width(rim_width)
    ctx.stroke()
    if inner:
        d = rim_width + 1.5
        c.rounded_rect(ctx, inset + d, inset + d, size - 2 * (inset + d), size - 2 * (inset + d), radius - d)
        ctx.set_source_rgba(*c.rgb01(inner, 0.55))
        ctx.set_line_width(1)
        ctx.stroke()
    panel = c.to_image(surface).resize((size, size), Image.LANCZOS)
    if not shadow:
        return panel
    shade = Image.new("L", (size, size), 0)
    shade.paste(panel.getchannel("A").point(lambda v: 255 if v > 8 else 0), (0, 2))
    shade = shade.filter(ImageFilter.GaussianBlur(shadow)).point(lambda v: int(v * 0.6))
    out = c.fill_mask(shade, c.NAVY_DEEP)
    out.alpha_composite(panel)
    return out


def _cut(frame, corner):
    """The nine pieces of a frame whose corners are `corner` pixels square."""
    size = frame.width
    middle = size - 2 * corner
    edges = [0, corner, corner + middle, size]
    pieces = []
    for _, col, row in PIECES:
        pieces.append(frame.crop((edges[col], edges[row], edges[col + 1], edges[row + 1])))
    return pieces


def window_pieces():
    frame = _frame(72, 14, 4, c.NAVY + (240,), c.GOLD, 2.5, shadow=3, inner=c.NAVY_LIGHT)
    return _cut(frame, 24)


def box_pieces():
    frame = _frame(30, 6, 1, c.NAVY_DEEP + (246,), c.GOLD_DEEP, 1.5)
    return _cut(frame, 10)


def bar_pieces():
    """Left end, middle and right end of the menu bar, 30 px high."""
    width, height, end = 40, 30, 16
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    c.rounded_rect(ctx, 1, 1, width - 2, height - 2, 8)
    gradient = cairo.LinearGradient(0, 0, 0, height)
    gradient.add_color_stop_rgba(0, *c.rgb01(c.NAVY_LIGHT, 1))
    gradient.add_color_stop_rgba(1, *c.rgb01(c.NAVY_DEEP, 1))
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.9))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.rectangle(4, height - 4, width - 8, 2)
    ctx.set_source_rgba(*c.rgb01(c.GOLD))
    ctx.fill()
    strip = c.to_image(surface).resize((width, height), Image.LANCZOS)
    return [strip.crop((0, 0, end, height)), strip.crop((end, 0, width - end, height)),
            strip.crop((width - end, 0, width, height))]


def theme_file(window_names, bar_names, box_names):
    root = rcm.Group("TEMAT")
    okno = root.group("OKNO")
    for (key, _, _), name in zip(PIECES, window_names):
        okno.set(key, name)
    belka = root.group("BELKA")
    for key, name in zip(["lewo", "srodek", "prawo"], bar_names):
        belka.set(key, name)
    belka.set("textRGB", 255, 244, 214)
    belka.set("outLineRGB", *c.NAVY_DEEP)
    belka.set("backRGB", *c.GOLD)
    for key, name in zip(BOX_KEYS, box_names):
        belka.set(key, name)
    rcm.write([root], *FOLDER, "temat1.txt")


def main():
    window_names = [f"okno_{key.lower()}.png" for key, _, _ in PIECES]
    for image, name in zip(window_pieces(), window_names):
        c.save_png(image, *FOLDER, name)
    bar_names = ["bar_left.png", "bar_middle.png", "bar_right.png"]
    for image, name in zip(bar_pieces(), bar_names):
        c.save_png(image, *FOLDER, name)
    box_names = [f"box_{key.lower()}.png" for key in BOX_KEYS]
    for image, name in zip(box_pieces(), box_names):
        c.save_png(image, *FOLDER, name)
    theme_file(window_names, bar_names, box_names)


if __name__ == "__main__":
    main()
