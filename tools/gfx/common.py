"""Shared palette and drawing helpers for Brodlin's image generators.

Every generator in tools/gfx imports this module, so the game keeps one look:
football-pitch greens, white lines, a warm gold accent and deep navy panels.
Shapes are drawn with pycairo, text and compositing with Pillow.
"""

import math
import os

import cairo
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(REPO, "content")
FONTS = os.path.join(CONTENT, "gfx", "fonts")

# Palette (8-bit RGB).
PITCH_DARK = (24, 92, 46)
PITCH_LIGHT = (38, 124, 60)
PITCH_SHADOW = (10, 44, 24)
LINE_WHITE = (244, 247, 240)
GOLD = (247, 196, 64)
GOLD_LIGHT = (255, 232, 150)
GOLD_DEEP = (196, 128, 24)
NAVY = (14, 26, 58)
NAVY_DEEP = (6, 12, 30)
NAVY_LIGHT = (34, 56, 108)
INK = (18, 20, 26)
FLOODLIGHT = (255, 246, 214)

# The game's three fonts (see content/gfx/fonts/README.md).
FONT_DISPLAY = os.path.join(FONTS, "bluehigh.ttf")
FONT_MONO = os.path.join(FONTS, "terminal.ttf")
FONT_BODY = os.path.join(FONTS, "font.ttf")


