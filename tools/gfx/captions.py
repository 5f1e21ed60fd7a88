"""Match captions: the pictures that float over the table.

content/gfx/effects/*.png
    Spin pictures (shown large at the screen centre, spinning in): win-1..4 in gold over a
    burst of rays, neu-1..3 in silver over a soft light, bad-1..4 in red over a dark glow.
    Banner pictures (shown at the top, swelling in): goal, opponent-goal, match-begin and
    long-pass, a word on a navy pennant with a gold rim.
content/gfx/captions/txt/perfect.png
    The banner "PERFECT!" shown when a table is cleared.
content/gfx/captions/cyfry/0..9.png, captions/txt/plus.png
    The digits of a score caption ("+250"): gold, all DIGIT_HEIGHT high, drawn side by
    side from their top-left corner. plus.png is 20 px lower than a digit and is drawn
    10 px lower by the game, so its centre lines up with the digits' centre.
content/gfx/captions/txt/color-match.png, perfect-match.png, points.png, sequence.png,
special-match.png
    The words after the digits, white, DIGIT_HEIGHT high with the letters centred, so they
    sit on the digits' middle line when drawn at the same top.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import caption_art as art
import common as c

SPIN_SIZE = 96
SPIN_MAX_WIDTH = 620  # lettering of a long spin word is made smaller to fit
BANNER_SIZE = 70
DIGIT_SIZE = 50
WORD_SIZE = 30

SPIN_PICTURES = [
    ("neu-1", "SAVED!", "silver"),
    ("neu-2", "SO CLOSE!", "silver"),
    ("neu-3", "KEEP GOING!", "silver"),
    ("win-1", "WELL PLAYED!", "gold"),
    ("win-2", "SUPER!", "gold"),
    ("win-3", "BRILLIANT!", "gold"),
    ("win-4", "TABLE CLEARED!", "gold"),
    ("bad-1", "OH NO!", "red"),
    ("bad-2", "OUCH!", "red"),
    ("bad-3", "UNLUCKY!", "red"),
    ("bad-4", "NOT THIS TIME", "red"),
]

BANNERS = [
    (("effects", "goal.png"), "GOAL!", "gold"),
    (("effects", "opponent-goal.png"), "THEY SCORE", "red"),
    (("effects", "match-begin.png"), "KICK OFF!", "green"),
    (("effects", "long-pass.png"), "LONG PASS!", "sky"),
    (("captions", "txt", "perfect.png"), "PERFECT!", "gold"),
]

WORDS = [
    ("color-match", "COLOUR MATCH"),
    ("perfect-match", "PERFECT MATCH"),
    ("points", "POINTS"),
    ("sequence", "SEQUENCE"),
    ("special-match", "SPECIAL MATCH"),
]

BACKDROPS = {"gold": "rays", "silver": "light", "red": "shade"}


# --- spin pictures ----------------------------------------------------------


def _rays(size, color, count=16):
    """A burst of soft rays, brightest near the centre."""
    w, h = size
    surface, ctx = c.new_canvas(w, h)
    cx, cy = w / 2, h / 2
    reach = math.hypot(w, h) / 2
    for i in range(count):
        a = 2 * math.pi * i / count
        half = math.pi / count * 0.45
        ctx.move_to(cx, cy)
        ctx.line_to(cx + reach * math.cos(a - half), cy + reach * math.sin(a - half))
        ctx.line_to(cx + reach * math.cos(a + half), cy + reach * math.sin(a + half))
        ctx.close_path()
    grad = c.cairo.RadialGradient(cx, cy, 0, cx, cy, reach)
    grad.add_color_stop_rgba(0.0, *c.rgb01(color, 0.75))
    grad.add_color_stop_rgba(0.55, *c.rgb01(color, 0.25))
    grad.add_color_stop_rgba(1.0, *c.rgb01(color, 0.0))
    ctx.set_source(grad)
    ctx.fill()
    rays = c.to_image(surface).filter(ImageFilter.GaussianBlur(2))
    # Faded out well inside the picture, so no edge of it shows.
    fade = c.radial_alpha(size, cx, cy, w * 0.5, h * 0.5, power=1.2)
    rays.putalpha(ImageChops.multiply(rays.getchannel("A"), fade))
    return rays


def _glow(size, color, strength):
    w, h = size
    mask = c.radial_alpha(size, w / 2, h / 2, w * 0.5, h * 0.5, power=1.6)
    return c.fill_mask(mask.point(lambda v: int(v * strength)), color)


def spin_picture(text, scheme):
    size = SPIN_SIZE
    lettering = art.word(text, size, scheme)
    while lettering.width > SPIN_MAX_WIDTH:
        size -= 4
        lettering = art.word(text, size, scheme)
    w, h = lettering.width + 40, int(lettering.height * 1.9)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    backdrop = BACKDROPS[scheme]
    if backdrop == "rays":
        out.alpha_composite(_rays((w, h), c.GOLD_LIGHT))
    elif backdrop == "light":
        out.alpha_composite(_glow((w, h), (210, 226, 255), 0.55))
    else:
        out.alpha_composite(_glow((w, h), (60, 0, 8), 0.75))
    c.paste_centered(out, lettering, w / 2, h / 2)
    return art.trim(out)


# --- banners ----------------------------------------------------------------


def _pennant(w, h, scheme):
    """A navy pennant with pointed ends and a rim in the scheme's middle colour."""
    surface, ctx = c.new_canvas(w, h)
    inset = h * 0.32
    pad = 6

    def outline():
        ctx.move_to(pad, h / 2)
        ctx.line_to(pad + inset, pad)
        ctx.line_to(w - pad - inset, pad)
        ctx.line_to(w - pad, h / 2)
        ctx.line_to(w - pad - inset, h - pad)
        ctx.line_to(pad + inset, h - pad)
        ctx.close_path()

    outline()
    grad = c.cairo.LinearGradient(0, pad, 0, h - pad)
    grad.add_color_stop_rgba(0, *c.rgb01(c.NAVY_LIGHT, 0.96))
    grad.add_color_stop_rgba(0.5, *c.rgb01(c.NAVY, 0.96))
    grad.add_color_stop_rgba(1, *c.rgb01(c.NAVY_DEEP, 0.96))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(4)
    ctx.set_source_rgb(*c.rgb01(art.SCHEMES[scheme][1][1]))
    ctx.stroke()
    # A thin inner line, as on the hoardings of the stadium.
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale((w - 26) / w, (h - 18) / h)
    ctx.translate(-w / 2, -h / 2)
    outline()
    ctx.restore()
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(*c.rgb01(art.SCHEMES[scheme][0][1], 0.55))
    ctx.stroke()
    return c.to_image(surface)


