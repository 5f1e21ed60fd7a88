"""The cup's screens: the result screens (match over, knockout phase reached, out in the
group, knocked out, cup won), the country choice and the no-moves decision, in the look of
the dialogs (navy boards with a gold rim over a floodlit stadium).

Screen positions are pixels of the 1024 x 768 screen. What each screen relies on:

- <screen>/back.jpg, panel.png, <screen>.gui for matchEndInfo, fazaPucharowa, loseGame and
                       pucharowaLose, and winCup/wincup.gui: the stadium drawn at (0, 0);
                       the panel (PANEL_W x PANEL_H, drawn centred on the screen) under the
                       title the game writes at y 240, the text block from (310, 320), 400
                       wide, and (match over) the score at y 405 on its LED band; the "ok"
                       button below them. ok.png 4 cells 130 x 48.
- winCup/karty.png     a fan of cards, drawn with its top-left corner at (35, 205).
- winCup/cup.png       the cup, top-left corner at (373, 0), clear of the panel below.
- winCup/light-left.png, light-right.png
                       the two floodlight beams (253 wide, full height) from the top
                       corners, added in light blending; flash.png a camera flash (centred).
- wyborKraju/back.png  the light card behind the flags (drawn centred), with the title line
                       at y 190 (black text), the flag cells from (353, 260), 55 x 40, six to
                       a row, and the name line at y 557 centred on x 400.
  wyborKraju/obwodka.png the frame under the picked flag (centred on its cell).
  wyborKraju/wyborKraju.gui "next" (to the second page), "prev" in its place (back to the
                       first, hidden at first) and "exit" (take the pick) right of the
                       name line; next.png, prev.png and exit.png 4 cells 104 x 44.
- check/panel.png, check.gui, font.ttf
                       the decision's panel (drawn centred) with the text block from
                       (330, 270), 400 wide, and the three text buttons "end", "shuffle" and
                       "retry" below it. font.ttf is Lato Bold (fonts-lato), licence beside it.
"""

import math
import os
import random
import shutil

import cairo
from PIL import Image, ImageEnhance

import common as c
import dialogs as d
import loading_back as lb

PANEL_W, PANEL_H = 520, 380
SCREENS = {
    # folder: (gui file, accent colour, stadium mood)
    "matchEndInfo": ("matchEndInfo.gui", c.GOLD, "night"),
    "fazaPucharowa": ("fazaPucharowa.gui", d.GREEN, "warm"),
    "loseGame": ("loseGame.gui", d.RED, "cold"),
    "pucharowaLose": ("pucharowaLose.gui", d.RED, "cold"),
    "winCup": ("wincup.gui", c.GOLD, "warm"),
}
OK_Y = 530
SCORE_Y = 405
CHECK_W, CHECK_H = 500, 330
CHECK_BUTTONS = (("end", 392), ("shuffle", 440), ("retry", 488))
PICK_W, PICK_H = 520, 470


# --- the stadium ----------------------------------------------------------------------


def stadium():
    """The loading screen's floodlit stadium without its title and loading line."""
    rng = random.Random(1905)
    image = lb.sky()
    image.alpha_composite(lb.stand_layer(rng))
    image.alpha_composite(lb.light_pitch(lb.pitch_layer(rng)))
    image.alpha_composite(lb.hoardings())
    lb.centre_ball(image)
    image = c.vignette(image, strength=0.7)
    glow, lamps = lb.floodlights()
    image = c.add_light(image, glow)
    image.alpha_composite(lamps)
    image = c.add_light(image, lb._bloom(lamps))
    return c.add_light(image, lb.beams())


def moody(image, mood):
    """Warm and bright for good news, cold and dim for bad news."""
    rgb = image.convert("RGB")
    if mood == "warm":
        tint = Image.new("RGB", rgb.size, (255, 200, 90))
        rgb = Image.blend(rgb, tint, 0.10)
        rgb = ImageEnhance.Brightness(rgb).enhance(1.05)
    elif mood == "cold":
        rgb = ImageEnhance.Color(rgb).enhance(0.45)
        tint = Image.new("RGB", rgb.size, (30, 50, 110))
        rgb = Image.blend(rgb, tint, 0.25)
        rgb = ImageEnhance.Brightness(rgb).enhance(0.75)
    else:
        rgb = ImageEnhance.Brightness(rgb).enhance(0.9)
    return rgb


