"""Decorative playing cards for title art and the icon (not the game's own card faces).

Each function returns a Pillow RGBA texture of CARD_W x CARD_H pixels with rounded corners.
"""

import math

import common as c

CARD_W, CARD_H = 300, 420  # texture size in pixels


def card_back():
    surface, ctx = c.new_canvas(CARD_W, CARD_H)
    c.rounded_rect(ctx, 0, 0, CARD_W, CARD_H, 26)
    grad = c.cairo.LinearGradient(0, 0, CARD_W, CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01(c.NAVY_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.NAVY_DEEP))
    ctx.set_source(grad)
    ctx.fill()
    # Pitch-stripe pattern inside a gold frame.
    c.rounded_rect(ctx, 22, 22, CARD_W - 44, CARD_H - 44, 14)
    ctx.save()
    ctx.clip_preserve()
    for i in range(0, CARD_W, 32):
        ctx.rectangle(i, 0, 16, CARD_H)
    ctx.set_source_rgba(1, 1, 1, 0.05)
    ctx.fill()
    ctx.restore()
    ctx.set_line_width(6)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    ctx.arc(CARD_W / 2, CARD_H / 2, 78, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(8)
    ctx.stroke()
    back = c.to_image(surface)
    ball = c.football(130, turn=(0.2, -0.3, 0.4), supersample=3, ambient=0.6)
    c.paste_centered(back, ball, CARD_W / 2, CARD_H / 2)
    return back


def card_face(rank):
    surface, ctx = c.new_canvas(CARD_W, CARD_H)
    c.rounded_rect(ctx, 0, 0, CARD_W, CARD_H, 26)
    ctx.set_source_rgb(*c.rgb01((252, 250, 242)))
    ctx.fill()
    c.rounded_rect(ctx, 16, 16, CARD_W - 32, CARD_H - 32, 14)
    ctx.set_line_width(4)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    ctx.arc(CARD_W / 2, CARD_H / 2, 84, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.PITCH_LIGHT))
    ctx.fill()
    ctx.arc(CARD_W / 2, CARD_H / 2, 84, 0, 2 * math.pi)
    ctx.set_line_width(7)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    face = c.to_image(surface)
    ball = c.football(124, turn=(0.6, -0.2, 0.1), supersample=3, ambient=0.6)
    c.paste_centered(face, ball, CARD_W / 2, CARD_H / 2)
    index = c.text_mask(rank, c.font(c.FONT_DISPLAY, 76))
    face.alpha_composite(c.fill_mask(index, c.NAVY), (36, 34))
    flipped = index.rotate(180)
    face.alpha_composite(c.fill_mask(flipped, c.NAVY), (CARD_W - 36 - flipped.width, CARD_H - 34 - flipped.height))
    return face
