"""Card faces: content/gfx/cards/faces-<suit>.png, wild-<suit>.png and special.png.

faces-1..4.png: one strip per suit (1 spades, 2 hearts, 3 diamonds, 4 clubs), 13 cells of
    CELL_W x CELL_H side by side in the rank order of card_style.RANKS (2 ... 10, J, Q, K, A).
wild-1..4.png: the same faces on gold, the look of a wild card (data/specCards.dat).
special.png: 5 cells: reserve slot, wild shot, opponent's goal card, padlock, key.

A face is always seen whole in play (a covered card lies face down), so the layout puts
the rank where the eye lands first: a large rank top left, the suit top right, and a big
suit symbol (numbers), a football emblem (court cards) or a ringed suit (ace) below.
"""

import math

import cairo

import card_specials
import card_style as s
import common as c

# Card-body layout, in final pixels of the cell.
RANK_X, RANK_TOP, RANK_CAP = s.MARGIN_X + 5, s.MARGIN_Y + 6, 27
CORNER_SUIT = (s.MARGIN_X + s.CARD_W - 14, s.MARGIN_Y + 17, 18)
CENTRE = (s.CELL_W / 2, s.MARGIN_Y + 71)
BIG_SUIT = 44

GOLD_PAPER_TOP = (255, 246, 214)
GOLD_PAPER_BOTTOM = (244, 214, 138)


# --- the paper ------------------------------------------------------------------


def _paper(ctx, wild):
    s.body_path(ctx)
    if wild:
        grad = cairo.LinearGradient(0, s.MARGIN_Y, 0, s.MARGIN_Y + s.CARD_H)
        grad.add_color_stop_rgb(0, *c.rgb01(GOLD_PAPER_TOP))
        grad.add_color_stop_rgb(1, *c.rgb01(GOLD_PAPER_BOTTOM))
        ctx.set_source(grad)
    else:
        ctx.set_source_rgb(*c.rgb01(s.PAPER))
    ctx.fill()
    # A faint halfway line and centre circle behind the emblem: the pitch, barely there.
    ctx.save()
    s.body_path(ctx, 1.5)
    ctx.clip()
    mark = c.mix(c.GOLD_DEEP, GOLD_PAPER_BOTTOM, 0.55) if wild else s.WATERMARK
    ctx.set_source_rgb(*c.rgb01(mark))
    ctx.set_line_width(1.4)
    cx, cy = CENTRE
    ctx.move_to(0, cy)
    ctx.line_to(s.CELL_W, cy)
    ctx.stroke()
    ctx.arc(cx, cy, 27, 0, 2 * math.pi)
    ctx.stroke()
    ctx.restore()
    _rim(ctx, wild)


def _rim(ctx, wild):
    if wild:
        s.body_path(ctx, 1.4)
        ctx.set_line_width(2.2)
        ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
        ctx.stroke()
    s.body_path(ctx, 0.5)
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP if wild else s.PAPER_EDGE))
    ctx.stroke()


# --- emblems of the court cards and the ace ---------------------------------------


def _jersey_path(ctx, cx, cy, w):
    """A short-sleeved football shirt, `w` wide, centred on (cx, cy)."""
    h = w * 0.92
    x0, y0 = cx - w / 2, cy - h / 2
    p = lambda u, v: (x0 + u * w, y0 + v * h)
    ctx.move_to(*p(0.36, 0.0))
    ctx.curve_to(*p(0.42, 0.1), *p(0.58, 0.1), *p(0.64, 0.0))  # collar
    ctx.line_to(*p(0.86, 0.06))
    ctx.line_to(*p(1.0, 0.34))  # right sleeve
    ctx.line_to(*p(0.83, 0.42))
    ctx.line_to(*p(0.8, 0.33))
    ctx.line_to(*p(0.8, 1.0))
    ctx.line_to(*p(0.2, 1.0))
    ctx.line_to(*p(0.2, 0.33))
    ctx.line_to(*p(0.17, 0.42))
    ctx.line_to(*p(0.0, 0.34))  # left sleeve
    ctx.line_to(*p(0.14, 0.06))
    ctx.close_path()


