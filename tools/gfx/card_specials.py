"""The five special faces of the table, drawn as cells of gfx/cards/special.png.

Order of the cells (frame numbers in data/cards.dat):
  0  reserve slot (101): an empty, see-through place with substitution arrows
  1  wild shot (102): a ball struck out of a gold burst
  2  opponent's goal card (103): a ball in the net, on danger red
  3  padlock (104): a gold padlock on steel
  4  key (105): a gold key on the same steel, so the two read as a pair
"""

import math

import cairo

import card_style as s
import common as c

CX = s.CELL_W / 2
CY = s.CELL_H / 2


def _fill_body(ctx, top, bottom, inset=0.0):
    s.body_path(ctx, inset)
    grad = cairo.LinearGradient(0, s.MARGIN_Y, 0, s.MARGIN_Y + s.CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01(top))
    grad.add_color_stop_rgb(1, *c.rgb01(bottom))
    ctx.set_source(grad)
    ctx.fill()


def _frame(ctx, colour, width=1.6, inset=3.2):
    s.body_path(ctx, inset)
    ctx.set_line_width(width)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.stroke()


def _edge(ctx, colour):
    s.body_path(ctx, 0.5)
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.stroke()


def _finish(surface):
    return s.downscale(s.clip_to_body(c.to_image(surface)))


# --- 101: reserve slot -------------------------------------------------------------


def _arrow(ctx, x, y, length, up, colour):
    """A fat vertical arrow whose tip is at y (pointing up) or at y + length (down)."""
    d = 1 if up else -1
    tip = y if up else y + length
    head, shaft = 9.0, 3.4
    ctx.move_to(x, tip)
    ctx.line_to(x + head / 2 + 1, tip + d * head)
    ctx.line_to(x + shaft / 2, tip + d * head)
    ctx.line_to(x + shaft / 2, tip + d * length)
    ctx.line_to(x - shaft / 2, tip + d * length)
    ctx.line_to(x - shaft / 2, tip + d * head)
    ctx.line_to(x - head / 2 - 1, tip + d * head)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.fill()


def reserve_slot():
    surface, ctx = s.cell_canvas()
    s.body_path(ctx)
    ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.5))
    ctx.fill()
    s.body_path(ctx, 3)
    ctx.set_dash([5.0, 3.5])
    ctx.set_line_width(1.8)
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.85))
    ctx.stroke()
    ctx.set_dash([])
    # The substitution board: one player on, one off.
    c.rounded_rect(ctx, CX - 19, CY - 17, 38, 34, 5)
    ctx.set_source_rgba(*c.rgb01((6, 10, 20), 0.85))
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.6))
    ctx.stroke()
    _arrow(ctx, CX - 8, CY - 12, 24, True, (70, 220, 90))
    _arrow(ctx, CX + 8, CY - 12, 24, False, (240, 70, 60))
    return _finish(surface)


# --- 102: wild shot ----------------------------------------------------------------


def _burst(ctx, cx, cy, rays, inner, outer, colour, alpha):
    for i in range(rays):
        a = 2 * math.pi * i / rays
        half = math.pi / rays * 0.55
        ctx.move_to(cx + inner * math.cos(a), cy + inner * math.sin(a))
        ctx.line_to(cx + outer * math.cos(a - half), cy + outer * math.sin(a - half))
        ctx.line_to(cx + outer * math.cos(a + half), cy + outer * math.sin(a + half))
        ctx.close_path()
    rays = cairo.RadialGradient(cx, cy, inner, cx, cy, outer)
    rays.add_color_stop_rgba(0, *c.rgb01(colour, alpha))
    rays.add_color_stop_rgba(1, *c.rgb01(colour, 0.0))
    ctx.set_source(rays)
    ctx.fill()


def _star(ctx, cx, cy, r, colour):
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.fill()


