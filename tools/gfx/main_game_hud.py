"""The match screen's HUD: panels, pass gauge, deck holders, table mask and buttons.

Everything lands under content/gfx/gui/mainGame/ (ramka.png there comes from
card_icons.py), plus the two restore markers under content/gfx/cards/. Screen positions
below are pixels of the 1024 x 768 screen; the screen draws its numbers and labels over
these images, so every spot it writes on is drawn light (black text) or dark (green text).

- panel.png          1024 x PANEL_H, drawn at (0, 768 - PANEL_H): the helps plate on the
                     left (light, for the black counts), the kicker's patch, the pass gauge
                     (a dial inside an ellipse arc of radii 161 x 83 about (528, 744)) with
                     the two erase spots marked on it, and a low band under the deck. It is
                     clear above the deck and its holders (x from 700, y below 756).
- driveGFX.png       the gauge alone (dial, track and ticks), top-left handle; drawn at
                     DRIVE_AT it lies exactly over the panel's own gauge.
- panel_gorny.png    224 x 104 at (800, 0): a hanging scoreboard, dark where the cards-left
                     and score labels and numbers are written in green.
- panel_czasu.png    140 x 96 at (60, 0): the match clock board, dark for the green time.
- pilka.png          44 x 44 football, handle at the centre (the gauge ball).
- flag.png           54 x 60 corner flag, handle (27, 23) = the middle of its cloth, where
                     the gauge writes the pass value.
- kick-anim.png      10 cells of 62 x 93: a small player kicking to the right; handle
                     (23, 88) is the standing foot. Cell 0 is at rest, 3 the back-lift,
                     5 the strike, 6 the follow-through, 9 nearly back at rest.
- maska.png          1024 x 768 black, the alpha is the shape: clear over the middle of the
                     table, growing towards the edges and corners.
- deck-holder.png, deck-holder-green.png
                     200 x 120 trays, handle (140, 57) = the deck position, where the tray is
                     open so the restore marker drawn under it shows; the round badge at
                     (23, 25) takes the restore count (deckX - 117, deckY - 32), in the
                     tray's top corner, clear of the gauge's top flag below it.
- deck-1.png, deck-2.png
                     92 x 124 spot holders (navy and pitch green), handle at the centre.
- panel_Wynikow.png  520 x 90 results board, handle at the centre; the dark band from
                     y 20 to 56 takes the line of team names and goals (18 px above the centre).
- button-menu.png, button-shuffle.png, button-retry.png, button-undo.png
                     four cells each (normal, over, pressed, disabled) for game.gui.
- cards/restore_card.png, cards/restore_end.png
                     card cells (80 x 112) drawn at half alpha on the deck: a restore left
                     (purple, arrows round a card) and none left (grey, struck through).
"""

import math

import cairo
from PIL import Image

import card_style as s
import common as c

FOLDER = ("gfx", "gui", "mainGame")
SS = s.SS

PANEL_H = 118
PANEL_TOP = 768 - PANEL_H
GAUGE = (528, 744, 161, 83)  # centre and radii of the pass gauge, screen pixels
GAUGE_FROM, GAUGE_TO = 195, 342  # degrees: the ball's path, left end over the top to the right
DIAL = (153, 75)  # radii of the light dial inside the track
TRACK_W = 12
DRIVE_AT = (352, 650)  # screen position of driveGFX.png's top-left corner
DRIVE_SIZE = (352, PANEL_H)
ERASE_SPOTS = ((485, 755), (565, 755))
TRAY_HANDLE = (140, 57)  # the deck position on its tray
TRAY_BADGE = (23, 25)  # under the restore count, (deckX - 117, deckY - 32)
KICK_AT, KICK_HANDLE, KICK_CELL, KICK_CELLS = (326, 756), (23, 88), (62, 93), 10

PAPER = (250, 246, 232)
PAPER_LINE = (214, 222, 210)
LED_DARK = (4, 10, 20)
SHUFFLE_BLUE = (36, 112, 214)  # the bonus colours of card_icons.py
RETRY_GREEN = (34, 150, 66)
UNDO_ORANGE = (236, 128, 24)
RESTORE_PURPLE = (136, 70, 200)
GRASS = (52, 150, 70)


# --- small helpers ---------------------------------------------------------------------


def _canvas(width, height):
    """A supersampled cairo canvas whose user units are final pixels."""
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def _finish(surface, size):
    return s.downscale(c.to_image(surface), size)


def _gradient(ctx, y0, y1, stops):
    grad = cairo.LinearGradient(0, y0, 0, y1)
    for at, colour in stops:
        grad.add_color_stop_rgb(at, *c.rgb01(colour))
    return grad


def _ellipse_point(cx, cy, rx, ry, degrees):
    a = math.radians(degrees)
    return cx + rx * math.cos(a), cy + ry * math.sin(a)