def _jack(ctx, suit):
    cx, cy = CENTRE
    w = 46
    colour, deep = s.suit_colour(suit), s.suit_colour_deep(suit)
    _jersey_path(ctx, cx, cy + 1, w)
    grad = cairo.LinearGradient(cx - w / 2, cy - w / 2, cx + w / 2, cy + w / 2)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(colour, (255, 255, 255), 0.18)))
    grad.add_color_stop_rgb(1, *c.rgb01(deep))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(1.2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*c.rgb01(deep))
    ctx.stroke()
    # Gold stripes on the sleeves and the collar.
    ctx.save()
    _jersey_path(ctx, cx, cy + 1, w)
    ctx.clip()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    h = w * 0.92
    x0, y0 = cx - w / 2, cy + 1 - h / 2
    for u0, v0, u1, v1 in ((0.03, 0.27, 0.2, 0.36), (0.97, 0.27, 0.8, 0.36)):
        ctx.move_to(x0 + u0 * w, y0 + v0 * h)
        ctx.line_to(x0 + u1 * w, y0 + v1 * h)
    ctx.set_line_width(2.6)
    ctx.stroke()
    ctx.move_to(x0 + 0.36 * w, y0)
    ctx.curve_to(x0 + 0.42 * w, y0 + 0.1 * h, x0 + 0.58 * w, y0 + 0.1 * h, x0 + 0.64 * w, y0)
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.restore()
    # The suit on the chest, in white.
    s.draw_suit(ctx, suit, cx, cy + 6, 17, colour=(255, 255, 255), shine=False)


def _trophy_path(ctx, cx, top, w):
    """A cup with two handles, `w` wide at the handles, its rim at y = top."""
    bowl = w * 0.62
    ctx.move_to(cx - bowl / 2, top)
    ctx.line_to(cx + bowl / 2, top)
    ctx.curve_to(cx + bowl / 2, top + w * 0.42, cx + w * 0.14, top + w * 0.55, cx + w * 0.06, top + w * 0.6)
    ctx.line_to(cx + w * 0.06, top + w * 0.74)
    ctx.line_to(cx + w * 0.24, top + w * 0.8)
    ctx.line_to(cx + w * 0.24, top + w * 0.9)
    ctx.line_to(cx - w * 0.24, top + w * 0.9)
    ctx.line_to(cx - w * 0.24, top + w * 0.8)
    ctx.line_to(cx - w * 0.06, top + w * 0.74)
    ctx.line_to(cx - w * 0.06, top + w * 0.6)
    ctx.curve_to(cx - w * 0.14, top + w * 0.55, cx - bowl / 2, top + w * 0.42, cx - bowl / 2, top)
    ctx.close_path()


def _queen(ctx, suit):
    cx, cy = CENTRE
    w = 46
    top = cy - w * 0.46
    # Handles: two gold loops behind the bowl.
    ctx.set_line_width(3.2)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    for side in (-1, 1):
        ctx.new_sub_path()
        ctx.arc(cx + side * w * 0.33, top + w * 0.16, w * 0.13, 0, 2 * math.pi)
        ctx.stroke()
    _trophy_path(ctx, cx, top, w)
    grad = cairo.LinearGradient(cx - w / 2, 0, cx + w / 2, 0)
    grad.add_color_stop_rgb(0, *c.rgb01(c.GOLD_DEEP))
    grad.add_color_stop_rgb(0.35, *c.rgb01(c.GOLD_LIGHT))
    grad.add_color_stop_rgb(0.6, *c.rgb01(c.GOLD))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*c.rgb01((140, 90, 20)))
    ctx.stroke()
    # A band in the suit's colour on the plinth, the suit on the bowl.
    ctx.rectangle(cx - w * 0.24, top + w * 0.8, w * 0.48, w * 0.1)
    ctx.set_source_rgb(*c.rgb01(s.suit_colour(suit)))
    ctx.fill()
    s.draw_suit(ctx, suit, cx, top + w * 0.22, 15)


