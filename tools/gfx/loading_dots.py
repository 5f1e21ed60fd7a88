"""Progress dots of the loading screen: content/gfx/gui/loading/false.png and true.png.

Both are 32x32 with alpha and the ball centred, so the game can swap one for the other
in place: "false" is a faint outline of a ball (step still to come), "true" a bright
ball with a warm gold glow (step done).
"""

import math

from PIL import Image, ImageChops

import common as c

SIZE = 32
BALL = 22
TURN = (0.35, -0.3, 0.15)


def unfinished_dot():
    ball = c.football(BALL, style="outline", leather=(214, 220, 228), turn=TURN, supersample=10,
                      seam_width=0.05, rim_width=0.1)
    # Dim the whole ball so it reads as "not yet".
    alpha = ball.getchannel("A").point(lambda v: int(v * 0.55))
    ball.putalpha(alpha)
    dot = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    c.paste_centered(dot, ball, SIZE / 2, SIZE / 2)
    return dot


def _edge_fade():
    """Mask that takes the glow to nothing before the image border, so no square edge shows."""
    mask = Image.new("L", (SIZE, SIZE), 0)
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2)
            mask.putpixel((x, y), int(255 * min(1.0, max(0.0, (SIZE / 2 - 0.5 - d) / 3.5))))
    return mask


def finished_dot():
    ball = c.football(BALL, style="solid", turn=TURN, supersample=10, seam_width=0.035, ambient=0.72)
    dot = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    disc = Image.new("L", (SIZE, SIZE), 0)
    disc.paste(ball.getchannel("A"), ((SIZE - BALL) // 2, (SIZE - BALL) // 2))
    glow = c.glow_layer(c.dilate(disc, 2), 2.6, c.GOLD, strength=1.3)
    glow.putalpha(ImageChops.multiply(glow.getchannel("A"), _edge_fade()))
    dot.alpha_composite(glow)
    c.paste_centered(dot, ball, SIZE / 2, SIZE / 2)
    return dot


def main():
    c.save_png(unfinished_dot(), "gfx", "gui", "loading", "false.png")
    c.save_png(finished_dot(), "gfx", "gui", "loading", "true.png")


if __name__ == "__main__":
    main()
