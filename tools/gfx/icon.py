"""The game's icon, a football in front of a tilted card, drawn anew for every size it is shown at.

content/gfx/icon.png: 64x64, the window icon.
desktop/icons/<N>x<N>/io.github.brodlin.Brodlin.png for every N of SIZES: the desktop's icons (hicolor).

Each size is laid out on its own pixel grid: outlines are whole pixels of that size (at least one),
the ball is ray-cast at that size, and the small sizes keep only what still reads at a few pixels
(a plain card with its pitch, no index letters, a hard one-pixel shadow instead of a soft one).
"""

import math
import os

from PIL import Image, ImageFilter

import card_art
import common as c

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
APP_ID = "io.github.brodlin.Brodlin"
WINDOW_ICON_SIZE = 64
DESKTOP_ICONS = os.path.join(c.REPO, "desktop", "icons")

# Layout in fractions of the icon's side (the 64-pixel icon's proportions).
CARD_W, CARD_H = 0.586, 0.82
CARD_CENTRE = (0.39, 0.4375)
CARD_TURN = 14  # degrees
BALL_SIZE = 0.547
BALL_CENTRE = (0.703, 0.703)
SMALL = 32  # below this the card is plain and the shadows are hard


def main():
    for size in SIZES:
        image = icon(size)
        folder = os.path.join(DESKTOP_ICONS, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"{APP_ID}.png")
        image.save(path, optimize=True)
        print("gfx:", os.path.relpath(path, c.REPO))
        if size == WINDOW_ICON_SIZE:
            c.save_png(image, "gfx", "icon.png")


def icon(size):
    """The icon at size x size, drawn on a canvas `k` times larger and boxed down by whole pixels."""
    k = 4 if size <= 64 else 2 if size <= 128 else 1
    big = size * k

    def px(fraction):  # a length in whole pixels of the target size, on the canvas
        return max(1, round(fraction * size)) * k

    canvas = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    card_size = (px(CARD_W), px(CARD_H))
    card = card_art.card_face("A").resize(card_size, Image.LANCZOS) if size >= SMALL else _plain_card(*card_size)
    card = card.rotate(CARD_TURN, Image.BICUBIC, expand=True)
    card = _outlined(card, px(7 / 256), c.NAVY)
    _with_shadow(canvas, card, CARD_CENTRE[0] * big, CARD_CENTRE[1] * big, size, k)

    ball_px = px(BALL_SIZE)
    ball = c.football(ball_px, turn=(0.45, -0.3, 0.2), supersample=3 if ball_px < 400 else 2,
                      ambient=0.55 if size >= SMALL else 0.7)
    _with_shadow(canvas, _outlined(ball, px(5 / 256), c.NAVY_DEEP), BALL_CENTRE[0] * big, BALL_CENTRE[1] * big,
                 size, k)
    return canvas if k == 1 else canvas.resize((size, size), Image.BOX)


def _plain_card(width, height):
    """The card as the small sizes show it: cream with its green pitch circle."""
    surface, ctx = c.new_canvas(width, height)
    c.rounded_rect(ctx, 0, 0, width, height, width * 0.09)
    ctx.set_source_rgb(*c.rgb01((252, 250, 242)))
    ctx.fill()
    ctx.arc(width / 2, height / 2, width * 0.3, 0, 2 * math.pi)
    ctx.set_source_rgb(*c.rgb01(c.PITCH_LIGHT))
    ctx.fill()
    return c.to_image(surface)


def _outlined(layer, width, color):
    """The layer on a solid rim of `color`, so it reads on light and dark desktops alike."""
    grown = c.pad(layer, width)
    out = c.fill_mask(c.dilate(grown.getchannel("A"), width), color)
    out.alpha_composite(grown)
    return out


def _with_shadow(base, layer, cx, cy, size, k):
    """A soft shadow down and to the right; at the small sizes a hard one, one pixel off."""
    if size >= SMALL:
        blur = max(1, round(size * 6 / 256)) * k
        shadow = c.pad(layer.getchannel("A"), 2 * blur).filter(ImageFilter.GaussianBlur(blur))
        offset = (round(size * 3 / 256) * k, round(size * 5 / 256) * k)
        strength = 150
    else:
        shadow = layer.getchannel("A")
        offset = (k, k)
        strength = 90
    base.alpha_composite(c.fill_mask(shadow.point(lambda v: v * strength // 255), (0, 0, 0)),
                         (round(cx - shadow.width / 2 + offset[0]), round(cy - shadow.height / 2 + offset[1])))
    c.paste_centered(base, layer, cx, cy)


if __name__ == "__main__":
    main()