def wild_shot():
    surface, ctx = s.cell_canvas()
    _fill_body(ctx, (40, 64, 150), (14, 20, 62))
    bx, by = CX + 6, CY - 8
    _burst(ctx, bx, by, 18, 4, 72, c.GOLD_LIGHT, 0.75)
    # Speed streaks behind the ball, from the lower left.
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for off, alpha in ((-7, 0.9), (0, 1.0), (7, 0.9)):
        ctx.move_to(bx - 14 + off * 0.7 - 20, by + 14 + off * 0.7 + 20)
        ctx.line_to(bx - 12 + off * 0.7, by + 12 + off * 0.7 - 2)
        ctx.set_line_width(3.0 - abs(off) * 0.12)
        ctx.set_source_rgba(*c.rgb01(c.GOLD_LIGHT, alpha))
        ctx.stroke()
    _star(ctx, s.MARGIN_X + 14, s.MARGIN_Y + 15, 8, c.GOLD)
    _star(ctx, s.MARGIN_X + s.CARD_W - 13, s.MARGIN_Y + s.CARD_H - 15, 8, c.GOLD)
    _frame(ctx, c.GOLD)
    _edge(ctx, c.GOLD_DEEP)
    big = c.to_image(surface)
    ball = c.football(34 * s.SS, turn=(0.7, -0.25, 0.5), supersample=2, ambient=0.6)
    s.paste_big(big, c.glow_layer(c.pad(ball.getchannel("A"), 40), 14, c.GOLD_LIGHT, 1.6), bx, by)
    s.paste_big(big, ball, bx, by)
    return s.downscale(s.clip_to_body(big))


# --- 103: the opponent's goal card ----------------------------------------------------


def opponent_goal():
    surface, ctx = s.cell_canvas()
    _fill_body(ctx, (200, 40, 36), (96, 10, 16))
    # Warning stripes along the top and bottom.
    ctx.save()
    s.body_path(ctx)
    ctx.clip()
    for band_y in (s.MARGIN_Y, s.MARGIN_Y + s.CARD_H - 12):
        ctx.rectangle(0, band_y, s.CELL_W, 12)
        ctx.set_source_rgb(*c.rgb01((24, 18, 22)))
        ctx.fill()
        for x in range(-16, s.CELL_W + 16, 12):
            ctx.move_to(x, band_y + 12)
            ctx.line_to(x + 6, band_y + 12)
            ctx.line_to(x + 12, band_y)
            ctx.line_to(x + 6, band_y)
            ctx.close_path()
        ctx.set_source_rgb(*c.rgb01(c.GOLD))
        ctx.fill()
    ctx.restore()
    # The goal: posts, bar and a net in perspective.
    left, right, bar, ground = CX - 30, CX + 30, CY - 22, CY + 22
    back_l, back_r, back_top = CX - 22, CX + 22, CY - 12
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(0.7)
    for i in range(1, 9):
        t = i / 9
        ctx.move_to(left + (right - left) * t, bar)
        ctx.line_to(back_l + (back_r - back_l) * t, back_top)
        ctx.line_to(back_l + (back_r - back_l) * t, ground)
    for j in range(1, 6):
        t = j / 6
        y = back_top + (ground - back_top) * t
        ctx.move_to(back_l, y)
        ctx.line_to(back_r, y)
    ctx.move_to(back_l, back_top)
    ctx.line_to(back_r, back_top)
    for x0, x1 in ((left, back_l), (right, back_r)):
        for t in (0.25, 0.5, 0.75):
            ctx.move_to(x0, bar + (ground - bar) * t)
            ctx.line_to(x1, back_top + (ground - back_top) * t)
    ctx.stroke()
    ctx.set_line_width(3.2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(1, 1, 1)
    ctx.move_to(left, ground)
    ctx.line_to(left, bar)
    ctx.line_to(right, bar)
    ctx.line_to(right, ground)
    ctx.stroke()
    ctx.move_to(left - 6, ground + 1.5)
    ctx.line_to(right + 6, ground + 1.5)
    ctx.set_line_width(1.4)
    ctx.stroke()
    _frame(ctx, (255, 220, 210), width=1.2)
    _edge(ctx, (80, 8, 12))
    big = c.to_image(surface)
    ball = c.football(22 * s.SS, turn=(0.2, 0.4, 0.1), supersample=2, ambient=0.6)
    s.paste_big(big, ball, CX + 9, ground - 11)
    return s.downscale(s.clip_to_body(big))


# --- 104, 105: padlock and key ------------------------------------------------------


def _steel(ctx):
    _fill_body(ctx, (120, 136, 160), (52, 62, 84))
    ctx.save()
    s.body_path(ctx)
    ctx.clip()
    ctx.set_line_width(0.6)
    for i in range(-20, 30):
        y = s.MARGIN_Y + i * 4.5
        ctx.move_to(0, y)
        ctx.line_to(s.CELL_W, y + 26)
        ctx.set_source_rgba(1, 1, 1, 0.06 if i % 2 else 0.03)
        ctx.stroke()
    ctx.restore()
    # Rivets in the corners.
    for x in (s.MARGIN_X + 7, s.MARGIN_X + s.CARD_W - 7):
        for y in (s.MARGIN_Y + 7, s.MARGIN_Y + s.CARD_H - 7):
            ctx.arc(x, y, 1.8, 0, 2 * math.pi)
            ctx.set_source_rgb(*c.rgb01((200, 210, 224)))
            ctx.fill()
    _frame(ctx, c.GOLD, width=1.4, inset=3.0)
    _edge(ctx, (30, 36, 52))


def _gold(x0, y0, x1, y1):
    grad = cairo.LinearGradient(x0, y0, x1, y1)
    grad.add_color_stop_rgb(0, *c.rgb01(c.GOLD_LIGHT))
    grad.add_color_stop_rgb(0.45, *c.rgb01(c.GOLD))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    return grad


def padlock():
    surface, ctx = s.cell_canvas()
    _steel(ctx)
    bw, bh = 42, 34
    top = CY - 4
    # Shackle.
    ctx.new_sub_path()
    ctx.arc(CX, top - 2, 13, math.pi, 2 * math.pi)
    ctx.line_to(CX + 13, top + 4)
    ctx.line_to(CX + 7, top + 4)
    ctx.line_to(CX + 7, top - 2)
    ctx.arc_negative(CX, top - 2, 7, 0, math.pi)
    ctx.line_to(CX - 7, top + 4)
    ctx.line_to(CX - 13, top + 4)
    ctx.close_path()
    ctx.set_source(_steel_grad(CX - 13, CX + 13))
    ctx.fill_preserve()
    ctx.set_line_width(0.8)
    ctx.set_source_rgb(*c.rgb01((30, 36, 52)))
    ctx.stroke()
    # Body.
    c.rounded_rect(ctx, CX - bw / 2, top, bw, bh, 5)
    ctx.set_source(_gold(CX - bw / 2, top, CX + bw / 2, top + bh))
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01((120, 76, 14)))
    ctx.stroke()
    # Keyhole.
    ctx.arc(CX, top + 13, 4.2, 0, 2 * math.pi)
    ctx.move_to(CX - 2.4, top + 14)
    ctx.line_to(CX + 2.4, top + 14)
    ctx.line_to(CX + 3.2, top + 25)
    ctx.line_to(CX - 3.2, top + 25)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01((40, 26, 8)))
    ctx.fill()
    return _finish(surface)


