"""The event panel: the fifteen event cards of the wild shot, the cards of the opponent's
shot, the panel they cycle on, its two buttons, its font and its GUI file.

Cards are table cards (card_style: 80 x 112 cells, 76 x 108 bodies) so they sit in the
game's hand. Each tells its effect at a glance: the ground says whether it helps (pitch
green), hurts (danger red) or is a game of chance (navy), a big pictogram says what
happens, and a plate at the bottom names it in two or three words.

Files (under content/):
  gfx/cards/events/event-<id>.png     id 1..15, the effect ids of data/events.dat
  gfx/cards/enemyGoal/<name>.png      goal, saved, wide, post, over (data/enemyGoal.dat)
  gfx/gui/eventPanel/panel.png        drawn centred on (512, 384) while it rests; the
                                      title band at y 196..252 (the game writes the name
                                      at y 205), a pitch from y 262 with its centre circle
                                      round the card slot (512, 420), the description's
                                      column x 440..740 from y 282 on a plate inside the
                                      pitch (from x 428, y 272), and the button slot
                                      at (512, 620)
  gfx/gui/eventPanel/stop.png, ok.png FSTEP buttons 170 x 54, both at (512, 620): "stop"
                                      turns into "ok" once a card is picked
  gfx/gui/eventPanel/event.gui        the buttons "stop" and "ok"
  gfx/gui/eventPanel/font.ttf         Play Bold (fonts-play) with LICENSE-Play.txt
"""

import math
import os
import shutil

import cairo
from PIL import Image

import card_style as s
import common as c
import dialogs as d

CX = s.CELL_W / 2
PLATE_H = 19  # the name plate along the bottom of a card
ICON_CY = s.MARGIN_Y + (s.CARD_H - PLATE_H) / 2 + 1  # centre of the picture above it

GROUNDS = {
    "good": ((52, 150, 72), (14, 70, 34)),
    "bad": ((206, 52, 44), (100, 12, 18)),
    "chance": ((44, 74, 160), (14, 20, 62)),
}
RIM = {"good": c.GOLD, "bad": (255, 214, 200), "chance": c.GOLD}


# --- the card body ---------------------------------------------------------------------


def _ground(ctx, kind):
    top, bottom = GROUNDS[kind]
    s.body_path(ctx)
    grad = cairo.LinearGradient(0, s.MARGIN_Y, 0, s.MARGIN_Y + s.CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01(top))
    grad.add_color_stop_rgb(1, *c.rgb01(bottom))
    ctx.set_source(grad)
    ctx.fill()
    # A soft light behind the picture.
    glow = cairo.RadialGradient(CX, ICON_CY - 6, 2, CX, ICON_CY - 6, 44)
    glow.add_color_stop_rgba(0, 1, 1, 1, 0.22)
    glow.add_color_stop_rgba(1, 1, 1, 1, 0)
    s.body_path(ctx)
    ctx.set_source(glow)
    ctx.fill()
    if kind == "good":
        # Mown stripes, as on the pitch.
        ctx.save()
        s.body_path(ctx)
        ctx.clip()
        for i in range(0, s.CELL_H, 14):
            ctx.rectangle(0, i, s.CELL_W, 7)
        ctx.set_source_rgba(1, 1, 1, 0.05)
        ctx.fill()
        ctx.restore()


def _plate(ctx):
    y = s.MARGIN_Y + s.CARD_H - PLATE_H - 3
    c.rounded_rect(ctx, s.MARGIN_X + 5, y, s.CARD_W - 10, PLATE_H - 2, 4)
    ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.85))
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.9))
    ctx.set_line_width(0.8)
    ctx.stroke()
    return y + (PLATE_H - 2) / 2


def _rim(ctx, kind):
    s.body_path(ctx, 3.0)
    ctx.set_line_width(1.4)
    ctx.set_source_rgb(*c.rgb01(RIM[kind]))
    ctx.stroke()
    s.body_path(ctx, 0.5)
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01(c.mix(GROUNDS[kind][1], (0, 0, 0), 0.4)))
    ctx.stroke()


def _label(big, text, plate_cy):
    size = 8.6 if len(text) <= 8 else 7.4
    layer = s.text_layer(text, size, c.GOLD_LIGHT, tracking=0.6)
    max_w = (s.CARD_W - 14) * s.SS
    if layer.width > max_w:
        layer = layer.resize((max_w, layer.height), Image.LANCZOS)
    s.paste_big(big, layer, CX, plate_cy)


