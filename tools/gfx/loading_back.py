"""Loading screen background: content/gfx/gui/loading/back.jpg (1024x768).

A floodlit night stadium: the far stand and its roof, two light towers, a striped
pitch in perspective with its white lines, the title on top and "Loading..." near the
bottom. The band around y = 691 is kept plain (a dark pill) because the game draws its
five progress dots there: centred on x = 512, with 50 px of space between two dots.
"""

import math
import random

from PIL import Image, ImageChops, ImageFilter

import card_art
import common as c
import loading_dots

W, H = 1024, 768
HORIZON = 318  # screen y of the far touchline
DOTS_Y = 691
DOTS_X = [512 + (loading_dots.SIZE + 50) * i for i in range(-2, 3)]

PITCH_LEN, PITCH_WID = 105.0, 68.0
RUN_OFF = -3.5  # grass behind the far touchline, up to the hoardings
LINE = 0.3  # line width in metres, wider than real so the far lines survive
PROJECT = c.homography(
    [(0, 0), (PITCH_LEN, 0), (PITCH_LEN, PITCH_WID), (0, PITCH_WID)],
    [(196, HORIZON + 14), (828, HORIZON + 14), (1840, 1230), (-816, 1230)],
)


# --- pitch ------------------------------------------------------------------


def _quad(ctx, corners):
    ctx.move_to(*PROJECT(*corners[0]))
    for u, v in corners[1:]:
        ctx.line_to(*PROJECT(u, v))
    ctx.close_path()


def _band(ctx, u0, v0, u1, v1, width=LINE):
    """A straight painted line between two pitch points, as a filled quad."""
    du, dv = u1 - u0, v1 - v0
    length = math.hypot(du, dv)
    nu, nv = -dv / length * width / 2, du / length * width / 2
    _quad(ctx, [(u0 + nu, v0 + nv), (u1 + nu, v1 + nv), (u1 - nu, v1 - nv), (u0 - nu, v0 - nv)])


def _ring(ctx, cu, cv, radius, a0=0.0, a1=2 * math.pi, width=LINE, steps=160):
    """A painted circle or arc (angles in pitch space) as a filled outline."""
    outer = [(cu + (radius + width / 2) * math.cos(a), cv + (radius + width / 2) * math.sin(a))
             for a in (a0 + (a1 - a0) * i / steps for i in range(steps + 1))]
    inner = [(cu + (radius - width / 2) * math.cos(a), cv + (radius - width / 2) * math.sin(a))
             for a in (a1 - (a1 - a0) * i / steps for i in range(steps + 1))]
    _quad(ctx, outer + inner)


def _disc(ctx, cu, cv, radius, steps=48):
    _quad(ctx, [(cu + radius * math.cos(2 * math.pi * i / steps), cv + radius * math.sin(2 * math.pi * i / steps))
                for i in range(steps)])


def _grass(ctx):
    stripe = PITCH_LEN / 20
    for i in range(-14, 35):
        for j in range(0, 10):
            u0, v0 = i * stripe, RUN_OFF + j * PITCH_WID / 8
            light = i % 2 == 0
            cross = j % 2 == 0
            color = c.PITCH_LIGHT if light else c.PITCH_DARK
            color = c.mix(color, (255, 255, 255), 0.035 if cross else 0.0)
            ctx.set_source_rgb(*c.rgb01(color))
            _quad(ctx, [(u0, v0), (u0 + stripe + 0.02, v0), (u0 + stripe + 0.02, v0 + PITCH_WID / 8 + 0.02),
                        (u0, v0 + PITCH_WID / 8 + 0.02)])
            ctx.fill()


