"""The two help pages: content/gfx/tutorial/tutorial-page-1.jpg and tutorial-page-2.jpg.

Both are drawn from a picture of the game itself, help/match.png: a match of the cup's
first table in play, written headless by the screenshot program of the tutorial
(build/tests/screens/tutorial_shots DIR writes DIR/match.png and DIR/match-places.txt;
copy both into tools/gfx/help/ and rerun this script). match-places.txt names where the
picked pair and the wild cards lie ("pair x1 y1 x2 y2", "wild x y").

The page is that match blurred and darkened; over it stand cream boards under the places
where the game writes each paragraph (black, Play Bold 30 px, the deck's paragraph 26 px;
the lines come from tools/txt/tutorial_texts.py), and framed cut-outs of the match with
gold callouts. The game writes the titles in white at 72 px on the dark parts and the
"continue" line centred at y 735, so nothing light is drawn there.

The places the game writes at (top-left corners of the first lines):
  page 1: (235, 100), (84, 237), (570, 291 at 26 px); titles (254, 17), (530, 205)
  page 2: (331, 100), (104, 256), (632, 295), (173, 612), (544, 555); titles (271, 17),
          (533, 210) and one right-aligned at x 493, y 515
A title's line (72 px high) ends above the board under it: white on cream would not show.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

import common as c

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "txt"))
import tutorial_texts as texts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CREAM = (255, 246, 222)
W, H = 1024, 768


def load_match():
    match = Image.open(os.path.join(HERE, "help", "match.png")).convert("RGBA")
    places = {"wild": []}
    with open(os.path.join(HERE, "help", "match-places.txt")) as f:
        for line in f:
            word, *numbers = line.split()
            values = [int(n) for n in numbers]
            if word == "pair":
                places["pair"] = [(values[0], values[1]), (values[2], values[3])]
            elif word == "wild":
                places["wild"].append((values[0], values[1]))
    return match, places


def backdrop(match):
    """The match, blurred, darker and a little cooler, as the page's ground."""
    back = match.convert("RGB").filter(ImageFilter.GaussianBlur(9))
    back = ImageEnhance.Brightness(back).enhance(0.75)
    back = ImageEnhance.Color(back).enhance(0.85)
    tint = Image.new("RGB", back.size, c.NAVY)
    back = Image.blend(back, tint, 0.22).convert("RGBA")
    return c.vignette(back, 0.45)


def text_box(name, at):
    """The rectangle (x0, y0, x1, y1) that the game's lines of table `name` cover from `at`."""
    for file, size, _width, lines in texts.PAGES:
        if file == name:
            face = c.font(c.FONT_DISPLAY, size)
            ascent, descent = face.getmetrics()
            step = ascent + descent
            width = max(face.getlength(line) for line in lines)
            return (at[0], at[1], at[0] + width, at[1] + step * len(lines))
    raise KeyError(name)


def board(page, box, pad=(16, 10), top=10):
    """A cream board with a gold rim and a soft shadow under a paragraph; `top` is its room
    above the first line (the lines' tops lie some pixels above their capitals)."""
    x0, y0, x1, y1 = box[0] - pad[0], box[1] - top, min(box[2] + pad[0], W - 8), box[3] + pad[1] - 4
    layer = Image.new("RGBA", page.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle((x0, y0 + 4, x1, y1 + 4), 14, fill=(0, 0, 0, 120))
    layer = layer.filter(ImageFilter.GaussianBlur(6))
    page.alpha_composite(layer)
    d = ImageDraw.Draw(page)
    d.rounded_rectangle((x0, y0, x1, y1), 14, fill=CREAM + (245,), outline=c.GOLD, width=3)
    d.rounded_rectangle((x0 + 6, y0 + 6, x1 - 6, y1 - 6), 10, outline=c.GOLD_LIGHT + (160,), width=1)


def cutout(page, match, src, dst, scale):
    """Part `src` (x0, y0, x1, y1) of the match, scaled, framed in gold at `dst` (top left).
    Returns a function from a point of the match to its place on the page."""
    x0, y0, x1, y1 = src
    part = match.crop(src)
    size = (round((x1 - x0) * scale), round((y1 - y0) * scale))
    part = part.resize(size, Image.LANCZOS)
    shadow = Image.new("RGBA", page.size, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle((dst[0] - 4, dst[1], dst[0] + size[0] + 4, dst[1] + size[1] + 8), 10,
                                             fill=(0, 0, 0, 150))
    page.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(7)))
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), 9, fill=255)
    part.putalpha(mask)
    page.alpha_composite(part, dst)
    ImageDraw.Draw(page).rounded_rectangle((dst[0] - 2, dst[1] - 2, dst[0] + size[0] + 1, dst[1] + size[1] + 1), 10,
                                           outline=c.GOLD, width=3)
    return lambda p: (dst[0] + (p[0] - x0) * scale, dst[1] + (p[1] - y0) * scale)