def _big_text(big, text, x, y, cap, colour=(255, 255, 255), outline=c.NAVY_DEEP):
    """Bold figures with a dark outline and a drop shadow, centred on (x, y)."""
    mask = s.text_layer(text, cap, (255, 255, 255), tracking=0.5).getchannel("A")
    border = 4 * s.SS
    mask = c.pad(mask, border)
    ring = c.dilate(mask, 1.6 * s.SS)
    shadow = Image.new("L", ring.size, 0)
    shadow.paste(ring, (0, 2 * s.SS))
    layer = Image.new("RGBA", mask.size, (0, 0, 0, 0))
    layer.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 150 // 255), (0, 0, 0)))
    layer.alpha_composite(c.fill_mask(ring, outline))
    layer.alpha_composite(c.fill_mask(mask, colour))
    s.paste_big(big, layer, x, y)


def card(kind, label, picture, overlay=None):
    """A card: ground, the picture (cairo, final-pixel units), the plate and the rim, then
    an overlay on the supersampled image (balls, figures)."""
    surface, ctx = s.cell_canvas()
    _ground(ctx, kind)
    ctx.save()
    picture(ctx)
    ctx.restore()
    plate_cy = _plate(ctx)
    _rim(ctx, kind)
    big = c.to_image(surface)
    if overlay:
        overlay(big)
    _label(big, label, plate_cy)
    return s.downscale(s.clip_to_body(big))


def _ball(big, x, y, size, turn=(0.4, -0.3, 0.2)):
    ball = c.football(round(size * s.SS), turn=turn, supersample=2, ambient=0.6)
    s.paste_big(big, ball, x, y)


# --- pictograms --------------------------------------------------------------------------


def _goal_frame(ctx, cx, cy, w, h, net_alpha=0.5):
    left, right, bar, ground = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    back_l, back_r, back_top = cx - w * 0.36, cx + w * 0.36, cy - h * 0.25
    ctx.set_source_rgba(1, 1, 1, net_alpha)
    ctx.set_line_width(0.6)
    for i in range(1, 9):
        t = i / 9
        ctx.move_to(left + (right - left) * t, bar)
        ctx.line_to(back_l + (back_r - back_l) * t, back_top)
        ctx.line_to(back_l + (back_r - back_l) * t, ground)
    for j in range(1, 5):
        y = back_top + (ground - back_top) * j / 5
        ctx.move_to(back_l, y)
        ctx.line_to(back_r, y)
    ctx.move_to(back_l, back_top)
    ctx.line_to(back_r, back_top)
    ctx.stroke()
    ctx.set_line_width(2.8)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(1, 1, 1)
    ctx.move_to(left, ground)
    ctx.line_to(left, bar)
    ctx.line_to(right, bar)
    ctx.line_to(right, ground)
    ctx.stroke()
    ctx.move_to(left - 6, ground + 1.5)
    ctx.line_to(right + 6, ground + 1.5)
    ctx.set_line_width(1.2)
    ctx.stroke()


def _card_shape(ctx, x, y, w, h, angle, fill, edge, r=3.0):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    c.rounded_rect(ctx, -w / 2, -h / 2, w, h, r)
    ctx.set_source_rgb(*c.rgb01(fill))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(edge))
    ctx.set_line_width(1.0)
    ctx.stroke()
    ctx.restore()


def _back(ctx, x, y, w, h, angle=0):
    """A small card back: navy with a gold keyline."""
    _card_shape(ctx, x, y, w, h, angle, c.NAVY_LIGHT, c.LINE_WHITE)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    c.rounded_rect(ctx, -w / 2 + 2.5, -h / 2 + 2.5, w - 5, h - 5, 2)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(0.8)
    ctx.stroke()
    ctx.restore()


def _arrow(ctx, x0, y0, x1, y1, colour, width=3.0, head=6.0):
    ang = math.atan2(y1 - y0, x1 - x0)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    bx, by = x1 - head * 0.8 * math.cos(ang), y1 - head * 0.8 * math.sin(ang)
    ctx.move_to(x0, y0)
    ctx.line_to(bx, by)
    ctx.stroke()
    ctx.move_to(x1, y1)
    for side in (1, -1):
        a = ang + side * 2.6
        ctx.line_to(x1 + head * math.cos(a), y1 + head * math.sin(a))
    ctx.close_path()
    ctx.fill()


def _deck(ctx, cx, cy):
    for k in range(4, -1, -1):
        _back(ctx, cx + k * 1.6, cy + k * 1.6, 26, 36)


