"""Card backs and the card outline: content/gfx/cards/card-revers-1..3.png and mask.png.

All four are single CELL_W x CELL_H images with exactly the card outline of card_style,
because the game tests the mouse against the back image and card covering against the
mask, pixel by pixel: what looks like card must be card.

  card-revers-1.png  a pitch seen from above, striped grass and white lines
  card-revers-2.png  navy with a gold lattice and a football in a gold ring
  card-revers-3.png  crimson with a white goal-net mesh and a gold crest
  mask.png           the outline alone, opaque white
"""

import math

import cairo

import card_style as s
import common as c

CX = s.CELL_W / 2
CY = s.CELL_H / 2
BORDER = 4.0  # white edge of every back, like printed cards


def _white_edge(ctx):
    """A white border and a thin dark keyline inside it."""
    s.body_path(ctx)
    ctx.set_source_rgb(*c.rgb01((250, 250, 246)))
    ctx.fill()


def _keyline(ctx, colour):
    s.body_path(ctx, BORDER)
    ctx.set_line_width(0.8)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.stroke()
    s.body_path(ctx, 0.5)
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01((196, 196, 188)))
    ctx.stroke()


def _inner_clip(ctx):
    s.body_path(ctx, BORDER)
    ctx.clip()


# --- 1: the pitch ------------------------------------------------------------------


def pitch_back():
    surface, ctx = s.cell_canvas()
    _white_edge(ctx)
    ctx.save()
    _inner_clip(ctx)
    top, bottom = s.MARGIN_Y + BORDER, s.MARGIN_Y + s.CARD_H - BORDER
    stripes = 10
    for i in range(stripes):
        y0 = top + (bottom - top) * i / stripes
        ctx.rectangle(0, y0, s.CELL_W, (bottom - top) / stripes + 0.3)
        ctx.set_source_rgb(*c.rgb01(c.PITCH_LIGHT if i % 2 == 0 else c.PITCH_DARK))
        ctx.fill()
    # Light falls off towards the edges, as on a floodlit pitch.
    glow = cairo.RadialGradient(CX, CY, 8, CX, CY, 70)
    glow.add_color_stop_rgba(0, 1, 1, 0.9, 0.12)
    glow.add_color_stop_rgba(1, 0, 0, 0, 0.28)
    ctx.rectangle(0, 0, s.CELL_W, s.CELL_H)
    ctx.set_source(glow)
    ctx.fill()
    # Lines.
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.95))
    ctx.set_line_width(1.2)
    left, right = s.MARGIN_X + BORDER + 5, s.MARGIN_X + s.CARD_W - BORDER - 5
    t, b = top + 5, bottom - 5
    ctx.rectangle(left, t, right - left, b - t)
    ctx.move_to(left, CY)
    ctx.line_to(right, CY)
    ctx.stroke()
    ctx.arc(CX, CY, 11, 0, 2 * math.pi)
    ctx.stroke()
    ctx.arc(CX, CY, 1.6, 0, 2 * math.pi)
    ctx.fill()
    for edge, d in ((t, 1), (b, -1)):
        box_w, box_d, small_w, small_d = 36, 14, 16, 5
        ctx.rectangle(CX - box_w / 2, edge if d > 0 else edge - box_d, box_w, box_d)
        ctx.rectangle(CX - small_w / 2, edge if d > 0 else edge - small_d, small_w, small_d)
        ctx.stroke()
        arc_mid = math.pi / 2 if d > 0 else -math.pi / 2
        ctx.arc(CX, edge + d * 10, 7, arc_mid - 0.9, arc_mid + 0.9)
        ctx.stroke()
        ctx.arc(CX, edge + d * 10, 1.0, 0, 2 * math.pi)
        ctx.fill()
        # The goal, a small white frame behind the line.
        ctx.rectangle(CX - 5, edge - d * 2.5 if d > 0 else edge, 10, 2.5)
        ctx.fill()
    for x, y, a0 in ((left, t, 0), (right, t, math.pi / 2), (right, b, math.pi), (left, b, -math.pi / 2)):
        ctx.arc(x, y, 2.5, a0, a0 + math.pi / 2)
        ctx.stroke()
    ctx.restore()
    _keyline(ctx, c.PITCH_SHADOW)
    big = c.to_image(surface)
    ball = c.football(10 * s.SS, turn=(0.3, -0.4, 0.2), supersample=2, ambient=0.65)
    s.paste_big(big, ball, CX + 3, CY - 3)
    return s.downscale(s.clip_to_body(big))


# --- 2: the ball on navy ----------------------------------------------------------------


