"""The two card-turning mini-games: find the ball and find three cards.

Screen positions are pixels of the 1024 x 768 screen. What the games rely on:

- miniGames/findBall/   fail-Card.png (nothing under it), ball-Card.png (the ball),
                        score-Card.png (a firework), panel.png
- miniGames/find3cards/ fail-Card.png, ball-Card.png, player-Card.png (the first player,
                        a striker shooting), player-Card-2.png (the second, a team-mate
                        celebrating), panel.png

Every card is one cell of CELL_W x CELL_H: a card body of CARD_W x CARD_H with rounded
corners, centred, in the outline of the table cards at a smaller size. The games take the
grid's cell size from fail-Card.png and lay ten cards in two rows of five, 10 px apart,
centred on (512, 424): the rows run from y 322 to 516. The card back is the catalogue's
first back, which the games draw scaled to this size.

The panel (drawn centred on (512, 384)) is a navy board with a gold rim from y BOARD_TOP to
BOARD_BOTTOM, with the game's title at its top; under the title the game writes its
information block from (320, 215), 378 wide, in two lines at most, and the turns left
centred on x 512 at y 290 on a dark LED band; a darker well holds the grid of cards.
The image is taller than the board (transparent below it) so that its centre is 384.
"""

import math
import random

import cairo
from PIL import Image

import caption_art as art
import common as c
import dialogs as d

SS = 4
CELL_W, CELL_H = 66, 92
CARD_W, CARD_H = 62, 88
MARGIN_X, MARGIN_Y = (CELL_W - CARD_W) / 2, (CELL_H - CARD_H) / 2
RADIUS = 6.0
CX, CY = CELL_W / 2, CELL_H / 2

GRID_TOP, GRID_BOTTOM = 322, 516
GRID_LEFT, GRID_RIGHT = 512 - 5 * (CELL_W + 10) // 2, 512 + 5 * (CELL_W + 10) // 2 - 10
BOARD_W = 500
BOARD_TOP, BOARD_BOTTOM = 138, 552
COUNT_Y = 290

PAPER = (252, 250, 243)
PAPER_EDGE = (214, 208, 192)
WATERMARK = (222, 230, 218)
SKIN = (234, 186, 150)
SKIN_SHADE = (196, 140, 104)
HAIR = (52, 34, 24)
KIT_SHIRT = (214, 38, 30)
KIT_SHIRT_DEEP = (150, 18, 20)
KIT_SHORTS = (250, 250, 246)
KIT_SOCKS = (214, 38, 30)
BOOTS = (24, 26, 34)


# --- the card outline -----------------------------------------------------------------