def _fan(ctx, cx, cy):
    for angle, dx in ((-18, -9), (0, 0), (18, 9)):
        _card_shape(ctx, cx + dx, cy + abs(dx) * 0.3, 24, 34, angle, s.PAPER, s.PAPER_EDGE)
        ctx.save()
        ctx.translate(cx + dx, cy + abs(dx) * 0.3)
        ctx.rotate(math.radians(angle))
        s.draw_suit(ctx, s.HEARTS if dx == 0 else s.SPADES, 0, 0, 9)
        ctx.restore()


def _gauge(ctx, cx, cy, r, value, colour):
    """The pass gauge's dial: an arc from green to red, a needle at `value` (0..1)."""
    ctx.set_line_width(5)
    for i in range(12):
        a0 = math.pi + math.pi * i / 12
        a1 = math.pi + math.pi * (i + 1) / 12
        t = i / 11
        col = c.mix((70, 210, 90), c.GOLD, t * 2) if t < 0.5 else c.mix(c.GOLD, (230, 60, 50), (t - 0.5) * 2)
        ctx.arc(cx, cy, r, a0, a1 + 0.01)
        ctx.set_source_rgb(*c.rgb01(col))
        ctx.stroke()
    a = math.pi + math.pi * value
    ctx.set_line_width(2.6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + (r - 4) * math.cos(a), cy + (r - 4) * math.sin(a))
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.stroke()
    ctx.arc(cx, cy, 3, 0, 2 * math.pi)
    ctx.fill()


def _wild(ctx, cx, cy, angle=0):
    _card_shape(ctx, cx, cy, 30, 42, angle, c.GOLD, c.GOLD_DEEP, 3.5)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(angle))
    c.rounded_rect(ctx, -12, -18, 24, 36, 2.5)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
    ctx.set_line_width(0.9)
    ctx.stroke()
    _star_path(ctx, 0, -1, 8)
    ctx.set_source_rgb(*c.rgb01((255, 250, 230)))
    ctx.fill()
    ctx.restore()


def _star_path(ctx, cx, cy, r):
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()