def ball_back():
    surface, ctx = s.cell_canvas()
    _white_edge(ctx)
    ctx.save()
    _inner_clip(ctx)
    grad = cairo.RadialGradient(CX, CY, 4, CX, CY, 72)
    grad.add_color_stop_rgb(0, *c.rgb01(c.NAVY_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.NAVY_DEEP))
    ctx.rectangle(0, 0, s.CELL_W, s.CELL_H)
    ctx.set_source(grad)
    ctx.fill()
    # A diagonal gold lattice.
    ctx.set_line_width(0.7)
    ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.45))
    step = 9
    for k in range(-20, 30):
        x = k * step
        ctx.move_to(x, 0)
        ctx.line_to(x + s.CELL_H, s.CELL_H)
        ctx.move_to(x, 0)
        ctx.line_to(x - s.CELL_H, s.CELL_H)
    ctx.stroke()
    # Small gold diamonds where the lattice crosses, every other crossing.
    ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.7))
    for row in range(-2, 30):
        for col in range(-2, 12):
            x = col * step + (step / 2 if row % 2 else 0)
            y = row * step / 2
            if (row + col) % 2:
                continue
            ctx.move_to(x, y - 1.6)
            ctx.line_to(x + 1.6, y)
            ctx.line_to(x, y + 1.6)
            ctx.line_to(x - 1.6, y)
            ctx.close_path()
    ctx.fill()
    # A calm disc with a gold ring behind the ball.
    ctx.arc(CX, CY, 22, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.fill()
    ctx.arc(CX, CY, 22, 0, 2 * math.pi)
    ctx.set_line_width(2.6)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    ctx.arc(CX, CY, 25.5, 0, 2 * math.pi)
    ctx.set_line_width(0.8)
    ctx.stroke()
    ctx.restore()
    s.body_path(ctx, BORDER + 2.5)
    ctx.set_line_width(1.2)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    _keyline(ctx, c.NAVY_DEEP)
    big = c.to_image(surface)
    ball = c.football(32 * s.SS, turn=(0.25, -0.35, 0.3), supersample=2, ambient=0.58)
    s.paste_big(big, ball, CX, CY)
    return s.downscale(s.clip_to_body(big))


# --- 3: the net and the crest -----------------------------------------------------------


def _hex_net(ctx, size):
    """A honeycomb of thin lines, like the mesh of a goal net."""
    w = math.sqrt(3) * size
    for row in range(-1, int(s.CELL_H / (1.5 * size)) + 2):
        for col in range(-1, int(s.CELL_W / w) + 2):
            cx = col * w + (w / 2 if row % 2 else 0)
            cy = row * 1.5 * size
            for i in range(6):
                a = math.pi / 6 + math.pi / 3 * i
                (ctx.move_to if i == 0 else ctx.line_to)(cx + size * math.cos(a), cy + size * math.sin(a))
            ctx.close_path()


def _crest_path(ctx, cx, top, w, h):
    ctx.move_to(cx - w / 2, top)
    ctx.line_to(cx + w / 2, top)
    ctx.line_to(cx + w / 2, top + h * 0.45)
    ctx.curve_to(cx + w / 2, top + h * 0.75, cx + w * 0.2, top + h * 0.9, cx, top + h)
    ctx.curve_to(cx - w * 0.2, top + h * 0.9, cx - w / 2, top + h * 0.75, cx - w / 2, top + h * 0.45)
    ctx.close_path()


def net_back():
    surface, ctx = s.cell_canvas()
    _white_edge(ctx)
    ctx.save()
    _inner_clip(ctx)
    grad = cairo.LinearGradient(0, s.MARGIN_Y, s.CELL_W, s.MARGIN_Y + s.CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01((190, 30, 44)))
    grad.add_color_stop_rgb(1, *c.rgb01((96, 8, 24)))
    ctx.rectangle(0, 0, s.CELL_W, s.CELL_H)
    ctx.set_source(grad)
    ctx.fill()
    _hex_net(ctx, 5.0)
    ctx.set_line_width(0.8)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.stroke()
    # Two white stripes down the card, like a club shirt.
    for x in (CX - 24, CX + 24):
        ctx.rectangle(x - 2, 0, 4, s.CELL_H)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.fill()
    ctx.restore()
    # The crest.
    w, h = 36, 44
    top = CY - h / 2 - 2
    _crest_path(ctx, CX, top - 2, w + 5, h + 5)
    ctx.set_source_rgb(*c.rgb01((250, 250, 246)))
    ctx.fill()
    _crest_path(ctx, CX, top, w, h)
    crest = cairo.LinearGradient(CX - w / 2, top, CX + w / 2, top + h)
    crest.add_color_stop_rgb(0, *c.rgb01(c.GOLD_LIGHT))
    crest.add_color_stop_rgb(0.5, *c.rgb01(c.GOLD))
    crest.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    ctx.set_source(crest)
    ctx.fill()
    # A star over the crest and a band across it.
    ctx.rectangle(CX - w / 2, top + 11, w, 6)
    ctx.set_source_rgb(*c.rgb01((150, 16, 30)))
    ctx.fill()
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 5.5 if i % 2 == 0 else 2.4
        (ctx.move_to if i == 0 else ctx.line_to)(CX + r * math.cos(a), top - 10 + r * math.sin(a))
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
    ctx.fill()
    _keyline(ctx, (96, 8, 24))
    big = c.to_image(surface)
    ball = c.football(20 * s.SS, turn=(0.6, -0.2, 0.4), supersample=2, ambient=0.6)
    s.paste_big(big, ball, CX, top + 29)
    return s.downscale(s.clip_to_body(big))


# --- the outline -------------------------------------------------------------------------


def mask():
    surface, ctx = s.cell_canvas()
    s.body_path(ctx)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return s.downscale(c.to_image(surface))


def backs():
    return [pitch_back(), ball_back(), net_back()]


def main():
    for i, back in enumerate(backs(), start=1):
        c.save_png(back, "gfx", "cards", f"card-revers-{i}.png")
    c.save_png(mask(), "gfx", "cards", "mask.png")


if __name__ == "__main__":
    main()