def _ellipse_path(ctx, cx, cy, rx, ry, a0=0.0, a1=360.0):
    """An ellipse arc (degrees, clockwise on screen) added to the path; the stroke
    width stays even because the scale is undone before stroking."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, math.radians(a0), math.radians(a1))
    ctx.restore()


def _sheared_plate(ctx, x0, x1, top0, bottom0, slope):
    """A four-sided plate with upright sides and top and bottom edges sloping by `slope`."""
    ctx.move_to(x0, top0)
    ctx.line_to(x1, top0 + slope * (x1 - x0))
    ctx.line_to(x1, bottom0 + slope * (x1 - x0))
    ctx.line_to(x0, bottom0)
    ctx.close_path()


def _chevrons(ctx, x, y, count, size, colour, alpha=1.0):
    """A run of '>' marks like the pitch-side boards of the loading screen."""
    ctx.set_source_rgba(*c.rgb01(colour, alpha))
    ctx.set_line_width(size * 0.32)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for k in range(count):
        px = x + k * size * 0.75
        ctx.move_to(px, y - size / 2)
        ctx.line_to(px + size * 0.45, y)
        ctx.line_to(px, y + size / 2)
        ctx.stroke()


def _led_dots(ctx, x0, y0, x1, y1, step=3.0):
    """The faint dot grid of an LED board (clip to the board first)."""
    ctx.set_source_rgba(*c.rgb01((40, 80, 60), 0.35))
    y = y0
    while y < y1:
        x = x0
        while x < x1:
            ctx.rectangle(x, y, 1.0, 1.0)
            x += step
        y += step
    ctx.fill()


# --- the pass gauge --------------------------------------------------------------------


def _gauge(ctx, ox, oy):
    """Dial, erase spots, track and ticks, with the screen point (ox, oy) at the origin."""
    cx, cy, rx, ry = GAUGE
    cx, cy = cx - ox, cy - oy
    # The dial: light, so the black pass text (512, 680) reads on it.
    _ellipse_path(ctx, cx, cy, *DIAL)
    ctx.close_path()
    grad = cairo.RadialGradient(cx, cy - 30, 10, cx, cy, DIAL[0])
    grad.add_color_stop_rgb(0, 1, 1, 1)
    grad.add_color_stop_rgb(0.75, *c.rgb01(PAPER))
    grad.add_color_stop_rgb(1, *c.rgb01((226, 220, 198)))
    ctx.set_source(grad)
    ctx.fill()
    # Pitch lines on the dial: a centre circle and the halfway line, faint.
    ctx.save()
    _ellipse_path(ctx, cx, cy, *DIAL)
    ctx.clip()
    ctx.set_source_rgba(*c.rgb01(PAPER_LINE, 1))
    ctx.set_line_width(2)
    _ellipse_path(ctx, cx, cy, 52, 40)
    ctx.stroke()
    ctx.move_to(cx - DIAL[0], cy - 8)
    ctx.line_to(cx + DIAL[0], cy - 8)
    ctx.stroke()
    # The erase spots: where each pair lands before it flies off.
    ctx.set_dash([4, 3])
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(*c.rgb01((150, 160, 150), 0.9))
    for sx, sy in ERASE_SPOTS:
        c.rounded_rect(ctx, sx - ox - s.CARD_W / 2, sy - oy - s.CARD_H / 2, s.CARD_W, s.CARD_H, s.RADIUS)
        ctx.stroke()
    ctx.set_dash([])
    ctx.restore()
    # The track the ball rides on: dark bed, then green to gold to red as the pass grows.
    a0, a1 = GAUGE_FROM - 3, GAUGE_TO + 3
    _ellipse_path(ctx, cx, cy, rx, ry, a0, a1)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(TRACK_W + 4)
    ctx.stroke()
    heat = cairo.LinearGradient(cx - rx, 0, cx + rx, 0)
    for at, colour in ((0, (40, 170, 70)), (0.5, c.GOLD), (1, (214, 38, 30))):
        heat.add_color_stop_rgb(at, *c.rgb01(colour))
    _ellipse_path(ctx, cx, cy, rx, ry, a0, a1)
    ctx.set_source(heat)
    ctx.set_line_width(TRACK_W)
    ctx.stroke()
    # A bright lip along the upper side of the band.
    _ellipse_path(ctx, cx, cy, rx + 3, ry + 3, a0 + 1, a1 - 1)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.set_line_width(1.6)
    ctx.stroke()
    # Ticks at the pass values 0, 0.5 ... 2.0, the ones the flags mark.
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in range(5):
        h = GAUGE_FROM + k / 4 * (GAUGE_TO - GAUGE_FROM)
        x0, y0 = _ellipse_point(cx, cy, rx - TRACK_W / 2 + 1, ry - TRACK_W / 2 + 1, h)
        x1, y1 = _ellipse_point(cx, cy, rx + TRACK_W / 2 - 1, ry + TRACK_W / 2 - 1, h)
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.8))
        ctx.set_line_width(2.2)
        ctx.stroke()


def drive_gfx():
    w, h = DRIVE_SIZE
    surface, ctx = _canvas(w, h)
    _gauge(ctx, *DRIVE_AT)
    return _finish(surface, (w, h))


# --- the bottom panel ------------------------------------------------------------------


def _panel_outline(ctx):
    """The panel's body: the helps block, a rim hugging the gauge, the band under the deck.

    The rim stays tight round the track's right end, under the deck's tray; the panel is
    drawn after the tray."""
    cx, cy, rx, ry = GAUGE
    cy -= PANEL_TOP
    drx, dry = rx + TRACK_W / 2 + 3, ry + TRACK_W / 2 + 3
    left_top = 44
    ctx.move_to(-10, PANEL_H + 20)
    ctx.line_to(-10, left_top)
    ctx.line_to(330, left_top)
    start, end = 218, 344
    sx, sy = _ellipse_point(cx, cy, drx, dry, start)
    ctx.curve_to(352, left_top, sx - 12, sy + 9, sx, sy)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(drx, dry)
    ctx.arc(0, 0, 1, math.radians(start), math.radians(end))
    ctx.restore()
    ex, ey = _ellipse_point(cx, cy, drx, dry, end)
    band_top = 106
    ctx.curve_to(ex + 6, ey + 10, ex + 6, band_top, ex + 26, band_top)
    ctx.line_to(1034, band_top)
    ctx.line_to(1034, PANEL_H + 20)
    ctx.close_path()


def _helps_plate(ctx):
    """The light plate under the shuffle, retry and undo counts and the pair count."""
    x0, y0, x1 = 6, 52, 268
    c.rounded_rect(ctx, x0, y0, x1 - x0, PANEL_H + 20 - y0, 9)
    ctx.set_source(_gradient(ctx, y0, PANEL_H, [(0, (255, 253, 244)), (1, PAPER)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(1.6)
    ctx.stroke()
    # Faint tactics marks, too light to fight the numbers.
    ctx.save()
    c.rounded_rect(ctx, x0, y0, x1 - x0, PANEL_H + 20 - y0, 9)
    ctx.clip()
    ctx.set_source_rgba(*c.rgb01(PAPER_LINE, 0.9))
    ctx.set_line_width(1.4)
    ctx.move_to(118, y0)
    ctx.line_to(118, PANEL_H)
    ctx.stroke()
    _ellipse_path(ctx, 118, 86, 18, 18)
    ctx.stroke()
    px, py = 150, 62
    ctx.move_to(px - 4, py - 4)
    ctx.line_to(px + 4, py + 4)
    ctx.move_to(px + 4, py - 4)
    ctx.line_to(px - 4, py + 4)
    ctx.stroke()
    ctx.restore()
    # Two small cards above the pair count (centred on (230, 750)).
    for dx, rot in ((0, -12), (7, 8)):
        ctx.save()
        ctx.translate(226 + dx, 70)
        ctx.rotate(math.radians(rot))
        c.rounded_rect(ctx, -6, -8.5, 12, 17, 2)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(*c.rgb01((120, 130, 150)))
        ctx.set_line_width(1.1)
        ctx.stroke()
        ctx.restore()


def _kicker_patch(ctx):
    """A patch of grass for the kicking player to stand on."""
    x, y = KICK_AT[0], KICK_AT[1] - PANEL_TOP
    _ellipse_path(ctx, x + 6, y + 1, 40, 9)
    grad = cairo.RadialGradient(x + 6, y, 2, x + 6, y, 40)
    grad.add_color_stop_rgba(0, *c.rgb01(c.PITCH_LIGHT, 1))
    grad.add_color_stop_rgba(0.7, *c.rgb01(c.PITCH_DARK, 0.9))
    grad.add_color_stop_rgba(1, *c.rgb01(c.PITCH_DARK, 0))
    ctx.set_source(grad)
    ctx.fill()


def panel():
    surface, ctx = _canvas(1024, PANEL_H)
    # Body: navy with a gold rim along the top.
    _panel_outline(ctx)
    ctx.set_source(_gradient(ctx, 0, PANEL_H, [(0, c.NAVY_LIGHT), (0.45, c.NAVY), (1, c.NAVY_DEEP)]))
    ctx.fill_preserve()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2.2)
    ctx.stroke()
    # The band under the deck carries the pitch-side chevrons.
    for k in range(9):
        _chevrons(ctx, 760 + k * 30, 112, 3, 7, c.GOLD if k % 2 else c.LINE_WHITE, 0.55)
    _helps_plate(ctx)
    _kicker_patch(ctx)
    _gauge(ctx, 0, PANEL_TOP)
    return c.soft_shadow(_finish(surface, (1024, PANEL_H)), 3, 120, (0, -1))


# --- the top panels ------------------------------------------------------------------


def _led_board(ctx, x0, x1, top0, bottom0, slope, frame=4.5):
    """A dark LED board in a gold frame, sheared to follow the tilted text on it."""
    _sheared_plate(ctx, x0, x1, top0, bottom0, slope)
    ctx.set_source(_gradient(ctx, top0, bottom0, [(0, c.NAVY_LIGHT), (1, c.NAVY_DEEP)]))
    ctx.fill_preserve()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2)
    ctx.stroke()
    ix0, ix1 = x0 + frame, x1 - frame
    _sheared_plate(ctx, ix0, ix1, top0 + frame + slope * frame, bottom0 - frame + slope * frame, slope)
    ctx.set_source_rgb(*c.rgb01(LED_DARK))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.save()
    _sheared_plate(ctx, ix0, ix1, top0 + frame + slope * frame, bottom0 - frame + slope * frame, slope)
    ctx.clip()
    _led_dots(ctx, ix0, top0 - 40, ix1, bottom0 + 40)
    # A soft sheen across the top of the glass.
    sheen = cairo.LinearGradient(0, top0, 0, bottom0)
    sheen.add_color_stop_rgba(0, 1, 1, 1, 0.10)
    sheen.add_color_stop_rgba(0.4, 1, 1, 1, 0.0)
    ctx.set_source(sheen)
    ctx.paint()
    ctx.restore()


def _cable(ctx, x, y):
    ctx.set_source_rgb(*c.rgb01((150, 158, 170)))
    ctx.set_line_width(2)
    ctx.move_to(x, -1)
    ctx.line_to(x, y)
    ctx.stroke()
    ctx.arc(x, y, 2.6, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
    ctx.fill()


def panel_gorny():
    """Cards left and match points: labels at (18, 24) and (110, 36), numbers centred
    at (60, 55) and (125, 65), all green and slightly turned (6 to 10 degrees)."""
    w, h = 224, 104
    slope = math.tan(math.radians(8))
    surface, ctx = _canvas(w, h)
    x0, x1, top0, bottom0 = 6, 218, 6, 70
    for x in (40, 184):
        _cable(ctx, x, top0 + slope * (x - x0) + 3)
    _led_board(ctx, x0, x1, top0, bottom0, slope)
    # A divider between the two counts and a small card and ball by the numbers.
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.7))
    ctx.set_line_width(1.2)
    ctx.move_to(101, top0 + slope * (101 - x0) + 8)
    ctx.line_to(101, bottom0 + slope * (101 - x0) - 8)
    ctx.stroke()
    ctx.save()
    ctx.translate(36, 57)
    ctx.rotate(math.radians(7))
    c.rounded_rect(ctx, -5, -7, 10, 14, 1.8)
    ctx.set_source_rgba(0, 1, 0, 0.55)
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.restore()
    surface.flush()
    board = _finish(surface, (w, h))
    ball = c.football(13, turn=(0.4, 0.3, 0.2), ambient=0.6)
    green = Image.new("RGBA", ball.size, (0, 200, 0, 0))
    green.putalpha(ball.getchannel("A").point(lambda v: v * 150 // 255))
    board.alpha_composite(Image.blend(ball, green, 0.5), (170, 70))
    return c.soft_shadow(board, 2.5, 140)


def panel_czasu():
    """The match clock: label at (45, 33), the time centred at (69, 59), both turned -9 degrees."""
    w, h = 140, 96
    slope = -math.tan(math.radians(9))
    surface, ctx = _canvas(w, h)
    x0, x1 = 16, 124
    top0, bottom0 = 18, 88
    _cable(ctx, 100, top0 + slope * (100 - x0) + 3)
    _led_board(ctx, x0, x1, top0, bottom0, slope)
    # A stopwatch outline to the left of the time.
    ctx.set_source_rgba(0, 1, 0, 0.55)
    ctx.set_line_width(1.4)
    ctx.arc(31, 56, 6.5, 0, 2 * math.pi)
    ctx.stroke()
    ctx.move_to(31, 56)
    ctx.line_to(31, 51.5)
    ctx.move_to(31, 56)
    ctx.line_to(34.5, 57.5)
    ctx.move_to(31, 48.5)
    ctx.line_to(31, 46.5)
    ctx.stroke()
    return c.soft_shadow(_finish(surface, (w, h)), 2.5, 140)


# --- the results board -------------------------------------------------------------


def panel_wynikow():
    """520 x 90; the white line of names and goals is written at the centre's y - 18."""
    w, h = 520, 90
    surface, ctx = _canvas(w, h)
    c.rounded_rect(ctx, 4, 3, w - 8, h - 8, 14)
    ctx.set_source(_gradient(ctx, 3, h - 5, [(0, c.NAVY_LIGHT), (0.5, c.NAVY), (1, c.NAVY_DEEP)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2.5)
    ctx.stroke()
    # The dark band the text sits in.
    c.rounded_rect(ctx, 16, 20, w - 32, 36, 8)
    ctx.set_source_rgb(*c.rgb01(LED_DARK))
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.8))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # Lower strip: pitch-side chevrons running to the middle from both ends.
    for k in range(5):
        _chevrons(ctx, 40 + k * 34, 70, 3, 9, c.GOLD, 0.8)
        ctx.save()
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
        _chevrons(ctx, 40 + k * 34, 70, 3, 9, c.GOLD, 0.8)
        ctx.restore()
    board = _finish(surface, (w, h))
    ball = c.football(24, turn=(0.3, 0.5, 0.1))
    c.paste_centered(board, ball, w / 2, 70)
    return c.soft_shadow(board, 3, 150)


