"""Table backgrounds: content/gfx/backgrounds/*.jpg, 1024x768 (numbered in data/backgrounds.dat).

Each is a football scene kept calm and mid-dark where the cards lie, so white faces and
the card backs read on top of it; the detail sits at the edges and under the panels.

  1 pitch-stripes.jpg   the centre of a mown pitch from straight above
  2 pitch-corner.jpg    a corner of the pitch from high in the stand, late afternoon shade
  3 stadium-dusk.jpg    the far stand against a dusk sky, the pitch in front
  4 tactics-board.jpg   a coach's board: chalk pitch, players and runs
  5 grass-close.jpg     grass blades close up, out of focus, with dew
"""

import math
import random

import cairo
from PIL import Image, ImageChops, ImageFilter

import common as c

W, H = 1024, 768
BACKGROUND_DIR = "gfx/backgrounds/"


# --- shared texture helpers ---------------------------------------------------------------


def grain(image, rng, amount=0.5, spread=3):
    """Fine noise through soft light, so flat colour looks like a surface."""
    noise = Image.frombytes("L", (W, H), rng.randbytes(W * H))
    noise = noise.point(lambda v: 128 + (v - 128) * spread // 10).convert("RGB")
    rgb = image.convert("RGB")
    return Image.blend(rgb, ImageChops.soft_light(rgb, noise), amount)


def blotches(rng, cells=(16, 12), low=0.9, high=1.1):
    """Low-frequency brightness variation: an L image around 128 (= unchanged)."""
    small = Image.new("L", cells)
    small.putdata([int(128 * rng.uniform(low, high)) for _ in range(cells[0] * cells[1])])
    return small.resize((W, H), Image.BICUBIC).filter(ImageFilter.GaussianBlur(30))


def modulate(image, light):
    """Multiply an RGB image by an L map where 128 means unchanged."""
    doubled = light.point(lambda v: min(255, v * 2)).convert("RGB")
    return ImageChops.multiply(image.convert("RGB"), doubled)


def shade(image, mask, colour, strength):
    """Darken (or tint) an RGB image under an L mask."""
    layer = Image.new("RGB", (W, H), colour)
    return Image.composite(layer, image, mask.point(lambda v: int(v * strength)))


def _quad(ctx, project, points):
    ctx.move_to(*project(*points[0]))
    for u, v in points[1:]:
        ctx.line_to(*project(u, v))
    ctx.close_path()


def _band(ctx, project, u0, v0, u1, v1, width):
    du, dv = u1 - u0, v1 - v0
    length = math.hypot(du, dv)
    nu, nv = -dv / length * width / 2, du / length * width / 2
    _quad(ctx, project, [(u0 + nu, v0 + nv), (u1 + nu, v1 + nv), (u1 - nu, v1 - nv), (u0 - nu, v0 - nv)])
    ctx.fill()


def _ring(ctx, project, cu, cv, radius, a0, a1, width, steps=120):
    outer = [(cu + (radius + width / 2) * math.cos(a), cv + (radius + width / 2) * math.sin(a))
             for a in (a0 + (a1 - a0) * i / steps for i in range(steps + 1))]
    inner = [(cu + (radius - width / 2) * math.cos(a), cv + (radius - width / 2) * math.sin(a))
             for a in (a1 - (a1 - a0) * i / steps for i in range(steps + 1))]
    _quad(ctx, project, outer + inner)
    ctx.fill()


def _disc(ctx, project, cu, cv, radius, steps=24):
    angles = [2 * math.pi * i / steps for i in range(steps)]
    _quad(ctx, project, [(cu + radius * math.cos(a), cv + radius * math.sin(a)) for a in angles])
    ctx.fill()


def _pitch_lines(ctx, project, width, goal_lines=True):
    """The markings of a full pitch in metres: u along the touchline (0..105), v across (0..68).

    Every piece is filled on its own, so crossings stay solid; draw them opaque on a
    layer of their own and lay that on the grass with the alpha wanted (lines_on)."""
    length, breadth = 105.0, 68.0
    mid = breadth / 2
    _band(ctx, project, 0, 0, length, 0, width)
    _band(ctx, project, 0, breadth, length, breadth, width)
    if goal_lines:
        _band(ctx, project, 0, 0, 0, breadth, width)
        _band(ctx, project, length, 0, length, breadth, width)
    _band(ctx, project, length / 2, 0, length / 2, breadth, width)
    _ring(ctx, project, length / 2, mid, 9.15, 0, 2 * math.pi, width)
    _disc(ctx, project, length / 2, mid, 0.3)
    for goal, inward in ((0.0, 1.0), (length, -1.0)):
        for depth, half in ((16.5, 20.16), (5.5, 9.16)):
            _band(ctx, project, goal, mid - half, goal + inward * depth, mid - half, width)
            _band(ctx, project, goal, mid + half, goal + inward * depth, mid + half, width)
            _band(ctx, project, goal + inward * depth, mid - half, goal + inward * depth, mid + half, width)
        spot = goal + inward * 11
        _disc(ctx, project, spot, mid, 0.22)
        reach = math.acos(5.5 / 9.15)
        centre = 0.0 if inward > 0 else math.pi
        _ring(ctx, project, spot, mid, 9.15, centre - reach, centre + reach, width)
    for cu, cv, a0 in ((0, 0, 0), (length, 0, math.pi / 2), (length, breadth, math.pi),
                       (0, breadth, -math.pi / 2)):
        _ring(ctx, project, cu, cv, 1.0, a0, a0 + math.pi / 2, width, steps=24)


def lines_on(ctx, project, width, alpha):
    """Paint the pitch markings onto ctx, solid white layer at the given alpha."""
    surface, lines = c.new_canvas(W, H)
    lines.set_source_rgb(*c.rgb01(c.LINE_WHITE))
    _pitch_lines(lines, project, width)
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint_with_alpha(alpha)


def _striped_grass(ctx, project, u_range, v_range, stripe, light, dark, cross=None):
    u0, u1 = u_range
    v0, v1 = v_range
    i = 0
    u = u0
    while u < u1:
        colour = light if i % 2 == 0 else dark
        if cross:
            j, v = 0, v0
            while v < v1:
                tint = c.mix(colour, (255, 255, 255), 0.03 if j % 2 == 0 else 0.0)
                ctx.set_source_rgb(*c.rgb01(tint))
                _quad(ctx, project, [(u, v), (u + stripe + 0.05, v), (u + stripe + 0.05, v + cross + 0.05),
                                     (u, v + cross + 0.05)])
                ctx.fill()
                v += cross
                j += 1
        else:
            ctx.set_source_rgb(*c.rgb01(colour))
            _quad(ctx, project, [(u, v0), (u + stripe + 0.05, v0), (u + stripe + 0.05, v1), (u, v1)])
            ctx.fill()
        u += stripe
        i += 1


# --- 1: pitch from above -------------------------------------------------------------------


def pitch_stripes():
    rng = random.Random(4411)
    surface, ctx = c.new_canvas(W, H)
    scale = 16.0  # pixels per metre
    # Centre spot in the middle of the screen, halfway line upright; the penalty areas fall just outside.
    ox, oy = W / 2 - 52.5 * scale, H / 2 - 34 * scale

    def project(u, v):
        return ox + u * scale, oy + v * scale

    _striped_grass(ctx, project, (-20, 130), (-20, 90), 7.0, (32, 106, 54), (25, 90, 45), cross=8.5)
    lines_on(ctx, project, 0.32, 0.5)
    image = c.to_image(surface).convert("RGB")
    image = modulate(image, blotches(rng, low=0.86, high=1.08))
    image = grain(image, rng, 0.6)
    return c.vignette(image, strength=0.55)


# --- 2: the corner from the stand ---------------------------------------------------------


def _corner_flag(ctx, x, y):
    """A corner flag on its pole, seen from the stand."""
    ctx.move_to(x, y)
    ctx.line_to(x + 3, y - 62)
    ctx.set_line_width(2.4)
    ctx.set_source_rgb(*c.rgb01((236, 236, 230)))
    ctx.stroke()
    ctx.move_to(x + 3, y - 62)
    ctx.curve_to(x + 14, y - 60, x + 22, y - 54, x + 30, y - 55)
    ctx.line_to(x + 27, y - 40)
    ctx.curve_to(x + 19, y - 40, x + 12, y - 46, x + 2.2, y - 46)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01((226, 60, 40)))
    ctx.fill()
    ctx.save()
    ctx.translate(x + 2, y + 1)
    ctx.scale(1, 0.35)
    ctx.arc(0, 0, 7, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()


def pitch_corner():
    rng = random.Random(7203)
    surface, ctx = c.new_canvas(W, H)
    # Pitch metres (u along the goal line from the corner flag, v up the touchline),
    # seen from high in the corner stand: the flag low on the left, the pitch running
    # away to the top right.
    project = c.homography([(0, 0), (60, 0), (60, 45), (0, 45)],
                           [(96, 700), (1500, 540), (1000, -90), (-220, 70)])

    def swapped(u, v):  # _pitch_lines draws u along the touchline; here that runs up the screen
        return project(v, u)

    ctx.rectangle(0, 0, W, H)
    ctx.set_source_rgb(*c.rgb01((22, 76, 40)))
    ctx.fill()
    _striped_grass(ctx, swapped, (0, 105), (0, 68), 5.25, (34, 110, 56), (27, 94, 47))
    lines_on(ctx, swapped, 0.22, 0.62)
    _corner_flag(ctx, *project(0, 0))
    image = c.to_image(surface).convert("RGB")
    # The stand's shadow falls across the far half in a soft diagonal.
    s_surface, s_ctx = c.new_canvas(W, H)
    s_ctx.move_to(-50, -50)
    s_ctx.line_to(W + 50, -50)
    s_ctx.line_to(W + 50, 300)
    s_ctx.curve_to(700, 330, 300, 280, -50, 470)
    s_ctx.close_path()
    s_ctx.set_source_rgb(1, 1, 1)
    s_ctx.fill()
    shadow = c.to_image(s_surface).getchannel("A").filter(ImageFilter.GaussianBlur(40))
    image = shade(image, shadow, (8, 30, 26), 0.32)
    # Warm low sun on the near grass.
    sun = c.radial_alpha((W, H), 260, 760, 900, 520, power=1.5)
    sun = c.fill_mask(sun.point(lambda v: v * 40 // 255), (255, 200, 120))
    image = c.add_light(image.convert("RGBA"), sun)
    image = modulate(image, blotches(rng, low=0.9, high=1.08))
    image = grain(image, rng, 0.6)
    return c.vignette(image, strength=0.5)


# --- 3: stadium at dusk --------------------------------------------------------------------

HORIZON = 262


def _dusk_sky():
    # The sun has just gone behind the stand: the sky glows orange above the roof.
    sky = c.vertical_gradient((W, HORIZON), [(0.0, (30, 30, 78)), (0.3, (86, 58, 116)), (0.5, (206, 112, 96)),
                                             (0.6, (248, 164, 100)), (1.0, (250, 180, 110))])
    glow = c.radial_alpha((W, HORIZON), 640, 150, 520, 150, power=1.6)
    sky = c.add_light(sky.convert("RGBA"), c.fill_mask(glow.point(lambda v: v * 110 // 255), (255, 200, 120)))
    out = Image.new("RGB", (W, H), (0, 0, 0))
    out.paste(sky.convert("RGB"), (0, 0))
    return out


def _stands(rng):
    surface, ctx = c.new_canvas(W, H)
    # The stand's outline: a roof that dips in the middle, floodlight masts at both ends.
    ctx.move_to(0, 150)
    ctx.curve_to(300, 128, 720, 128, W, 150)
    ctx.line_to(W, HORIZON)
    ctx.line_to(0, HORIZON)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01((30, 24, 44)))
    ctx.fill()
    # Tiers catch a little of the sky.
    for k, y in enumerate(range(172, HORIZON - 10, 8)):
        ctx.rectangle(0, y, W, 1.0)
        ctx.set_source_rgba(*c.rgb01((120, 80, 120), 0.12 + 0.01 * k))
        ctx.fill()
    colours = [(230, 220, 210), c.GOLD, (200, 70, 70), (80, 110, 190), (240, 150, 60)]
    for _ in range(3600):
        x, y = rng.uniform(0, W), rng.uniform(172, HORIZON - 14)
        ctx.set_source_rgba(*c.rgb01(rng.choice(colours), 0.08 + 0.25 * (y - 172) / (HORIZON - 186)))
        ctx.rectangle(x, y, 2.0, 2.4)
        ctx.fill()
    # Roof fascia with a row of small lights just switched on.
    ctx.move_to(0, 150)
    ctx.curve_to(300, 128, 720, 128, W, 150)
    ctx.set_line_width(5)
    ctx.set_source_rgb(*c.rgb01((16, 12, 26)))
    ctx.stroke()
    for i in range(60):
        t = (i + 0.5) / 60
        x = W * t
        y = 150 * (1 - t) ** 3 + 3 * 128 * t * (1 - t) ** 2 + 3 * 128 * t * t * (1 - t) + 150 * t ** 3 + 4
        ctx.arc(x, y, 1.3, 0, 2 * math.pi)
        ctx.set_source_rgba(*c.rgb01(c.FLOODLIGHT, 0.8))
        ctx.fill()
    # Hoardings along the touchline.
    ctx.rectangle(0, HORIZON - 12, W, 12)
    ctx.set_source_rgb(*c.rgb01((16, 20, 40)))
    ctx.fill()
    x, i = -20, 0
    while x < W:
        ctx.rectangle(x + 2, HORIZON - 10, 96, 8)
        ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP if i % 2 else c.NAVY_LIGHT, 0.9))
        ctx.fill()
        x += 100
        i += 1
    masts = []
    for mx in (70, W - 70):
        ctx.move_to(mx - 4, 150)
        ctx.line_to(mx - 2, 30)
        ctx.line_to(mx + 2, 30)
        ctx.line_to(mx + 4, 150)
        ctx.close_path()
        ctx.set_source_rgb(*c.rgb01((22, 18, 34)))
        ctx.fill()
        c.rounded_rect(ctx, mx - 34, 10, 68, 26, 4)
        ctx.fill()
        for row in range(2):
            for col in range(5):
                ctx.arc(mx - 26 + col * 13, 18 + row * 10, 3.6, 0, 2 * math.pi)
                ctx.set_source_rgb(*c.rgb01(c.FLOODLIGHT))
                ctx.fill()
        masts.append(mx)
    return c.to_image(surface), masts


def stadium_dusk():
    rng = random.Random(1966)
    image = _dusk_sky()
    stands, masts = _stands(rng)
    image = image.convert("RGBA")
    image.alpha_composite(stands)
    surface, ctx = c.new_canvas(W, H)
    project = c.homography([(0, 0), (105, 0), (105, 68), (0, 68)],
                           [(150, HORIZON + 10), (874, HORIZON + 10), (1900, 1300), (-876, 1300)])
    ctx.rectangle(0, HORIZON, W, H - HORIZON)
    ctx.set_source_rgb(*c.rgb01((26, 84, 44)))
    ctx.fill()
    ctx.save()
    ctx.rectangle(0, HORIZON, W, H - HORIZON)
    ctx.clip()
    # Only the grass in front of the camera: far beyond the near touchline the map folds over.
    _striped_grass(ctx, project, (-14, 119), (-0.6, 72), 105 / 18, (36, 108, 56), (28, 92, 46))
    ctx.restore()
    lines_on(ctx, project, 0.3, 0.55)
    grass = c.to_image(surface)
    image.alpha_composite(grass)
    rgb = image.convert("RGB")
    # Evening light: warm from the low sun over the stand, cooler and darker in front.
    warm = c.radial_alpha((W, H), 640, HORIZON + 40, 700, 300, power=1.4)
    rgb = c.add_light(rgb.convert("RGBA"), c.fill_mask(warm.point(lambda v: v * 45 // 255), (255, 170, 90)))
    front = c.vertical_gradient((W, H), [(0.0, (0, 0, 0)), (0.4, (0, 0, 0)), (1.0, (255, 255, 255))])
    front = front.convert("L")
    rgb = shade(rgb.convert("RGB"), front, (10, 16, 30), 0.35)
    rgb = grain(rgb, rng, 0.5)
    rgb = c.vignette(rgb, strength=0.55)
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    for mx in masts:
        halo = c.radial_alpha((W, H), mx, 23, 160, 110, power=2.2)
        glow.alpha_composite(c.fill_mask(halo.point(lambda v: v * 170 // 255), (255, 228, 170)))
    return c.add_light(rgb.convert("RGBA"), glow).convert("RGB")


# --- 4: tactics board ------------------------------------------------------------------------

FRAME = 16


def _chalk_stroke(ctx, rng, points, width, alpha, passes=3):
    """A hand-drawn line: a few jittered passes of a thin stroke."""
    for _ in range(passes):
        ctx.move_to(*(p + rng.uniform(-1.2, 1.2) for p in points[0]))
        for x, y in points[1:]:
            ctx.line_to(x + rng.uniform(-1.2, 1.2), y + rng.uniform(-1.2, 1.2))
        ctx.set_line_width(width * rng.uniform(0.7, 1.1))
        ctx.set_source_rgba(1, 1, 1, alpha / passes * 1.6)
        ctx.stroke()


def _circle_points(cx, cy, r, a0=0.0, a1=2 * math.pi, steps=64):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / steps), cy + r * math.sin(a0 + (a1 - a0) * i / steps))
            for i in range(steps + 1)]


def _board_pitch(ctx, rng):
    left, top, right, bottom = 70, 86, W - 70, H - 90
    mid_x, mid_y = W / 2, (top + bottom) / 2
    scale = (right - left) / 105
    a = 0.34
    _chalk_stroke(ctx, rng, [(left, top), (right, top), (right, bottom), (left, bottom), (left, top)], 2.6, a)
    _chalk_stroke(ctx, rng, [(mid_x, top), (mid_x, bottom)], 2.4, a)
    _chalk_stroke(ctx, rng, _circle_points(mid_x, mid_y, 9.15 * scale), 2.4, a)
    for goal, d in ((left, 1), (right, -1)):
        for depth, half in ((16.5, 20.16), (5.5, 9.16)):
            x1 = goal + d * depth * scale
            _chalk_stroke(ctx, rng, [(goal, mid_y - half * scale), (x1, mid_y - half * scale),
                                     (x1, mid_y + half * scale), (goal, mid_y + half * scale)], 2.2, a)
        reach = math.acos(5.5 / 9.15)
        centre = 0.0 if d > 0 else math.pi
        _chalk_stroke(ctx, rng, _circle_points(goal + d * 11 * scale, mid_y, 9.15 * scale, centre - reach,
                                               centre + reach, 24), 2.2, a)
    return left, top, right, bottom


def _player_o(ctx, rng, x, y):
    _chalk_stroke(ctx, rng, _circle_points(x, y, 13, steps=24), 3.0, 0.45, passes=2)


def _player_x(ctx, rng, x, y):
    _chalk_stroke(ctx, rng, [(x - 11, y - 11), (x + 11, y + 11)], 3.2, 0.45, passes=2)
    _chalk_stroke(ctx, rng, [(x + 11, y - 11), (x - 11, y + 11)], 3.2, 0.45, passes=2)


def _run(ctx, rng, x0, y0, x1, y1, bend):
    """A dashed curved run with an arrow head."""
    mx, my = (x0 + x1) / 2 - (y1 - y0) * bend, (y0 + y1) / 2 + (x1 - x0) * bend
    pts = [((1 - t) ** 2 * x0 + 2 * t * (1 - t) * mx + t * t * x1,
            (1 - t) ** 2 * y0 + 2 * t * (1 - t) * my + t * t * y1) for t in (i / 40 for i in range(41))]
    for i in range(0, 40, 4):
        _chalk_stroke(ctx, rng, pts[i:i + 3], 2.4, 0.38, passes=2)
    ex, ey = pts[-1]
    px, py = pts[-4]
    a = math.atan2(ey - py, ex - px)
    for side in (-0.5, 0.5):
        _chalk_stroke(ctx, rng, [(ex, ey), (ex - 16 * math.cos(a + side), ey - 16 * math.sin(a + side))],
                      2.6, 0.4, passes=2)


def _magnet(base, x, y, colour):
    r = 13
    surface, ctx = c.new_canvas(W, H)
    ctx.arc(x + 2, y + 3, r, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    grad = cairo.RadialGradient(x - 4, y - 5, 1, x, y, r)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(colour, (255, 255, 255), 0.45)))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(colour, (0, 0, 0), 0.3)))
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source(grad)
    ctx.fill()
    base.alpha_composite(c.to_image(surface).filter(ImageFilter.GaussianBlur(0.6)))


def tactics_board():
    rng = random.Random(442)
    board = Image.new("RGB", (W, H), (30, 74, 54))
    board = modulate(board, blotches(rng, (10, 8), low=0.9, high=1.06))
    surface, ctx = c.new_canvas(W, H)
    # Old wiped-out chalk: wide, very faint smudges.
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        ctx.move_to(x, y)
        ctx.curve_to(x + rng.uniform(-200, 200), y + rng.uniform(-60, 60), x + rng.uniform(-200, 200),
                     y + rng.uniform(-60, 60), x + rng.uniform(-300, 300), y + rng.uniform(-80, 80))
        ctx.set_line_width(rng.uniform(30, 70))
        ctx.set_source_rgba(1, 1, 1, 0.025)
        ctx.stroke()
    smudge = c.to_image(surface).filter(ImageFilter.GaussianBlur(14))
    surface, ctx = c.new_canvas(W, H)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    left, top, right, bottom = _board_pitch(ctx, rng)
    mid_y = (top + bottom) / 2
    ours = [(130, mid_y), (250, 190), (230, 330), (230, 480), (250, 610), (400, 220), (380, 384), (400, 548),
            (520, 300), (540, 470), (600, 384)]
    theirs = [(890, mid_y), (770, 230), (790, 384), (770, 540), (660, 200), (680, 600)]
    for x, y in ours:
        _player_o(ctx, rng, x, y)
    for x, y in theirs:
        _player_x(ctx, rng, x, y)
    _run(ctx, rng, 400, 220, 640, 150, 0.18)
    _run(ctx, rng, 540, 470, 720, 430, -0.2)
    _run(ctx, rng, 600, 384, 820, 330, 0.12)
    chalk = c.to_image(surface).filter(ImageFilter.GaussianBlur(0.7))
    image = board.convert("RGBA")
    image.alpha_composite(smudge)
    image.alpha_composite(chalk)
    image = grain(image, rng, 0.5, spread=4).convert("RGBA")
    image = c.vignette(image, strength=0.35).convert("RGBA")
    # Aluminium frame and a tray of magnets.
    surface, ctx = c.new_canvas(W, H)
    ctx.rectangle(0, 0, W, H)
    ctx.rectangle(FRAME, FRAME, W - 2 * FRAME, H - 2 * FRAME)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    grad = cairo.LinearGradient(0, 0, 0, H)
    for t, v in ((0, 196), (0.02, 150), (0.5, 176), (0.98, 120), (1, 170)):
        grad.add_color_stop_rgb(t, v / 255, (v + 4) / 255, (v + 10) / 255)
    ctx.set_source(grad)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(FRAME - 1.5, FRAME - 1.5, W - 2 * FRAME + 3, H - 2 * FRAME + 3)
    ctx.set_line_width(3)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.stroke()
    image.alpha_composite(c.to_image(surface))
    for i, colour in enumerate([(220, 40, 40)] * 3 + [(40, 90, 220)] * 3):
        _magnet(image, 36 + i * 30 if i < 3 else W - 36 - (i - 3) * 30, H - 40, colour)
    return image.convert("RGB")


# --- 5: grass close up ---------------------------------------------------------------------------


def _turf(ctx, rng, count, length, width, colours, alpha):
    """Short blades seen from above: strokes in every direction, most leaning one way."""
    for _ in range(count):
        x, y = rng.uniform(-10, W + 10), rng.uniform(-10, H + 10)
        a = rng.gauss(-1.2, 0.7)
        ln = rng.uniform(*length)
        ctx.move_to(x, y)
        ctx.line_to(x + ln * math.cos(a), y + ln * math.sin(a))
        ctx.set_line_width(rng.uniform(*width))
        ctx.set_source_rgba(*c.rgb01(rng.choice(colours), alpha))
        ctx.stroke()


def grass_close():
    rng = random.Random(2208)
    surface, ctx = c.new_canvas(W, H)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source_rgb(*c.rgb01((18, 62, 30)))
    ctx.fill()
    deep = [(14, 50, 24), (20, 66, 32), (26, 80, 38)]
    mid = [(32, 98, 46), (38, 110, 50), (44, 120, 54), (30, 90, 42)]
    tips = [(60, 140, 62), (74, 152, 66), (52, 128, 58)]
    _turf(ctx, rng, 26000, (8, 18), (2.0, 3.2), deep, 0.9)
    _turf(ctx, rng, 30000, (7, 16), (1.6, 2.6), mid, 0.85)
    _turf(ctx, rng, 9000, (5, 11), (1.2, 2.0), tips, 0.8)
    turf = c.to_image(surface).convert("RGB")
    # A painted line crossing the lower left: the same blades, whitewashed.
    line = Image.new("L", (W, H), 0)
    l_surface, l_ctx = c.new_canvas(W, H)
    l_ctx.move_to(-100, 560)
    l_ctx.line_to(560, H + 100)
    l_ctx.set_line_width(70)
    l_ctx.set_source_rgb(1, 1, 1)
    l_ctx.stroke()
    line = c.to_image(l_surface).getchannel("A").filter(ImageFilter.GaussianBlur(3))
    lum = turf.convert("L").point(lambda v: min(240, 120 + v * 2))
    paint = Image.merge("RGB", (lum.point(lambda v: v * 94 // 100), lum, lum.point(lambda v: v * 92 // 100)))
    turf = Image.composite(paint, turf, line.point(lambda v: v * 200 // 255))
    # Shallow depth of field: sharp at the bottom, soft towards the top.
    soft = turf.filter(ImageFilter.GaussianBlur(4))
    focus = c.vertical_gradient((W, H), [(0.0, (255, 255, 255)), (0.45, (110, 110, 110)),
                                         (1.0, (0, 0, 0))]).convert("L")
    image = Image.composite(soft, turf, focus)
    # A few dew drops catching the light.
    surface, ctx = c.new_canvas(W, H)
    for _ in range(24):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2.0, 4.0)
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(*c.rgb01((220, 245, 220), 0.45))
        ctx.fill()
        ctx.arc(x - r * 0.35, y - r * 0.35, r * 0.35, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    image = image.convert("RGBA")
    image.alpha_composite(c.to_image(surface))
    sun = c.radial_alpha((W, H), 160, -80, 760, 560, power=1.4)
    image = c.add_light(image, c.fill_mask(sun.point(lambda v: v * 50 // 255), (230, 255, 170)))
    rgb = grain(image, rng, 0.3)
    return c.vignette(rgb, strength=0.55)


BACKGROUNDS = [
    ("pitch-stripes.jpg", pitch_stripes),
    ("pitch-corner.jpg", pitch_corner),
    ("stadium-dusk.jpg", stadium_dusk),
    ("tactics-board.jpg", tactics_board),
    ("grass-close.jpg", grass_close),
]


def main(only=None):
    for name, make in BACKGROUNDS:
        if only and name not in only:
            continue
        c.save_jpg(make(), *(BACKGROUND_DIR + name).split("/"), quality=88)


if __name__ == "__main__":
    import sys

    main(sys.argv[1:])
