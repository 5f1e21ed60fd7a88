"""The penalty kick mini-game: content/gfx/gui/miniGames/penaltyKick/.

Screen positions are pixels of the 1024 x 768 screen. What the game relies on:

- field.png       the pitch seen from the penalty spot under the floodlit stand, in a navy
                  board with a gold rim; drawn centred on (512, 384). The goal's posts stand
                  at x 412 and 623 on the goal line at y 206; the ball that goes in rests in
                  the net between y 161 and 206. The ball starts at (512, 504) on the spot.
- ball.png        the ball, 40 x 40, handle at its centre (the game scales it down with
                  height, to 0.3 at the top of the screen, and spins it in flight).
- paletka.png     the goalkeeper, 50 x 48, handle at its centre; the game moves it along
                  y 200 between x 419 and 607 and uses its whole box for the save.
- arrow.png       the aiming arrow, 28 x 140, pointing up, handle at (14, 125) on the ball;
                  the game turns it by the aim and stretches it with the power.
- power.png       the power gauge's frame, 40 x 200, handle at its centre, drawn at
                  (760, 470); its well starts 7 pixels in from the top left.
- net-flash.png   a warm glow over the goal mouth, 300 x 130, handle at its centre; the
                  game adds it over the goal at (517, 171), pulsing, once the ball is in.
- power-fill.png  the gauge's fill, 26 x 186, green at the bottom to red at the top; the
                  game shows its lower part as the power rises.

The net and the goal frame are drawn by shootout.py's helpers, the stand is the stadium
at dusk of table_backs.py (run both first).
"""

import math
import random

import cairo
from PIL import Image, ImageChops, ImageFilter

import common as c
import dialogs as d
import loading_back as lb
import shootout
import table_backs as tb

OUT = ("gfx", "gui", "miniGames", "penaltyKick")
PANEL = (844, 604)
PANEL_LEFT, PANEL_TOP = 512 - PANEL[0] // 2, 384 - PANEL[1] // 2
INSET = 12  # the scene inside the board's rim

POST_LEFT, POST_RIGHT = 412, 623
GOAL_LINE = 206
GOAL_CENTRE = (POST_LEFT + POST_RIGHT) / 2
CROSSBAR = 136  # 2.44 m above the goal line at the goal's scale
BOARDS = 150  # the bottom of the advertising boards
SPOT = (512, 522)  # under the ball's centre at (512, 504)

# Pitch metres (u across from the goal's middle, v out from the goal line) to the screen:
# the posts land on their places, and the spot 11 m out lands under the ball.
HALF_GOAL = 3.66
SPOT_SCALE = 1.6  # how much nearer the spot is than the goal line: a long lens, so the goal area fits
PROJECT = c.homography(
    [(-HALF_GOAL, 0), (HALF_GOAL, 0), (HALF_GOAL, 11), (-HALF_GOAL, 11)],
    [(POST_LEFT, GOAL_LINE), (POST_RIGHT, GOAL_LINE),
     (GOAL_CENTRE + (POST_RIGHT - GOAL_CENTRE) * SPOT_SCALE, SPOT[1]),
     (GOAL_CENTRE - (POST_RIGHT - GOAL_CENTRE) * SPOT_SCALE, SPOT[1])],
)


# --- the field -----------------------------------------------------------------------


def _stand():
    """The stadium at dusk, scaled to the board's width, its boards at y BOARDS."""
    dusk = Image.open(c.content_path("gfx", "backgrounds", "stadium-dusk.jpg")).convert("RGBA")
    scale = (PANEL[0] - 2 * INSET) / dusk.width
    dusk = dusk.resize((round(dusk.width * scale), round(dusk.height * scale)), Image.LANCZOS)
    layer = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
    layer.alpha_composite(dusk, (PANEL_LEFT + INSET, round(BOARDS - shootout.HORIZON * scale)))
    return layer


def _grass(ctx):
    """Mown bands two metres deep, from behind the goal to the player's feet."""
    ctx.rectangle(0, BOARDS, 1024, 768 - BOARDS)
    ctx.set_source_rgb(*c.rgb01(c.PITCH_DARK))
    ctx.fill()
    for i in range(-20, 9):
        v0, v1 = i * 2.0, i * 2.0 + 2.0
        if PROJECT(0, v0)[1] > 768:
            break
        ctx.set_source_rgb(*c.rgb01(c.PITCH_LIGHT if i % 2 else c.PITCH_DARK))
        tb._quad(ctx, PROJECT, [(-60, v0), (60, v0), (60, v1), (-60, v1)])
        ctx.fill()


