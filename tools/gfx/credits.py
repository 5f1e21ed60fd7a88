"""The credits' background: content/gfx/gui/credits/back.jpg, 1024x768.

The stadium at dusk of the table backgrounds on the left, with the cup and the fan of cards of the
cup-won screen (run table_backs.py and cup_screens.py first), and on the right a cream
match-programme sheet where the credits scroll in black. The screen centres its lines on
x = 795, so the sheet spans x 590 to 1000 and stays plain.
"""

import random

from PIL import Image, ImageDraw, ImageFilter

import common as c

SIZE = (1024, 768)
SHEET_LEFT, SHEET_RIGHT = 590, 1000
PAPER = (246, 239, 222)
PAPER_EDGE = (226, 214, 186)


def _paper(rng):
    """The sheet: warm paper with a faint grain, darker towards its long edges."""
    w, h = SHEET_RIGHT - SHEET_LEFT, SIZE[1]
    sheet = Image.new("RGB", (w, h), PAPER)
    noise = Image.frombytes("L", (w, h), rng.randbytes(w * h)).filter(ImageFilter.GaussianBlur(0.7))
    sheet = Image.composite(Image.new("RGB", (w, h), PAPER_EDGE), sheet, noise.point(lambda v: v // 6))
    edges = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(edges)
    for x in range(24):
        shade = int(70 * (1 - x / 24) ** 2)
        draw.line([(x, 0), (x, h)], fill=shade)
        draw.line([(w - 1 - x, 0), (w - 1 - x, h)], fill=shade)
    sheet = Image.composite(Image.new("RGB", (w, h), (170, 150, 110)), sheet, edges)
    # Gold rules down both sides, like a printed programme.
    draw = ImageDraw.Draw(sheet)
    for x in (14, w - 15):
        draw.line([(x, 0), (x, h)], fill=c.GOLD_DEEP, width=3)
        draw.line([(x + (5 if x < w / 2 else -5), 0), (x + (5 if x < w / 2 else -5), h)], fill=c.GOLD, width=1)
    return sheet.convert("RGBA")


def background():
    rng = random.Random(1107)
    out = Image.open(c.content_path("gfx", "backgrounds", "stadium-dusk.jpg")).convert("RGBA")
    cards = Image.open(c.content_path("gfx", "gui", "winCup", "karty.png")).convert("RGBA")
    cup = Image.open(c.content_path("gfx", "gui", "winCup", "cup.png")).convert("RGBA")
    cup = cup.resize((cup.width * 6 // 5, cup.height * 6 // 5), Image.LANCZOS)
    out.alpha_composite(c.soft_shadow(c.pad(cards, 16), 8, 120, (6, 8)), (60, 440))
    c.paste_centered(out, c.soft_shadow(c.pad(cup, 20), 10, 140, (6, 10)), 330, 300)
    out = c.vignette(out.convert("RGB"), strength=0.35).convert("RGBA")
    sheet = _paper(rng)
    shadow = Image.new("RGBA", (sheet.width + 60, SIZE[1]), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rectangle([30, 0, 30 + sheet.width, SIZE[1]], fill=(0, 0, 0, 150))
    out.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(14)), (SHEET_LEFT - 30, 0))
    out.alpha_composite(sheet, (SHEET_LEFT, 0))
    return out.convert("RGB")


def main():
    c.save_jpg(background(), "gfx", "gui", "credits", "back.jpg")


if __name__ == "__main__":
    main()