def _glove(ctx, cx, cy, scale=1.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(scale, scale)
    # Palm and four fingers spread, thumb to the side: the keeper's glove from the front.
    c.rounded_rect(ctx, -10, -2, 20, 18, 5)
    for k, (x, h) in enumerate(((-8.5, 15), (-3, 18), (2.5, 17.5), (8, 14))):
        c.rounded_rect(ctx, x - 2.6, -2 - h, 5.2, h + 4, 2.6)
    ctx.save()
    ctx.translate(-10, 6)
    ctx.rotate(math.radians(-40))
    c.rounded_rect(ctx, -3, -11, 6, 14, 3)
    ctx.restore()
    ctx.set_source_rgb(*c.rgb01((250, 250, 250)))
    ctx.fill()
    c.rounded_rect(ctx, -11, 12, 22, 7, 2)
    ctx.set_source_rgb(*c.rgb01((230, 70, 40)))
    ctx.fill()
    ctx.restore()


# --- the fifteen events ---------------------------------------------------------------------

IY = ICON_CY


def ev_goal(ours=True):
    def picture(ctx):
        _goal_frame(ctx, CX, IY + 6, 58, 38)

    def overlay(big):
        _ball(big, CX + 8, IY + 14, 18)
        _big_text(big, "+1" if ours else "+1", CX, IY - 24, 11,
                  c.GOLD_LIGHT if ours else (255, 200, 190))

    return picture, overlay


def ev_deck(sign, number, kind):
    def picture(ctx):
        _deck(ctx, CX - 14, IY + 4)
        colour = (255, 120, 100) if sign == "-" else (120, 255, 140)
        if sign == "-":
            _arrow(ctx, CX - 2, IY - 2, CX + 20, IY - 28, colour, 3.2)
        else:
            _arrow(ctx, CX + 24, IY - 32, CX + 6, IY - 14, colour, 3.2)

    def overlay(big):
        _big_text(big, f"{sign}{number}" if sign == "+" else f"\u2013{number}", CX + 17, IY + 18, 14)

    return picture, overlay


def ev_clear(number):
    def picture(ctx):
        for k, (dx, dy, ang) in enumerate(((-16, 10, -20), (0, 2, 8), (16, -8, 28))):
            _card_shape(ctx, CX + dx, IY + dy - 2, 22, 30, ang, s.PAPER, s.PAPER_EDGE)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for k in range(3):
            ctx.move_to(CX - 28 + k * 6, IY + 24 - k * 2)
            ctx.line_to(CX - 20 + k * 6, IY + 16 - k * 2)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.set_line_width(1.6)
        ctx.stroke()
        _arrow(ctx, CX + 6, IY - 12, CX + 24, IY - 34, (255, 240, 170), 3.0)

    def overlay(big):
        _big_text(big, f"\u00d7{number}", CX - 12, IY - 22, 12, c.GOLD_LIGHT)

    return picture, overlay


def ev_three_cards():
    def picture(ctx):
        for dx in (-22, 0, 22):
            _back(ctx, CX + dx, IY + 6, 20, 30)

    def overlay(big):
        _big_text(big, "?", CX, IY + 6, 11, c.GOLD_LIGHT)
        _big_text(big, "3", CX, IY - 25, 12, (255, 255, 255))

    return picture, overlay


def ev_penalty():
    def picture(ctx):
        _goal_frame(ctx, CX, IY - 12, 56, 26, 0.35)
        # The penalty spot and the box's arc.
        ctx.arc(CX, IY + 22, 1.8, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        ctx.arc(CX, IY + 10, 22, math.radians(30), math.radians(150))
        ctx.set_line_width(1.2)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.stroke()
        _glove(ctx, CX - 13, IY - 10, 0.5)

    def overlay(big):
        _ball(big, CX + 1, IY + 14, 15)

    return picture, overlay


def ev_pass(up):
    def picture(ctx):
        _gauge(ctx, CX, IY + 12, 24, 0.82 if up else 0.18, (255, 255, 255))
        _arrow(ctx, CX + (14 if up else -14), IY - 18, CX + (28 if up else -28), IY - 30,
               (120, 255, 140) if up else (255, 130, 110), 3.0) if up else \
            _arrow(ctx, CX - 16, IY - 30, CX - 26, IY - 14, (255, 130, 110), 3.0)

    def overlay(big):
        _big_text(big, "+" if up else "\u2013", CX + (0 if up else 0), IY - 22, 13,
                  (150, 255, 160) if up else (255, 170, 150))

    return picture, overlay


def ev_find_ball():
    def picture(ctx):
        _back(ctx, CX - 18, IY + 2, 22, 32, -8)
        _back(ctx, CX + 18, IY + 2, 22, 32, 8)

    def overlay(big):
        _ball(big, CX, IY + 20, 15)
        surface, ctx = s.cell_canvas()
        _back(ctx, CX, IY - 4, 22, 32, 0)
        s.paste_big(big, c.to_image(surface), CX, s.CELL_H / 2)
        _big_text(big, "?", CX, IY - 4, 10, c.GOLD_LIGHT)

    return picture, overlay


def ev_points():
    def picture(ctx):
        for k in range(7):
            a = -math.pi / 2 + k * 2 * math.pi / 7
            _star_path(ctx, CX + 26 * math.cos(a), IY + 2 + 22 * math.sin(a), 3.5)
        ctx.set_source_rgba(*c.rgb01(c.GOLD_LIGHT, 0.85))
        ctx.fill()

    def overlay(big):
        _big_text(big, "+500", CX, IY + 2, 12, c.GOLD_LIGHT)

    return picture, overlay


def ev_wild(gain):
    def picture(ctx):
        _wild(ctx, CX - 4, IY + 6, -8 if gain else 10)
        if not gain:
            # The card torn across.
            ctx.move_to(CX - 22, IY + 2)
            for k, (x, y) in enumerate(((-12, 8), (-5, 0), (3, 9), (10, 1), (18, 8))):
                ctx.line_to(CX + x, IY + y)
            ctx.set_line_width(2.2)
            ctx.set_source_rgb(*c.rgb01((110, 14, 20)))
            ctx.stroke()

    def overlay(big):
        _big_text(big, "+1" if gain else "\u20131", CX + 16, IY - 20, 11,
                  (150, 255, 160) if gain else (255, 170, 150))

    return picture, overlay


EVENT_CARDS = {
    1: ("good", "GOAL!", ev_goal(True)),
    2: ("bad", "DECK", ev_deck("-", 4, "bad")),
    3: ("bad", "DECK", ev_deck("-", 2, "bad")),
    4: ("chance", "FIND 3", ev_three_cards()),
    5: ("chance", "PENALTY", ev_penalty()),
    6: ("good", "PASS", ev_pass(True)),
    7: ("good", "CLEAR", ev_clear(4)),
    8: ("good", "CLEAR", ev_clear(2)),
    9: ("chance", "FIND BALL", ev_find_ball()),
    10: ("bad", "PASS", ev_pass(False)),
    11: ("good", "POINTS", ev_points()),
    12: ("bad", "WILD CARD", ev_wild(False)),
    13: ("bad", "OWN GOAL", ev_goal(False)),
    14: ("good", "DECK", ev_deck("+", 5, "good")),
    15: ("good", "WILD CARD", ev_wild(True)),
}


# --- the opponent's shot ----------------------------------------------------------------------


def shot_goal():
    def picture(ctx):
        _goal_frame(ctx, CX, IY + 4, 60, 42)

    def overlay(big):
        _ball(big, CX - 10, IY + 10, 18)

    return picture, overlay


def shot_saved():
    def picture(ctx):
        _goal_frame(ctx, CX, IY + 4, 60, 42, 0.3)

    def overlay(big):
        surface, ctx = s.cell_canvas()
        _glove(ctx, CX - 11, IY + 12, 0.75)
        _glove(ctx, CX + 13, IY + 13, 0.75)
        s.paste_big(big, c.to_image(surface), CX, s.CELL_H / 2)
        _ball(big, CX + 1, IY - 10, 16)

    return picture, overlay


def shot_wide():
    def picture(ctx):
        _goal_frame(ctx, CX + 8, IY + 6, 50, 36, 0.3)
        ctx.set_dash([3, 3])
        ctx.set_line_width(1.6)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.move_to(CX + 12, IY + 30)
        ctx.curve_to(CX - 4, IY + 10, CX - 14, IY - 2, CX - 24, IY - 14)
        ctx.stroke()
        ctx.set_dash([])

    def overlay(big):
        _ball(big, CX - 26, IY - 18, 13)

    return picture, overlay


def shot_post():
    def picture(ctx):
        _goal_frame(ctx, CX + 4, IY + 6, 56, 38, 0.3)
        # The knock on the left post.
        px, py = CX + 4 - 28, IY
        for k in range(8):
            a = k * math.pi / 4
            ctx.move_to(px + 5 * math.cos(a), py + 5 * math.sin(a))
            ctx.line_to(px + 10 * math.cos(a), py + 10 * math.sin(a))
        ctx.set_line_width(1.6)
        ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
        ctx.stroke()

    def overlay(big):
        _ball(big, CX - 10, IY - 2, 14)

    return picture, overlay


def shot_over():
    def picture(ctx):
        _goal_frame(ctx, CX, IY + 12, 58, 32, 0.3)
        ctx.set_dash([3, 3])
        ctx.set_line_width(1.6)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.move_to(CX - 6, IY + 34)
        ctx.curve_to(CX - 2, IY + 10, CX + 4, IY - 14, CX + 8, IY - 22)
        ctx.stroke()
        ctx.set_dash([])

    def overlay(big):
        _ball(big, CX + 10, IY - 26, 13)

    return picture, overlay


SHOT_CARDS = {
    "goal": ("bad", "GOAL", shot_goal()),
    "saved": ("good", "SAVED", shot_saved()),
    "wide": ("good", "WIDE", shot_wide()),
    "post": ("good", "POST", shot_post()),
    "over": ("good", "OVER", shot_over()),
}


# --- the panel ---------------------------------------------------------------------------

PANEL_CANVAS = (600, 600)  # centred on (512, 384): its (0, 0) is the screen's (212, 84)
ORIGIN = (512 - PANEL_CANVAS[0] / 2, 384 - PANEL_CANVAS[1] / 2)
BOARD = (224, 150, 576, 530)  # x, y, w, h on the screen
TITLE_BAND = (250, 196, 524, 56)
PITCH = (250, 264, 524, 318)
SLOT = (512, 420)
BUTTON = (512, 620)


def _local(x, y):
    return x - ORIGIN[0], y - ORIGIN[1]


def panel():
    w, h = PANEL_CANVAS
    surface, ctx = d._canvas(w, h)
    bx, by = _local(*BOARD[:2])
    d._board(ctx, bx, by, BOARD[2], BOARD[3], 22)
    tx, ty = _local(*TITLE_BAND[:2])
    d._led_band(ctx, tx, ty, TITLE_BAND[2], TITLE_BAND[3], 10)
    # The pitch: mown stripes, a halfway line and the centre circle round the card slot.
    px, py = _local(*PITCH[:2])
    pw, ph = PITCH[2], PITCH[3]
    c.rounded_rect(ctx, px, py, pw, ph, 12)
    grad = cairo.LinearGradient(0, py, 0, py + ph)
    grad.add_color_stop_rgb(0, *c.rgb01(c.PITCH_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.PITCH_DARK))
    ctx.set_source(grad)
    ctx.fill()
    ctx.save()
    c.rounded_rect(ctx, px, py, pw, ph, 12)
    ctx.clip()
    for k in range(0, int(pw), 44):
        ctx.rectangle(px + k, py, 22, ph)
    ctx.set_source_rgba(1, 1, 1, 0.045)
    ctx.fill()
    sx, sy = _local(*SLOT)
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.22))
    ctx.set_line_width(2)
    ctx.move_to(sx, py)
    ctx.line_to(sx, py + ph)
    ctx.stroke()
    ctx.arc(sx, sy, 78, 0, 2 * math.pi)
    ctx.stroke()
    ctx.arc(sx, sy, 3, 0, 2 * math.pi)
    ctx.fill()
    # Vignette, so the edges of the pitch sink into the board.
    vign = cairo.RadialGradient(sx, sy, 120, sx, sy, 380)
    vign.add_color_stop_rgba(0, 0, 0, 0, 0)
    vign.add_color_stop_rgba(1, 0, 0, 0, 0.45)
    ctx.rectangle(px, py, pw, ph)
    ctx.set_source(vign)
    ctx.fill()
    ctx.restore()
    c.rounded_rect(ctx, px, py, pw, ph, 12)
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.9))
    ctx.set_line_width(1.4)
    ctx.stroke()
    # The button's recess.
    bxx, byy = _local(*BUTTON)
    d._led_band(ctx, bxx - 100, byy - 33, 200, 66, 20)
    for k in range(3):
        d._chevrons(ctx, bxx - 178 + k * 22, byy, 3, 8, c.GOLD, 0.6)
        ctx.save()
        ctx.translate(2 * bxx, 0)
        ctx.scale(-1, 1)
        d._chevrons(ctx, bxx - 178 + k * 22, byy, 3, 8, c.GOLD, 0.6)
        ctx.restore()
    image = d._finish(surface, (w, h))
    # A ball on the board's top edge, as a crest.
    ball = c.football(44, turn=(0.5, -0.2, 0.3), supersample=4, ambient=0.6)
    cx, cy = _local(512, BOARD[1])
    glow = c.glow_layer(c.pad(ball.getchannel("A"), 20), 8, c.GOLD_LIGHT, 1.2)
    c.paste_centered(image, glow, cx, cy)
    c.paste_centered(image, ball, cx, cy)
    return c.soft_shadow(image, 6, 170, (0, 4))


