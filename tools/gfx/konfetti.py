"""Confetti: content/gfx/konfetti/img-1.png ... img-4.png, img-blur-1.png, img-blur-2.png.

The game rains these over its winning screens, spinning them and flipping them over (a
horizontal scale from 1 to -1 and back), so each piece is a flat paper shape lit from one
side. img-1..3 are the near pieces that fall fast (a gold strip, a white-and-navy square,
a green triangle); img-blur-1 and img-blur-2 are far pieces out of focus that drift slowly;
img-4 is a red curled streamer. All are drawn about their centre.
"""

import math

from PIL import Image

import caption_art as art
import common as c

RED = (222, 48, 52)
SKY = (96, 180, 240)


def _paper(w, h, draw_shape, colour, shine=0.35, rim=True):
    """A paper shape with a soft fold of light across it and a darker rim."""
    scale = 4
    surface, ctx = c.new_canvas(w * scale, h * scale)
    ctx.scale(scale, scale)
    draw_shape(ctx)
    grad = c.cairo.LinearGradient(0, 0, w, h)
    light = c.mix(colour, (255, 255, 255), shine)
    dark = c.mix(colour, (0, 0, 0), 0.25)
    grad.add_color_stop_rgb(0.0, *c.rgb01(dark))
    grad.add_color_stop_rgb(0.45, *c.rgb01(light))
    grad.add_color_stop_rgb(0.55, *c.rgb01(colour))
    grad.add_color_stop_rgb(1.0, *c.rgb01(dark))
    ctx.set_source(grad)
    ctx.fill_preserve()
    if rim:
        ctx.set_line_width(0.8)
        ctx.set_source_rgba(*c.rgb01(c.mix(colour, (0, 0, 0), 0.45), 0.8))
        ctx.stroke()
    return c.to_image(surface).resize((w, h), Image.LANCZOS)


def strip():
    return _paper(10, 24, lambda ctx: c.rounded_rect(ctx, 1, 1, 8, 22, 1.5), c.GOLD)


def square():
    def shape(ctx):
        c.rounded_rect(ctx, 1, 1, 16, 16, 2)

    piece = _paper(18, 18, shape, c.LINE_WHITE, shine=0.2)
    # A navy corner, like a flag of the home side.
    band = _paper(18, 18, lambda ctx: (ctx.move_to(1, 17), ctx.line_to(17, 1), ctx.line_to(17, 17),
                                       ctx.close_path()), c.NAVY_LIGHT)
    piece.alpha_composite(band)
    return piece


def triangle():
    def shape(ctx):
        ctx.move_to(10, 1)
        ctx.line_to(19, 18)
        ctx.line_to(1, 18)
        ctx.close_path()

    return _paper(20, 19, shape, (70, 200, 96))


def streamer():
    def shape(ctx):
        # A ribbon that curls once: two parallel sine edges.
        steps = 24
        top = [(2 + 20 * i / steps, 8 + 5 * math.sin(i / steps * 2 * math.pi)) for i in range(steps + 1)]
        ctx.move_to(*top[0])
        for p in top[1:]:
            ctx.line_to(*p)
        for x, y in reversed(top):
            ctx.line_to(x, y + 5)
        ctx.close_path()

    return _paper(24, 20, shape, RED)


def blurred(piece, radius):
    grown = Image.new("RGBA", (piece.width + 8, piece.height + 8), (0, 0, 0, 0))
    grown.alpha_composite(piece, (4, 4))
    return art.soft_edges(grown, radius)


def main():
    c.save_png(strip(), "gfx", "konfetti", "img-1.png")
    c.save_png(square(), "gfx", "konfetti", "img-2.png")
    c.save_png(triangle(), "gfx", "konfetti", "img-3.png")
    far_square = _paper(16, 16, lambda ctx: c.rounded_rect(ctx, 1, 1, 14, 14, 2), SKY, rim=False)
    far_strip = _paper(12, 22, lambda ctx: c.rounded_rect(ctx, 1, 1, 10, 20, 1.5), c.GOLD_LIGHT, rim=False)
    c.save_png(blurred(far_square, 1.8), "gfx", "konfetti", "img-blur-1.png")
    c.save_png(blurred(far_strip, 1.8), "gfx", "konfetti", "img-blur-2.png")
    c.save_png(streamer(), "gfx", "konfetti", "img-4.png")


if __name__ == "__main__":
    main()