def _markings(ctx):
    L, Wd = PITCH_LEN, PITCH_WID
    mid = Wd / 2
    _band(ctx, 0, 0, L, 0)
    _band(ctx, 0, Wd, L, Wd)
    _band(ctx, 0, 0, 0, Wd)
    _band(ctx, L, 0, L, Wd)
    _band(ctx, L / 2, 0, L / 2, Wd)
    _ring(ctx, L / 2, mid, 9.15)
    _disc(ctx, L / 2, mid, 0.3)
    for goal, inward in ((0.0, 1.0), (L, -1.0)):
        for depth, half in ((16.5, 20.16), (5.5, 9.16)):
            _band(ctx, goal, mid - half, goal + inward * depth, mid - half)
            _band(ctx, goal, mid + half, goal + inward * depth, mid + half)
            _band(ctx, goal + inward * depth, mid - half, goal + inward * depth, mid + half)
        spot = goal + inward * 11
        _disc(ctx, spot, mid, 0.22)
        reach = math.acos(5.5 / 9.15)
        centre_angle = 0.0 if inward > 0 else math.pi
        _ring(ctx, spot, mid, 9.15, centre_angle - reach, centre_angle + reach)
    for cu, cv, a0 in ((0, 0, 0), (L, 0, math.pi / 2), (L, Wd, math.pi), (0, Wd, -math.pi / 2)):
        _ring(ctx, cu, cv, 1.0, a0, a0 + math.pi / 2, steps=24)
    ctx.fill()


