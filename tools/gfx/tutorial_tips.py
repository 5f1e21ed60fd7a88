"""The tutorial tips' frames and their arrow, in the look of the HUD's navy boards.

- gfx/gui/tutorial/back.png         the usual frame, 440 x 300: a navy board with a gold
                                    rim, slightly see-through so the table shows behind it,
                                    filling the image but for 5 px (the game's text block is
                                    the image's width less 35 px, from x = 16), a ball badge
                                    in its top-left corner and a gold rule
                                    above the "click to continue" line (the game writes that
                                    line 35 px above the frame's bottom edge, so the rule
                                    sits at y = height - 44).
- gfx/gui/tutorial/back-normal.png  the wide, low frame for short tips, 520 x 230, the same
                                    look.
- gfx/gui/tutorial/arrow.png        64 x 160, drawn about its centre: a gold arrow pointing
                                    up whose point is the image's centre, its shaft in the
                                    lower half (the upper half is clear). The game turns it,
                                    so "ARROW x y rot" puts the point on (x, y).

The game draws both frames centred on the tip's position, with the title and text in
white over them.
"""

import math

import cairo
from PIL import Image, ImageFilter

import common as c

SS = 4


def _canvas(width, height):
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def _finish(surface, size):
    return c.to_image(surface).resize(size, Image.LANCZOS)


def _gradient(y0, y1, stops, alpha):
    grad = cairo.LinearGradient(0, y0, 0, y1)
    for at, colour in stops:
        grad.add_color_stop_rgba(at, *c.rgb01(colour, alpha))
    return grad


def frame(width, height):
    # Little room round the board: the game's text block is the frame's width less 35 px.
    margin = 5
    surface, ctx = _canvas(width, height)
    x, y, w, h = margin, margin, width - 2 * margin, height - 2 * margin
    r = 20
    c.rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source(_gradient(y, y + h, [(0, c.NAVY_LIGHT), (0.3, c.NAVY), (1, c.NAVY_DEEP)], 0.93))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2.6)
    ctx.stroke()
    # The touchline inside the rim.
    c.rounded_rect(ctx, x + 8, y + 8, w - 16, h - 16, r - 6)
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.14))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # A soft light across the top.
    c.rounded_rect(ctx, x + 3, y + 3, w - 6, 46, r - 3)
    light = cairo.LinearGradient(0, y, 0, y + 50)
    light.add_color_stop_rgba(0, 1, 1, 1, 0.10)
    light.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.set_source(light)
    ctx.fill()
    # The gold rule over the continue line, fading at both ends.
    rule_y = height - 44
    rule = cairo.LinearGradient(x + 30, 0, x + w - 30, 0)
    for at, a in ((0, 0.0), (0.2, 0.9), (0.8, 0.9), (1, 0.0)):
        rule.add_color_stop_rgba(at, *c.rgb01(c.GOLD, a))
    ctx.set_source(rule)
    ctx.rectangle(x + 30, rule_y, w - 60, 1.6)
    ctx.fill()
    board = _finish(surface, (width, height))

    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    shadow = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    shadow.putalpha(board.getchannel("A").point(lambda v: v * 0.55))
    shadow = shadow.filter(ImageFilter.GaussianBlur(3))
    out.alpha_composite(shadow, (0, 2))
    out.alpha_composite(board)
    # A small ball in the top-left corner, as a badge.
    ball = c.football(26)
    rs, rctx = _canvas(32, 32)
    rctx.arc(16, 16, 15, 0, 2 * math.pi)
    rctx.set_source_rgb(*c.rgb01(c.GOLD))
    rctx.fill()
    ring = _finish(rs, (32, 32))
    c.paste_centered(out, ring, margin + 18, margin + 18)
    c.paste_centered(out, ball, margin + 18, margin + 18)
    return out


def arrow():
    width, height = 64, 160
    cx, tip = width / 2, height / 2
    surface, ctx = _canvas(width, height)
    head_w, head_h, shaft_w = 52, 34, 20
    bottom = height - 6

    def outline():
        ctx.move_to(cx, tip + 3)
        ctx.line_to(cx + head_w / 2, tip + 3 + head_h)
        ctx.line_to(cx + shaft_w / 2, tip + 3 + head_h - 4)
        ctx.line_to(cx + shaft_w / 2 - 2, bottom)
        ctx.line_to(cx - shaft_w / 2 + 2, bottom)
        ctx.line_to(cx - shaft_w / 2, tip + 3 + head_h - 4)
        ctx.line_to(cx - head_w / 2, tip + 3 + head_h)
        ctx.close_path()

    outline()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    grad = cairo.LinearGradient(0, tip, 0, bottom)
    grad.add_color_stop_rgb(0, *c.rgb01(c.GOLD_LIGHT))
    grad.add_color_stop_rgb(0.45, *c.rgb01(c.GOLD))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    ctx.set_source(grad)
    ctx.fill()
    # A bright lip down the left side of the head, lit from the top left.
    ctx.move_to(cx, tip + 8)
    ctx.line_to(cx - head_w / 2 + 8, tip + head_h - 1)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(2)
    ctx.stroke()
    shape = _finish(surface, (width, height))

    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    glow = Image.new("RGBA", (width, height), c.FLOODLIGHT + (0,))
    glow.putalpha(shape.getchannel("A").filter(ImageFilter.GaussianBlur(4)).point(lambda v: v * 0.6))
    out.alpha_composite(glow)
    out.alpha_composite(shape)
    return out


def main():
    c.save_png(frame(440, 300), "gfx", "gui", "tutorial", "back.png")
    c.save_png(frame(520, 230), "gfx", "gui", "tutorial", "back-normal.png")
    c.save_png(arrow(), "gfx", "gui", "tutorial", "arrow.png")


if __name__ == "__main__":
    main()
