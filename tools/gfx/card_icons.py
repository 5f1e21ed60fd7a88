"""Bonus badges and the highlight frame of the table.

content/gfx/cards/shuffle-card.png, retry-card.png, undo-card.png, restore-card.png:
    overlays of one card cell (CELL_W x CELL_H), drawn centred over a face-up card that
    carries the bonus: a rim in the bonus colour just inside the card edge and a round
    badge with a white pictogram in the lower right corner, clear of the rank and suit.
content/gfx/gui/mainGame/ramka.png:
    FRAME_W x FRAME_H, a soft glowing rim that hugs the card outline when drawn centred on
    a card. It is pale gold so that drawing it tinted (red for the selected card) keeps
    the tint's hue.
"""

import math

import cairo
from PIL import Image, ImageFilter

import card_style as s
import common as c

BADGE_R = 13.5  # radius of the coloured disc
BADGE_AT = (s.MARGIN_X + s.CARD_W - 16, s.MARGIN_Y + s.CARD_H - 17)
FRAME_W, FRAME_H = 96, 128


# --- badges ---------------------------------------------------------------------------


def _badge(colour, pictogram):
    surface, ctx = s.cell_canvas()
    s.body_path(ctx, 1.6)
    ctx.set_line_width(2.4)
    ctx.set_source_rgba(*c.rgb01(colour, 0.9))
    ctx.stroke()
    r = BADGE_R
    cx, cy = BADGE_AT
    ctx.arc(cx, cy, r + 1.8, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    grad = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.45, 1, cx, cy, r * 1.1)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(colour, (255, 255, 255), 0.35)))
    grad.add_color_stop_rgb(0.6, *c.rgb01(colour))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(colour, (0, 0, 0), 0.35)))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(grad)
    ctx.fill()
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    # Pictograms are drawn for a disc of radius 15.5 around the origin.
    ctx.translate(cx, cy)
    ctx.scale(r / 15.5, r / 15.5)
    pictogram(ctx, 0, 0)
    big = c.to_image(surface)
    # A small drop shadow so the badge stands off the face.
    shadow = big.getchannel("A").filter(ImageFilter.GaussianBlur(1.5 * s.SS))
    out = Image.new("RGBA", big.size, (0, 0, 0, 0))
    out.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 110 // 255), (0, 0, 0)), (0, s.SS))
    out.alpha_composite(big)
    return s.downscale(out)


def _head(ctx, x, y, angle, size=4.6):
    """A filled arrow head with its tip at (x, y), pointing along `angle`."""
    ctx.move_to(x, y)
    ctx.line_to(x - size * math.cos(angle - 0.5), y - size * math.sin(angle - 0.5))
    ctx.line_to(x - size * math.cos(angle + 0.5), y - size * math.sin(angle + 0.5))
    ctx.close_path()
    ctx.fill()


def _shuffle(ctx, cx, cy):
    ctx.set_line_width(2.4)
    x0, x1 = cx - 9, cx + 7
    for y0, y1 in ((cy - 5, cy + 5), (cy + 5, cy - 5)):
        ctx.move_to(x0, y0)
        ctx.curve_to(cx - 1, y0, cx - 1, y1, x1, y1)
        ctx.stroke()
        _head(ctx, x1 + 3.2, y1, 0.0)


def _retry(ctx, cx, cy):
    ctx.set_line_width(2.5)
    r = 7.5
    ctx.arc(cx, cy, r, math.radians(-60), math.radians(230))
    ctx.stroke()
    a = math.radians(-60)
    _head(ctx, cx + r * math.cos(a) + 1.5, cy + r * math.sin(a) - 3.2, math.radians(-100), 5.2)


def _undo(ctx, cx, cy):
    ctx.set_line_width(2.6)
    ctx.move_to(cx - 5, cy - 4)
    ctx.line_to(cx + 2, cy - 4)
    ctx.curve_to(cx + 10, cy - 4, cx + 10, cy + 8, cx + 2, cy + 8)
    ctx.line_to(cx - 4, cy + 8)
    ctx.stroke()
    _head(ctx, cx - 10, cy - 4, math.pi, 5.6)


def _restore(ctx, cx, cy):
    # The deck comes back: a card behind a card, a plus on the front one.
    ink = (90, 40, 150)
    ctx.set_line_width(1.4)
    for x, y in ((cx - 10, cy - 11), (cx - 4, cy - 6)):
        c.rounded_rect(ctx, x, y, 14, 18, 2)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(*c.rgb01(ink))
        ctx.stroke()
    ctx.set_line_width(3.0)
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    ctx.move_to(cx + 3, cy - 2)
    ctx.line_to(cx + 3, cy + 8)
    ctx.move_to(cx - 2, cy + 3)
    ctx.line_to(cx + 8, cy + 3)
    ctx.stroke()


BADGES = [
    ("shuffle-card.png", (36, 112, 214), _shuffle),
    ("retry-card.png", (34, 150, 66), _retry),
    ("undo-card.png", (236, 128, 24), _undo),
    ("restore-card.png", (136, 70, 200), _restore),
]


def badges():
    return [_badge(colour, draw) for _, colour, draw in BADGES]


# --- highlight frame -------------------------------------------------------------------


def highlight_frame():
    w, h = FRAME_W * s.SS, FRAME_H * s.SS
    surface, ctx = c.new_canvas(w, h)
    ctx.scale(s.SS, s.SS)
    x0, y0 = (FRAME_W - s.CARD_W) / 2, (FRAME_H - s.CARD_H) / 2
    c.rounded_rect(ctx, x0 - 1.5, y0 - 1.5, s.CARD_W + 3, s.CARD_H + 3, s.RADIUS + 1.5)
    ctx.set_line_width(3.0)
    ctx.set_source_rgb(*c.rgb01((255, 240, 180)))
    ctx.stroke()
    ring = c.to_image(surface)
    glow = ring.getchannel("A").filter(ImageFilter.GaussianBlur(4 * s.SS)).point(lambda v: min(255, v * 2))
    out = c.fill_mask(glow, c.GOLD_LIGHT)
    out.alpha_composite(ring)
    return s.downscale(out)


def main():
    for (name, _, _), badge in zip(BADGES, badges()):
        c.save_png(badge, "gfx", "cards", name)
    c.save_png(highlight_frame(), "gfx", "gui", "mainGame", "ramka.png")


if __name__ == "__main__":
    main()
