"""The logo intro at start-up: content/gfx/intro/ and content/data/intro.dat, and the
partner picture content/gfx/partnerScreen.jpg.

The intro spells BRODLIN over a light sky-blue screen: a ball rolls in and stops where the
O belongs, the other letters drop into place around it, CARD CUP rises beneath, a shine
runs over the word, then the partner picture (made with free software) shows before the
game loads. The letters are drawn in the main menu logo's style (gold on a navy outline).

letter-1..6.png   B, R, D, L, I, N, each cropped with room for its outline and shadow
ball.png          the ball that stands in for the O
subtitle.png      CARD CUP between two gold rules
shine.png         a soft diagonal streak, drawn additively across the word
intro.dat         each picture and the centre it comes to rest at (1024 x 768 screen)
"""

import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import common as c

WORD = "BRODLIN"
FONT_SIZE = 150
TRACKING = 8
LOGO_CY = 320  # the middle of the letters on the screen
SUB_CY = 440
PAD = 30


def styled(mask):
    """A mask in the logo's look: navy outline with a drop, gold gradient face, a light lip."""
    mask = c.pad(mask, PAD)
    out = Image.new("RGBA", mask.size, (0, 0, 0, 0))
    outline = c.dilate(mask, 8)
    drop = Image.new("L", outline.size, 0)
    drop.paste(outline, (0, 6))
    out.alpha_composite(c.fill_mask(drop.point(lambda v: v * 120 // 255), (0, 0, 0)))
    out.alpha_composite(c.fill_mask(outline, c.NAVY_DEEP))
    gold = c.vertical_gradient(mask.size, [(0.0, c.GOLD_LIGHT), (0.45, c.GOLD), (0.5, (236, 170, 40)),
                                           (1.0, c.GOLD_DEEP)])
    out.alpha_composite(c.fill_mask(mask, gold))
    shifted = Image.new("L", mask.size, 0)
    shifted.paste(mask, (0, 3))
    lip = ImageChops.subtract(mask, shifted)
    out.alpha_composite(c.fill_mask(lip.point(lambda v: v * 150 // 255), (255, 250, 225)))
    return out


def letter_layout():
    """Each letter of the word with the centre of its glyph on the screen; the O's
    place is where the ball stops."""
    face = c.font(c.FONT_DISPLAY, FONT_SIZE)
    widths = [face.getlength(ch) for ch in WORD]
    total = sum(widths) + TRACKING * (len(WORD) - 1)
    ascent, _ = face.getmetrics()
    x = 512 - total / 2
    places = []
    for ch, w in zip(WORD, widths):
        mask = Image.new("L", (int(w) + 40, ascent + 40), 0)
        ImageDraw.Draw(mask).text((20, 20), ch, font=face, fill=255)
        box = mask.getbbox()
        glyph = mask.crop(box)
        cx = x - 20 + (box[0] + box[2]) / 2
        places.append((ch, glyph, cx))
        x += w + TRACKING
    # All letters share one baseline: centre the cap height on LOGO_CY.
    cap = max(g.height for ch, g, _ in places if ch != "O")
    return places, cap


def subtitle():
    sub = c.pad(c.text_mask("CARD CUP", c.font(c.FONT_DISPLAY, 40), tracking=14), 20)
    w = sub.width + 2 * 150
    out = Image.new("RGBA", (w, sub.height), (0, 0, 0, 0))
    at = ((w - sub.width) // 2, 0)
    out.alpha_composite(c.fill_mask(c.dilate(sub, 4), c.NAVY_DEEP), at)
    out.alpha_composite(c.fill_mask(sub, c.LINE_WHITE), at)
    draw = ImageDraw.Draw(out)
    cy = sub.height // 2
    for direction in (-1, 1):
        x0 = w // 2 + direction * (sub.width // 2 - 6)
        for k in range(110):
            alpha = int(255 * (1 - k / 110))
            draw.rectangle([x0 + direction * k, cy - 2, x0 + direction * k, cy + 1], fill=(*c.GOLD_DEEP, alpha))
    return out


def shine():
    """A soft streak leaning right, white in its middle."""
    w, h = 120, 260
    mask = Image.new("L", (w * 2, h), 0)
    ImageDraw.Draw(mask).polygon([(70, 0), (130, 0), (170, h), (110, h)], fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(18))
    return c.fill_mask(mask.point(lambda v: v * 200 // 255), (255, 248, 220))


def partner_picture():
    """Shown before the game loads: the free software the game is made with."""
    out = c.vertical_gradient((1024, 768), [(0.0, c.NAVY), (1.0, c.NAVY_DEEP)]).convert("RGBA")
    ball = c.football(120, turn=(0.4, 0.2, 0.1))
    c.paste_centered(out, c.soft_shadow(c.pad(ball, 16), 8, 120, (4, 8)), 512, 210)
    title = c.text_mask("Made with free software", c.font(c.FONT_DISPLAY, 52), tracking=2)
    c.paste_centered(out, c.fill_mask(title, c.GOLD_LIGHT), 512, 340)
    body = c.font(c.FONT_BODY, 30)
    for k, line in enumerate(["SDL  \u00b7  OpenAL Soft  \u00b7  FreeType  \u00b7  Ogg Vorbis",
                              "built and tested on Debian"]):
        mask = c.text_mask(line, body)
        c.paste_centered(out, c.fill_mask(mask, (226, 232, 244)), 512, 430 + 52 * k)
    return c.vignette(out.convert("RGB"), strength=0.4)


def main():
    places, cap = letter_layout()
    lines = ["intro {", f"\ti = {len(WORD) - 1}"]
    k = 0
    for ch, glyph, cx in places:
        if ch == "O":
            size = int(cap * 1.06)
            ball = c.football(size, turn=(0.3, 0.5, 0.0))
            c.save_png(c.pad(ball, 4), "gfx", "intro", "ball.png")
            lines += ["\tball {", '\t\tgfx = "gfx/intro/ball.png"', f"\t\tx = {round(cx)}", f"\t\ty = {LOGO_CY}",
                      "\t}"]
            continue
        k += 1
        c.save_png(styled(glyph), "gfx", "intro", f"letter-{k}.png")
        lines += [f"\tletter{k} {{", f'\t\tgfx = "gfx/intro/letter-{k}.png"', f"\t\tx = {round(cx)}",
                  f"\t\ty = {LOGO_CY + 3}", "\t}"]
    c.save_png(subtitle(), "gfx", "intro", "subtitle.png")
    lines += ["\tsubtitle {", '\t\tgfx = "gfx/intro/subtitle.png"', "\t\tx = 512", f"\t\ty = {SUB_CY}", "\t}"]
    c.save_png(shine(), "gfx", "intro", "shine.png")
    lines.append("}")
    path = c.content_path("data", "intro.dat")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("data:", os.path.relpath(path, c.REPO))
    c.save_jpg(partner_picture(), "gfx", "partnerScreen.jpg")


if __name__ == "__main__":
    main()
