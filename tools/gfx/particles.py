"""Particle images: content/gfx/particles/*.png, listed in data/particles.dat in this order.

The game tints particles with a colour and draws most of them additively, so they are
white light on transparent ground: the colour comes from the game. Every image is drawn
about its centre.

Each image is drawn DETAIL times finer than it shows (the catalogue says so in
"particles::detail"): the game draws it at 1/DETAIL of its size and takes the nearest texel,
which looks as smooth as filtering a plain-sized image and costs a software OpenGL much less.

 0 glow      soft round light (sparks and sparkles)
 1 star      four-pointed sparkle
 2 dot       small hot dot in a halo (sparks)
 3 diamond   a short diamond-shaped spark
 4 ember     a falling teardrop of light (points lost)
 5 burst     eight-pointed star (bursts of the mini-games)
 6 ring      a thin halo ring (bursts)
 7 flash     the kick flash at the end of a pass: a bright star with rays, drawn with alpha
 8 puff      a soft round cloud (bonus trails), drawn with alpha
"""

import math

from PIL import Image, ImageChops, ImageFilter

import common as c

# Texels per screen pixel, each way.
DETAIL = 4

# (name, size in screen pixels) in catalogue order.
PARTICLES = [
    ("glow", 32),
    ("star", 32),
    ("dot", 16),
    ("diamond", 24),
    ("ember", 24),
    ("burst", 48),
    ("ring", 40),
    ("flash", 128),
    ("puff", 40),
]


def _white(mask):
    return c.fill_mask(mask, (255, 255, 255))


def _radial(size, power, reach=0.5):
    return c.radial_alpha((size, size), size / 2, size / 2, size * reach, size * reach, power=power)


def _polygon_star(size, points, inner, outer, blur=0.0, rotate=0.0):
    surface, ctx = c.new_canvas(size, size)
    cx = cy = size / 2
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = rotate + math.pi * i / points - math.pi / 2
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        ctx.line_to(x, y) if i else ctx.move_to(x, y)
    ctx.close_path()
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    mask = c.to_image(surface).getchannel("A")
    return mask.filter(ImageFilter.GaussianBlur(blur)) if blur else mask


# Every maker draws an image of `size` texels, `px` texels to a screen pixel: measures in
# screen pixels (blurs, margins) are multiplied by px.


def glow(size, px):
    return _white(_radial(size, 2.2))


def star(size, px):
    rays = _polygon_star(size, 4, size * 0.06, size * 0.5, blur=0.6 * px)
    core = _radial(size, 2.0, reach=0.28)
    return _white(ImageChops.lighter(rays, core))