def _steel_grad(x0, x1):
    grad = cairo.LinearGradient(x0, 0, x1, 0)
    grad.add_color_stop_rgb(0, *c.rgb01((150, 160, 178)))
    grad.add_color_stop_rgb(0.4, *c.rgb01((236, 240, 246)))
    grad.add_color_stop_rgb(1, *c.rgb01((110, 120, 140)))
    return grad


def key():
    surface, ctx = s.cell_canvas()
    _steel(ctx)
    ctx.save()
    ctx.translate(CX, CY)
    ctx.rotate(math.radians(-45))
    # Bow (a ring), shaft and bit, drawn along the x axis, then turned.
    ctx.new_sub_path()
    ctx.arc(-20, 0, 12, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc_negative(-20, 0, 5.5, 2 * math.pi, 0)
    ctx.rectangle(-9, -3.2, 38, 6.4)
    ctx.rectangle(17, 3, 5, 9)
    ctx.rectangle(25, 3, 4, 7)
    ctx.set_source(_gold(-32, -12, 30, 12))
    ctx.fill_preserve()
    ctx.set_line_width(0.9)
    ctx.set_source_rgb(*c.rgb01((120, 76, 14)))
    ctx.stroke()
    ctx.restore()
    return _finish(surface)


def all_faces():
    return [reserve_slot(), wild_shot(), opponent_goal(), padlock(), key()]
