"""Mouse cursors: content/gfx/cursors/arrow.png, hand.png and ball.png.

The game keeps the system pointer unless a screen loads one of these. Hot spots (the
pixel that points) for loading them as cursors:
  arrow.png  32x32, one picture, hot spot (2, 2): the tip of the arrow
  hand.png   32x32, one picture, hot spot (13, 2): the tip of the index finger
  ball.png   256x32, 8 cells of 32x32 side by side (a spinning ball, one turn per
             strip; about 80 ms per cell looks right), hot spot (16, 16): the centre
"""

import math

import cairo
from PIL import Image, ImageFilter

import common as c

SIZE = 32
SS = 4
BALL_FRAMES = 8
HOT_SPOTS = {"arrow.png": (2, 2), "hand.png": (13, 2), "ball.png": (16, 16)}


def _canvas():
    surface, ctx = c.new_canvas(SIZE * SS, SIZE * SS)
    ctx.scale(SS, SS)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    return surface, ctx


def _finish(surface):
    big = c.to_image(surface)
    shadow = big.getchannel("A").filter(ImageFilter.GaussianBlur(1.2 * SS))
    out = Image.new("RGBA", big.size, (0, 0, 0, 0))
    out.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 120 // 255), (0, 0, 0)), (SS, 2 * SS))
    out.alpha_composite(big)
    return out.convert("RGBa").resize((SIZE, SIZE), Image.LANCZOS).convert("RGBA")


def _paint(ctx):
    """White fill with a navy edge, the look of every cursor."""
    ctx.set_source_rgb(*c.rgb01((255, 255, 255)))
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.stroke()


def arrow():
    surface, ctx = _canvas()
    points = [(2, 2), (2, 24), (7.6, 19), (11.8, 28), (15.6, 26.3), (11.5, 17.6), (18.8, 17.6)]
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    _paint(ctx)
    return _finish(surface)


def hand():
    surface, ctx = _canvas()
    # Index finger pointing up, three folded fingers, a thumb, the palm.
    ctx.new_sub_path()
    ctx.arc(13, 4.5, 2.6, math.pi, 2 * math.pi)
    ctx.line_to(15.6, 14)
    ctx.arc(17.9, 14.3, 2.3, math.pi, 2 * math.pi)
    ctx.arc(22.3, 15.3, 2.2, math.pi, 2 * math.pi)
    ctx.arc(26.5, 16.8, 2.0, math.pi * 1.05, 2 * math.pi)
    ctx.line_to(28.5, 23)
    ctx.curve_to(28.5, 27.5, 25.5, 30, 21, 30)
    ctx.line_to(16, 30)
    ctx.curve_to(13, 30, 11.5, 28.5, 10, 26.5)
    ctx.line_to(5.2, 19.8)
    ctx.curve_to(4.2, 18.2, 6.2, 16.4, 7.8, 17.6)
    ctx.line_to(10.4, 20)
    ctx.line_to(10.4, 4.5)
    ctx.close_path()
    _paint(ctx)
    ctx.set_line_width(0.9)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    for x, y0 in ((15.6, 14.2), (20.2, 15.3), (24.5, 16.8)):
        ctx.move_to(x, y0)
        ctx.line_to(x, y0 + 4.5)
    ctx.stroke()
    return _finish(surface)


def ball_strip():
    strip = Image.new("RGBA", (SIZE * BALL_FRAMES, SIZE), (0, 0, 0, 0))
    for i in range(BALL_FRAMES):
        # Spins about the view axis with a little tumble, so every cell differs.
        turn = (0.4 + 0.3 * math.sin(2 * math.pi * i / BALL_FRAMES), -0.3, 2 * math.pi * i / BALL_FRAMES)
        ball = c.football(22, turn=turn, supersample=8, ambient=0.6)
        cell = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        halo = c.dilate(c.pad(ball.getchannel("A"), 3), 2)
        c.paste_centered(cell, c.fill_mask(halo, c.NAVY_DEEP), SIZE / 2, SIZE / 2)
        c.paste_centered(cell, ball, SIZE / 2, SIZE / 2)
        strip.alpha_composite(cell, (i * SIZE, 0))
    return strip


def main():
    c.save_png(arrow(), "gfx", "cursors", "arrow.png")
    c.save_png(hand(), "gfx", "cursors", "hand.png")
    c.save_png(ball_strip(), "gfx", "cursors", "ball.png")


if __name__ == "__main__":
    main()