# --- the deck holders --------------------------------------------------------------


def _tray(style):
    """200 x 120, the deck position at (140, 57), the restore badge at TRAY_BADGE."""
    w, h = 200, 120
    surface, ctx = _canvas(w, h)
    if style == "green":
        fill = [(0, c.PITCH_LIGHT), (1, c.PITCH_SHADOW)]
        rim, inner = c.LINE_WHITE, (255, 255, 255)
    else:
        fill = [(0, c.NAVY_LIGHT), (1, c.NAVY_DEEP)]
        rim, inner = c.GOLD, c.GOLD_LIGHT
    c.rounded_rect(ctx, 2, 1, w - 4, h - 3, 12)
    ctx.set_source(_gradient(ctx, 0, h, fill))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(rim))
    ctx.set_line_width(2)
    ctx.stroke()
    if style == "green":
        # Mown stripes under the pile.
        ctx.save()
        c.rounded_rect(ctx, 3, 2, w - 6, h - 5, 11)
        ctx.clip()
        for k in range(0, w, 24):
            ctx.rectangle(k, 0, 12, h)
        ctx.set_source_rgba(1, 1, 1, 0.06)
        ctx.fill()
        ctx.restore()
    # The slot the pile lies in is open: the restore marker is drawn under the tray.
    hx, hy = TRAY_HANDLE
    slot = (hx - s.CARD_W / 2 - 2, hy - s.CARD_H / 2 + 1, s.CARD_W + 4, s.CARD_H, s.RADIUS + 1)
    c.rounded_rect(ctx, *slot)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    c.rounded_rect(ctx, *slot)
    ctx.set_dash([5, 3])
    ctx.set_line_width(1.4)
    ctx.set_source_rgba(*c.rgb01(inner, 0.8))
    ctx.stroke()
    ctx.set_dash([])
    # The restore badge: a dark disc in the restore colour, under the yellow count.
    bx, by = TRAY_BADGE
    ctx.arc(bx, by, 17, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(LED_DARK))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(RESTORE_PURPLE))
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(bx, by, 19.5, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(rim))
    ctx.set_line_width(1)
    ctx.stroke()
    return c.soft_shadow(_finish(surface, (w, h)), 3, 120)


