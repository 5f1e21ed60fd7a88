"""Team flags: content/gfx/flags/<stem>.png (180 x 120) and <stem>_small.png (42 x 28).

Every flag is a short description in FLAGS: stripes, crosses, discs, stars, crescents and
a few simple emblems, drawn with cairo straight at each size. Stripe and cross edges are
snapped to whole pixels so the small flags stay crisp; curved shapes are anti-aliased.
All flags share one 3:2 frame with slightly rounded corners, a faint gloss and a thin
dark rim, so white flags still read on a white panel. The team list (and so the stems)
comes from tools/data/teams.py.

    /usr/bin/python3 flags.py [stem ...]     (all flags when no stem is given)
"""

import math
import os
import sys

import cairo

import common as c

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))

import teams  # noqa: E402

LARGE = (180, 120)
SMALL = (42, 28)
ASPECT = 1.5  # width in units of the height
NORDIC_U = 0.5625  # where the upright of a Nordic cross stands

# Flag colours (approximations of the usual shades).
WHITE = (250, 250, 248)
BLACK = (20, 20, 22)
RED = (206, 17, 38)
GREEN = (0, 135, 81)
BLUE = (0, 56, 147)
NAVY = (0, 36, 125)
YELLOW = (252, 209, 22)
GOLD = (244, 180, 0)
SKY = (116, 172, 223)
ORANGE = (247, 127, 0)