# --- panels -----------------------------------------------------------------------------


def result_panel(accent, score_band, stars=False):
    """Drawn centred on (512, 384)."""
    w, h = PANEL_W + 24, PANEL_H + 24
    left, top = 512 - w / 2, 384 - h / 2
    surface, ctx = d._canvas(w, h)
    d._board(ctx, 12, 12, PANEL_W, PANEL_H, 22)
    # An accent stripe under the title, as a captain's armband.
    ctx.rectangle(60, 282 - top, w - 120, 3)
    ctx.set_source_rgba(*c.rgb01(accent, 0.9))
    ctx.fill()
    if score_band:
        d._led_band(ctx, 352 - left, SCORE_Y - 6 - top, 320, 40)
    for k in range(4):
        d._chevrons(ctx, 40 + k * 30, h - 36, 3, 8, c.GOLD, 0.6)
        ctx.save()
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
        d._chevrons(ctx, 40 + k * 30, h - 36, 3, 8, c.GOLD, 0.6)
        ctx.restore()
    if stars:
        # Five stars under the text, one for each round the champions won.
        for k in range(5):
            _star(ctx, w / 2 + (k - 2) * 46, 450 - top, 15, 6.5)
            ctx.set_source_rgb(*c.rgb01(c.GOLD))
            ctx.fill()
    panel = d._finish(surface, (w, h))
    return c.soft_shadow(panel, 5, 160, (0, 3))


def check_panel():
    w, h = CHECK_W + 24, CHECK_H + 24
    left, top = 512 - w / 2, 384 - h / 2
    surface, ctx = d._canvas(w, h)
    d._board(ctx, 12, 12, CHECK_W, CHECK_H, 22)
    # Thin lines between the three choices.
    for (_, y0), (_, y1) in zip(CHECK_BUTTONS, CHECK_BUTTONS[1:]):
        y = (y0 + y1) / 2 - top
        ctx.move_to(512 - 150 - left, y)
        ctx.line_to(512 + 150 - left, y)
        ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.16))
        ctx.set_line_width(1)
        ctx.stroke()
    ctx.rectangle(80, CHECK_BUTTONS[0][1] - 30 - top, w - 160, 2)
    ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.8))
    ctx.fill()
    panel = d._finish(surface, (w, h))
    return c.soft_shadow(panel, 5, 160, (0, 3))


def pick_back():
    """A light card with a navy rim; the flags sit on a pale pitch-green field."""
    w, h = PICK_W + 24, PICK_H + 24
    left, top = 512 - w / 2, 384 - h / 2
    surface, ctx = d._canvas(w, h)
    c.rounded_rect(ctx, 12, 12, PICK_W, PICK_H, 22)
    ctx.set_source(d._gradient(12, 12 + PICK_H, [(0, (255, 250, 236)), (1, (232, 222, 196))]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2.4)
    ctx.stroke()
    # The field of flags: six columns of 55, six rows of 40.
    fx, fy = 353 - 10 - left, 260 - 10 - top
    c.rounded_rect(ctx, fx, fy, 6 * 55 + 20, 6 * 40 + 20, 12)
    ctx.set_source_rgb(*c.rgb01(c.mix(c.PITCH_LIGHT, (255, 255, 255), 0.72)))
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.PITCH_DARK, 0.6))
    ctx.set_line_width(1.5)
    ctx.stroke()
    for k in range(1, 6):
        y = fy + 10 + k * 40
        ctx.move_to(fx + 8, y)
        ctx.line_to(fx + 6 * 55 + 12, y)
        ctx.set_source_rgba(*c.rgb01(c.PITCH_DARK, 0.12))
        ctx.set_line_width(1)
        ctx.stroke()
    # The name line.
    c.rounded_rect(ctx, 400 - 120 - left, 551 - top, 240, 38, 10)
    ctx.set_source_rgba(*c.rgb01(c.NAVY, 0.08))
    ctx.fill()
    image = d._finish(surface, (w, h))
    return c.soft_shadow(image, 6, 170, (0, 3))