def _markings(ctx):
    """The goal line and the goal area in front of the goal, and the penalty spot."""
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.85))
    width = 0.12
    tb._band(ctx, PROJECT, -60, 0, 60, 0, width)
    for side in (-1, 1):
        tb._band(ctx, PROJECT, side * 9.16, 0, side * 9.16, 5.5, width)
    tb._band(ctx, PROJECT, -9.16 - width / 2, 5.5, 9.16 + width / 2, 5.5, width)
    ctx.save()
    ctx.translate(*SPOT)
    ctx.scale(1, 0.35)
    ctx.arc(0, 0, 11, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()


def _goal(ctx):
    """shootout.py's net and frame at this goal's size."""
    scale = (POST_RIGHT - POST_LEFT) / (shootout.GOAL_RIGHT - shootout.GOAL_LEFT)
    shootout._net(ctx, POST_LEFT, POST_RIGHT, CROSSBAR, GOAL_LINE, depth=shootout.NET_DEPTH * scale,
                  step=9, line_width=0.9)
    shootout._goal_frame(ctx, POST_LEFT, POST_RIGHT, CROSSBAR, GOAL_LINE, widths=(8, 5.5))


def _hoardings(ctx):
    """Lit advertising boards along the back of the pitch, behind the goal."""
    top, height = BOARDS - 13, 13
    ctx.rectangle(0, top - 2, 1024, height + 2)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.fill()
    x, i = PANEL_LEFT - 20, 0
    while x < 1024:
        w = 96
        gold = i % 2 == 1
        ctx.rectangle(x + 2, top, w - 4, height - 1)
        ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP if gold else c.NAVY_LIGHT))
        ctx.fill()
        d._chevrons(ctx, x + 12, top + height / 2 - 0.5, 3, 7, c.NAVY if gold else c.GOLD, 0.85)
        ctx.rectangle(x + 40, top + 4.5, w - 54, 3)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
        x += w
        i += 1


def _lights(image):
    """The loading screen's floodlights from the top corners, their beams, and a pool of
    light on the goal and the spot."""
    glow, _ = lb.floodlights()
    image = c.add_light(image, glow)
    image = c.add_light(image, lb.beams())
    pool = c.radial_alpha(image.size, 512, 330, 430, 260, power=1.8)
    return c.add_light(image, c.fill_mask(pool.point(lambda v: v * 40 // 255), c.FLOODLIGHT))


def _scene():
    scene = _stand()
    surface, ctx = c.new_canvas(1024, 768)
    _grass(ctx)
    _markings(ctx)
    pitch = tb.grain(c.to_image(surface), random.Random(12), 0.35).convert("RGBA")
    scene.alpha_composite(pitch.crop((0, BOARDS, 1024, 768)), (0, BOARDS))
    surface, ctx = c.new_canvas(1024, 768)
    _hoardings(ctx)
    scene.alpha_composite(c.to_image(surface))
    surface, ctx = c.new_canvas(1024, 768)
    # The goal's shadow on the grass behind it, as the floodlights throw it.
    ctx.rectangle(POST_LEFT + 4, GOAL_LINE - 10, POST_RIGHT - POST_LEFT - 8, 10)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    _goal(ctx)
    scene.alpha_composite(c.to_image(surface))
    scene = _lights(scene)
    return c.vignette(scene, strength=0.35)


def field():
    """The board with the scene set into it, cut to the board's size."""
    w, h = PANEL
    surface, ctx = d._canvas(w + 24, h + 24)
    d._board(ctx, 12, 12, w, h, 22)
    board = d._finish(surface, (w + 24, h + 24))
    scene = _scene().crop((PANEL_LEFT - 12, PANEL_TOP - 12, PANEL_LEFT + w + 12, PANEL_TOP + h + 12))
    mask_surface, mctx = d._canvas(w + 24, h + 24)
    c.rounded_rect(mctx, 12 + INSET, 12 + INSET, w - 2 * INSET, h - 2 * INSET, 12)
    mctx.set_source_rgb(1, 1, 1)
    mctx.fill()
    mask = d._finish(mask_surface, (w + 24, h + 24)).getchannel("A")
    board.paste(scene, (0, 0), mask)
    # A thin gold line where the scene meets the board.
    line_surface, lctx = d._canvas(w + 24, h + 24)
    c.rounded_rect(lctx, 12 + INSET, 12 + INSET, w - 2 * INSET, h - 2 * INSET, 12)
    lctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.9))
    lctx.set_line_width(1.5)
    lctx.stroke()
    board.alpha_composite(d._finish(line_surface, (w + 24, h + 24)))
    return c.soft_shadow(board, 5, 160)


# --- the ball, the keeper and the arrow ---------------------------------------------------


def ball():
    return c.football(40, turn=(0.4, 0.3, 0.2), ambient=0.5)


KEEPER = (50, 48)
KIT = (250, 208, 36)
KIT_DARK = (170, 120, 10)
SKIN = (214, 160, 118)
OUTLINE = (20, 22, 30)


def _limb(ctx, points, width, colour):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for w, col in ((width + 2.2, OUTLINE), (width, colour)):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.set_line_width(w)
        ctx.set_source_rgb(*c.rgb01(col))
        ctx.stroke()


def _filled(ctx, colour):
    ctx.set_source_rgb(*c.rgb01(colour))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(OUTLINE))
    ctx.set_line_width(1.1)
    ctx.stroke()