class Painter:
    """Draws in flag units: x from 0 to 1.5, y from 0 to 1 (the height)."""

    def __init__(self, ctx, width, height):
        self.ctx = ctx
        self.w, self.h = width, height
        self.s = height  # pixels per unit

    # Snapped rectangles: stripes, crosses, cantons.

    def _px(self, u, v):
        return round(u * self.s), round(v * self.s)

    def rect(self, u0, v0, u1, v1, colour):
        x0, y0 = self._px(u0, v0)
        x1, y1 = self._px(u1, v1)
        self.ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
        self._fill(colour)

    def fill(self, colour):
        self.rect(0, 0, ASPECT, 1, colour)

    def hstripes(self, colours, weights=None, u0=0.0, u1=ASPECT, v0=0.0, v1=1.0):
        weights = weights or [1] * len(colours)
        total, acc = sum(weights), 0
        for colour, wgt in zip(colours, weights):
            self.rect(u0, v0 + (v1 - v0) * acc / total, u1, v0 + (v1 - v0) * (acc + wgt) / total, colour)
            acc += wgt

    def vstripes(self, colours, weights=None):
        weights = weights or [1] * len(colours)
        total, acc = sum(weights), 0
        for colour, wgt in zip(colours, weights):
            self.rect(ASPECT * acc / total, 0, ASPECT * (acc + wgt) / total, 1, colour)
            acc += wgt

    def cross(self, colour, width, cu=ASPECT / 2, cv=0.5):
        """A cross through (cu, cv); `cu` left of centre makes a Nordic cross."""
        self.rect(cu - width / 2, 0, cu + width / 2, 1, colour)
        self.rect(0, cv - width / 2, ASPECT, cv + width / 2, colour)

    def nordic(self, colour, width, inner=None, inner_width=0.0):
        """A Nordic cross: the upright at three eighths of the width."""
        self.cross(colour, width, NORDIC_U)
        if inner:
            self.cross(inner, inner_width, NORDIC_U)

    # Free shapes (anti-aliased).

    def _fill(self, colour):
        self.ctx.set_source_rgb(*c.rgb01(colour))
        self.ctx.fill()

    def poly(self, points, colour):
        self.ctx.move_to(*(p * self.s for p in points[0]))
        for u, v in points[1:]:
            self.ctx.line_to(u * self.s, v * self.s)
        self.ctx.close_path()
        self._fill(colour)

    def disc(self, cu, cv, r, colour):
        self.ctx.arc(cu * self.s, cv * self.s, r * self.s, 0, 2 * math.pi)
        self._fill(colour)

    def ring(self, cu, cv, r, width, colour):
        self.ctx.set_line_width(width * self.s)
        self.ctx.arc(cu * self.s, cv * self.s, r * self.s, 0, 2 * math.pi)
        self.ctx.set_source_rgb(*c.rgb01(colour))
        self.ctx.stroke()

    def star(self, cu, cv, r, colour, points=5, inner=0.382, turn=-90.0):
        pts = []
        for k in range(2 * points):
            a = math.radians(turn + 180.0 * k / points)
            rr = r if k % 2 == 0 else r * inner
            pts.append((cu + rr * math.cos(a), cv + rr * math.sin(a)))
        self.poly(pts, colour)

    def pentagram(self, cu, cv, r, width, colour):
        """A five-pointed star drawn as its outline of five strokes."""
        ctx = self.ctx
        tips = [(cu + r * math.cos(math.radians(-90 + 72 * k)), cv + r * math.sin(math.radians(-90 + 72 * k)))
                for k in range(5)]
        ctx.move_to(tips[0][0] * self.s, tips[0][1] * self.s)
        for k in (2, 4, 1, 3):
            ctx.line_to(tips[k][0] * self.s, tips[k][1] * self.s)
        ctx.close_path()
        ctx.set_line_width(width * self.s)
        ctx.set_line_join(cairo.LINE_JOIN_MITER)
        ctx.set_source_rgb(*c.rgb01(colour))
        ctx.stroke()

    def crescent(self, cu, cv, r, inner_du, inner_r, colour):
        """A disc minus a disc shifted right by `inner_du`: the horns open to the fly."""
        ctx = self.ctx
        ctx.save()
        ctx.rectangle(0, 0, self.w, self.h)
        ctx.arc((cu + inner_du) * self.s, cv * self.s, inner_r * self.s, 0, 2 * math.pi)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.clip()
        self.disc(cu, cv, r, colour)
        ctx.restore()

    def saltire(self, colour, width):
        """Diagonal bands corner to corner; `width` is measured across the band."""
        ctx = self.ctx
        ctx.set_line_width(width * self.s)
        ctx.set_line_cap(cairo.LINE_CAP_SQUARE)
        ctx.set_source_rgb(*c.rgb01(colour))
        ctx.move_to(0, 0)
        ctx.line_to(self.w, self.h)
        ctx.move_to(self.w, 0)
        ctx.line_to(0, self.h)
        ctx.stroke()

    def sun(self, cu, cv, r, rays, colour, edge):
        """A disc with straight triangular rays, the sun of the River Plate flags."""
        pts = []
        for k in range(2 * rays):
            a = 2 * math.pi * k / (2 * rays) - math.pi / 2
            rr = r * (1.9 if k % 2 == 0 else 1.15)
            pts.append((cu + rr * math.cos(a), cv + rr * math.sin(a)))
        self.poly(pts, edge)
        inset = [(cu + (u - cu) * 0.9, cv + (v - cv) * 0.9) for u, v in pts]
        self.poly(inset, colour)
        self.disc(cu, cv, r * 1.05, edge)
        self.disc(cu, cv, r * 0.92, colour)

    def shield(self, cu, top, w, h, colour):
        """A heater shield: straight top, round bottom; top-centre at (cu, top)."""
        ctx = self.ctx
        s = self.s
        x0, x1 = (cu - w / 2) * s, (cu + w / 2) * s
        y0, y1 = top * s, (top + h) * s
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y0)
        ctx.line_to(x1, y0 + (y1 - y0) * 0.5)
        ctx.curve_to(x1, y0 + (y1 - y0) * 0.85, cu * s + (x1 - x0) * 0.15, y1, cu * s, y1)
        ctx.curve_to(cu * s - (x1 - x0) * 0.15, y1, x0, y0 + (y1 - y0) * 0.85, x0, y0 + (y1 - y0) * 0.5)
        ctx.close_path()
        if colour is not None:
            self._fill(colour)


# --- the flags -------------------------------------------------------------------------------


def argentina(p):
    p.hstripes([SKY, WHITE, SKY])
    p.sun(0.75, 0.5, 0.075, 16, (252, 191, 73), (133, 64, 18))


def belgium(p):
    p.vstripes([BLACK, (253, 218, 36), (239, 51, 64)])