def obwodka():
    w, h = 62, 46
    surface, ctx = d._canvas(w, h)
    c.rounded_rect(ctx, 3, 3, w - 6, h - 6, 7)
    ctx.set_source_rgba(*c.rgb01(c.GOLD_LIGHT, 0.55))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(3)
    ctx.stroke()
    return d._finish(surface, (w, h))


# --- the cup-won screen -----------------------------------------------------------------


def cup():
    w, h = 280, 196
    surface, ctx = d._canvas(w, h)
    gold = d._gradient(0, h, [(0, c.GOLD_LIGHT), (0.45, c.GOLD), (1, c.GOLD_DEEP)])
    cx = w / 2
    # Handles.
    ctx.set_line_width(11)
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx + side * 62, 58)
        ctx.scale(side, 1)
        ctx.arc(0, 0, 34, -math.pi / 2.2, math.pi / 2.4)
        ctx.restore()
        ctx.stroke()
    # The bowl.
    ctx.move_to(cx - 72, 14)
    ctx.line_to(cx + 72, 14)
    ctx.curve_to(cx + 70, 80, cx + 40, 112, cx + 12, 120)
    ctx.line_to(cx - 12, 120)
    ctx.curve_to(cx - 40, 112, cx - 70, 80, cx - 72, 14)
    ctx.close_path()
    ctx.set_source(gold)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.rectangle(cx - 74, 8, 148, 10)
    ctx.set_source(gold)
    ctx.fill()
    # Stem and base.
    ctx.rectangle(cx - 10, 120, 20, 34)
    ctx.set_source(gold)
    ctx.fill()
    c.rounded_rect(ctx, cx - 46, 152, 92, 16, 5)
    ctx.set_source(gold)
    ctx.fill()
    c.rounded_rect(ctx, cx - 58, 166, 116, 24, 6)
    ctx.set_source_rgb(*c.rgb01(c.NAVY))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2)
    ctx.stroke()
    # A gloss on the bowl and a star on it.
    ctx.move_to(cx - 52, 22)
    ctx.curve_to(cx - 50, 70, cx - 32, 96, cx - 18, 104)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.set_line_width(6)
    ctx.stroke()
    _star(ctx, cx, 60, 18, 8)
    ctx.set_source_rgb(*c.rgb01(c.NAVY))
    ctx.fill()
    image = d._finish(surface, (w, h))
    return c.soft_shadow(image, 4, 150, (0, 3))