def buttons():
    stop = d.pill_button(170, 54, (206, 52, 44), "STOP")
    ok = d.pill_button(170, 54, d.GREEN, "OK", "tick")
    return stop, ok


def gui():
    return [
        f'BUTTON stop {{ POSITION = "{BUTTON[0]} {BUTTON[1]}" TYP = FSTEP_BUTTON GFX = stop.png }}',
        f'BUTTON ok {{ POSITION = "{BUTTON[0]} {BUTTON[1]}" TYP = FSTEP_BUTTON GFX = ok.png }}',
    ]


def copy_font():
    for name, target in (("bluehigh.ttf", "font.ttf"), ("LICENSE-Play.txt", "LICENSE-Play.txt")):
        path = c.content_path("gfx", "gui", "eventPanel", target)
        shutil.copyfile(os.path.join(c.FONTS, name), path)
        print("font:", os.path.relpath(path, c.REPO))


def main():
    for number, (kind, label, (picture, overlay)) in EVENT_CARDS.items():
        c.save_png(card(kind, label, picture, overlay), "gfx", "cards", "events", f"event-{number:02d}.png")
    for name, (kind, label, (picture, overlay)) in SHOT_CARDS.items():
        c.save_png(card(kind, label, picture, overlay), "gfx", "cards", "enemyGoal", f"{name}.png")
    c.save_png(panel(), "gfx", "gui", "eventPanel", "panel.png")
    stop, ok = buttons()
    c.save_png(stop, "gfx", "gui", "eventPanel", "stop.png")
    c.save_png(ok, "gfx", "gui", "eventPanel", "ok.png")
    d.write_gui(gui(), "gfx", "gui", "eventPanel", "event.gui")
    copy_font()


if __name__ == "__main__":
    main()