def callout(page, text, label_at, target, size=17):
    """A gold label centred on `label_at` with a line and a dot to `target`."""
    face = c.font(c.FONT_DISPLAY, size)
    d = ImageDraw.Draw(page)
    tw = face.getlength(text)
    ascent, descent = face.getmetrics()
    lx, ly = label_at
    box = (lx - tw / 2 - 9, ly - (ascent + descent) / 2 - 4, lx + tw / 2 + 9, ly + (ascent + descent) / 2 + 4)
    if target:
        d.line((lx, ly, target[0], target[1]), fill=c.NAVY_DEEP, width=5)
        d.line((lx, ly, target[0], target[1]), fill=c.GOLD, width=2)
        r = 5
        d.ellipse((target[0] - r, target[1] - r, target[0] + r, target[1] + r), fill=c.GOLD, outline=c.NAVY_DEEP,
                  width=2)
    d.rounded_rectangle(box, 8, fill=c.GOLD, outline=c.NAVY_DEEP, width=2)
    d.text((lx - tw / 2, ly - (ascent + descent) / 2), text, font=face, fill=c.NAVY_DEEP)


def page_one(match, places):
    page = backdrop(match)
    board(page, text_box("page-1-text1.txt", (235, 100)), top=-3)
    board(page, text_box("page-1-text2.txt", (84, 237)))
    board(page, text_box("page-1-text3.txt", (570, 291)), top=-2)

    # Top left: the picked card and its partner.
    (ax, ay), (bx, by) = places["pair"]
    cx, cy = (ax + bx) / 2, (ay + by) / 2
    span = max(abs(ax - bx), abs(ay - by)) + 150
    scale = min(1.0, 196 / span)
    half = 98 / scale
    src = (int(cx - half), int(cy - half), int(cx + half), int(cy + half))
    at = cutout(page, match, src, (16, 12), scale)
    callout(page, "same rank", (114, 204), None)

    # Bottom left: the table with its covered cards.
    at = cutout(page, match, (250, 100, 780, 400), (30, 472), 0.83)
    callout(page, "face down: covered", (360, 690), at((512, 170)))
    callout(page, "free to pair", (140, 690), at((ax, ay)) if 250 < ax < 780 and 100 < ay < 400 else None)

    # Bottom right: the deck, its spots and the restore badge.
    at = cutout(page, match, (640, 600, 1024, 768), (565, 520), 1.12)
    callout(page, "cards left", (760, 510), at((800, 690)))
    callout(page, "restores", (620, 716), at((683, 658)))
    callout(page, "drawn cards", (920, 510), at((935, 650)))
    return page


def page_two(match, places):
    page = backdrop(match)
    board(page, text_box("page-2-text1.txt", (331, 100)), top=-3)
    board(page, text_box("page-2-text2.txt", (104, 256)))
    board(page, text_box("page-2-text3.txt", (632, 295)), top=-3)
    board(page, text_box("page-2-text4.txt", (173, 612)))
    board(page, text_box("page-2-text5.txt", (544, 555)))

    # Top left: the score board and the pass gauge.
    at = cutout(page, match, (800, 0, 1024, 104), (22, 12), 0.85)
    callout(page, "match points", (118, 112), at((905, 46)))
    at = cutout(page, match, (352, 650, 704, 768), (16, 136), 0.66)
    callout(page, "multiplier x1.7", (190, 232), at((462, 667)))

    # Under the sequences: the helps with their counts and the pairs to make; the game
    # labels each count itself, so the cut-out needs no callouts.
    cutout(page, match, (0, 680, 262, 768), (54, 446), 1.0)

    # Beside the helps: the reserve slot (the dashed box).
    at = cutout(page, match, (30, 522, 130, 648), (538, 322), 0.76)
    callout(page, "reserve", (576, 440), at((80, 585)), size=15)

    # Bottom left: the hand of wild cards, peeking up at the bottom right of the table.
    if places["wild"]:
        wx, _wy = places["wild"][0]
        cutout(page, match, (wx - 48, 690, wx + 52, 768), (24, 614), 1.3)
        callout(page, "your hand", (89, 604), None, size=15)
    return page


def main():
    match, places = load_match()
    c.save_jpg(page_one(match, places), "gfx", "tutorial", "tutorial-page-1.jpg", quality=88)
    c.save_jpg(page_two(match, places), "gfx", "tutorial", "tutorial-page-2.jpg", quality=88)


if __name__ == "__main__":
    main()