def brazil(p):
    p.fill((0, 156, 59))
    p.poly([(0.12, 0.5), (0.75, 0.085), (1.38, 0.5), (0.75, 0.915)], (255, 223, 0))
    blue = (0, 39, 118)
    p.disc(0.75, 0.5, 0.25, blue)
    ctx = p.ctx
    ctx.save()
    ctx.arc(0.75 * p.s, 0.5 * p.s, 0.25 * p.s, 0, 2 * math.pi)
    ctx.clip()
    # The white band: a wide arc across the globe, rising to the right.
    ctx.set_line_width(0.055 * p.s)
    ctx.arc(0.60 * p.s, 1.20 * p.s, 0.78 * p.s, math.radians(-110), math.radians(-55))
    ctx.set_source_rgb(*c.rgb01(WHITE))
    ctx.stroke()
    for u, v, r in ((0.66, 0.58, 0.018), (0.74, 0.64, 0.02), (0.82, 0.58, 0.016), (0.79, 0.69, 0.014),
                    (0.69, 0.68, 0.013), (0.86, 0.66, 0.012)):
        p.star(u, v, r, WHITE)
    ctx.restore()


def cameroon(p):
    p.vstripes([(0, 122, 94), RED, YELLOW])
    p.star(0.75, 0.5, 0.15, YELLOW)


def chile(p):
    p.hstripes([WHITE, (213, 43, 30)])
    p.rect(0, 0, 0.5, 0.5, (0, 57, 166))
    p.star(0.25, 0.25, 0.11, WHITE)


def colombia(p):
    p.hstripes([YELLOW, BLUE, RED], [2, 1, 1])


def croatia(p):
    p.hstripes([(255, 0, 0), WHITE, (23, 23, 150)])
    top, w, h = 0.26, 0.36, 0.44
    ctx = p.ctx
    ctx.save()
    p.shield(0.75, top, w, h, None)
    ctx.clip()
    n = 5
    for row in range(n + 2):
        for col in range(n):
            colour = (255, 0, 0) if (row + col) % 2 == 0 else WHITE
            u0 = 0.75 - w / 2 + w * col / n
            v0 = top + h * row / n
            ctx.rectangle(u0 * p.s, v0 * p.s, w / n * p.s + 0.5, h / n * p.s + 0.5)
            p._fill(colour)
    ctx.restore()
    p.shield(0.75, top, w, h, None)
    ctx.set_line_width(max(1.0, 0.012 * p.s))
    ctx.set_source_rgb(*c.rgb01((23, 23, 150)))
    ctx.stroke()
    # The crown: five small shields in a row over the top edge.
    for k in range(5):
        u = 0.75 - w / 2 + w * (k + 0.5) / 5
        lift = 0.025 * math.cos((k - 2) / 2.0 * math.pi / 2)
        colour = (60, 130, 220) if k % 2 == 0 else (23, 23, 150)
        p.shield(u, top - 0.085 - lift, w / 5 * 0.95, 0.085, colour)


def czech_republic(p):
    p.hstripes([WHITE, (215, 20, 26)])
    p.poly([(0, 0), (0.75, 0.5), (0, 1)], (17, 69, 126))


def denmark(p):
    p.fill((200, 16, 46))
    p.nordic(WHITE, 0.14)


def england(p):
    p.fill(WHITE)
    p.cross((206, 17, 36), 0.2)


def france(p):
    p.vstripes([(0, 35, 149), WHITE, (237, 41, 57)])


def germany(p):
    p.hstripes([BLACK, (221, 0, 0), (255, 206, 0)])


def ghana(p):
    p.hstripes([RED, YELLOW, (0, 107, 63)])
    p.star(0.75, 0.5, 0.16, BLACK)


def greece(p):
    blue = (13, 94, 175)
    p.hstripes([blue if k % 2 == 0 else WHITE for k in range(9)])
    side, bar = 5 / 9, 1 / 9
    p.rect(0, 0, side, side, blue)
    p.rect(side / 2 - bar / 2, 0, side / 2 + bar / 2, side, WHITE)
    p.rect(0, side / 2 - bar / 2, side, side / 2 + bar / 2, WHITE)


def italy(p):
    p.vstripes([(0, 146, 70), WHITE, (206, 43, 55)])


def ivory_coast(p):
    p.vstripes([ORANGE, WHITE, (0, 158, 96)])