def _spot_holder(style):
    """A card-shaped well a little larger than a card, handle at the centre."""
    w, h = 92, 124
    surface, ctx = _canvas(w, h)
    if style == "green":
        fill, rim = [(0, c.PITCH_LIGHT), (1, c.PITCH_DARK)], c.LINE_WHITE
    else:
        fill, rim = [(0, c.NAVY_LIGHT), (1, c.NAVY_DEEP)], c.GOLD
    c.rounded_rect(ctx, 2, 2, w - 4, h - 4, s.RADIUS + 4)
    ctx.set_source(_gradient(ctx, 0, h, fill))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(rim))
    ctx.set_line_width(1.6)
    ctx.stroke()
    ctx.set_dash([5, 3])
    ctx.set_source_rgba(*c.rgb01(rim, 0.6))
    ctx.set_line_width(1.2)
    c.rounded_rect(ctx, (w - s.CARD_W) / 2, (h - s.CARD_H) / 2, s.CARD_W, s.CARD_H, s.RADIUS)
    ctx.stroke()
    ctx.set_dash([])
    holder = _finish(surface, (w, h))
    ball = c.football(30, style="outline", leather=rim, turn=(0.2, 0.4, 0.0))
    ball.putalpha(ball.getchannel("A").point(lambda v: v * 90 // 255))
    c.paste_centered(holder, ball, w / 2, h / 2)
    return c.soft_shadow(holder, 2.5, 110)


# --- the restore markers -------------------------------------------------------------


def _circle_arrows(ctx, cx, cy, r, colour):
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.set_line_width(4)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for start in (200, 20):
        ctx.arc(cx, cy, r, math.radians(start), math.radians(start + 130))
        ctx.stroke()
        a = math.radians(start + 130)
        tx, ty = cx + r * math.cos(a), cy + r * math.sin(a)
        t = a + math.pi / 2  # the arrow's direction, along the circle
        ctx.move_to(tx + 7 * math.cos(t), ty + 7 * math.sin(t))
        ctx.line_to(tx + 6 * math.cos(a), ty + 6 * math.sin(a))
        ctx.line_to(tx - 6 * math.cos(a), ty - 6 * math.sin(a))
        ctx.close_path()
        ctx.fill()


def restore_marker(left):
    surface, ctx = s.cell_canvas()
    colour = RESTORE_PURPLE if left else (110, 116, 128)
    s.body_path(ctx, 1)
    ctx.set_source_rgba(*c.rgb01(colour, 0.9))  # the screen halves it
    ctx.fill_preserve()
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_dash([6, 4])
    ctx.set_line_width(2.4)
    ctx.stroke()
    ctx.set_dash([])
    cx, cy = s.CELL_W / 2, s.CELL_H / 2
    # A small card in the middle ...
    c.rounded_rect(ctx, cx - 10, cy - 14, 20, 28, 3)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.mix(colour, (0, 0, 0), 0.3)))
    ctx.set_line_width(1.5)
    ctx.stroke()
    if left:
        # ... with arrows round it: the deck comes back once more.
        _circle_arrows(ctx, cx, cy, 27, (255, 255, 255))
    else:
        # ... struck through: no restore is left.
        ctx.set_source_rgb(*c.rgb01((214, 38, 30)))
        ctx.set_line_width(5)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.arc(cx, cy, 25, 0, 2 * math.pi)
        ctx.stroke()
        ctx.move_to(cx - 17.7, cy - 17.7)
        ctx.line_to(cx + 17.7, cy + 17.7)
        ctx.stroke()
    return s.downscale(c.to_image(surface))


