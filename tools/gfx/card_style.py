"""Geometry, colours and shapes shared by the card images of the table.

Every card image (faces, backs, the outline mask, the special faces) is one cell of
CELL_W x CELL_H pixels holding a card body of CARD_W x CARD_H with rounded corners,
centred, and a transparent margin around it. The margin keeps filtered, rotated drawing
from bleeding one cell of a strip into the next and leaves room for the anti-aliased edge.

Erase spots lie 80 px apart and deck spots 90 px apart, so a 76 px wide card sits on
either with a small gap.

Images are drawn SS times larger with cairo and Pillow, then scaled down with
premultiplied alpha, which gives clean anti-aliased edges and text.
"""

import math

import cairo
from PIL import Image

import common as c

CELL_W, CELL_H = 80, 112
CARD_W, CARD_H = 76, 108
MARGIN_X, MARGIN_Y = (CELL_W - CARD_W) // 2, (CELL_H - CARD_H) // 2
RADIUS = 7.0
SS = 4  # supersampling factor

# Suits by number: 1 and 4 share the dark colour, 2 and 3 the red one.
SPADES, HEARTS, DIAMONDS, CLUBS = 1, 2, 3, 4
SUITS = (SPADES, HEARTS, DIAMONDS, CLUBS)
SUIT_NAMES = {SPADES: "spades", HEARTS: "hearts", DIAMONDS: "diamonds", CLUBS: "clubs"}
RANKS = ("2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A")  # frame order in a strip

# Where the strips live, relative to content/ (the game's paths use "/").
FACES_PATH = "gfx/cards/faces-{suit}.png"  # 13 cells in RANKS order
WILD_PATH = "gfx/cards/wild-{suit}.png"  # the same faces on gold
SPECIAL_PATH = "gfx/cards/special.png"  # 5 cells, see card_specials

# A warm vermilion and a blue-black: far apart in lightness as well as hue, so they
# stay apart for red-blind eyes too.
RED = (214, 38, 30)
RED_DEEP = (150, 18, 20)
BLACK = (22, 27, 40)
BLACK_SOFT = (60, 68, 88)

PAPER = (252, 250, 243)
PAPER_EDGE = (214, 208, 192)
WATERMARK = (226, 234, 222)


def suit_colour(suit):
    return RED if suit in (HEARTS, DIAMONDS) else BLACK


def suit_colour_deep(suit):
    return RED_DEEP if suit in (HEARTS, DIAMONDS) else (8, 10, 18)


# --- canvases ----------------------------------------------------------------