def dot(size, px):
    core = _radial(size, 0.6, reach=0.22)
    halo = _radial(size, 2.5).point(lambda v: v * 150 // 255)
    return _white(ImageChops.lighter(core, halo))


def diamond(size, px):
    surface, ctx = c.new_canvas(size, size)
    cx = cy = size / 2
    ctx.move_to(cx, px)
    ctx.line_to(cx + size * 0.16, cy)
    ctx.line_to(cx, size - px)
    ctx.line_to(cx - size * 0.16, cy)
    ctx.close_path()
    grad = c.cairo.RadialGradient(cx, cy, 0, cx, cy, size / 2)
    grad.add_color_stop_rgba(0, 1, 1, 1, 1)
    grad.add_color_stop_rgba(1, 1, 1, 1, 0.25)
    ctx.set_source(grad)
    ctx.fill()
    shape = c.to_image(surface).getchannel("A").filter(ImageFilter.GaussianBlur(0.5 * px))
    return _white(ImageChops.lighter(shape, _radial(size, 3.0, reach=0.35)))


def ember(size, px):
    """A drop of light with its bright head low and a faint tail above."""
    surface, ctx = c.new_canvas(size, size)
    cx, head = size / 2, size * 0.66
    r = size * 0.2
    ctx.move_to(cx, px)
    ctx.curve_to(cx + r * 0.3, head - r * 1.6, cx + r, head - r, cx + r, head)
    ctx.arc(cx, head, r, 0, math.pi)
    ctx.curve_to(cx - r, head - r, cx - r * 0.3, head - r * 1.6, cx, px)
    grad = c.cairo.LinearGradient(0, px, 0, head + r)
    grad.add_color_stop_rgba(0, 1, 1, 1, 0.0)
    grad.add_color_stop_rgba(0.7, 1, 1, 1, 0.8)
    grad.add_color_stop_rgba(1, 1, 1, 1, 1.0)
    ctx.set_source(grad)
    ctx.fill()
    shape = c.to_image(surface).getchannel("A").filter(ImageFilter.GaussianBlur(0.7 * px))
    halo = c.radial_alpha((size, size), cx, head, size * 0.45, size * 0.45, power=2.4)
    return _white(ImageChops.lighter(shape, halo.point(lambda v: v * 140 // 255)))


def burst(size, px):
    long_rays = _polygon_star(size, 4, size * 0.05, size * 0.5, blur=0.7 * px)
    short_rays = _polygon_star(size, 4, size * 0.05, size * 0.3, blur=0.7 * px, rotate=math.pi / 4)
    core = _radial(size, 1.6, reach=0.22)
    return _white(ImageChops.lighter(ImageChops.lighter(long_rays, short_rays), core))


def ring(size, px):
    surface, ctx = c.new_canvas(size, size)
    ctx.arc(size / 2, size / 2, size * 0.36, 0, 2 * math.pi)
    ctx.set_line_width(size * 0.08)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()
    mask = c.to_image(surface).getchannel("A").filter(ImageFilter.GaussianBlur(size * 0.03))
    return _white(mask)


def flash(size, px):
    """The kick flash: drawn with plain alpha over the table, so it carries its own warm
    colour and a dark-free soft edge."""
    rays = _polygon_star(size, 8, size * 0.07, size * 0.5, blur=1.2 * px)
    rays = ImageChops.multiply(rays, _radial(size, 0.8))
    core = _radial(size, 1.4, reach=0.3)
    halo = _radial(size, 2.0, reach=0.5).point(lambda v: v * 110 // 255)
    mask = ImageChops.lighter(ImageChops.lighter(rays, core), halo)
    colour = Image.new("RGB", (size, size), c.GOLD_LIGHT)
    white = Image.new("RGB", (size, size), (255, 255, 255))
    colour = Image.composite(white, colour, _radial(size, 1.0, reach=0.3))
    return c.fill_mask(mask, colour)


def puff(size, px):
    """A small cloud of three soft blobs; drawn with alpha, so it has a light grey shade
    at the bottom to read on bright grass too."""
    blobs = Image.new("L", (size, size), 0)
    for bx, by, br in ((0.5, 0.44, 0.3), (0.34, 0.56, 0.22), (0.66, 0.58, 0.22)):
        blob = c.radial_alpha((size, size), size * bx, size * by, size * br, size * br, power=0.9)
        blobs = ImageChops.lighter(blobs, blob)
    blobs = blobs.filter(ImageFilter.GaussianBlur(1.2 * px)).point(lambda v: min(255, int(v * 1.15)))
    shade = c.vertical_gradient((size, size), [(0.0, (255, 255, 255)), (0.6, (244, 247, 250)), (1.0, (200, 210, 222))])
    return c.fill_mask(blobs, shade)


MAKERS = {"glow": glow, "star": star, "dot": dot, "diamond": diamond, "ember": ember, "burst": burst,
          "ring": ring, "flash": flash, "puff": puff}


def path_of(name):
    """The image's path as the catalogue names it."""
    return "gfx/particles/%s.png" % name


def main():
    for name, size in PARTICLES:
        c.save_png(MAKERS[name](size * DETAIL, DETAIL), *path_of(name).split("/"))


if __name__ == "__main__":
    main()