# --- the ball, the flag, the kicker --------------------------------------------------


def pilka():
    ball = c.football(44, turn=(0.35, 0.25, 0.15), ambient=0.5)
    # A thin dark rim keeps the white ball apart from the light dial.
    rim = c.dilate(ball.getchannel("A"), 2)
    out = c.fill_mask(rim.point(lambda v: v * 170 // 255), c.NAVY_DEEP)
    out.alpha_composite(ball)
    return out


def flag():
    """54 x 60, the cloth's middle at (27, 23)."""
    w, h = 54, 60
    surface, ctx = _canvas(w, h)
    # The pole, from above the cloth down to a spike.
    ctx.set_source_rgb(*c.rgb01((60, 64, 74)))
    ctx.rectangle(4, 6, 3.4, 52)
    ctx.fill()
    ctx.set_source_rgb(*c.rgb01((225, 228, 235)))
    ctx.rectangle(4.6, 6, 1.3, 52)
    ctx.fill()
    ctx.arc(5.7, 6, 2.8, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.fill()
    # The cloth, waving a little, red with a chequered corner like a corner flag.
    x0, x1, y0, y1 = 7.4, 48, 11, 35

    def cloth_path():
        ctx.move_to(x0, y0)
        ctx.curve_to(x0 + 14, y0 - 4, x0 + 26, y0 + 4, x1, y0 - 1)
        ctx.line_to(x1, y1 - 1)
        ctx.curve_to(x0 + 26, y1 + 4, x0 + 14, y1 - 4, x0, y1)
        ctx.close_path()

    cloth_path()
    grad = cairo.LinearGradient(x0, 0, x1, 0)
    for at, colour in ((0, (238, 58, 40)), (0.5, (196, 30, 26)), (1, (232, 52, 36))):
        grad.add_color_stop_rgb(at, *c.rgb01(colour))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01((110, 14, 14)))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.save()
    cloth_path()
    ctx.clip()
    ctx.set_source_rgba(1, 0.85, 0.3, 0.9)
    # Chequers only at the fly end, clear of the pass value written on the middle.
    for k in range(4):
        ctx.rectangle(x1 - 3.5, y0 - 2 + k * 7, 3.5, 3.5)
        ctx.rectangle(x1 - 7, y0 + 1.5 + k * 7, 3.5, 3.5)
    ctx.fill()
    ctx.restore()
    return c.soft_shadow(_finish(surface, (w, h)), 1.5, 120, (1, 1))


SKIN = (232, 184, 150)
HAIR = (62, 40, 28)
SHIRT = (214, 38, 30)
SHORTS = (250, 250, 250)
BOOT = (24, 24, 30)

# Per cell: kicking thigh and knee bend (degrees; thigh 0 hangs down, positive swings
# forward), standing knee bend, body lean (positive forward) and arm swing.
KICK_POSES = [
    (6, 4, 4, 0, 10),
    (-14, 40, 8, -4, 25),
    (-30, 78, 12, -8, 45),
    (-40, 96, 14, -10, 60),
    (-6, 70, 12, -2, 40),
    (34, 14, 8, 6, 0),
    (54, 0, 5, 10, -35),
    (40, 16, 6, 6, -20),
    (22, 16, 5, 3, -5),
    (10, 8, 4, 1, 5),
]


def _limb(ctx, x, y, angle, length, width, colour):
    """A rounded limb from (x, y) along `angle` (0 = straight down, positive = forward)."""
    a = math.radians(angle)
    ex, ey = x + length * math.sin(a), y + length * math.cos(a)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(x, y)
    ctx.line_to(ex, ey)
    ctx.set_source_rgb(*c.rgb01(c.INK))
    ctx.set_line_width(width + 1.6)
    ctx.stroke()
    ctx.move_to(x, y)
    ctx.line_to(ex, ey)
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.set_line_width(width)
    ctx.stroke()
    return ex, ey


def _leg(ctx, hip, thigh, knee, sock_colour):
    kx, ky = _limb(ctx, *hip, thigh, 16, 6.5, SKIN)
    shin = thigh - knee
    fx, fy = _limb(ctx, kx, ky, shin, 17, 6, sock_colour)
    # The boot points along the foot: at right angles to the shin, toes forward.
    a = math.radians(shin + 90)
    tx, ty = fx + 6.5 * math.sin(a), fy + 6.5 * math.cos(a)
    ctx.move_to(fx - 1.5 * math.sin(a), fy - 1.5 * math.cos(a))
    ctx.line_to(tx, ty)
    ctx.set_source_rgb(*c.rgb01(BOOT))
    ctx.set_line_width(5)
    ctx.stroke()


def _kicker(pose):
    thigh, knee, stand_knee, lean, arms = pose
    w, h = KICK_CELL
    surface, ctx = _canvas(w, h)
    foot_x, foot_y = KICK_HANDLE
    # Standing leg: the foot is planted on the handle, the hip above it.
    hip = (foot_x + 2 + lean * 0.1, foot_y - 33 + stand_knee * 0.05)
    shoulder = (hip[0] + 20 * math.sin(math.radians(lean)), hip[1] - 20 * math.cos(math.radians(lean)))
    # Far arm behind the body.
    _limb(ctx, *shoulder, 180 + arms + 160, 15, 4.2, SKIN)
    # Standing leg: thigh leaning back a little so the foot stays under the handle.
    stand_thigh = -stand_knee / 2
    kx, ky = _limb(ctx, *hip, stand_thigh, 16, 6.5, SKIN)
    _limb(ctx, kx, ky, stand_thigh + stand_knee, 17, 6, SHIRT)
    ctx.move_to(foot_x - 2, foot_y - 1)
    ctx.line_to(foot_x + 5, foot_y - 1)
    ctx.set_source_rgb(*c.rgb01(BOOT))
    ctx.set_line_width(5)
    ctx.stroke()
    # Shorts over both hips.
    ctx.save()
    ctx.translate(*hip)
    ctx.rotate(math.radians(lean))
    c.rounded_rect(ctx, -6.5, -3, 13, 10, 3)
    ctx.set_source_rgb(*c.rgb01(SHORTS))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.INK))
    ctx.set_line_width(0.9)
    ctx.stroke()
    ctx.restore()
    _leg(ctx, (hip[0] + 1, hip[1] + 2), thigh, knee, SHIRT)
    # Shirt.
    ctx.save()
    ctx.translate(*hip)
    ctx.rotate(math.radians(lean))
    c.rounded_rect(ctx, -7.5, -22, 15, 21, 4)
    ctx.set_source_rgb(*c.rgb01(SHIRT))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.INK))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.set_source_rgb(1, 1, 1)
    ctx.rectangle(-1.2, -21, 2.4, 19)
    ctx.fill()
    ctx.restore()
    # Head.
    hx = shoulder[0] + 6 * math.sin(math.radians(lean))
    hy = shoulder[1] - 7
    ctx.arc(hx, hy, 6.5, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(SKIN))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.INK))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.arc(hx - 0.8, hy - 1.5, 6.3, math.radians(180), math.radians(350))
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(HAIR))
    ctx.fill()
    ctx.arc(hx + 3.5, hy + 0.5, 0.9, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.INK))
    ctx.fill()
    # Near arm in front.
    _limb(ctx, *shoulder, 180 - arms - 150, 15, 4.2, SKIN)
    _limb(ctx, *shoulder, 180 - arms - 150, 6, 5, SHIRT)
    return _finish(surface, (w, h))