def paletka():
    """The keeper from the front, crouched, arms spread to cover the goal."""
    w, h = KEEPER
    surface, ctx = d._canvas(w, h)
    # Legs apart, knees bent, boots on the grass.
    _limb(ctx, [(21, 32), (16, 39), (15, 45)], 4.6, (24, 26, 34))
    _limb(ctx, [(29, 32), (34, 39), (35, 45)], 4.6, (24, 26, 34))
    for x in (13.5, 36.5):
        ctx.save()
        ctx.translate(x, 45.5)
        ctx.scale(1.6, 1)
        ctx.arc(0, 0, 2.2, 0, 2 * math.pi)
        ctx.restore()
        _filled(ctx, (240, 240, 240))
    # Shorts.
    ctx.move_to(18, 27)
    ctx.line_to(32, 27)
    ctx.line_to(33.5, 34)
    ctx.line_to(16.5, 34)
    ctx.close_path()
    _filled(ctx, (24, 26, 34))
    # Arms out and a little down, ready to dive either way.
    _limb(ctx, [(18, 15), (10, 19), (5, 22)], 4.4, KIT)
    _limb(ctx, [(32, 15), (40, 19), (45, 22)], 4.4, KIT)
    # Shirt with dark shoulder bands.
    ctx.move_to(16.5, 13)
    ctx.line_to(33.5, 13)
    ctx.line_to(32, 28)
    ctx.line_to(18, 28)
    ctx.close_path()
    _filled(ctx, KIT)
    ctx.rectangle(17, 13.6, 16, 2.2)
    ctx.set_source_rgb(*c.rgb01(KIT_DARK))
    ctx.fill()
    # The number on his chest.
    ctx.set_source_rgb(*c.rgb01(OUTLINE))
    ctx.rectangle(24.3, 18, 1.6, 6.5)
    ctx.fill()
    ctx.move_to(22.8, 19.6)
    ctx.line_to(24.6, 18)
    ctx.set_line_width(1.2)
    ctx.stroke()
    # Gloves, big and bright.
    for x in (4.5, 45.5):
        ctx.arc(x, 22.5, 3.4, 0, 2 * math.pi)
        _filled(ctx, (250, 250, 250))
        ctx.arc(x, 22.5, 1.6, 0, 2 * math.pi)
        ctx.set_source_rgb(*c.rgb01((40, 170, 80)))
        ctx.fill()
    # Head and hair.
    ctx.arc(25, 8.2, 4.6, 0, 2 * math.pi)
    _filled(ctx, SKIN)
    ctx.arc(25, 7.2, 4.7, math.pi * 1.05, math.pi * 1.95)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01((50, 34, 24)))
    ctx.fill()
    return d._finish(surface, KEEPER)


ARROW = (28, 140)
ARROW_HANDLE = (14, 125)


