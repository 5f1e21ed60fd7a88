"""The main menu: content/gfx/gui/mainMenu/ and its spot file and text table.

The menu shares the loading screen's night stadium. What the game relies on (pixels of
the 1024 x 768 screen):

- back.jpg      the stadium without title or cards; the two light towers stand at
                x 92 and 932, their lamp heads at y 50..74 (the spots of data/spots.dat),
                and a dark plate at the bottom left under the player's name (the
                "manager" text button, centred on (300, 712)).
- logo.png      the title; the game hangs it by its top centre and lets it drop to y 6.
- cards.png     the fan of cards, the cup and the ball, drawn with its top left at
                (33, 208); the game's sparkle rectangles lie on the cup, the card corners
                and the ball.
- pasek.png     one bar (BAR_W x BAR_H); the game hangs it at (250, 0) and slides it in
                from the right so that it rests with its left end at x 730 (705 under the
                pointer), tops at y 360 + 93 i. It is light, as the game tints it red under
                the pointer by drawing it again in red.
- play.png, settings.png, credits.png, exit.png
                the captions on the bars, FSTEP_BLEND buttons of 4 cells CAPTION_W x BAR_H
                (normal, over, pressed, disabled); the cell covers the visible bar, so the
                whole bar is the button.
- light-left.png, light-right.png
                the flare of each tower, drawn additively; the right one hangs at (253, 0)
                from the screen's top right corner.
- flash.png     a star glint 170 x 192, handle (85, 96).
- MainMenu.gui  the buttons PLAYQUEST, SETTINGS, CREDITS, EXIT, the "manager" text
                button, the "More games" text button and the developer's EDITOR button
                (hidden unless Cheats.txt exists).
"""

import math
import os
import random

import cairo
from PIL import Image, ImageChops, ImageFilter

import card_art
import common as c
import loading_back as lb

W, H = 1024, 768
SS = 4
TOWERS = (92, W - 92)
LAMP_Y = 62

BAR_W, BAR_H = 360, 74
BAR_TOP = 360
BAR_STEP = 93
BAR_REST_LEFT = 730
CAPTION_W = 290
CAPTION_CX = BAR_REST_LEFT + 18 + CAPTION_W // 2
BUTTONS = [("PLAYQUEST", "play.png", "PLAY CUP"), ("SETTINGS", "settings.png", "SETTINGS"),
           ("CREDITS", "credits.png", "CREDITS"), ("EXIT", "exit.png", "EXIT")]

CARDS_AT = (33, 208)
CARDS_SIZE = (700, 430)
PLATE = (40, 684, 520, 56)
MANAGER_AT = (300, 712)

CREAM = (255, 244, 214)
OUT = ("gfx", "gui", "mainMenu")


# --- helpers -----------------------------------------------------------------


def _canvas(width, height):
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def _finish(surface, size):
    return c.to_image(surface).resize(size, Image.LANCZOS)