def _canvas():
    surface, ctx = c.new_canvas(CELL_W * SS, CELL_H * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def _body(ctx, inset=0.0):
    c.rounded_rect(ctx, MARGIN_X + inset, MARGIN_Y + inset, CARD_W - 2 * inset, CARD_H - 2 * inset,
                   max(1.0, RADIUS - inset))


def _finish(big):
    """Cut a supersampled cell to the card outline and scale it down (premultiplied)."""
    surface, ctx = _canvas()
    _body(ctx)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    outline = c.to_image(surface).getchannel("A")
    alpha = Image.composite(big.getchannel("A"), Image.new("L", big.size, 0), outline)
    big.putalpha(alpha)
    return big.convert("RGBa").resize((CELL_W, CELL_H), Image.LANCZOS).convert("RGBA")


def _fill(ctx, top, bottom):
    _body(ctx)
    grad = cairo.LinearGradient(0, MARGIN_Y, 0, MARGIN_Y + CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01(top))
    grad.add_color_stop_rgb(1, *c.rgb01(bottom))
    ctx.set_source(grad)
    ctx.fill()


def _radial(ctx, cx, cy, radius, inner, outer):
    _body(ctx)
    grad = cairo.RadialGradient(cx, cy, 0, cx, cy, radius)
    grad.add_color_stop_rgb(0, *c.rgb01(inner))
    grad.add_color_stop_rgb(1, *c.rgb01(outer))
    ctx.set_source(grad)
    ctx.fill()


def _frame(ctx, colour, width=1.4, inset=3.0, alpha=1.0):
    _body(ctx, inset)
    ctx.set_line_width(width)
    ctx.set_source_rgba(*c.rgb01(colour, alpha))
    ctx.stroke()


def _edge(ctx, colour):
    _body(ctx, 0.5)
    ctx.set_line_width(1.0)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.stroke()


def _star(ctx, cx, cy, r, colour, alpha=1.0):
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        (ctx.move_to if i == 0 else ctx.line_to)(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    ctx.set_source_rgba(*c.rgb01(colour, alpha))
    ctx.fill()


def _twinkle(ctx, cx, cy, r, colour, alpha=1.0):
    """A four-pointed glint."""
    ctx.move_to(cx, cy - r)
    for k in range(4):
        a = math.pi / 2 * k - math.pi / 2
        b = a + math.pi / 4
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
        ctx.line_to(cx + r * 0.22 * math.cos(b), cy + r * 0.22 * math.sin(b))
    ctx.close_path()
    ctx.set_source_rgba(*c.rgb01(colour, alpha))
    ctx.fill()


def _paste(big, layer, x, y):
    """A supersampled layer centred on (x, y) in final pixels."""
    big.alpha_composite(layer, (round(x * SS - layer.width / 2), round(y * SS - layer.height / 2)))


def _sheen(ctx):
    """A soft diagonal gloss over the upper left, as on a lacquered card."""
    ctx.save()
    _body(ctx)
    ctx.clip()
    grad = cairo.LinearGradient(MARGIN_X, MARGIN_Y, MARGIN_X + CARD_W * 0.7, MARGIN_Y + CARD_H * 0.55)
    grad.add_color_stop_rgba(0, 1, 1, 1, 0.22)
    grad.add_color_stop_rgba(0.5, 1, 1, 1, 0.05)
    grad.add_color_stop_rgba(0.51, 1, 1, 1, 0.0)
    ctx.set_source(grad)
    ctx.paint()
    ctx.restore()


# --- nothing here -----------------------------------------------------------------------


def fail_card():
    """Plain paper with the pitch's centre circle as a watermark and a ball's ghost."""
    surface, ctx = _canvas()
    _fill(ctx, PAPER, c.mix(PAPER, PAPER_EDGE, 0.5))
    ctx.set_line_width(1.4)
    ctx.set_source_rgb(*c.rgb01(WATERMARK))
    ctx.arc(CX, CY, 19, 0, 2 * math.pi)
    ctx.stroke()
    ctx.move_to(MARGIN_X + 6, CY)
    ctx.line_to(MARGIN_X + CARD_W - 6, CY)
    ctx.stroke()
    for y in (MARGIN_Y + 5, MARGIN_Y + CARD_H - 5):
        sign = 1 if y < CY else -1
        ctx.rectangle(CX - 13, min(y, y + sign * 9), 26, 9)
        ctx.stroke()
    _frame(ctx, PAPER_EDGE, width=1.0, inset=3.0)
    _edge(ctx, (176, 168, 150))
    big = c.to_image(surface)
    ghost = c.football(26 * SS, style="outline", leather=(176, 180, 172), turn=(0.3, 0.2, 0.1), supersample=2)
    ghost.putalpha(ghost.getchannel("A").point(lambda v: v * 150 // 255))
    _paste(big, ghost, CX, CY)
    return _finish(big)


# --- the ball ---------------------------------------------------------------------------


def _grass(ctx):
    """Mown grass in bands under a spotlight."""
    _radial(ctx, CX, CY - 6, 60, (70, 170, 84), c.PITCH_SHADOW)
    ctx.save()
    _body(ctx)
    ctx.clip()
    for k in range(0, 12, 2):
        ctx.rectangle(MARGIN_X, MARGIN_Y + k * 9, CARD_W, 9)
    ctx.set_source_rgba(1, 1, 1, 0.06)
    ctx.fill()
    ctx.restore()


def ball_card():
    surface, ctx = _canvas()
    _grass(ctx)
    # A ring of light on the turf under the ball.
    ctx.save()
    ctx.translate(CX, CY + 17)
    ctx.scale(1, 0.32)
    grad = cairo.RadialGradient(0, 0, 0, 0, 0, 24)
    grad.add_color_stop_rgba(0, 0, 0, 0, 0.45)
    grad.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(grad)
    ctx.arc(0, 0, 24, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    _sheen(ctx)
    _star(ctx, MARGIN_X + 11, MARGIN_Y + 12, 6.5, c.GOLD)
    _star(ctx, MARGIN_X + CARD_W - 11, MARGIN_Y + CARD_H - 12, 6.5, c.GOLD)
    _frame(ctx, c.GOLD, width=1.8)
    _edge(ctx, c.GOLD_DEEP)
    big = c.to_image(surface)
    ball = c.football(36 * SS, turn=(0.6, -0.3, 0.4), supersample=2, ambient=0.6)
    _paste(big, c.glow_layer(c.pad(ball.getchannel("A"), 40), 16, c.GOLD_LIGHT, 1.5), CX, CY - 2)
    _paste(big, ball, CX, CY - 2)
    glints = cairo.ImageSurface(cairo.FORMAT_ARGB32, CELL_W * SS, CELL_H * SS)
    g = cairo.Context(glints)
    g.scale(SS, SS)
    _twinkle(g, CX + 17, CY - 18, 6, (255, 255, 255), 0.95)
    _twinkle(g, CX - 19, CY + 12, 4, c.GOLD_LIGHT, 0.9)
    big.alpha_composite(c.to_image(glints))
    return _finish(big)


# --- the firework -----------------------------------------------------------------------


def _burst(ctx, cx, cy, radius, rays, colour, rng):
    """A firework shell: rays of sparks from a bright core."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for i in range(rays):
        a = 2 * math.pi * i / rays + rng.uniform(-0.08, 0.08)
        r = radius * rng.uniform(0.8, 1.05)
        ctx.move_to(cx + math.cos(a) * r * 0.25, cy + math.sin(a) * r * 0.25)
        ctx.line_to(cx + math.cos(a) * r, cy + math.sin(a) * r)
        grad = cairo.LinearGradient(cx, cy, cx + math.cos(a) * r, cy + math.sin(a) * r)
        grad.add_color_stop_rgba(0, *c.rgb01(colour, 0.0))
        grad.add_color_stop_rgba(0.5, *c.rgb01(colour, 0.8))
        grad.add_color_stop_rgba(1, *c.rgb01(c.mix(colour, (255, 255, 255), 0.5), 1.0))
        ctx.set_source(grad)
        ctx.set_line_width(1.3)
        ctx.stroke()
        ctx.arc(cx + math.cos(a) * r, cy + math.sin(a) * r, 1.1, 0, 2 * math.pi)
        ctx.set_source_rgb(*c.rgb01(c.mix(colour, (255, 255, 255), 0.6)))
        ctx.fill()
    core = cairo.RadialGradient(cx, cy, 0, cx, cy, radius * 0.45)
    core.add_color_stop_rgba(0, 1, 1, 0.9, 0.95)
    core.add_color_stop_rgba(1, *c.rgb01(colour, 0.0))
    ctx.set_source(core)
    ctx.arc(cx, cy, radius * 0.45, 0, 2 * math.pi)
    ctx.fill()


def score_card():
    rng = random.Random(4103)
    surface, ctx = _canvas()
    _fill(ctx, (22, 26, 76), c.NAVY_DEEP)
    ctx.save()
    _body(ctx)
    ctx.clip()
    # Stars of the night sky, then the stadium's roofline lit from below.
    for _ in range(26):
        x, y = rng.uniform(MARGIN_X, MARGIN_X + CARD_W), rng.uniform(MARGIN_Y, MARGIN_Y + CARD_H * 0.7)
        ctx.arc(x, y, rng.uniform(0.3, 0.7), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, rng.uniform(0.3, 0.8))
        ctx.fill()
    ctx.move_to(MARGIN_X, MARGIN_Y + CARD_H)
    ctx.line_to(MARGIN_X, MARGIN_Y + CARD_H - 16)
    ctx.curve_to(CX - 14, MARGIN_Y + CARD_H - 24, CX + 14, MARGIN_Y + CARD_H - 24, MARGIN_X + CARD_W,
                 MARGIN_Y + CARD_H - 16)
    ctx.line_to(MARGIN_X + CARD_W, MARGIN_Y + CARD_H)
    ctx.close_path()
    grad = cairo.LinearGradient(0, MARGIN_Y + CARD_H - 24, 0, MARGIN_Y + CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01((30, 36, 70)))
    grad.add_color_stop_rgb(1, *c.rgb01((8, 10, 24)))
    ctx.set_source(grad)
    ctx.fill()
    ctx.move_to(MARGIN_X, MARGIN_Y + CARD_H - 16)
    ctx.curve_to(CX - 14, MARGIN_Y + CARD_H - 24, CX + 14, MARGIN_Y + CARD_H - 24, MARGIN_X + CARD_W,
                 MARGIN_Y + CARD_H - 16)
    ctx.set_line_width(1.0)
    ctx.set_source_rgba(*c.rgb01(c.FLOODLIGHT, 0.7))
    ctx.stroke()
    # Red and gold shells, as the sparks the game throws when it is turned.
    _burst(ctx, CX - 8, CY - 14, 20, 22, (236, 40, 30), rng)
    _burst(ctx, CX + 13, CY + 6, 14, 16, (255, 214, 40), rng)
    _burst(ctx, CX - 12, CY + 16, 8, 12, (255, 120, 40), rng)
    # Trails of the rising rockets.
    for x0, x1, y1 in ((CX - 20, CX - 8, CY - 2), (CX + 22, CX + 13, CY + 14)):
        ctx.move_to(x0, MARGIN_Y + CARD_H - 20)
        ctx.curve_to(x0, CY + 20, x1, CY + 20, x1, y1 + 6)
        ctx.set_source_rgba(*c.rgb01(c.GOLD_LIGHT, 0.35))
        ctx.set_line_width(0.8)
        ctx.stroke()
    ctx.restore()
    _sheen(ctx)
    _frame(ctx, c.GOLD, width=1.6)
    _edge(ctx, c.GOLD_DEEP)
    return _finish(c.to_image(surface))


# --- the players ------------------------------------------------------------------------


def _limb(ctx, points, width, colour):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.set_line_width(width)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.stroke()


def _leg(ctx, hip, knee, ankle, toe):
    """Thigh in the shorts' colour is drawn by the shorts; here the shin, sock and boot."""
    _limb(ctx, [hip, knee], 6.0, SKIN)
    _limb(ctx, [knee, ankle], 5.2, KIT_SOCKS)
    _limb(ctx, [ankle, toe], 4.4, BOOTS)


def _shirt(ctx, neck, hip, lean, number):
    """The torso from the neck to the hips, leaning by `lean` px, with the number."""
    nx, ny = neck
    hx, hy = hip
    ctx.move_to(nx - 8, ny + 1)
    ctx.line_to(nx + 8, ny + 1)
    ctx.line_to(hx + 7, hy)
    ctx.line_to(hx - 7, hy)
    ctx.close_path()
    grad = cairo.LinearGradient(nx - 8, ny, nx + 8, hy)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(KIT_SHIRT, (255, 255, 255), 0.15)))
    grad.add_color_stop_rgb(1, *c.rgb01(KIT_SHIRT_DEEP))
    ctx.set_source(grad)
    ctx.fill()
    # White collar and side stripes.
    ctx.move_to(nx - 4, ny + 1)
    ctx.line_to(nx, ny + 4)
    ctx.line_to(nx + 4, ny + 1)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(1.2)
    ctx.stroke()
    face = c.font(c.FONT_DISPLAY, 10 * SS)
    return (nx + hx) / 2 + lean * 0.1, (ny + hy) / 2 + 1, number, face


def _number(big, spec):
    x, y, number, face = spec
    mask = c.text_mask(number, face)
    layer = c.fill_mask(mask, (255, 255, 255))
    _paste(big, layer, x, y)


def _head(ctx, cx, cy):
    ctx.arc(cx, cy, 5.6, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(SKIN))
    ctx.fill()
    ctx.arc(cx, cy - 1.2, 5.8, math.pi * 1.02, math.pi * 1.98)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(HAIR))
    ctx.fill()


def _shorts(ctx, hip, left_knee, right_knee):
    hx, hy = hip
    ctx.move_to(hx - 7.5, hy - 1)
    ctx.line_to(hx + 7.5, hy - 1)
    for kx, ky in (right_knee, left_knee):
        pass
    ctx.line_to(right_knee[0] + 3.5, hy + (right_knee[1] - hy) * 0.5)
    ctx.line_to(right_knee[0] - 3.0, hy + (right_knee[1] - hy) * 0.55)
    ctx.line_to(hx, hy + 4)
    ctx.line_to(left_knee[0] + 3.0, hy + (left_knee[1] - hy) * 0.55)
    ctx.line_to(left_knee[0] - 3.5, hy + (left_knee[1] - hy) * 0.5)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(KIT_SHORTS))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01((190, 190, 184)))
    ctx.set_line_width(0.6)
    ctx.stroke()


