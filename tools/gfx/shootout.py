"""The penalty shoot-out's background: content/gfx/backgrounds/background-3.jpg.

The stadium at dusk of table_backs.py (its sky and stands are reused, so run that
generator first) with the pitch replaced by the view from the penalty spot: the goal
with its net in the middle, the goal area and the penalty spot with a ball on it. The
screen writes its title at the top, the counts of kicks and goals in the upper corners
and the advice line at y 675, so those places stay calm.
"""

import math

import cairo
from PIL import Image

import common as c

SIZE = (1024, 768)
HORIZON = 252  # the bottom of the advertising boards in stadium-dusk.jpg
GOAL_LEFT, GOAL_RIGHT = 302, 722
CROSSBAR, GOAL_LINE = 250, 420
NET_DEPTH = 46
SPOT = (512, 600)


def _pitch(ctx):
    """Mown stripes that widen towards the viewer."""
    w, h = SIZE
    for i in range(14):
        y0 = HORIZON + (h - HORIZON) * (i / 14) ** 1.6
        y1 = HORIZON + (h - HORIZON) * ((i + 1) / 14) ** 1.6
        ctx.rectangle(0, y0, w, y1 - y0 + 1)
        ctx.set_source_rgb(*c.rgb01(c.PITCH_LIGHT if i % 2 else c.PITCH_DARK))
        ctx.fill()


def _lines(ctx):
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.85))
    ctx.set_line_width(3)
    # The goal line across the whole view and the goal area in front of the goal.
    ctx.move_to(0, GOAL_LINE)
    ctx.line_to(SIZE[0], GOAL_LINE)
    ctx.move_to(GOAL_LEFT - 120, GOAL_LINE)
    ctx.line_to(GOAL_LEFT - 170, GOAL_LINE + 70)
    ctx.line_to(GOAL_RIGHT + 170, GOAL_LINE + 70)
    ctx.line_to(GOAL_RIGHT + 120, GOAL_LINE)
    ctx.stroke()
    ctx.save()
    ctx.translate(*SPOT)
    ctx.scale(1, 0.35)
    ctx.arc(0, 0, 9, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()


def _net(ctx, left=GOAL_LEFT, right=GOAL_RIGHT, crossbar=CROSSBAR, goal_line=GOAL_LINE, depth=NET_DEPTH,
         step=16, line_width=1.2):
    """The net behind the goal mouth: a dark back with a diamond mesh."""
    top = crossbar - depth * 0.4
    inset = 6 * (right - left) / (GOAL_RIGHT - GOAL_LEFT)
    ctx.rectangle(left + inset, top, right - left - 2 * inset, goal_line - top)
    ctx.set_source_rgba(0.04, 0.07, 0.1, 0.55)
    ctx.fill()
    ctx.save()
    ctx.rectangle(left + inset, top, right - left - 2 * inset, goal_line - top)
    ctx.clip()
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.set_line_width(line_width)
    for k in range(-20, 50):
        x = left + k * step
        ctx.move_to(x, top)
        ctx.line_to(x + (goal_line - top), goal_line)
        ctx.move_to(x + (goal_line - top), top)
        ctx.line_to(x, goal_line)
    ctx.stroke()
    ctx.restore()


def _goal_frame(ctx, left=GOAL_LEFT, right=GOAL_RIGHT, crossbar=CROSSBAR, goal_line=GOAL_LINE, widths=(16, 11)):
    """The posts and the crossbar, white over a dark edge; `widths` of the edge and the bar."""
    for width, colour in ((widths[0], (0.05, 0.05, 0.07, 0.5)), (widths[1], (0.97, 0.97, 0.95, 1.0))):
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(*colour)
        ctx.move_to(left, goal_line + 2)
        ctx.line_to(left, crossbar)
        ctx.line_to(right, crossbar)
        ctx.line_to(right, goal_line + 2)
        ctx.stroke()


def background():
    sky = Image.open(c.content_path("gfx", "backgrounds", "stadium-dusk.jpg")).convert("RGBA")
    surface, ctx = c.new_canvas(*SIZE)
    _pitch(ctx)
    _lines(ctx)
    _net(ctx)
    _goal_frame(ctx)
    scene = c.to_image(surface)
    out = sky.copy()
    out.paste(scene.crop((0, HORIZON, SIZE[0], SIZE[1])), (0, HORIZON))
    out.alpha_composite(scene.crop((0, 0, SIZE[0], HORIZON)), (0, 0))
    ball = c.football(56)
    out.alpha_composite(ball, (SPOT[0] - ball.width // 2, SPOT[1] - ball.height + 10))
    return c.vignette(out.convert("RGB"), strength=0.45)


def main():
    c.save_jpg(background(), "gfx", "backgrounds", "background-3.jpg")


if __name__ == "__main__":
    main()