def japan(p):
    p.fill(WHITE)
    p.disc(0.75, 0.5, 0.3, (188, 0, 45))


def mexico(p):
    green, red, brown, leaf = (0, 104, 71), RED, (132, 78, 34), (52, 128, 56)
    p.vstripes([green, WHITE, red])
    ctx = p.ctx
    # Wreath of two green branches under the emblem.
    ctx.set_line_width(0.03 * p.s)
    ctx.set_source_rgb(*c.rgb01(leaf))
    ctx.arc(0.75 * p.s, 0.47 * p.s, 0.17 * p.s, math.radians(25), math.radians(155))
    ctx.stroke()
    # The cactus, and the eagle on it: wings raised, head turned to the hoist.
    p.poly([(0.71, 0.62), (0.79, 0.62), (0.80, 0.55), (0.70, 0.55)], leaf)
    p.poly([(0.69, 0.55), (0.67, 0.44), (0.71, 0.36), (0.79, 0.34), (0.84, 0.40), (0.82, 0.50), (0.78, 0.56)],
           brown)
    p.poly([(0.79, 0.36), (0.86, 0.27), (0.88, 0.36), (0.84, 0.42)], (104, 58, 22))
    p.disc(0.685, 0.37, 0.035, brown)
    p.poly([(0.655, 0.36), (0.63, 0.375), (0.655, 0.385)], (200, 150, 40))
    ctx.set_line_width(0.014 * p.s)
    ctx.set_source_rgb(*c.rgb01(leaf))
    ctx.move_to(0.66 * p.s, 0.41 * p.s)
    ctx.curve_to(0.70 * p.s, 0.47 * p.s, 0.75 * p.s, 0.44 * p.s, 0.77 * p.s, 0.50 * p.s)
    ctx.stroke()


def morocco(p):
    p.fill((193, 39, 45))
    p.pentagram(0.75, 0.52, 0.25, 0.04, (0, 98, 51))


def netherlands(p):
    p.hstripes([(174, 28, 40), WHITE, (33, 70, 139)])


def nigeria(p):
    p.vstripes([GREEN, WHITE, GREEN])


def poland(p):
    p.hstripes([WHITE, (220, 20, 60)])


def portugal(p):
    p.vstripes([(0, 102, 0), (255, 0, 0)], [2, 3])
    cu, cv = 0.6, 0.5
    p.ring(cu, cv, 0.2, 0.045, (255, 221, 0))
    ctx = p.ctx
    ctx.set_line_width(0.02 * p.s)
    ctx.set_source_rgb(*c.rgb01((255, 221, 0)))
    ctx.move_to((cu - 0.2) * p.s, cv * p.s)
    ctx.line_to((cu + 0.2) * p.s, cv * p.s)
    ctx.stroke()
    p.shield(cu, cv - 0.14, 0.2, 0.26, (255, 0, 0))
    p.shield(cu, cv - 0.105, 0.13, 0.19, WHITE)
    for du, dv in ((0, 0.0), (-0.035, 0.0), (0.035, 0.0), (0, -0.04), (0, 0.04)):
        p.disc(cu + du, cv + dv - 0.01, 0.014, (0, 56, 147))


def scotland(p):
    p.fill((0, 94, 184))
    p.saltire(WHITE, 0.2)


def senegal(p):
    p.vstripes([(0, 133, 63), (253, 239, 66), (227, 27, 35)])
    p.star(0.75, 0.5, 0.15, (0, 133, 63))