def _crown_path(ctx, cx, top, w, h):
    x0 = cx - w / 2
    ctx.move_to(x0, top + h)
    ctx.line_to(x0 - w * 0.02, top + h * 0.22)
    ctx.line_to(x0 + w * 0.25, top + h * 0.55)
    ctx.line_to(cx, top)
    ctx.line_to(x0 + w * 0.75, top + h * 0.55)
    ctx.line_to(x0 + w * 1.02, top + h * 0.22)
    ctx.line_to(x0 + w, top + h)
    ctx.close_path()


def _king(ctx, suit):
    cx, cy = CENTRE
    w, h = 40, 22
    top = cy - 25
    _crown_path(ctx, cx, top, w, h)
    grad = cairo.LinearGradient(0, top, 0, top + h)
    grad.add_color_stop_rgb(0, *c.rgb01(c.GOLD_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*c.rgb01((140, 90, 20)))
    ctx.stroke()
    # Jewels in the suit's colour on the tips, a band along the rim.
    ctx.rectangle(cx - w / 2, top + h - 5, w, 5)
    ctx.set_source_rgb(*c.rgb01(s.suit_colour(suit)))
    ctx.fill()
    for x, y in ((cx - w / 2 - 0.8, top + h * 0.22), (cx, top), (cx + w / 2 + 0.8, top + h * 0.22)):
        ctx.arc(x, y, 2.6, 0, 2 * math.pi)
        ctx.set_source_rgb(*c.rgb01(s.suit_colour(suit)))
        ctx.fill()


def _ace_ring(ctx):
    cx, cy = CENTRE
    ctx.arc(cx, cy, 29, 0, 2 * math.pi)
    ctx.set_line_width(2.4)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    ctx.arc(cx, cy, 25.5, 0, 2 * math.pi)
    ctx.set_line_width(0.8)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.stroke()


def _court_panel(ctx, suit, wild):
    """A soft tinted panel with a gold edge behind the court emblems."""
    cx, cy = CENTRE
    c.rounded_rect(ctx, cx - 29, cy - 30, 58, 60, 6)
    tint = c.mix(s.suit_colour(suit), GOLD_PAPER_TOP if wild else s.PAPER, 0.9)
    ctx.set_source_rgb(*c.rgb01(tint))
    ctx.fill_preserve()
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()


# --- whole faces -----------------------------------------------------------------


def face(suit, rank, wild=False):
    surface, ctx = s.cell_canvas()
    _paper(ctx, wild)
    if rank in ("J", "Q", "K"):
        _court_panel(ctx, suit, wild)
        {"J": _jack, "Q": _queen, "K": _king}[rank](ctx, suit)
    elif rank == "A":
        _ace_ring(ctx)
        s.draw_suit(ctx, suit, CENTRE[0], CENTRE[1], BIG_SUIT + 2)
    else:
        s.draw_suit(ctx, suit, CENTRE[0], CENTRE[1], BIG_SUIT)
    x, y, size = CORNER_SUIT
    s.draw_suit(ctx, suit, x, y, size)
    big = c.to_image(surface)
    if rank == "K":
        ball = c.football(24 * s.SS, turn=(0.5, -0.3, 0.25), supersample=2, ambient=0.62)
        s.paste_big(big, ball, CENTRE[0], CENTRE[1] + 13)
    _rank_index(big, suit, rank)
    return s.downscale(s.clip_to_body(big))


def _rank_index(big, suit, rank):
    colour = s.suit_colour(suit)
    squeeze = 0.74 if rank == "10" else 1.0
    tracking = -1 if rank == "10" else 0
    text = s.text_layer(rank, RANK_CAP, colour, squeeze=squeeze, tracking=tracking)
    s.paste_big(big, text, RANK_X, RANK_TOP, anchor="topleft")


def main():
    for suit in s.SUITS:
        for path, wild in ((s.FACES_PATH, False), (s.WILD_PATH, True)):
            cells = [face(suit, r, wild=wild) for r in s.RANKS]
            c.save_png(c.strip(cells), *path.format(suit=suit).split("/"))
    c.save_png(c.strip(card_specials.all_faces()), *s.SPECIAL_PATH.split("/"))


if __name__ == "__main__":
    main()