def _shadow(image, radius, alpha, offset):
    shade = image.getchannel("A").filter(ImageFilter.GaussianBlur(radius)).point(lambda v: v * alpha // 255)
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    out.alpha_composite(c.fill_mask(shade, (0, 0, 0)), offset)
    out.alpha_composite(image)
    return out


def lamp_spots():
    """Centres of the lamps of both towers (3 rows of 6 each), as loading_back draws them."""
    spots = []
    for cx in TOWERS:
        for row in range(3):
            for col in range(6):
                spots.append((cx - 40 + col * 16, LAMP_Y - 12 + row * 12))
    return spots


# --- background --------------------------------------------------------------


def player_plate(base):
    """The dark plate under the player's name, with a gold rim and a small ball badge."""
    x, y, w, h = PLATE
    surface, ctx = c.new_canvas(W, H)
    c.rounded_rect(ctx, x, y, w, h, h / 2)
    grad = cairo.LinearGradient(0, y, 0, y + h)
    grad.add_color_stop_rgba(0, *c.rgb01(c.NAVY_LIGHT, 0.92))
    grad.add_color_stop_rgba(1, *c.rgb01(c.NAVY_DEEP, 0.95))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_line_width(2.5)
    ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.85))
    ctx.stroke()
    plate = c.to_image(surface)
    shade = plate.getchannel("A").filter(ImageFilter.GaussianBlur(10)).point(lambda v: v * 170 // 255)
    base.alpha_composite(c.fill_mask(shade, (0, 0, 0)), (0, 4))
    base.alpha_composite(plate)
    ball = c.football(40, turn=(0.4, -0.3, 0.2), supersample=4, ambient=0.55)
    c.paste_centered(base, ball, x + h / 2, y + h / 2)


def bar_shade(base):
    """A soft darkening on the right, so the bars and their captions stand off the crowd."""
    shade = c.radial_alpha((W, H), W + 40, 500, 420, 360, power=1.3).point(lambda v: v * 150 // 255)
    base.alpha_composite(c.fill_mask(shade, c.NAVY_DEEP))


def background():
    rng = random.Random(1905)
    image = lb.sky()
    image.alpha_composite(lb.stand_layer(rng))
    image.alpha_composite(lb.light_pitch(lb.pitch_layer(rng)))
    image.alpha_composite(lb.hoardings())
    image = c.vignette(image, strength=0.75)
    glow, lamps = lb.floodlights()
    image = c.add_light(image, glow)
    image.alpha_composite(lamps)
    image = c.add_light(image, lb._bloom(lamps))
    image = c.add_light(image, lb.beams())
    bar_shade(image)
    player_plate(image)
    return image


# --- logo --------------------------------------------------------------------


def logo():
    """The title of the loading screen on its own: gold BRODLIN over CARD CUP."""
    canvas = Image.new("RGBA", (720, 214), (0, 0, 0, 0))
    face = c.font(c.FONT_DISPLAY, 132)
    mask = c.pad(c.text_mask("BRODLIN", face, tracking=6), 60)
    cx, cy = canvas.width / 2, 86
    at = (round(cx - mask.width / 2), round(cy - mask.height / 2))
    canvas.alpha_composite(c.glow_layer(mask, 18, c.NAVY_DEEP, strength=2.2), at)
    outline = c.dilate(mask, 8)
    drop = Image.new("L", outline.size, 0)
    drop.paste(outline, (0, 6))
    canvas.alpha_composite(c.fill_mask(drop.point(lambda v: v * 200 // 255), (0, 0, 0)), at)
    canvas.alpha_composite(c.fill_mask(outline, c.NAVY_DEEP), at)
    gold = c.vertical_gradient(mask.size, [(0.0, c.GOLD_LIGHT), (0.45, c.GOLD), (0.5, (236, 170, 40)),
                                           (1.0, c.GOLD_DEEP)])
    canvas.alpha_composite(c.fill_mask(mask, gold), at)
    shifted = Image.new("L", mask.size, 0)
    shifted.paste(mask, (0, 3))
    lip = ImageChops.subtract(mask, shifted)
    canvas.alpha_composite(c.fill_mask(lip.point(lambda v: v * 150 // 255), (255, 250, 225)), at)

    sub = c.pad(c.text_mask("CARD CUP", c.font(c.FONT_DISPLAY, 36), tracking=14), 30)
    sy = 178
    sat = (round(cx - sub.width / 2), round(sy - sub.height / 2))
    canvas.alpha_composite(c.glow_layer(sub, 8, c.NAVY_DEEP, strength=2.5), sat)
    canvas.alpha_composite(c.fill_mask(c.dilate(sub, 4), c.NAVY_DEEP), sat)
    canvas.alpha_composite(c.fill_mask(sub, c.LINE_WHITE), sat)
    half = sub.width / 2 - 30
    for direction in (-1, 1):
        _rule(canvas, cx + direction * (half + 14), sy, direction)
    return canvas


def _rule(canvas, x, y, direction):
    surface, ctx = c.new_canvas(canvas.width, canvas.height)
    length = 110
    grad = cairo.LinearGradient(x, y, x + direction * length, y)
    grad.add_color_stop_rgba(0, *c.rgb01(c.GOLD, 1.0))
    grad.add_color_stop_rgba(1, *c.rgb01(c.GOLD, 0.0))
    ctx.rectangle(min(x, x + direction * length), y - 1.5, length, 3)
    ctx.set_source(grad)
    ctx.fill()
    ctx.move_to(x, y - 6)
    ctx.line_to(x + direction * 6, y)
    ctx.line_to(x, y + 6)
    ctx.line_to(x - direction * 6, y)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
    ctx.fill()
    canvas.alpha_composite(c.to_image(surface))


# --- the card picture --------------------------------------------------------

CARD_SCALE = 0.55  # the decorative card textures are 300 x 420


def _card(texture, angle_deg):
    w, h = round(card_art.CARD_W * CARD_SCALE), round(card_art.CARD_H * CARD_SCALE)
    card = texture.resize((w, h), Image.LANCZOS)
    # A thin dark edge so the cards of the fan part from each other.
    edge = Image.new("RGBA", (w + 4, h + 4), (0, 0, 0, 0))
    edge.alpha_composite(c.fill_mask(c.dilate(c.pad(card.getchannel("A"), 2), 2), (10, 16, 34)))
    edge.alpha_composite(card, (2, 2))
    return edge.rotate(-angle_deg, resample=Image.BICUBIC, expand=True)


def fan(picture):
    """Five cards fanned about a point below the picture, the ace on top in the middle."""
    pivot = (236, 500)
    radius = 330
    back = card_art.card_back()
    hand = [(-34, back), (-17, card_art.card_face("K")), (17, card_art.card_face("Q")),
            (34, back), (0, card_art.card_face("A"))]
    order = [0, 1, 3, 2, 4]
    for i in order:
        angle, texture = hand[i]
        a = math.radians(angle)
        cx = pivot[0] + radius * math.sin(a)
        cy = pivot[1] - radius * math.cos(a)
        card = _shadow(_pad(_card(texture, angle), 24), 10, 150, (6, 10))
        c.paste_centered(picture, card, cx, cy)


def _pad(image, border):
    out = Image.new("RGBA", (image.width + 2 * border, image.height + 2 * border), (0, 0, 0, 0))
    out.alpha_composite(image, (border, border))
    return out


def trophy(picture, cx, top):
    """A gold cup: bowl with two handles, a stem, and a navy plinth with a gold band."""
    width, height = 260, 400
    surface, ctx = _canvas(width, height)
    mx = width / 2
    gold = cairo.LinearGradient(mx - 110, 0, mx + 110, 0)
    for at, colour in ((0.0, c.GOLD_DEEP), (0.22, c.GOLD_LIGHT), (0.42, c.GOLD), (0.75, (214, 146, 30)),
                       (1.0, (140, 86, 14))):
        gold.add_color_stop_rgb(at, *c.rgb01(colour))
    # Handles behind the bowl.
    ctx.set_line_width(13)
    for side in (-1, 1):
        ctx.new_path()
        ctx.move_to(mx + side * 78, 40)
        ctx.curve_to(mx + side * 140, 34, mx + side * 138, 120, mx + side * 56, 150)
        ctx.set_source(gold)
        ctx.stroke()
    # Bowl.
    ctx.new_path()
    ctx.move_to(mx - 92, 24)
    ctx.line_to(mx + 92, 24)
    ctx.curve_to(mx + 92, 120, mx + 54, 178, mx + 16, 192)
    ctx.line_to(mx - 16, 192)
    ctx.curve_to(mx - 54, 178, mx - 92, 120, mx - 92, 24)
    ctx.close_path()
    ctx.set_source(gold)
    ctx.fill()
    # The rim, seen from a little above.
    ctx.save()
    ctx.translate(mx, 24)
    ctx.scale(92, 14)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(*c.rgb01((120, 74, 12)))
    ctx.fill()
    ctx.save()
    ctx.translate(mx, 24)
    ctx.scale(92, 14)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_line_width(4)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT))
    ctx.stroke()
    # A star on the bowl.
    _star(ctx, mx, 96, 26, 11)
    ctx.set_source_rgba(*c.rgb01((255, 250, 220), 0.85))
    ctx.fill()
    # Stem and knot.
    ctx.rectangle(mx - 14, 190, 28, 70)
    ctx.set_source(gold)
    ctx.fill()
    ctx.save()
    ctx.translate(mx, 228)
    ctx.scale(30, 12)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(gold)
    ctx.fill()
    ctx.move_to(mx - 56, 292)
    ctx.curve_to(mx - 30, 276, mx - 16, 262, mx - 14, 256)
    ctx.line_to(mx + 14, 256)
    ctx.curve_to(mx + 16, 262, mx + 30, 276, mx + 56, 292)
    ctx.close_path()
    ctx.set_source(gold)
    ctx.fill()
    # Plinth.
    plinth = cairo.LinearGradient(mx - 80, 0, mx + 80, 0)
    plinth.add_color_stop_rgb(0, *c.rgb01(c.NAVY_DEEP))
    plinth.add_color_stop_rgb(0.3, *c.rgb01(c.NAVY_LIGHT))
    plinth.add_color_stop_rgb(1, *c.rgb01(c.NAVY_DEEP))
    ctx.move_to(mx - 66, 292)
    ctx.line_to(mx + 66, 292)
    ctx.line_to(mx + 80, 372)
    ctx.line_to(mx - 80, 372)
    ctx.close_path()
    ctx.set_source(plinth)
    ctx.fill()
    ctx.rectangle(mx - 70, 318, 140, 16)
    ctx.set_source(gold)
    ctx.fill()
    ctx.rectangle(mx - 84, 372, 168, 12)
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.fill()
    cup = _finish(surface, (width, height))
    # Hot glints where the light catches the gold.
    glints = Image.new("L", cup.size, 0)
    for gx, gy, rx, ry in ((mx - 52, 80, 14, 40), (mx - 6, 228, 8, 6), (mx + 104, 60, 6, 12)):
        glints = ImageChops.lighter(glints, c.radial_alpha(cup.size, gx, gy, rx, ry, power=1.4))
    glints = ImageChops.multiply(glints, cup.getchannel("A"))
    cup = c.add_light(cup, c.fill_mask(glints.point(lambda v: v * 200 // 255), (255, 250, 220)))
    cup = _shadow(_pad(cup, 20), 12, 170, (8, 10))
    picture.alpha_composite(cup, (round(cx - cup.width / 2), round(top - 20)))


def _star(ctx, cx, cy, outer, inner):
    ctx.new_path()
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        point = (cx + r * math.cos(a), cy + r * math.sin(a))
        (ctx.move_to if k == 0 else ctx.line_to)(*point)
    ctx.close_path()


def cards_picture():
    picture = Image.new("RGBA", CARDS_SIZE, (0, 0, 0, 0))
    fan(picture)
    trophy(picture, 560, 0)
    # The ball in front, between the fan and the cup.
    size = 104
    x, y = 372, 318
    shadow = c.radial_alpha(CARDS_SIZE, x + 10, y + size / 2 - 4, 56, 14, power=1.0)
    picture.alpha_composite(c.fill_mask(shadow.point(lambda v: v * 170 // 255), (0, 0, 0)))
    ball = c.football(size, turn=(0.5, -0.35, 0.3), supersample=5, ambient=0.5)
    c.paste_centered(picture, ball, x, y)
    return picture


# --- bars and captions -------------------------------------------------------


def bar():
    """A light glossy bar with a slanted left end and a gold edge."""
    pad = 8
    width, height = BAR_W, BAR_H
    surface, ctx = _canvas(width, height)
    top, bottom = pad - 2, height - pad
    left = 12  # where the slanted end meets the bottom edge

    def outline():
        ctx.new_path()
        ctx.move_to(left + 26, top)
        ctx.line_to(width + 10, top)
        ctx.line_to(width + 10, bottom)
        ctx.line_to(left, bottom)
        ctx.close_path()

    outline()
    body = cairo.LinearGradient(0, top, 0, bottom)
    body.add_color_stop_rgb(0.0, *c.rgb01((255, 255, 255)))
    body.add_color_stop_rgb(0.48, *c.rgb01((240, 242, 248)))
    body.add_color_stop_rgb(0.52, *c.rgb01((222, 226, 236)))
    body.add_color_stop_rgb(1.0, *c.rgb01((196, 202, 216)))
    ctx.set_source(body)
    ctx.fill()
    # Gold edges along the top and the slanted end.
    ctx.new_path()
    ctx.move_to(width + 10, top + 1.5)
    ctx.line_to(left + 26, top + 1.5)
    ctx.line_to(left + 1, bottom - 1.5)
    ctx.line_to(width + 10, bottom - 1.5)
    ctx.set_line_width(3)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.stroke()
    # A navy stripe near the slanted end.
    ctx.new_path()
    ctx.move_to(left + 40, top + 6)
    ctx.line_to(left + 50, top + 6)
    ctx.line_to(left + 30, bottom - 6)
    ctx.line_to(left + 20, bottom - 6)
    ctx.close_path()
    ctx.set_source_rgba(*c.rgb01(c.NAVY_LIGHT, 0.8))
    ctx.fill()
    image = _finish(surface, (width, height))
    return _shadow_in_place(image)


def _shadow_in_place(image):
    shade = image.getchannel("A").filter(ImageFilter.GaussianBlur(4)).point(lambda v: v * 150 // 255)
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    out.alpha_composite(c.fill_mask(shade, (0, 0, 0)), (0, 4))
    out.alpha_composite(image)
    return out


def caption_cell(text, state):
    """One cell of a caption: navy lettering, white on the red bar under the pointer."""
    cell = Image.new("RGBA", (CAPTION_W, BAR_H), (0, 0, 0, 0))
    size = 34 if state != 2 else 32
    mask = c.pad(c.text_mask(text, c.font(c.FONT_DISPLAY, size), tracking=4), 12)
    at = (round(CAPTION_W / 2 - mask.width / 2), round(BAR_H / 2 - mask.height / 2))
    if state == 0:
        cell.alpha_composite(c.fill_mask(mask, c.NAVY), at)
        shifted = Image.new("L", mask.size, 0)
        shifted.paste(mask, (0, 1))
        cell.alpha_composite(c.fill_mask(ImageChops.subtract(shifted, mask).point(lambda v: v * 120 // 255),
                                         (255, 255, 255)), at)
    elif state in (1, 2):
        cell.alpha_composite(c.glow_layer(mask, 5, (90, 0, 0), strength=1.8), at)
        cell.alpha_composite(c.fill_mask(c.dilate(mask, 2), (110, 10, 10)), at)
        cell.alpha_composite(c.fill_mask(mask, (255, 250, 236) if state == 1 else (255, 226, 170)), at)
    else:
        cell.alpha_composite(c.fill_mask(mask.point(lambda v: v * 150 // 255), (120, 128, 146)), at)
    # An invisible floor over the whole cell, so the bar is the button everywhere.
    floor = Image.new("RGBA", cell.size, (0, 0, 0, 1))
    floor.alpha_composite(cell)
    return floor


def caption(text):
    return c.strip([caption_cell(text, state) for state in range(4)])


# --- lights and the flash ----------------------------------------------------


def light(side):
    """The flare of one tower: a hot core on the lamp head and wide beams down the stand."""
    width, height = 253, 460
    lamp_x = TOWERS[0] if side == "left" else TOWERS[1] - (W - width)
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    core = c.radial_alpha((width, height), lamp_x, LAMP_Y, 150, 120, power=1.8)
    image.alpha_composite(c.fill_mask(core, c.FLOODLIGHT))
    surface, ctx = c.new_canvas(width, height)
    direction = 1 if side == "left" else -1
    for spread, reach, alpha in ((70, 430, 0.35), (140, 460, 0.18)):
        grad = cairo.LinearGradient(lamp_x, LAMP_Y, lamp_x + direction * 60, reach)
        grad.add_color_stop_rgba(0, *c.rgb01(c.FLOODLIGHT, alpha))
        grad.add_color_stop_rgba(1, *c.rgb01(c.FLOODLIGHT, 0.0))
        ctx.move_to(lamp_x - 30, LAMP_Y)
        ctx.line_to(lamp_x + 30, LAMP_Y)
        ctx.line_to(lamp_x + direction * 60 + spread, reach)
        ctx.line_to(lamp_x + direction * 60 - spread, reach)
        ctx.close_path()
        ctx.set_source(grad)
        ctx.fill()
    beams = c.to_image(surface).filter(ImageFilter.GaussianBlur(10))
    image.alpha_composite(beams)
    # The image fades out before its edges, so the additive flare has no seams.
    fade = Image.new("L", (width, height), 0)
    pixels = fade.load()
    for y in range(height):
        fy = min(1.0, (height - 1 - y) / 120)
        for x in range(width):
            inner = x if side == "right" else width - 1 - x
            fx = min(1.0, inner / 60)
            pixels[x, y] = int(255 * fx * fy)
    image.putalpha(ImageChops.multiply(image.getchannel("A"), fade))
    return image


def flash():
    """A four-pointed glint with a round glow, 170 x 192, centred on (85, 96)."""
    width, height = 170, 192
    cx, cy = 85, 96
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    glow = c.radial_alpha((width, height), cx, cy, 60, 60, power=2.2)
    image.alpha_composite(c.fill_mask(glow, (255, 240, 200)))
    surface, ctx = _canvas(width, height)
    for angle, length, thick in ((0, 84, 5), (90, 94, 5), (45, 40, 2.5), (135, 40, 2.5)):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(math.radians(angle))
        grad = cairo.LinearGradient(-length, 0, length, 0)
        grad.add_color_stop_rgba(0, 1, 1, 1, 0)
        grad.add_color_stop_rgba(0.5, 1, 1, 1, 1)
        grad.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.move_to(-length, 0)
        ctx.line_to(0, -thick)
        ctx.line_to(length, 0)
        ctx.line_to(0, thick)
        ctx.close_path()
        ctx.set_source(grad)
        ctx.fill()
        ctx.restore()
    image.alpha_composite(_finish(surface, (width, height)))
    core = c.radial_alpha((width, height), cx, cy, 12, 12, power=1.0)
    image.alpha_composite(c.fill_mask(core, (255, 255, 255)))
    return image


# --- files -------------------------------------------------------------------


def gui_file():
    lines = ["FONT body { URL = ../../fonts/font.ttf SIZE = 22 }",
             "FONT small { URL = ../../fonts/font.ttf SIZE = 16 }"]
    for i, (ident, image, _) in enumerate(BUTTONS):
        y = BAR_TOP + BAR_STEP * i + BAR_H // 2
        lines.append(f'BUTTON {ident} {{ POSITION = "{CAPTION_CX} {y}" TYP = FSTEP_BLEND_BUTTON GFX = {image} }}')
    lines.append(f'BUTTON manager {{ POSITION = "{MANAGER_AT[0]} {MANAGER_AT[1]}" TYP = TEXT_BUTTON '
                 f'TXT = "Player" FONT = body RGB = "{CREAM[0]} {CREAM[1]} {CREAM[2]}" OUTLINE = "6 12 30" }}')
    lines.append('BUTTON MORE { POSITION = "872 748" TYP = TEXT_BUTTON TXT = "More games" FONT = small '
                 'RGB = "200 210 230" OUTLINE = "6 12 30" }')
    lines.append('BUTTON EDITOR { POSITION = "960 748" TYP = TEXT_BUTTON TXT = "EDITOR" FONT = small '
                 'RGB = "200 210 230" OUTLINE = "6 12 30" VISIBLE = 0 }')
    path = c.content_path(*OUT, "MainMenu.gui")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", os.path.relpath(path, c.REPO))


def spots_file():
    spots = lamp_spots()
    lines = ["spots {", f"\ti = {len(spots)}"]
    for i, (x, y) in enumerate(spots, start=1):
        lines.append(f"\tspot{i} = {x}, {y}")
    lines.append("}")
    path = c.content_path("data", "spots.dat")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", os.path.relpath(path, c.REPO))


def main():
    c.save_jpg(background(), *OUT, "back.jpg", quality=88)
    c.save_png(logo(), *OUT, "logo.png")
    c.save_png(cards_picture(), *OUT, "cards.png")
    c.save_png(bar(), *OUT, "pasek.png")
    for _, image, text in BUTTONS:
        c.save_png(caption(text), *OUT, image)
    c.save_png(light("left"), *OUT, "light-left.png")
    c.save_png(light("right"), *OUT, "light-right.png")
    c.save_png(flash(), *OUT, "flash.png")
    gui_file()
    spots_file()


if __name__ == "__main__":
    main()