def south_korea(p):
    p.fill(WHITE)
    red, blue = (205, 46, 58), (0, 71, 160)
    cu, cv, r = 0.75, 0.5, 0.25
    tilt = math.atan2(2, 3)  # the symbol sits on the flag's diagonal
    ctx = p.ctx
    s = p.s
    ctx.save()
    ctx.translate(cu * s, cv * s)
    ctx.rotate(tilt)
    ctx.arc(0, 0, r * s, math.pi, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(red))
    ctx.fill()
    ctx.arc(0, 0, r * s, 0, math.pi)
    ctx.set_source_rgb(*c.rgb01(blue))
    ctx.fill()
    ctx.arc(-r / 2 * s, 0, r / 2 * s, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(red))
    ctx.fill()
    ctx.arc(r / 2 * s, 0, r / 2 * s, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(blue))
    ctx.fill()
    ctx.restore()
    # Four trigrams on the diagonals; True is a whole bar, False a broken one.
    trigrams = [(-tilt + math.pi, (True, True, True)), (tilt, (False, True, False)),
                (-tilt, (True, False, True)), (math.pi + tilt, (False, False, False))]
    for (angle, bars), corner in zip(trigrams, ((-1, -1), (1, -1), (-1, 1), (1, 1))):
        ctx.save()
        dx, dy = corner
        ctx.translate((cu + dx * 0.48) * s, (cv + dy * 0.32) * s)
        ctx.rotate(math.atan2(dy * 2, dx * 3) + math.pi / 2)
        bar_w, bar_h, gap = 0.25, 0.042, 0.021
        for k, whole in enumerate(bars):
            y = (k - 1) * (bar_h + gap) - bar_h / 2
            if whole:
                ctx.rectangle(-bar_w / 2 * s, y * s, bar_w * s, bar_h * s)
            else:
                half = (bar_w - gap) / 2
                ctx.rectangle(-bar_w / 2 * s, y * s, half * s, bar_h * s)
                ctx.rectangle((gap / 2) * s, y * s, half * s, bar_h * s)
        ctx.set_source_rgb(*c.rgb01(BLACK))
        ctx.fill()
        ctx.restore()


def spain(p):
    red, yellow = (170, 21, 27), (241, 191, 0)
    p.hstripes([red, yellow, red], [1, 2, 1])
    cu = 0.5
    # Pillars either side of the shield, the crown above it.
    for du in (-0.13, 0.13):
        p.rect(cu + du - 0.022, 0.34, cu + du + 0.022, 0.66, (200, 200, 205))
        p.rect(cu + du - 0.032, 0.32, cu + du + 0.032, 0.35, (160, 120, 40))
        p.rect(cu + du - 0.032, 0.65, cu + du + 0.032, 0.68, (160, 120, 40))
    p.poly([(cu - 0.09, 0.33), (cu - 0.1, 0.25), (cu - 0.05, 0.29), (cu, 0.23), (cu + 0.05, 0.29),
            (cu + 0.1, 0.25), (cu + 0.09, 0.33)], (200, 150, 30))
    ctx = p.ctx
    ctx.save()
    p.shield(cu, 0.34, 0.19, 0.32, None)
    ctx.clip()
    p.rect(cu - 0.1, 0.33, cu, 0.5, (200, 30, 40))
    p.rect(cu, 0.33, cu + 0.1, 0.5, WHITE)
    p.rect(cu - 0.1, 0.5, cu, 0.67, WHITE)
    p.rect(cu, 0.5, cu + 0.1, 0.67, (200, 30, 40))
    p.disc(cu, 0.5, 0.035, (40, 60, 160))
    ctx.restore()
    p.shield(cu, 0.34, 0.19, 0.32, None)
    ctx.set_line_width(max(1.0, 0.01 * p.s))
    ctx.set_source_rgb(*c.rgb01((160, 120, 40)))
    ctx.stroke()


def sweden(p):
    p.fill((0, 106, 167))
    p.nordic((254, 204, 0), 0.2)


def switzerland(p):
    p.fill((218, 41, 28))
    arm, span = 0.19, 0.62
    p.rect(0.75 - arm / 2, 0.5 - span / 2, 0.75 + arm / 2, 0.5 + span / 2, WHITE)
    p.rect(0.75 - span / 2, 0.5 - arm / 2, 0.75 + span / 2, 0.5 + arm / 2, WHITE)


def turkey(p):
    red = (227, 10, 23)
    p.fill(red)
    p.crescent(0.5, 0.5, 0.25, 0.0625, 0.2, WHITE)
    p.star(0.83, 0.5, 0.125, WHITE, turn=180.0)