def _star(ctx, cx, cy, outer, inner):
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        (ctx.move_to if k == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def cards_fan():
    """Ten to ace of clubs fanned about a point below them, as a hand holds cards, the ace on top.

    Each card turns far enough past the one under it that the rank in that card's top-left
    corner stays in sight, so the fan reads 10, J, Q, K, A.
    """
    faces = Image.open(c.content_path("gfx", "cards", "faces-4.png")).convert("RGBA")
    cell = lambda k: faces.crop((k * 80, 0, k * 80 + 80, 112)).resize((78, 109), Image.LANCZOS)
    out = Image.new("RGBA", (250, 330), (0, 0, 0, 0))
    pivot_x, pivot_y, radius = 108, 310, 150
    for n, k in enumerate((8, 9, 10, 11, 12)):
        angle = (n - 2) * 13
        a = math.radians(angle)
        card = cell(k).rotate(-angle, resample=Image.BICUBIC, expand=True)
        cx = pivot_x + radius * math.sin(a)
        cy = pivot_y - radius * math.cos(a)
        out.alpha_composite(card, (int(cx - card.width / 2), int(cy - card.height / 2)))
    return c.soft_shadow(out, 5, 150, (0, 3))


def light(right):
    w, h = 253, 768
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    surface, ctx = c.new_canvas(w, h)
    ctx.move_to(0, 0)
    ctx.line_to(70, 0)
    ctx.line_to(w, h)
    ctx.line_to(0, h * 0.55)
    ctx.close_path()
    grad = cairo.LinearGradient(0, 0, w * 0.6, h)
    grad.add_color_stop_rgba(0, *c.rgb01(c.FLOODLIGHT, 1.0))
    grad.add_color_stop_rgba(1, *c.rgb01(c.FLOODLIGHT, 0.0))
    ctx.set_source(grad)
    ctx.fill()
    beam = c.to_image(surface)
    layer.alpha_composite(beam)
    image = layer.convert("RGB").convert("RGBA")
    return image.transpose(Image.FLIP_LEFT_RIGHT) if right else image


def flash():
    size = 64
    image = c.radial_alpha((size, size), size / 2, size / 2, size / 2, size / 2, power=3.0)
    surface, ctx = c.new_canvas(size, size)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    for a in (0, math.pi / 2):
        ctx.save()
        ctx.translate(size / 2, size / 2)
        ctx.rotate(a)
        ctx.move_to(-size / 2, 0)
        ctx.line_to(0, -2)
        ctx.line_to(size / 2, 0)
        ctx.line_to(0, 2)
        ctx.close_path()
        ctx.fill()
        ctx.restore()
    rays = c.to_image(surface)
    glow = c.fill_mask(image, (255, 250, 230))
    glow.alpha_composite(rays)
    return glow


# --- GUI files ------------------------------------------------------------------------


def result_gui():
    return [d._button("ok", 512, OK_Y, "ok.png")]


def pick_gui():
    # "next" shows on the first page and "prev" in its place on the second.
    return [d._button("next", 598, 566, "next.png"),
            'BUTTON prev { POSITION = "598 566" TYP = FSTEP_BUTTON GFX = prev.png VISIBLE = 0 }',
            d._button("exit", 710, 566, "exit.png")]


def check_gui():
    lines = ["FONT big { URL = ../../fonts/bluehigh.ttf SIZE = 30 }"]
    captions = {"end": "End the table", "shuffle": "Shuffle", "retry": "Retry"}
    for name, y in CHECK_BUTTONS:
        lines.append(f'BUTTON {name} {{ POSITION = "512 {y}" TYP = TEXT_BUTTON TXT = "{captions[name]}" '
                     f'FONT = big RGB = "255 232 150" OUTLINE = "6 12 30" }}')
    return lines


def copy_font():
    for name, target in (("font.ttf", "font.ttf"), ("LICENSE-Lato.txt", "LICENSE-Lato.txt")):
        path = c.content_path("gfx", "gui", "check", target)
        shutil.copyfile(os.path.join(c.FONTS, name), path)
        print("font:", os.path.relpath(path, c.REPO))


def main():
    base = stadium()
    ok = d.pill_button(130, 48, d.GREEN, "OK", "tick")
    for folder, (gui, accent, mood) in SCREENS.items():
        c.save_jpg(moody(base, mood), "gfx", "gui", folder, "back.jpg", quality=88)
        c.save_png(result_panel(accent, folder == "matchEndInfo", folder == "winCup"), "gfx", "gui", folder, "panel.png")
        c.save_png(ok, "gfx", "gui", folder, "ok.png")
        d.write_gui(result_gui(), "gfx", "gui", folder, gui)
    c.save_png(cup(), "gfx", "gui", "winCup", "cup.png")
    c.save_png(cards_fan(), "gfx", "gui", "winCup", "karty.png")
    c.save_png(light(False), "gfx", "gui", "winCup", "light-left.png")
    c.save_png(light(True), "gfx", "gui", "winCup", "light-right.png")
    c.save_png(flash(), "gfx", "gui", "winCup", "flash.png")

    c.save_png(pick_back(), "gfx", "gui", "wyborKraju", "back.png")
    c.save_png(obwodka(), "gfx", "gui", "wyborKraju", "obwodka.png")
    c.save_png(d.pill_button(104, 44, d.BLUE, "More"), "gfx", "gui", "wyborKraju", "next.png")
    c.save_png(d.pill_button(104, 44, d.BLUE, "Back"), "gfx", "gui", "wyborKraju", "prev.png")
    c.save_png(d.pill_button(104, 44, d.GREEN, "Play", "tick"), "gfx", "gui", "wyborKraju", "exit.png")
    d.write_gui(pick_gui(), "gfx", "gui", "wyborKraju", "wyborKraju.gui")

    c.save_png(check_panel(), "gfx", "gui", "check", "panel.png")
    d.write_gui(check_gui(), "gfx", "gui", "check", "check.gui")
    copy_font()


if __name__ == "__main__":
    main()