def banner(text, scheme):
    lettering = art.word(text, BANNER_SIZE, scheme)
    w = lettering.width + 110
    h = int(BANNER_SIZE * 1.45)
    margin = 24
    out = Image.new("RGBA", (w + 2 * margin, h + 2 * margin), (0, 0, 0, 0))
    pennant = _pennant(w, h, scheme)
    shadow = pennant.getchannel("A").filter(ImageFilter.GaussianBlur(9))
    out.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 170 // 255), (0, 0, 0)), (margin, margin + 6))
    out.alpha_composite(pennant, (margin, margin))
    c.paste_centered(out, lettering, out.width / 2, out.height / 2 + 2)
    return art.trim(out)


# --- score captions ---------------------------------------------------------


def digit_face():
    return c.font(c.FONT_DISPLAY, DIGIT_SIZE)


def digit(d):
    return art.trim_sides(art.lettering(art.line_mask(str(d), digit_face()), "gold"))


DIGIT_HEIGHT = None  # set by main from the digits themselves


def plus_sign(height):
    """A gold plus, height - 20 pixels high so the game's 10 px drop centres it."""
    h = height - 20
    arm = h * 0.34
    mask = Image.new("L", (h, h), 0)
    draw = ImageDraw.Draw(mask)
    r = arm * 0.35
    draw.rounded_rectangle((0, (h - arm) / 2, h - 1, (h + arm) / 2), r, fill=255)
    draw.rounded_rectangle(((h - arm) / 2, 0, (h + arm) / 2, h - 1), r, fill=255)
    border = 5
    inner = mask.resize((h - 2 * border, h - 2 * border), Image.LANCZOS)
    return art.trim_sides(art.lettering(inner, "gold", outline=3, halo=3, shadow=0, border=border))


def caption_word(text, height):
    face = c.font(c.FONT_DISPLAY, WORD_SIZE)
    lettering = art.lettering(art.line_mask(text, face, 2), "silver", outline=3, halo=5, shadow=2)
    out = Image.new("RGBA", (lettering.width, height), (0, 0, 0, 0))
    out.alpha_composite(lettering, (0, (height - lettering.height) // 2))
    return art.trim_sides(out)


def main():
    for name, text, scheme in SPIN_PICTURES:
        c.save_png(spin_picture(text, scheme), "gfx", "effects", name + ".png")
    for parts, text, scheme in BANNERS:
        c.save_png(banner(text, scheme), "gfx", *parts)
    digits = [digit(d) for d in range(10)]
    height = digits[0].height
    assert all(im.height == height for im in digits), "the digits must share one height"
    for d, im in enumerate(digits):
        c.save_png(im, "gfx", "captions", "cyfry", "%d.png" % d)
    c.save_png(plus_sign(height), "gfx", "captions", "txt", "plus.png")
    for name, text in WORDS:
        c.save_png(caption_word(text, height), "gfx", "captions", "txt", name + ".png")


if __name__ == "__main__":
    main()