def united_states(p):
    red, blue = (178, 34, 52), (60, 59, 110)
    p.hstripes([red if k % 2 == 0 else WHITE for k in range(13)])
    cw, ch = 0.76, 7 / 13
    p.rect(0, 0, cw, ch, blue)
    small = p.h < 40
    for row in range(9):
        count = 6 if row % 2 == 0 else 5
        for k in range(count):
            u = cw * (2 * k + (1 if row % 2 == 0 else 2)) / 12
            v = ch * (row + 1) / 10
            if small:
                p.disc(u, v, 0.012, WHITE)
            else:
                p.star(u, v, 0.026, WHITE)


def uruguay(p):
    blue = (0, 56, 168)
    p.hstripes([WHITE if k % 2 == 0 else blue for k in range(9)])
    side = 5 / 9
    p.rect(0, 0, side, side, WHITE)
    p.sun(side / 2, side / 2, 0.075, 16, (252, 209, 22), (133, 64, 18))


def algeria(p):
    p.vstripes([(0, 98, 51), WHITE])
    red = (210, 16, 52)
    p.crescent(0.75, 0.5, 0.25, 0.07, 0.2, red)
    p.star(0.86, 0.5, 0.1, red, turn=180.0)


def austria(p):
    p.hstripes([(200, 16, 46), WHITE, (200, 16, 46)])


def canada(p):
    red = (216, 6, 33)
    p.vstripes([red, WHITE, red], [1, 2, 1])
    # A maple leaf of eleven points, half drawn and mirrored.
    half = [(0.0, -0.40), (0.07, -0.27), (0.11, -0.29), (0.09, -0.08), (0.2, -0.2), (0.22, -0.14),
            (0.34, -0.17), (0.30, -0.05), (0.35, -0.02), (0.2, 0.1), (0.23, 0.17), (0.03, 0.14),
            (0.03, 0.33)]
    pts = half + [(-u, v) for u, v in reversed(half)]
    scale = 0.95
    p.poly([(0.75 + u * scale, 0.52 + v * scale) for u, v in pts], red)


def costa_rica(p):
    p.hstripes([(0, 43, 127), WHITE, RED, WHITE, (0, 43, 127)], [1, 1, 2, 1, 1])


def finland(p):
    p.fill(WHITE)
    p.nordic((0, 47, 108), 0.22)


def hungary(p):
    p.hstripes([(206, 41, 57), WHITE, (71, 112, 80)])


def iceland(p):
    p.fill((2, 82, 156))
    p.nordic(WHITE, 0.24, (220, 30, 53), 0.12)


def ireland(p):
    p.vstripes([(22, 155, 98), WHITE, (255, 136, 62)])


def jamaica(p):
    green, gold = (0, 155, 58), (254, 209, 0)
    p.fill(gold)
    d = 0.1  # half the gold band, measured along the edges
    p.poly([(d * 1.8, 0), (ASPECT - d * 1.8, 0), (0.75, 0.5 - d * 1.2)], green)
    p.poly([(d * 1.8, 1), (ASPECT - d * 1.8, 1), (0.75, 0.5 + d * 1.2)], green)
    p.poly([(0, d * 1.2), (0, 1 - d * 1.2), (0.75 - d * 1.8, 0.5)], BLACK)
    p.poly([(ASPECT, d * 1.2), (ASPECT, 1 - d * 1.2), (0.75 + d * 1.8, 0.5)], BLACK)


def norway(p):
    p.fill((186, 12, 47))
    p.nordic(WHITE, 0.25, (0, 32, 91), 0.125)


def panama(p):
    red, blue = (218, 18, 26), (7, 35, 87)
    p.fill(WHITE)
    p.rect(0.75, 0, ASPECT, 0.5, red)
    p.rect(0, 0.5, 0.75, 1, blue)
    p.star(0.375, 0.25, 0.1, blue)
    p.star(1.125, 0.75, 0.1, red)


def peru(p):
    p.vstripes([(217, 16, 35), WHITE, (217, 16, 35)])


def romania(p):
    p.vstripes([(0, 43, 127), YELLOW, RED])