def _stadium(ctx, sky_top, sky_bottom):
    """Sky over a floodlit stand and the pitch in the lower third."""
    _fill(ctx, sky_top, sky_bottom)
    ctx.save()
    _body(ctx)
    ctx.clip()
    stand = MARGIN_Y + CARD_H * 0.56
    ctx.rectangle(MARGIN_X, stand - 8, CARD_W, 8)
    ctx.set_source_rgba(*c.rgb01((20, 24, 50), 0.75))
    ctx.fill()
    for k in range(14):
        ctx.arc(MARGIN_X + 3 + k * 4.4, stand - 5 + (k % 2) * 2, 0.8, 0, 2 * math.pi)
        ctx.set_source_rgba(*c.rgb01(c.FLOODLIGHT, 0.35))
        ctx.fill()
    grad = cairo.LinearGradient(0, stand, 0, MARGIN_Y + CARD_H)
    grad.add_color_stop_rgb(0, *c.rgb01(c.PITCH_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.PITCH_SHADOW))
    ctx.rectangle(MARGIN_X, stand, CARD_W, CARD_H)
    ctx.set_source(grad)
    ctx.fill()
    for k in range(4):
        y = stand + 5 + k * 8
        ctx.rectangle(MARGIN_X, y, CARD_W, 4)
        ctx.set_source_rgba(1, 1, 1, 0.05)
        ctx.fill()
    ctx.restore()


