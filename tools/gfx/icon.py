"""content/gfx/icon.png: the 64x64 window icon, a football in front of a tilted card."""

from PIL import Image, ImageFilter

import card_art
import common as c

SIZE = 64
SCALE = 4  # drawn at 256 px, then scaled down for clean edges


def main():
    big = SIZE * SCALE
    icon = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    card = card_art.card_face("A").resize((150, 210), Image.LANCZOS).rotate(14, Image.BICUBIC, expand=True)
    card = _outlined(card, 7, c.NAVY)
    _with_shadow(icon, card, 100, 112, blur=6)
    ball = c.football(140, turn=(0.45, -0.3, 0.2), supersample=3, ambient=0.55)
    _with_shadow(icon, _outlined(ball, 5, c.NAVY_DEEP), 180, 180, blur=8)
    c.save_png(icon.resize((SIZE, SIZE), Image.LANCZOS), "gfx", "icon.png")


def _outlined(layer, width, color):
    """The layer on a solid rim of `color`, so it reads on light and dark desktops alike."""
    grown = c.pad(layer, width)
    out = c.fill_mask(c.dilate(grown.getchannel("A"), width), color)
    out.alpha_composite(grown)
    return out


def _with_shadow(base, layer, cx, cy, blur):
    shadow = c.pad(layer.getchannel("A"), 2 * blur).filter(ImageFilter.GaussianBlur(blur))
    base.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 150 // 255), (0, 0, 0)),
                         (round(cx - shadow.width / 2 + 3), round(cy - shadow.height / 2 + 5)))
    c.paste_centered(base, layer, cx, cy)


if __name__ == "__main__":
    main()