def pitch_layer(rng):
    surface, ctx = c.new_canvas(W, H)
    _grass(ctx)
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.92))
    _markings(ctx)
    pitch = c.to_image(surface)
    # Fine grain so the grass is not flat plastic.
    noise = Image.frombytes("L", (W, H), rng.randbytes(W * H)).point(lambda v: 128 + (v - 128) * 3 // 10)
    noise = noise.convert("RGB")
    grain = ImageChops.soft_light(pitch.convert("RGB"), noise)
    grained = Image.blend(pitch.convert("RGB"), grain, 0.55).convert("RGBA")
    grained.putalpha(pitch.getchannel("A"))
    return grained


def light_pitch(pitch):
    """Floodlight falloff: bright pools in the middle, darker to the sides and front."""
    pools = Image.new("L", (W, H), 0)
    for cx, cy, rx, ry, level in ((512, 470, 620, 300, 255), (250, 420, 300, 170, 120),
                                  (774, 420, 300, 170, 120)):
        pool = c.radial_alpha((W, H), cx, cy, rx, ry, power=1.2).point(lambda v, k=level: v * k // 255)
        pools = ImageChops.lighter(pools, pool)
    shade = pools.point(lambda v: 120 + v * 135 // 255)
    dark = Image.new("RGBA", (W, H), c.PITCH_SHADOW + (255,))
    lit = Image.composite(pitch, dark, shade)
    lit.putalpha(pitch.getchannel("A"))
    return lit


# --- stadium ----------------------------------------------------------------


def sky():
    return c.vertical_gradient((W, H), [(0.0, c.NAVY_DEEP), (0.22, (12, 22, 52)), (0.42, (26, 40, 80)),
                                        (1.0, (26, 40, 80))]).convert("RGBA")


def stand_layer(rng):
    """The far stand: tiers packed with a crowd, a roof edge with lights, hoardings at pitch level."""
    surface, ctx = c.new_canvas(W, H)
    top, bottom = 138, HORIZON - 4
    ctx.rectangle(0, top, W, bottom - top)
    ctx.set_source_rgb(*c.rgb01((16, 22, 40)))
    ctx.fill()
    # Tier steps.
    for i, y in enumerate(range(top + 14, bottom, 9)):
        ctx.rectangle(0, y, W, 1.2)
        ctx.set_source_rgba(0, 0, 0, 0.35)
        ctx.fill()
    # Crowd: muted supporters' colours, brighter the lower (and nearer the light) they sit.
    colours = [(230, 230, 235), c.GOLD, (200, 60, 60), (70, 110, 200), (240, 140, 40), (60, 60, 70)]
    for _ in range(5200):
        x = rng.uniform(0, W)
        y = rng.uniform(top + 16, bottom - 14)
        depth = (y - top) / (bottom - top)
        col = rng.choice(colours)
        alpha = 0.18 + 0.45 * depth * rng.uniform(0.5, 1.0)
        ctx.set_source_rgba(*c.rgb01(col, alpha))
        ctx.rectangle(x, y, 2.2, 2.6)
        ctx.fill()
    # Camera flashes.
    for _ in range(46):
        x, y = rng.uniform(0, W), rng.uniform(top + 20, bottom - 18)
        ctx.set_source_rgba(1, 1, 0.95, rng.uniform(0.5, 0.95))
        ctx.arc(x, y, rng.uniform(0.9, 1.6), 0, 2 * math.pi)
        ctx.fill()
    # Roof: a dark slab with a lit fascia.
    ctx.rectangle(0, top - 26, W, 26)
    ctx.set_source_rgb(*c.rgb01((10, 14, 28)))
    ctx.fill()
    ctx.rectangle(0, top - 2, W, 3)
    ctx.set_source_rgba(*c.rgb01(c.FLOODLIGHT, 0.55))
    ctx.fill()
    return c.to_image(surface)


def hoardings():
    """Advertising boards along the far touchline, lit panels in the game's colours."""
    surface, ctx = c.new_canvas(W, H)
    height = 14
    y = PROJECT(PITCH_LEN / 2, RUN_OFF)[1] - height + 1
    ctx.rectangle(0, y - 2, W, height + 4)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.fill()
    x, i = -30, 0
    while x < W:
        w = 118
        gold = i % 2 == 1
        ctx.rectangle(x + 2, y, w - 4, height)
        ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP if gold else c.NAVY_LIGHT))
        ctx.fill()
        # Chevron stripes on the panels read as logos from far away.
        ctx.set_source_rgba(*c.rgb01(c.NAVY if gold else c.GOLD, 0.85))
        for k in range(3):
            sx = x + 16 + k * 10
            ctx.move_to(sx, y + 2)
            ctx.line_to(sx + 5, y + height / 2)
            ctx.line_to(sx, y + height - 2)
            ctx.set_line_width(2.4)
            ctx.stroke()
        ctx.rectangle(x + 52, y + 5, w - 68, 4)
        ctx.set_source_rgba(*c.rgb01((255, 255, 255), 0.75))
        ctx.fill()
        x += w
        i += 1
    return c.to_image(surface)


def floodlights():
    """Two light towers above the roof: lamp grids with a wide warm halo."""
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    lamps_surface, ctx = c.new_canvas(W, H)
    for cx in (92, W - 92):
        cy = 62
        _mast(ctx, cx, cy + 20, 112)
        c.rounded_rect(ctx, cx - 52, cy - 22, 104, 44, 6)
        ctx.set_source_rgb(*c.rgb01((30, 34, 48)))
        ctx.fill()
        for row in range(3):
            for col in range(6):
                lx, ly = cx - 40 + col * 16, cy - 12 + row * 12
                ctx.arc(lx, ly, 5, 0, 2 * math.pi)
                ctx.set_source_rgb(*c.rgb01(c.FLOODLIGHT))
                ctx.fill()
        halo = c.radial_alpha((W, H), cx, cy, 300, 240, power=2.4)
        glow.alpha_composite(c.fill_mask(halo.point(lambda v: v * 150 // 255), (255, 226, 160)))
        core = c.radial_alpha((W, H), cx, cy, 110, 80, power=1.6)
        glow.alpha_composite(c.fill_mask(core, c.FLOODLIGHT))
    return glow, c.to_image(lamps_surface)


def _mast(ctx, cx, top, bottom):
    """A lattice mast from the lamp head down to the roof, tapering towards the head."""
    ctx.set_source_rgb(*c.rgb01((24, 28, 44)))
    ctx.set_line_width(2)
    half_top, half_bottom = 5, 9
    ctx.move_to(cx - half_top, top)
    ctx.line_to(cx - half_bottom, bottom)
    ctx.move_to(cx + half_top, top)
    ctx.line_to(cx + half_bottom, bottom)
    ctx.stroke()
    ctx.set_line_width(1.2)
    steps = 4
    for i in range(steps):
        y0 = top + (bottom - top) * i / steps
        y1 = top + (bottom - top) * (i + 1) / steps
        h0 = half_top + (half_bottom - half_top) * i / steps
        h1 = half_top + (half_bottom - half_top) * (i + 1) / steps
        ctx.move_to(cx - h0, y0)
        ctx.line_to(cx + h1, y1)
        ctx.move_to(cx + h0, y0)
        ctx.line_to(cx - h1, y1)
    ctx.stroke()


def _bloom(lamps):
    """Light bleeding around the lamp heads, as a camera sees bright lamps at night."""
    bright = Image.new("RGBA", lamps.size, (0, 0, 0, 0))
    heads = lamps.getchannel("R").point(lambda v: 255 if v > 200 else 0)
    for radius, level in ((4, 230), (14, 150)):
        soft = heads.filter(ImageFilter.GaussianBlur(radius)).point(lambda v, k=level: min(255, v * k // 90))
        bright.alpha_composite(c.fill_mask(soft, c.FLOODLIGHT))
    return bright


def beams():
    """Faint cones of light from the towers down onto the pitch."""
    surface, ctx = c.new_canvas(W, H)
    for cx, target in ((92, 430), (W - 92, W - 430)):
        grad = c.cairo.LinearGradient(cx, 62, target, 520)
        grad.add_color_stop_rgba(0, *c.rgb01(c.FLOODLIGHT, 0.16))
        grad.add_color_stop_rgba(1, *c.rgb01(c.FLOODLIGHT, 0.0))
        ctx.move_to(cx - 20, 62)
        ctx.line_to(cx + 20, 62)
        ctx.line_to(target + 260, 600)
        ctx.line_to(target - 260, 600)
        ctx.close_path()
        ctx.set_source(grad)
        ctx.fill()
    return c.to_image(surface).filter(ImageFilter.GaussianBlur(18))


# --- cards and ball in the centre circle ---------------------------------------

CARD_SIZE = (8.4, 11.8)  # size of a card lying on the grass, in pitch metres


def _lay_card(base, texture, cu, cv, angle, scale=2):
    """Lay a card texture flat on the grass, centred on pitch point (cu, cv), turned by angle."""
    half_w, half_h = CARD_SIZE[0] / 2, CARD_SIZE[1] / 2
    ca, sa = math.cos(angle), math.sin(angle)
    corners = [(-half_w, -half_h), (half_w, -half_h), (half_w, half_h), (-half_w, half_h)]
    pitch_pts = [(cu + x * ca - y * sa, cv + x * sa + y * ca) for x, y in corners]
    screen = [tuple(scale * p for p in PROJECT(u, v)) for u, v in pitch_pts]
    tex_pts = [(0, 0), (card_art.CARD_W, 0), (card_art.CARD_W, card_art.CARD_H), (0, card_art.CARD_H)]
    to_texture = c.homography(screen, tex_pts)
    big = texture.transform((W * scale, H * scale), Image.PERSPECTIVE, to_texture.coeffs, Image.BICUBIC)
    card = big.resize((W, H), Image.LANCZOS)
    shadow = card.getchannel("A").filter(ImageFilter.GaussianBlur(5))
    shadow = c.pad(shadow, 0)
    base.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 130 // 255), (0, 0, 0)), (3, 4))
    base.alpha_composite(card)


def centre_cards(base):
    """A fanned hand of three cards in the centre circle."""
    pivot_u, pivot_v = PITCH_LEN / 2, PITCH_WID / 2 + 9.0
    back = card_art.card_back()
    for angle, texture in ((-0.48, back), (0.48, back), (0.0, card_art.card_face("A"))):
        # Each card turns about a point below its centre, like a hand of cards.
        cu = pivot_u + 9.5 * math.sin(angle)
        cv = pivot_v - 9.5 * math.cos(angle)
        _lay_card(base, texture, cu, cv, angle)


def centre_ball(base):
    x, y = PROJECT(PITCH_LEN / 2 + 5.0, PITCH_WID / 2 + 9.5)
    size = 60
    shadow = Image.new("L", (W, H), 0)
    shadow_shape = c.radial_alpha((W, H), x + 8, y + 4, 30, 9, power=1.0)
    shadow.paste(shadow_shape)
    base.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 190 // 255), (0, 0, 0)))
    ball = c.football(size, turn=(0.5, -0.35, 0.3), supersample=6, ambient=0.5)
    c.paste_centered(base, ball, x, y - size / 2 + 4)


# --- text -------------------------------------------------------------------


def title(base):
    face = c.font(c.FONT_DISPLAY, 150)
    mask = c.pad(c.text_mask("BRODLIN", face, tracking=6), 80)
    cx, cy = W / 2, 168
    # Dark halo so the title stands off the crowd, then a navy outline, then gold.
    base.alpha_composite(c.glow_layer(mask, 22, c.NAVY_DEEP, strength=2.2), _at(mask, cx, cy))
    outline = c.dilate(mask, 9)
    shadow = Image.new("L", outline.size, 0)
    shadow.paste(outline, (0, 7))
    base.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 200 // 255), (0, 0, 0)), _at(mask, cx, cy))
    base.alpha_composite(c.fill_mask(outline, c.NAVY_DEEP), _at(mask, cx, cy))
    gold = c.vertical_gradient(mask.size, [(0.0, c.GOLD_LIGHT), (0.45, c.GOLD), (0.5, (236, 170, 40)),
                                           (1.0, c.GOLD_DEEP)])
    base.alpha_composite(c.fill_mask(mask, gold), _at(mask, cx, cy))
    # Thin bright lip on the top half of the letters.
    shine = ImageChops.subtract(mask, _shifted(mask, 0, 3))
    base.alpha_composite(c.fill_mask(shine.point(lambda v: v * 150 // 255), (255, 250, 225)), _at(mask, cx, cy))

    sub_face = c.font(c.FONT_DISPLAY, 40)
    sub = c.pad(c.text_mask("CARD CUP", sub_face, tracking=14), 40)
    sy = 262
    base.alpha_composite(c.glow_layer(sub, 8, c.NAVY_DEEP, strength=2.5), _at(sub, cx, sy))
    base.alpha_composite(c.fill_mask(c.dilate(sub, 4), c.NAVY_DEEP), _at(sub, cx, sy))
    base.alpha_composite(c.fill_mask(sub, c.LINE_WHITE), _at(sub, cx, sy))
    half = sub.width / 2 - 40  # half the lettering, without the padding
    _rule(base, cx - half - 14, sy, -1)
    _rule(base, cx + half + 14, sy, 1)


def _rule(base, x, y, direction):
    """A gold rule ending in a small diamond, beside the subtitle."""
    surface, ctx = c.new_canvas(W, H)
    length = 120
    grad = c.cairo.LinearGradient(x, y, x + direction * length, y)
    grad.add_color_stop_rgba(0, *c.rgb01(c.GOLD, 1.0))
    grad.add_color_stop_rgba(1, *c.rgb01(c.GOLD, 0.0))
    ctx.rectangle(min(x, x + direction * length), y - 1.5, length, 3)
    ctx.set_source(grad)
    ctx.fill()
    ctx.move_to(x, y - 6)
    ctx.line_to(x + direction * 6, y)
    ctx.line_to(x, y + 6)
    ctx.line_to(x - direction * 6, y)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
    ctx.fill()
    base.alpha_composite(c.to_image(surface))


def loading_text(base):
    face = c.font(c.FONT_DISPLAY, 30)
    mask = c.pad(c.text_mask("Loading...", face, tracking=2), 30)
    cx, cy = W / 2, 646
    base.alpha_composite(c.glow_layer(mask, 6, c.NAVY_DEEP, strength=2.5), _at(mask, cx, cy))
    base.alpha_composite(c.fill_mask(c.dilate(mask, 3), c.NAVY_DEEP), _at(mask, cx, cy))
    base.alpha_composite(c.fill_mask(mask, c.LINE_WHITE), _at(mask, cx, cy))


def dot_band(base):
    """A calm dark pill under the five progress dots."""
    surface, ctx = c.new_canvas(W, H)
    left, right = DOTS_X[0] - 34, DOTS_X[-1] + 34
    c.rounded_rect(ctx, left, DOTS_Y - 24, right - left, 48, 24)
    ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.9))
    ctx.fill_preserve()
    ctx.set_line_width(2)
    ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.55))
    ctx.stroke()
    pill = c.to_image(surface)
    shadow = pill.getchannel("A").filter(ImageFilter.GaussianBlur(10))
    base.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 150 // 255), (0, 0, 0)))
    base.alpha_composite(pill)


def _at(mask, cx, cy):
    return (round(cx - mask.width / 2), round(cy - mask.height / 2))


def _shifted(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (dx, dy))
    return out


def main():
    rng = random.Random(1905)
    image = sky()
    image.alpha_composite(stand_layer(rng))
    image.alpha_composite(light_pitch(pitch_layer(rng)))
    image.alpha_composite(hoardings())
    centre_cards(image)
    centre_ball(image)
    image = c.vignette(image, strength=0.7)
    # Lights go on after the vignette so the lamps stay hot in the corners.
    glow, lamps = floodlights()
    image = c.add_light(image, glow)
    image.alpha_composite(lamps)
    image = c.add_light(image, _bloom(lamps))
    image = c.add_light(image, beams())
    title(image)
    loading_text(image)
    dot_band(image)
    c.save_jpg(image, "gfx", "gui", "loading", "back.jpg", quality=90)


if __name__ == "__main__":
    main()