def arrow():
    """A gold arrow pointing up from the ball, fading out where it leaves the ball."""
    w, h = ARROW
    surface, ctx = d._canvas(w, h)
    hx, hy = ARROW_HANDLE
    head = 32
    outline = [(hx, 2), (w - 2, head), (hx + 6, head - 4), (hx + 6, hy + 6), (hx - 6, hy + 6),
               (hx - 6, head - 4), (2, head)]
    ctx.move_to(*outline[0])
    for p in outline[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    grad = cairo.LinearGradient(0, 0, 0, hy)
    grad.add_color_stop_rgb(0, *c.rgb01(c.GOLD_LIGHT))
    grad.add_color_stop_rgb(0.4, *c.rgb01(c.GOLD))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    # Chevrons along the shaft read as motion.
    ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.55))
    ctx.set_line_width(2)
    for y in range(head + 10, hy - 20, 16):
        ctx.move_to(hx - 4, y + 4)
        ctx.line_to(hx, y)
        ctx.line_to(hx + 4, y + 4)
        ctx.stroke()
    image = d._finish(surface, ARROW)
    # The tail melts into the ball.
    fade = Image.new("L", ARROW, 255)
    px = fade.load()
    for y in range(h):
        t = min(1.0, max(0.0, (y - 70) / (hy - 70)))
        for x in range(w):
            px[x, y] = int(255 * (1 - 0.85 * t))
    image.putalpha(ImageChops.multiply(image.getchannel("A"), fade))
    return image


POWER = (40, 200)
WELL = (7, 7, 26, 186)


def power():
    w, h = POWER
    surface, ctx = d._canvas(w, h)
    c.rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
    ctx.set_source(d._gradient(0, h, [(0, c.NAVY_LIGHT), (0.4, c.NAVY), (1, c.NAVY_DEEP)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2)
    ctx.stroke()
    x, y, ww, wh = WELL
    c.rounded_rect(ctx, x, y, ww, wh, 5)
    ctx.set_source_rgb(*c.rgb01(d.LED_DARK))
    ctx.fill()
    # Ticks at every tenth of the power.
    for k in range(1, 10):
        ty = y + wh - wh * k / 10
        ctx.rectangle(x + ww - (9 if k == 5 else 5), ty - 0.6, 9 if k == 5 else 5, 1.2)
        ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.35))
        ctx.fill()
    return d._finish(surface, POWER)


def power_fill():
    w, h = WELL[2], WELL[3]
    surface, ctx = d._canvas(w, h)
    c.rounded_rect(ctx, 1, 1, w - 2, h - 2, 4)
    grad = cairo.LinearGradient(0, h, 0, 0)
    grad.add_color_stop_rgb(0, *c.rgb01((40, 190, 80)))
    grad.add_color_stop_rgb(0.55, *c.rgb01((250, 214, 50)))
    grad.add_color_stop_rgb(1, *c.rgb01((236, 64, 44)))
    ctx.set_source(grad)
    ctx.fill()
    # A gloss down the left side.
    ctx.rectangle(3, 2, 4, h - 4)
    ctx.set_source_rgba(1, 1, 1, 0.28)
    ctx.fill()
    return d._finish(surface, (w, h))


FLASH = (300, 130)


def net_flash():
    """Light filling the goal mouth and spilling over the frame: brightest in the net."""
    w, h = FLASH
    glow = c.radial_alpha(FLASH, w / 2, h / 2 + 8, w / 2, h / 2, power=1.5)
    image = c.fill_mask(glow.point(lambda v: v * 235 // 255), c.GOLD_LIGHT)
    surface, ctx = c.new_canvas(w, h)
    half_w, half_h = (POST_RIGHT - POST_LEFT) / 2, (GOAL_LINE - CROSSBAR) / 2
    c.rounded_rect(ctx, w / 2 - half_w + 4, h / 2 - half_h + 4, 2 * half_w - 8, 2 * half_h - 4, 6)
    ctx.set_source_rgba(*c.rgb01(c.FLOODLIGHT, 0.9))
    ctx.fill()
    core = c.to_image(surface).filter(ImageFilter.GaussianBlur(6))
    image.alpha_composite(core)
    return image


def main():
    c.save_png(field(), *OUT, "field.png")
    c.save_png(ball(), *OUT, "ball.png")
    c.save_png(paletka(), *OUT, "paletka.png")
    c.save_png(arrow(), *OUT, "arrow.png")
    c.save_png(power(), *OUT, "power.png")
    c.save_png(power_fill(), *OUT, "power-fill.png")
    c.save_png(net_flash(), *OUT, "net-flash.png")


if __name__ == "__main__":
    main()