def content_path(*parts):
    """Absolute path under content/, creating the folder it lives in."""
    path = os.path.join(CONTENT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def rgb01(color, alpha=None):
    """8-bit colour as cairo's 0..1 floats, optionally with an alpha."""
    values = tuple(c / 255.0 for c in color[:3])
    return values if alpha is None else values + (alpha,)


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# --- cairo <-> Pillow -------------------------------------------------------


def new_canvas(width, height):
    """A transparent cairo surface and its context."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    return surface, cairo.Context(surface)


def to_image(surface):
    """Copy a cairo ARGB32 surface into a straight-alpha Pillow RGBA image."""
    surface.flush()
    size = (surface.get_width(), surface.get_height())
    data = bytes(surface.get_data())
    return Image.frombuffer("RGBA", size, data, "raw", "BGRa", surface.get_stride(), 1).copy()


def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


# --- text -------------------------------------------------------------------


def font(path, size):
    return ImageFont.truetype(path, size)


def text_mask(text, face, tracking=0, stroke=0):
    """An L-mode mask of the text, tightly cropped, with extra letter spacing in pixels."""
    widths = [face.getlength(ch) for ch in text]
    width = int(sum(widths) + tracking * (len(text) - 1)) + 2 * stroke + 4
    ascent, descent = face.getmetrics()
    mask = Image.new("L", (width, ascent + descent + 2 * stroke + 4), 0)
    draw = ImageDraw.Draw(mask)
    x = stroke + 2
    for ch, w in zip(text, widths):
        draw.text((x, stroke + 2), ch, font=face, fill=255, stroke_width=stroke, stroke_fill=255)
        x += w + tracking
    return mask.crop(mask.getbbox())


def vertical_gradient(size, stops):
    """RGB image filled top-to-bottom through (position 0..1, colour) stops."""
    width, height = size
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                column.putpixel((0, y), mix(c0, c1, (t - p0) / max(1e-9, p1 - p0)))
                break
    return column.resize(size)


def fill_mask(mask, fill):
    """RGBA layer: the mask's shape painted with a colour or an RGB image of the mask's size."""
    paint = fill if isinstance(fill, Image.Image) else Image.new("RGB", mask.size, fill)
    layer = paint.convert("RGBA")
    layer.putalpha(mask)
    return layer


def pad(mask, border):
    """Grow a mask's canvas on all sides (room for outlines, shadows and glows)."""
    grown = Image.new(mask.mode, (mask.width + 2 * border, mask.height + 2 * border), 0)
    grown.paste(mask, (border, border))
    return grown


def dilate(mask, radius):
    """Fattened mask, used for outlines: a blur then a hard threshold."""
    soft = mask.filter(ImageFilter.GaussianBlur(radius / 2))
    return soft.point(lambda v: 255 if v > 24 else v * 10)


def glow_layer(mask, radius, color, strength=1.0):
    """A soft coloured halo around a mask."""
    soft = mask.filter(ImageFilter.GaussianBlur(radius))
    soft = soft.point(lambda v: min(255, int(v * strength)))
    return fill_mask(soft, color)


def soft_shadow(image, radius, alpha, offset=(0, 2)):
    """The image over a blurred dark copy of its own shape (the image must have room for it)."""
    shade = image.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    shade = shade.point(lambda v: v * alpha // 255)
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    out.alpha_composite(fill_mask(shade, (0, 0, 0)), offset)
    out.alpha_composite(image)
    return out


def strip(cells):
    """Animation cells side by side in one image, left to right."""
    size = (sum(cell.width for cell in cells), max(cell.height for cell in cells))
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    x = 0
    for cell in cells:
        out.alpha_composite(cell, (x, 0))
        x += cell.width
    return out


def paste_centered(base, layer, cx, cy):
    """Alpha-composite a layer so its centre lands on (cx, cy)."""
    base.alpha_composite(layer, (round(cx - layer.width / 2), round(cy - layer.height / 2)))


def add_light(base, layer):
    """Additive blend of an RGBA light layer onto an RGBA image."""
    lit = Image.new("RGBA", base.size, (0, 0, 0, 0))
    lit.alpha_composite(layer)
    r, g, b, a = lit.split()
    black = Image.new("L", base.size, 0)
    r, g, b = (Image.composite(ch, black, a) for ch in (r, g, b))
    light = Image.merge("RGB", (r, g, b))
    alpha = base.getchannel("A")
    out = ImageChops.add(base.convert("RGB"), light).convert("RGBA")
    out.putalpha(alpha)
    return out


def radial_alpha(size, cx, cy, rx, ry, power=2.0):
    """L-mode mask, 255 at (cx, cy) fading to 0 at the ellipse (rx, ry)."""
    small = (max(8, size[0] // 4), max(8, size[1] // 4))
    sx, sy = small[0] / size[0], small[1] / size[1]
    mask = Image.new("L", small, 0)
    pixels = mask.load()
    for y in range(small[1]):
        dy = ((y + 0.5) / sy - cy) / ry
        for x in range(small[0]):
            dx = ((x + 0.5) / sx - cx) / rx
            d = math.sqrt(dx * dx + dy * dy)
            if d < 1:
                pixels[x, y] = int(255 * (1 - d) ** power)
    return mask.resize(size, Image.BICUBIC)


def vignette(image, strength=0.6, power=2.2):
    """Darken towards the corners, keeping the centre untouched."""
    w, h = image.size
    keep = radial_alpha((w, h), w / 2, h / 2, w * 0.78, h * 0.85, power=1.0)
    shade = keep.point(lambda v: int(255 - strength * 255 * (1 - v / 255) ** (1 / power)))
    black = Image.new("RGB", image.size, (0, 0, 0))
    rgb = Image.composite(image.convert("RGB"), black, shade)
    return rgb.convert(image.mode)


# --- the football -----------------------------------------------------------

_PHI = (1 + 5**0.5) / 2


def _norm(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def _cyclic(v):
    x, y, z = v
    return [(x, y, z), (y, z, x), (z, x, y)]


def _signed(v):
    """All sign choices of a vector, skipping zero components."""
    out = [()]
    for c in v:
        out = [o + (s * c,) for o in out for s in ((1, -1) if c else (1,))]
    return out


def _ball_faces():
    """Face directions and plane distances of a truncated icosahedron (12 pentagons, 20 hexagons)."""
    vertices = set()
    for base in ((0, 1, 3 * _PHI), (1, 2 + _PHI, 2 * _PHI), (_PHI, 2, 2 * _PHI + 1)):
        for v in _signed(base):
            for p in _cyclic(v):
                vertices.add(tuple(round(c, 9) for c in p))
    pent = {_norm(p) for v in _signed((0, 1, _PHI)) for p in _cyclic(v)}
    hexa = {_norm(v) for v in _signed((1, 1, 1))}
    hexa |= {_norm(p) for v in _signed((0, _PHI, 1 / _PHI)) for p in _cyclic(v)}
    faces = []
    for normals, is_pent in ((pent, True), (hexa, False)):
        for n in normals:
            h = max(sum(a * b for a, b in zip(n, v)) for v in vertices)
            faces.append((n, h, is_pent))
    return faces


_FACES = _ball_faces()


def _rotation(yaw, pitch, roll):
    cy, sy = math.cos(yaw), math.sin(yaw)
    cp, sp = math.cos(pitch), math.sin(pitch)
    cr, sr = math.cos(roll), math.sin(roll)
    ry = ((cy, 0, sy), (0, 1, 0), (-sy, 0, cy))
    rx = ((1, 0, 0), (0, cp, -sp), (0, sp, cp))
    rz = ((cr, -sr, 0), (sr, cr, 0), (0, 0, 1))

    def mul(a, b):
        return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))

    return mul(rz, mul(rx, ry))


def football(size, style="solid", patch=INK, leather=(255, 255, 255), seam=None, turn=(0.0, 0.0, 0.0),
             supersample=6, seam_width=0.022, rim_width=0.05, ambient=0.42):
    """A football of `size` x `size` pixels on transparent ground, drawn as a real
    truncated icosahedron (ray-cast per pixel, then scaled down for smooth edges).

    style "solid": lit white leather with dark patches.
    style "outline": only the rim and the seams, in the `leather` colour; alpha carries the shape.
    `turn` = (yaw, pitch, roll) in radians spins the ball so it does not look stamped.
    `ambient` is the light in the ball's shadow side: raise it for small, bright icons.
    """
    big = size * supersample
    rot = _rotation(*turn)
    faces = [(tuple(sum(rot[i][k] * n[k] for k in range(3)) for i in range(3)), h, p) for n, h, p in _FACES]
    light = _norm((-0.45, -0.55, 0.75))
    seam = seam if seam is not None else mix(leather, INK, 0.55)
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    px = img.load()
    radius = big / 2 - 0.5
    for y in range(big):
        ny = (y + 0.5 - big / 2) / radius
        for x in range(big):
            nx = (x + 0.5 - big / 2) / radius
            rr = nx * nx + ny * ny
            if rr >= 1:
                continue
            nz = math.sqrt(1 - rr)
            best = second = -1.0
            best_pent = False
            for (fx, fy, fz), h, is_pent in faces:
                s = (fx * nx + fy * ny + fz * nz) / h
                if s > best:
                    second, best, best_pent = best, s, is_pent
                elif s > second:
                    second = s
            on_seam = (best - second) / best < seam_width / max(0.35, nz)
            edge = 1 - math.sqrt(rr)
            if style == "outline":
                on_rim = edge < rim_width
                if on_seam or on_rim or best_pent:
                    alpha = 255 if (on_seam or on_rim) else 70
                    px[x, y] = leather + (alpha,)
                continue
            base = patch if best_pent else leather
            if on_seam and not best_pent:
                base = seam
            lambert = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
            shade = ambient + (1 - ambient) * lambert
            highlight = max(0.0, lambert) ** 24 * (0.55 if best_pent else 0.35)
            color = tuple(min(255, int(c * shade + 255 * highlight)) for c in base)
            px[x, y] = color + (255,)
    return img.resize((size, size), Image.LANCZOS)


def save_png(image, *parts):
    path = content_path(*parts)
    image.save(path, optimize=True)
    print("gfx:", os.path.relpath(path, REPO))
    return path


def save_jpg(image, *parts, quality=90):
    path = content_path(*parts)
    image.convert("RGB").save(path, quality=quality, optimize=True, progressive=False, subsampling="4:2:0")
    print("gfx:", os.path.relpath(path, REPO), os.path.getsize(path) // 1024, "KB")
    return path


# --- perspective ------------------------------------------------------------


def homography(src, dst):
    """Projective map taking the four `src` points onto the four `dst` points.

    Returns project(u, v) -> (x, y). Straight lines stay straight, so a stripe or a
    line drawn as a quadrilateral in flat pitch metres lands exactly in perspective.
    project.coeffs holds the eight numbers Pillow's PERSPECTIVE transform takes.
    """
    rows, rhs = [], []
    for (u, v), (x, y) in zip(src, dst):
        rows.append([u, v, 1, 0, 0, 0, -u * x, -v * x])
        rhs.append(x)
        rows.append([0, 0, 0, u, v, 1, -u * y, -v * y])
        rhs.append(y)
    h = _solve(rows, rhs) + [1.0]

    def project(u, v):
        w = h[6] * u + h[7] * v + h[8]
        return ((h[0] * u + h[1] * v + h[2]) / w, (h[3] * u + h[4] * v + h[5]) / w)

    project.coeffs = tuple(h[:8])
    return project


def _solve(a, b):
    """Gaussian elimination with partial pivoting for a small dense system."""
    n = len(b)
    m = [row[:] + [rhs] for row, rhs in zip(a, b)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[pivot] = m[pivot], m[col]
        for r in range(col + 1, n):
            f = m[r][col] / m[col][col]
            for k in range(col, n + 1):
                m[r][k] -= f * m[col][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x