def cell_canvas():
    """A supersampled cairo canvas of one cell; user units are final pixels."""
    surface, ctx = c.new_canvas(CELL_W * SS, CELL_H * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def body_path(ctx, inset=0.0):
    """The card outline (optionally shrunk by `inset` pixels) as the current path."""
    c.rounded_rect(ctx, MARGIN_X + inset, MARGIN_Y + inset, CARD_W - 2 * inset, CARD_H - 2 * inset,
                   max(1.0, RADIUS - inset))


def downscale(big, size=None):
    """Supersampled RGBA image to its final size, averaging with premultiplied alpha."""
    size = size or (big.width // SS, big.height // SS)
    return big.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def body_alpha_big():
    """The card outline at supersampled size as an L mask (used to clip layers)."""
    surface, ctx = cell_canvas()
    body_path(ctx)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return c.to_image(surface).getchannel("A")


def clip_to_body(big):
    """Cut a supersampled cell image to the card outline."""
    alpha = Image.composite(big.getchannel("A"), Image.new("L", big.size, 0), body_alpha_big())
    big.putalpha(alpha)
    return big


# --- suit shapes ---------------------------------------------------------------
# Each draws the symbol as the current path, centred on (cx, cy), `size` pixels tall.


def _heart(ctx, s):
    ctx.move_to(0, 0.5 * s)
    ctx.curve_to(-0.12 * s, 0.34 * s, -0.52 * s, 0.08 * s, -0.52 * s, -0.17 * s)
    ctx.curve_to(-0.52 * s, -0.44 * s, -0.16 * s, -0.58 * s, 0, -0.3 * s)
    ctx.curve_to(0.16 * s, -0.58 * s, 0.52 * s, -0.44 * s, 0.52 * s, -0.17 * s)
    ctx.curve_to(0.52 * s, 0.08 * s, 0.12 * s, 0.34 * s, 0, 0.5 * s)
    ctx.close_path()


def _diamond(ctx, s):
    w, h = 0.43 * s, 0.5 * s
    ctx.move_to(0, -h)
    ctx.curve_to(0.12 * s, -0.3 * s, 0.26 * s, -0.14 * s, w, 0)
    ctx.curve_to(0.26 * s, 0.14 * s, 0.12 * s, 0.3 * s, 0, h)
    ctx.curve_to(-0.12 * s, 0.3 * s, -0.26 * s, 0.14 * s, -w, 0)
    ctx.curve_to(-0.26 * s, -0.14 * s, -0.12 * s, -0.3 * s, 0, -h)
    ctx.close_path()


def _stem(ctx, s, top):
    """The flared foot of a spade or a club, from y = top down to the base."""
    # Wound the same way as the lobes, so the overlap fills instead of cancelling.
    ctx.move_to(0.035 * s, top)
    ctx.curve_to(0.04 * s, 0.3 * s, 0.1 * s, 0.44 * s, 0.22 * s, 0.5 * s)
    ctx.line_to(-0.22 * s, 0.5 * s)
    ctx.curve_to(-0.1 * s, 0.44 * s, -0.04 * s, 0.3 * s, -0.035 * s, top)
    ctx.close_path()


def _spade(ctx, s):
    ctx.move_to(0, -0.5 * s)
    ctx.curve_to(0.12 * s, -0.32 * s, 0.52 * s, -0.1 * s, 0.52 * s, 0.14 * s)
    ctx.curve_to(0.52 * s, 0.36 * s, 0.26 * s, 0.44 * s, 0.06 * s, 0.26 * s)
    ctx.line_to(-0.06 * s, 0.26 * s)
    ctx.curve_to(-0.26 * s, 0.44 * s, -0.52 * s, 0.36 * s, -0.52 * s, 0.14 * s)
    ctx.curve_to(-0.52 * s, -0.1 * s, -0.12 * s, -0.32 * s, 0, -0.5 * s)
    ctx.close_path()
    _stem(ctx, s, 0.12 * s)


def _club(ctx, s):
    r = 0.215 * s
    for x, y in ((0, -0.265 * s), (-0.25 * s, 0.075 * s), (0.25 * s, 0.075 * s)):
        ctx.new_sub_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.new_sub_path()
    ctx.arc(0, -0.02 * s, 0.12 * s, 0, 2 * math.pi)
    _stem(ctx, s, 0.0)


_SHAPES = {SPADES: _spade, HEARTS: _heart, DIAMONDS: _diamond, CLUBS: _club}


def suit_path(ctx, suit, cx, cy, size):
    ctx.save()
    ctx.translate(cx, cy)
    _SHAPES[suit](ctx, size)
    ctx.restore()


def draw_suit(ctx, suit, cx, cy, size, colour=None, shine=True):
    """A filled suit symbol; with `shine`, a soft top-left highlight gives it some body."""
    colour = colour or suit_colour(suit)
    suit_path(ctx, suit, cx, cy, size)
    grad = cairo.LinearGradient(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2)
    lighter = c.mix(colour, (255, 255, 255), 0.22 if shine else 0.0)
    darker = c.mix(colour, (0, 0, 0), 0.18 if shine else 0.0)
    grad.add_color_stop_rgb(0, *c.rgb01(lighter))
    grad.add_color_stop_rgb(1, *c.rgb01(darker))
    ctx.set_source(grad)
    ctx.fill()


# --- text --------------------------------------------------------------------


def text_layer(text, cap_height, colour, squeeze=1.0, tracking=0, font_path=None):
    """Supersampled RGBA layer of the text whose capitals are `cap_height` final pixels tall.

    `squeeze` narrows the letters (for "10" in a narrow index)."""
    face_path = font_path or c.FONT_DISPLAY
    probe = c.font(face_path, 200)
    cap = probe.getbbox("H")[3] - probe.getbbox("H")[1]
    size = max(8, round(200 * cap_height * SS / cap))
    mask = c.text_mask(text, c.font(face_path, size), tracking=tracking * SS)
    if squeeze != 1.0:
        mask = mask.resize((max(1, round(mask.width * squeeze)), mask.height), Image.LANCZOS)
    return c.fill_mask(mask, colour)


def paste_big(big, layer, x, y, anchor="center"):
    """Place a supersampled layer on a supersampled cell; (x, y) in final pixels."""
    px, py = x * SS, y * SS
    if anchor == "center":
        px -= layer.width / 2
        py -= layer.height / 2
    elif anchor == "topleft":
        pass
    elif anchor == "top":
        px -= layer.width / 2
    big.alpha_composite(layer, (round(px), round(py)))