def kick_anim():
    cells = []
    for pose in KICK_POSES:
        cell = _kicker(pose)
        # A faint light halo keeps the dark outline apart from the navy panel.
        halo = c.glow_layer(cell.getchannel("A"), 1.5, (255, 255, 255), strength=0.5)
        out = Image.new("RGBA", cell.size, (0, 0, 0, 0))
        out.alpha_composite(halo)
        out.alpha_composite(cell)
        cells.append(out)
    return c.strip(cells)


# --- the table mask --------------------------------------------------------------------


def maska():
    w, h = 1024, 768
    surface, ctx = c.new_canvas(w, h)
    ctx.translate(w / 2, h * 0.47)
    ctx.scale(w * 0.62, h * 0.62)
    grad = cairo.RadialGradient(0, 0, 0, 0, 0, 1.25)
    for at, alpha in ((0, 0), (0.48, 0), (0.66, 0.3), (0.8, 0.7), (1, 1)):
        grad.add_color_stop_rgba(at, 0, 0, 0, alpha)
    ctx.set_source(grad)
    ctx.paint()
    return c.to_image(surface)


# --- buttons -------------------------------------------------------------------------


def _button_cells(size, draw):
    """Normal, over, pressed and disabled cells of a round button."""
    cells = []
    for state in ("normal", "over", "pressed", "disabled"):
        surface, ctx = _canvas(size, size)
        draw(ctx, size, state)
        cell = _finish(surface, (size, size))
        if state == "disabled":
            grey = cell.convert("LA").convert("RGBA")
            grey.putalpha(cell.getchannel("A").point(lambda v: v * 170 // 255))
            cell = grey
        cells.append(cell)
    return c.strip(cells)


def _disc(ctx, size, state, colour, rim=c.GOLD):
    r = size / 2 - 2
    cx = cy = size / 2
    lift = {"normal": 0.0, "over": 0.2, "pressed": -0.15, "disabled": 0.0}[state]
    face = c.mix(colour, (255, 255, 255), lift) if lift >= 0 else c.mix(colour, (0, 0, 0), -lift)
    if state == "pressed":
        cy += 1
    grad = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.45, 1, cx, cy, r * 1.1)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(face, (255, 255, 255), 0.35)))
    grad.add_color_stop_rgb(0.6, *c.rgb01(face))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(face, (0, 0, 0), 0.35)))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(rim if state != "over" else c.GOLD_LIGHT))
    ctx.set_line_width(1.8)
    ctx.stroke()
    return cx, cy, r