def south_africa(p):
    red, blue, green, gold = (224, 60, 49), (0, 35, 149), (0, 119, 73), (255, 184, 28)
    p.hstripes([red, blue])
    # A green Y lying on its side with white edges, its fork at (0.55, 0.5); in its mouth
    # a black triangle edged with gold.
    ctx = p.ctx
    ctx.set_line_join(cairo.LINE_JOIN_MITER)
    for colour, width in ((WHITE, 1 / 3), (green, 0.2)):
        ctx.move_to(-0.1 * p.s, -0.09 * p.s)
        ctx.line_to(0.55 * p.s, 0.5 * p.s)
        ctx.line_to(-0.1 * p.s, 1.09 * p.s)
        ctx.move_to(0.55 * p.s, 0.5 * p.s)
        ctx.line_to(1.6 * p.s, 0.5 * p.s)
        ctx.set_line_width(width * p.s)
        ctx.set_source_rgb(*c.rgb01(colour))
        ctx.stroke()
    p.poly([(0, 0.16), (0.39, 0.5), (0, 0.84)], gold)
    p.poly([(0, 0.245), (0.29, 0.5), (0, 0.755)], BLACK)


def tunisia(p):
    red = (231, 0, 19)
    p.fill(red)
    p.disc(0.75, 0.5, 0.25, WHITE)
    p.crescent(0.71, 0.5, 0.19, 0.05, 0.15, red)
    p.star(0.795, 0.5, 0.1, red, turn=180.0)


def ukraine(p):
    p.hstripes([(0, 87, 183), (255, 215, 0)])


FLAGS = {
    "argentina": argentina, "belgium": belgium, "brazil": brazil, "cameroon": cameroon, "chile": chile,
    "colombia": colombia, "croatia": croatia, "czech-republic": czech_republic, "denmark": denmark,
    "england": england, "france": france, "germany": germany, "ghana": ghana, "greece": greece,
    "italy": italy, "ivory-coast": ivory_coast, "japan": japan, "mexico": mexico, "morocco": morocco,
    "netherlands": netherlands, "nigeria": nigeria, "poland": poland, "portugal": portugal,
    "scotland": scotland, "senegal": senegal, "south-korea": south_korea, "spain": spain,
    "sweden": sweden, "switzerland": switzerland, "turkey": turkey, "united-states": united_states,
    "uruguay": uruguay, "algeria": algeria, "austria": austria, "canada": canada,
    "costa-rica": costa_rica, "finland": finland, "hungary": hungary, "iceland": iceland,
    "ireland": ireland, "jamaica": jamaica, "norway": norway, "panama": panama, "peru": peru,
    "romania": romania, "south-africa": south_africa, "tunisia": tunisia, "ukraine": ukraine,
}


def render(draw, size):
    """One flag at `size`: the design clipped to the rounded frame, gloss and rim on top."""
    width, height = size
    surface, ctx = c.new_canvas(width, height)
    radius = max(1.5, height / 30)
    c.rounded_rect(ctx, 0, 0, width, height, radius)
    ctx.clip()
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    draw(Painter(ctx, width, height))
    # Gloss: light from above, a touch of shade at the foot.
    gloss = cairo.LinearGradient(0, 0, 0, height)
    gloss.add_color_stop_rgba(0.0, 1, 1, 1, 0.20)
    gloss.add_color_stop_rgba(0.45, 1, 1, 1, 0.0)
    gloss.add_color_stop_rgba(1.0, 0, 0, 0, 0.10)
    ctx.rectangle(0, 0, width, height)
    ctx.set_source(gloss)
    ctx.fill()
    ctx.reset_clip()
    rim = 1.0 if height < 60 else 1.6
    c.rounded_rect(ctx, rim / 2, rim / 2, width - rim, height - rim, max(1.0, radius - rim / 2))
    ctx.set_line_width(rim)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.stroke()
    return c.to_image(surface)


def main():
    wanted = set(sys.argv[1:])
    stems = [t[4] for t in teams.TEAMS]
    missing = [s for s in stems if s not in FLAGS]
    if missing:
        raise SystemExit(f"flags: no description for {', '.join(missing)}")
    for stem in stems:
        if wanted and stem not in wanted:
            continue
        folder = teams.FLAG_FOLDER.split("/")
        c.save_png(render(FLAGS[stem], LARGE), *folder, f"{stem}.png")
        c.save_png(render(FLAGS[stem], SMALL), *folder, f"{stem}_small.png")


if __name__ == "__main__":
    main()