def _shadow(ctx, cx, cy, rx):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, 0.25)
    grad = cairo.RadialGradient(0, 0, 0, 0, 0, rx)
    grad.add_color_stop_rgba(0, 0, 0, 0, 0.5)
    grad.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(grad)
    ctx.arc(0, 0, rx, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def player_card():
    """The first player: a striker shooting, the ball leaving his boot."""
    surface, ctx = _canvas()
    _stadium(ctx, (60, 120, 200), (150, 196, 236))
    ground = MARGIN_Y + CARD_H - 10
    _shadow(ctx, CX - 2, ground + 1, 18)
    neck, hip = (CX - 5, CY - 14), (CX - 2, CY + 6)
    standing = ((CX - 4, CY + 17), (CX - 6, ground - 3), (CX - 1, ground))
    kicking = ((CX + 8, CY + 12), (CX + 15, CY + 4), (CX + 19, CY + 1))
    # The standing leg, then the kicking leg swung forward.
    _leg(ctx, hip, *standing)
    _leg(ctx, hip, *kicking)
    _shorts(ctx, hip, standing[0], kicking[0])
    # Arms out for balance: the back arm high, the front one low.
    _limb(ctx, [(neck[0] - 6, neck[1] + 3), (CX - 17, CY - 16), (CX - 22, CY - 22)], 4.2, SKIN)
    _limb(ctx, [(neck[0] - 6, neck[1] + 3), (CX - 14, CY - 13)], 5.2, KIT_SHIRT)
    _limb(ctx, [(neck[0] + 6, neck[1] + 3), (CX + 8, CY - 2), (CX + 13, CY + 3)], 4.2, SKIN)
    _limb(ctx, [(neck[0] + 6, neck[1] + 3), (CX + 7, CY - 4)], 5.2, KIT_SHIRT)
    number = _shirt(ctx, neck, hip, -3, "9")
    _head(ctx, neck[0] - 1, neck[1] - 6)
    _sheen(ctx)
    _frame(ctx, c.GOLD, width=1.6)
    _edge(ctx, c.GOLD_DEEP)
    big = c.to_image(surface)
    _number(big, number)
    ball = c.football(13 * SS, turn=(0.9, 0.3, 0.2), supersample=2, ambient=0.6)
    _paste(big, ball, CX + 24, CY - 6)
    # Speed lines behind the ball.
    lines = cairo.ImageSurface(cairo.FORMAT_ARGB32, CELL_W * SS, CELL_H * SS)
    g = cairo.Context(lines)
    g.scale(SS, SS)
    g.set_line_cap(cairo.LINE_CAP_ROUND)
    for k, alpha in ((-3, 0.7), (0, 0.9), (3, 0.7)):
        g.move_to(CX + 12, CY - 2 + k)
        g.line_to(CX + 17, CY - 5 + k)
        g.set_source_rgba(1, 1, 1, alpha)
        g.set_line_width(1.1)
        g.stroke()
    big.alpha_composite(c.to_image(lines))
    return _finish(big)


def player_card_2():
    """The second player: a team-mate running in with both arms up."""
    surface, ctx = _canvas()
    _stadium(ctx, (36, 60, 140), (110, 150, 220))
    ground = MARGIN_Y + CARD_H - 10
    _shadow(ctx, CX + 1, ground + 1, 18)
    neck, hip = (CX + 1, CY - 13), (CX, CY + 7)
    back_leg = ((CX - 6, CY + 16), (CX - 15, CY + 22), (CX - 18, CY + 18))
    front_leg = ((CX + 5, CY + 17), (CX + 5, ground - 3), (CX + 10, ground))
    _leg(ctx, hip, *back_leg)
    _leg(ctx, hip, *front_leg)
    _shorts(ctx, hip, back_leg[0], front_leg[0])
    # Both arms up in a V.
    for side in (-1, 1):
        shoulder = (neck[0] + side * 6, neck[1] + 3)
        _limb(ctx, [shoulder, (neck[0] + side * 13, neck[1] - 6), (neck[0] + side * 17, neck[1] - 16)], 4.2,
              SKIN)
        _limb(ctx, [shoulder, (neck[0] + side * 10, neck[1] - 2)], 5.2, KIT_SHIRT)
        ctx.arc(neck[0] + side * 17.5, neck[1] - 17, 2.4, 0, 2 * math.pi)
        ctx.set_source_rgb(*c.rgb01(SKIN))
        ctx.fill()
    number = _shirt(ctx, neck, hip, 0, "10")
    _head(ctx, neck[0], neck[1] - 6)
    _sheen(ctx)
    _frame(ctx, c.GOLD, width=1.6)
    _edge(ctx, c.GOLD_DEEP)
    big = c.to_image(surface)
    _number(big, number)
    glints = cairo.ImageSurface(cairo.FORMAT_ARGB32, CELL_W * SS, CELL_H * SS)
    g = cairo.Context(glints)
    g.scale(SS, SS)
    _twinkle(g, CX - 22, CY - 30, 4.5, c.GOLD_LIGHT, 0.95)
    _twinkle(g, CX + 23, CY - 26, 3.5, (255, 255, 255), 0.9)
    big.alpha_composite(c.to_image(glints))
    return _finish(big)


# --- the panel --------------------------------------------------------------------------


def panel(title):
    """Centred on (512, 384); the board runs from BOARD_TOP to BOARD_BOTTOM."""
    h = 2 * (384 - BOARD_TOP) + 24
    w = BOARD_W + 24
    left, top = 512 - w / 2, 384 - h / 2
    surface, ctx = d._canvas(w, h)
    board_h = BOARD_BOTTOM - BOARD_TOP
    d._board(ctx, 12, BOARD_TOP - top, BOARD_W, board_h, 22)
    # A gold stripe under the title, as the other panels have.
    ctx.rectangle(70, 200 - top, w - 140, 2)
    ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.85))
    ctx.fill()
    # A dark well for the cards, lined like the touchline.
    well = (GRID_LEFT - 12 - left, GRID_TOP - 10 - top, GRID_RIGHT - GRID_LEFT + 24, GRID_BOTTOM - GRID_TOP + 20)
    c.rounded_rect(ctx, *well, 12)
    grad = cairo.LinearGradient(0, well[1], 0, well[1] + well[3])
    grad.add_color_stop_rgb(0, *c.rgb01((10, 54, 30)))
    grad.add_color_stop_rgb(1, *c.rgb01((6, 34, 20)))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.22))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # Pitch markings faint in the well: the halfway line and the centre circle.
    cx, cy = 512 - left, (GRID_TOP + GRID_BOTTOM) / 2 - top
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.08))
    ctx.set_line_width(2)
    ctx.move_to(cx, well[1] + 6)
    ctx.line_to(cx, well[1] + well[3] - 6)
    ctx.stroke()
    ctx.arc(cx, cy, 46, 0, 2 * math.pi)
    ctx.stroke()
    for k in range(4):
        d._chevrons(ctx, 40 + k * 30, BOARD_BOTTOM - 13 - top, 3, 8, c.GOLD, 0.55)
        ctx.save()
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
        d._chevrons(ctx, 40 + k * 30, BOARD_BOTTOM - 13 - top, 3, 8, c.GOLD, 0.55)
        ctx.restore()
    # The LED band of the turns left, a board on the well's edge.
    d._led_band(ctx, 512 - 100 - left, COUNT_Y - 4 - top, 200, 32)
    image = d._finish(surface, (w, h))
    d._title(image, title, w / 2, 170 - top, 34)
    # Below the board the image stays clear, so only the board casts its shadow.
    return c.soft_shadow(image, 5, 160, (0, 3))


def main():
    for folder in ("findBall", "find3cards"):
        c.save_png(fail_card(), "gfx", "gui", "miniGames", folder, "fail-Card.png")
        c.save_png(ball_card(), "gfx", "gui", "miniGames", folder, "ball-Card.png")
    c.save_png(score_card(), "gfx", "gui", "miniGames", "findBall", "score-Card.png")
    c.save_png(player_card(), "gfx", "gui", "miniGames", "find3cards", "player-Card.png")
    c.save_png(player_card_2(), "gfx", "gui", "miniGames", "find3cards", "player-Card-2.png")
    c.save_png(panel("FIND THE BALL"), "gfx", "gui", "miniGames", "findBall", "panel.png")
    c.save_png(panel("FIND THREE CARDS"), "gfx", "gui", "miniGames", "find3cards", "panel.png")


if __name__ == "__main__":
    main()