def _arrow_head(ctx, x, y, angle, size):
    ctx.move_to(x, y)
    ctx.line_to(x - size * math.cos(angle - 0.5), y - size * math.sin(angle - 0.5))
    ctx.line_to(x - size * math.cos(angle + 0.5), y - size * math.sin(angle + 0.5))
    ctx.close_path()
    ctx.fill()


def _menu_button(ctx, size, state):
    cx, cy, r = _disc(ctx, size, state, c.NAVY_LIGHT)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT if state == "over" else (255, 255, 255)))
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(3.2)
    for dy in (-7, 0, 7):
        ctx.move_to(cx - 9, cy + dy)
        ctx.line_to(cx + 9, cy + dy)
    ctx.stroke()


def _shuffle_button(ctx, size, state):
    cx, cy, r = _disc(ctx, size, state, SHUFFLE_BLUE)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(2.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for y0, y1 in ((cy - 4.5, cy + 4.5), (cy + 4.5, cy - 4.5)):
        ctx.move_to(cx - 8, y0)
        ctx.curve_to(cx - 1, y0, cx - 1, y1, cx + 5, y1)
        ctx.stroke()
        _arrow_head(ctx, cx + 8.5, y1, 0.0, 4.5)


def _retry_button(ctx, size, state):
    cx, cy, r = _disc(ctx, size, state, RETRY_GREEN)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(2.4)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.arc(cx, cy, 6.5, math.radians(-50), math.radians(230))
    ctx.stroke()
    a = math.radians(-50)
    _arrow_head(ctx, cx + 6.5 * math.cos(a) + 1.5, cy + 6.5 * math.sin(a) - 3.2, math.radians(-100), 5)


def _undo_button(ctx, size, state):
    """Light in the middle and below it, where the screen writes the undo count in black."""
    cx, cy, r = _disc(ctx, size, state, UNDO_ORANGE)
    inner = r - 4.5
    light = {"normal": PAPER, "over": (255, 255, 255), "pressed": (236, 230, 212), "disabled": PAPER}[state]
    ctx.arc(cx, cy + (1 if state == "pressed" else 0), inner, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(light))
    ctx.fill()
    # The undo arrow runs over the top of the light face, clear of the count.
    ctx.set_source_rgb(*c.rgb01(c.mix(UNDO_ORANGE, (0, 0, 0), 0.1)))
    ctx.set_line_width(3.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ay = cy + (1 if state == "pressed" else 0)
    ring = inner - 3
    ctx.arc(cx, ay, ring, math.radians(224), math.radians(322))
    ctx.stroke()
    # The head at the left end, turning back down: the move is taken back.
    a = math.radians(218)
    _arrow_head(ctx, cx + ring * math.cos(a) - 0.5, ay + ring * math.sin(a) + 4, math.radians(118), 7)


BUTTONS = [
    ("button-menu.png", 44, _menu_button),
    ("button-shuffle.png", 30, _shuffle_button),
    ("button-retry.png", 30, _retry_button),
    ("button-undo.png", 48, _undo_button),
]

# Button ids, the images above and their centres on the screen. The shuffle and retry
# buttons stand at the plate's left end with their counts and labels right of them
# (counts centred at x 58, labels from x 72); the undo count is centred on the undo
# button's light face (170, 747) under its label; the pair count and its label stand
# under the two small cards.
GUI_BUTTONS = [
    ("MENU", "button-menu.png", (30, 28)),
    ("shuffle", "button-shuffle.png", (30, 716)),
    ("retry", "button-retry.png", (30, 748)),
    ("back", "button-undo.png", (170, 747)),
]


def write_gui():
    lines = [
        f'BUTTON {name} {{ POSITION = "{x} {y}" TYP = FSTEP_BUTTON GFX = {gfx} }}'
        for name, gfx, (x, y) in GUI_BUTTONS
    ]
    path = c.content_path(*FOLDER, "game.gui")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("gui:", path[len(c.REPO) + 1:])


def main():
    c.save_png(panel(), *FOLDER, "panel.png")
    c.save_png(drive_gfx(), *FOLDER, "driveGFX.png")
    c.save_png(panel_gorny(), *FOLDER, "panel_gorny.png")
    c.save_png(panel_czasu(), *FOLDER, "panel_czasu.png")
    c.save_png(panel_wynikow(), *FOLDER, "panel_Wynikow.png")
    c.save_png(pilka(), *FOLDER, "pilka.png")
    c.save_png(flag(), *FOLDER, "flag.png")
    c.save_png(kick_anim(), *FOLDER, "kick-anim.png")
    c.save_png(maska(), *FOLDER, "maska.png")
    c.save_png(_tray("navy"), *FOLDER, "deck-holder.png")
    c.save_png(_tray("green"), *FOLDER, "deck-holder-green.png")
    c.save_png(_spot_holder("navy"), *FOLDER, "deck-1.png")
    c.save_png(_spot_holder("green"), *FOLDER, "deck-2.png")
    c.save_png(restore_marker(True), "gfx", "cards", "restore_card.png")
    c.save_png(restore_marker(False), "gfx", "cards", "restore_end.png")
    for name, size, draw in BUTTONS:
        c.save_png(_button_cells(size, draw), *FOLDER, name)
    write_gui()


if __name__ == "__main__":
    main()
