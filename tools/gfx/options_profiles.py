"""The options screen and the profile manager: panels, buttons, the volume bar and knob.

Everything lands under content/gfx/gui/options/ and content/gfx/gui/profileManager/,
with the two .gui files. Positions are pixels of the 1024 x 768 screen and must agree
with the screens that draw over these images:

options/
- panel.png     600 x 500 navy board drawn by the screen at PANEL_AT, under the GUI.
- pasek.png     BAR_W x BAR_H volume track; the screen draws it with its left edge at
                x 380 and its top at y 290, 360 and 430, and maps the pointer over it.
- rect.png      the knob, drawn with its centre at y = bar top + 7.
- button-*.png  four cells each (normal, over, pressed, disabled) for options.gui.
profileManager/
- panel.png     580 x 540 board drawn at (250, 200); the list rows are written at
                y = 285 + 39 i, centred on x 480, so the list well spans x 270 to 690 and
                y 276 to 668, with the scroll arrows inside its right edge and the five
                buttons in a column to its right.
- font.ttf      the list's font (a copy of the game's display font, licence beside it).
- button-*.png  the seven buttons of profileManager.gui.
"""

import math
import os
import shutil

import cairo
from PIL import Image

import card_style as s
import common as c

SS = s.SS

OPTIONS = ("gfx", "gui", "options")
PROFILES = ("gfx", "gui", "profileManager")

# Options screen (screen pixels).
PANEL_AT = (212, 200)
PANEL_SIZE = (600, 460)
BAR_LEFT = 380
BAR_TOPS = (290, 360, 430)
BAR_W, BAR_H = 260, 14
KNOB = (18, 30)
ROW_LABEL_X = 236

# Profile manager (screen pixels).
PM_AT = (250, 200)
PM_SIZE = (580, 540)
LIST_TOP, LIST_BOTTOM = 276, 668
LIST_X0, LIST_X1 = 270, 690

PILL_H = 40
BUTTON_COLUMN_X = 765
PM_BUTTON_W = 110


def _canvas(width, height):
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def _finish(surface, size):
    return c.to_image(surface).resize(size, Image.LANCZOS)


def _board(width, height, title_band=56):
    """A navy board with a gold rim and a lighter title band, like the match screen's panels."""
    surface, ctx = _canvas(width, height)
    c.rounded_rect(ctx, 3, 5, width - 6, height - 6, 22)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.fill()
    c.rounded_rect(ctx, 2, 2, width - 6, height - 6, 22)
    grad = cairo.LinearGradient(0, 0, 0, height)
    grad.add_color_stop_rgb(0, *c.rgb01(c.NAVY_LIGHT))
    grad.add_color_stop_rgb(0.25, *c.rgb01(c.NAVY))
    grad.add_color_stop_rgb(1, *c.rgb01(c.NAVY_DEEP))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(3)
    ctx.stroke()
    # The title band: a strip of pitch with its white line.
    ctx.save()
    c.rounded_rect(ctx, 2, 2, width - 6, height - 6, 22)
    ctx.clip()
    ctx.rectangle(0, 0, width, title_band)
    band = cairo.LinearGradient(0, 0, 0, title_band)
    band.add_color_stop_rgb(0, *c.rgb01(c.PITCH_LIGHT))
    band.add_color_stop_rgb(1, *c.rgb01(c.PITCH_DARK))
    ctx.set_source(band)
    ctx.fill()
    ctx.restore()
    ctx.move_to(14, title_band)
    ctx.line_to(width - 18, title_band)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2)
    ctx.stroke()
    return surface, ctx


def _title(image, text, centre_x, centre_y, size=34):
    face = c.font(c.FONT_DISPLAY, size)
    mask = c.text_mask(text, face, tracking=3)
    shadow = c.fill_mask(c.pad(mask, 4), c.NAVY_DEEP)
    image.alpha_composite(shadow, (int(centre_x - shadow.width / 2 + 2), int(centre_y - shadow.height / 2 + 2)))
    image.alpha_composite(c.fill_mask(mask, c.LINE_WHITE),
                          (int(centre_x - mask.width / 2), int(centre_y - mask.height / 2)))


def options_panel():
    width, height = PANEL_SIZE
    surface, ctx = _board(width, height)
    # Wells behind the three volume tracks and the two switch rows.
    for top in BAR_TOPS:
        y = top - PANEL_AT[1]
        c.rounded_rect(ctx, 14, y - 17, width - 28, 48, 12)
        ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.55))
        ctx.fill()
    for top in (500, 550):
        y = top - PANEL_AT[1]
        c.rounded_rect(ctx, 14, y - 20, width - 28, 42, 12)
        ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.55))
        ctx.fill()
    image = _finish(surface, PANEL_SIZE)
    _title(image, "OPTIONS", width / 2, 28)
    return image


def pasek():
    """The volume track: a dark groove filling from green to gold, with tick marks."""
    surface, ctx = _canvas(BAR_W, BAR_H)
    c.rounded_rect(ctx, 0.5, 0.5, BAR_W - 1, BAR_H - 1, BAR_H / 2 - 0.5)
    grad = cairo.LinearGradient(0, 0, BAR_W, 0)
    grad.add_color_stop_rgb(0, *c.rgb01(c.PITCH_DARK))
    grad.add_color_stop_rgb(0.6, *c.rgb01(c.PITCH_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.LINE_WHITE))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.35)
    for i in range(1, 10):
        x = 5 + (BAR_W - 10) * i / 10
        ctx.move_to(x, 4)
        ctx.line_to(x, BAR_H - 4)
    ctx.set_line_width(1)
    ctx.stroke()
    return _finish(surface, (BAR_W, BAR_H))


def rect_knob():
    w, h = KNOB
    surface, ctx = _canvas(w, h)
    c.rounded_rect(ctx, 1, 1, w - 2, h - 2, 5)
    grad = cairo.LinearGradient(0, 0, w, 0)
    grad.add_color_stop_rgb(0, *c.rgb01(c.GOLD_LIGHT))
    grad.add_color_stop_rgb(1, *c.rgb01(c.GOLD_DEEP))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.6))
    for dx in (-3, 0, 3):
        ctx.move_to(w / 2 + dx, 8)
        ctx.line_to(w / 2 + dx, h - 8)
    ctx.set_line_width(1.2)
    ctx.stroke()
    return _finish(surface, KNOB)


# --- buttons ---------------------------------------------------------------------------

STATES = ("normal", "over", "pressed", "disabled")


def _greyed(cell):
    grey = cell.convert("LA").convert("RGBA")
    grey.putalpha(cell.getchannel("A").point(lambda v: v * 150 // 255))
    return grey


def _cells(size, draw):
    cells = []
    for state in STATES:
        surface, ctx = _canvas(*size)
        draw(ctx, size, state)
        cell = _finish(surface, size)
        cells.append(_greyed(cell) if state == "disabled" else cell)
    return cells


def _face(colour, state):
    if state == "over":
        return c.mix(colour, (255, 255, 255), 0.22)
    if state == "pressed":
        return c.mix(colour, (0, 0, 0), 0.18)
    return colour


def _pill(ctx, size, state, colour):
    w, h = size
    dy = 1 if state == "pressed" else 0
    c.rounded_rect(ctx, 2, 3, w - 4, h - 4, (h - 4) / 2)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.fill()
    c.rounded_rect(ctx, 2, 1 + dy, w - 4, h - 5, (h - 5) / 2)
    face = _face(colour, state)
    grad = cairo.LinearGradient(0, 0, 0, h)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(face, (255, 255, 255), 0.3)))
    grad.add_color_stop_rgb(0.55, *c.rgb01(face))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(face, (0, 0, 0), 0.3)))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT if state == "over" else c.GOLD))
    ctx.set_line_width(2)
    ctx.stroke()


def _label(cell, text, state, size=20):
    face = c.font(c.FONT_DISPLAY, size)
    mask = c.text_mask(text, face, tracking=1)
    dy = 1 if state == "pressed" else 0
    x = int((cell.width - mask.width) / 2)
    y = int((cell.height - 2 - mask.height) / 2) + dy
    cell.alpha_composite(c.fill_mask(mask, c.NAVY_DEEP), (x + 1, y + 1))
    colour = c.GOLD_LIGHT if state == "over" else c.LINE_WHITE
    cell.alpha_composite(c.fill_mask(mask, colour), (x, y))
    return cell


def pill_button(text, width, colour=c.NAVY_LIGHT):
    size = (width, PILL_H)
    cells = _cells(size, lambda ctx, sz, st: _pill(ctx, sz, st, colour))
    labelled = [_label(cell, text, state) for cell, state in zip(cells, STATES)]
    labelled[3] = _greyed(_label(cells[3].copy(), text, "normal"))
    return c.strip(labelled)


def _round(ctx, size, state, colour):
    w, h = size
    r = min(w, h) / 2 - 2
    cy = h / 2 + (1 if state == "pressed" else 0)
    face = _face(colour, state)
    grad = cairo.RadialGradient(w / 2 - r * 0.3, cy - r * 0.4, 1, w / 2, cy, r * 1.1)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(face, (255, 255, 255), 0.35)))
    grad.add_color_stop_rgb(0.6, *c.rgb01(face))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(face, (0, 0, 0), 0.35)))
    ctx.arc(w / 2, cy, r, 0, 2 * math.pi)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT if state == "over" else c.GOLD))
    ctx.set_line_width(1.8)
    ctx.stroke()
    return w / 2, cy


def sign_button(plus):
    def draw(ctx, size, state):
        cx, cy = _round(ctx, size, state, c.PITCH_LIGHT)
        ctx.set_source_rgb(1, 1, 1)
        ctx.set_line_width(3.2)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.move_to(cx - 7, cy)
        ctx.line_to(cx + 7, cy)
        if plus:
            ctx.move_to(cx, cy - 7)
            ctx.line_to(cx, cy + 7)
        ctx.stroke()

    return c.strip(_cells((34, 34), draw))


def arrow_button(up):
    def draw(ctx, size, state):
        cx, cy = _round(ctx, size, state, c.NAVY_LIGHT)
        ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT if state == "over" else (255, 255, 255)))
        d = -1 if up else 1
        ctx.move_to(cx - 8, cy - 4 * d)
        ctx.line_to(cx + 8, cy - 4 * d)
        ctx.line_to(cx, cy + 6 * d)
        ctx.close_path()
        ctx.fill()

    return c.strip(_cells((34, 34), draw))


# --- profile manager ---------------------------------------------------------------------


def profiles_panel():
    width, height = PM_SIZE
    surface, ctx = _board(width, height)
    # The list well: ten rows, each 39 pixels apart, with faint lines between them.
    x0, x1 = LIST_X0 - PM_AT[0], LIST_X1 - PM_AT[0]
    top, bottom = LIST_TOP - PM_AT[1], LIST_BOTTOM - PM_AT[1]
    c.rounded_rect(ctx, x0, top, x1 - x0, bottom - top, 12)
    ctx.set_source_rgba(*c.rgb01(c.PITCH_SHADOW, 0.85))
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.5))
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.08)
    ctx.set_line_width(1)
    for i in range(1, 10):
        y = 285 + 39 * i - 8 - PM_AT[1]
        ctx.move_to(x0 + 12, y)
        ctx.line_to(x1 - 12, y)
    ctx.stroke()
    image = _finish(surface, PM_SIZE)
    _title(image, "PROFILES", width / 2, 28)
    return image


def copy_font():
    source = os.path.join(c.FONTS, "bluehigh.ttf")
    shutil.copyfile(source, c.content_path(*PROFILES, "font.ttf"))
    shutil.copyfile(os.path.join(c.FONTS, "LICENSE-Play.txt"), c.content_path(*PROFILES, "LICENSE-font.txt"))


OPTIONS_GUI = """\
FONT label {{ URL = ../../fonts/bluehigh.ttf SIZE = 20 }}
FONT small {{ URL = ../../fonts/font.ttf SIZE = 16 }}

TEXT music {{ POSITION = "{lx} {y0} 140" TXT = "MUSIC" FONT = label RGB = "255 244 214" SHADOW = "6 12 30" }}
TEXT effects {{ POSITION = "{lx} {y1} 140" TXT = "EFFECTS" FONT = label RGB = "255 244 214" SHADOW = "6 12 30" }}
TEXT comment {{ POSITION = "{lx} {y2} 140" TXT = "COMMENTARY" FONT = label RGB = "255 244 214" SHADOW = "6 12 30" }}
BUTTON minus1 {{ POSITION = "{mx} {c0}" TYP = FSTEP_BUTTON GFX = button-minus.png }}
BUTTON plus1 {{ POSITION = "{px} {c0}" TYP = FSTEP_BUTTON GFX = button-plus.png }}
BUTTON minus2 {{ POSITION = "{mx} {c1}" TYP = FSTEP_BUTTON GFX = button-minus.png }}
BUTTON plus2 {{ POSITION = "{px} {c1}" TYP = FSTEP_BUTTON GFX = button-plus.png }}
TEXT dragHint {{ POSITION = "{hx} {hy} 120" TXT = "drag the bar" FONT = small ALIGN = CENTER RGB = "200 210 230" }}

TEXT screen {{ POSITION = "{lx} 489 140" TXT = "DISPLAY" FONT = label RGB = "255 244 214" SHADOW = "6 12 30" }}
BUTTON on {{ POSITION = "{tx} 500" TYP = FSTEP_BUTTON GFX = button-fullscreen.png }}
BUTTON off {{ POSITION = "{tx} 500" TYP = FSTEP_BUTTON GFX = button-window.png }}
TEXT mute {{ POSITION = "{lx} 539 150" TXT = "MATCH MUSIC" FONT = label RGB = "255 244 214" SHADOW = "6 12 30" }}
BUTTON onMute {{ POSITION = "{tx} 550" TYP = FSTEP_BUTTON GFX = button-music-off.png }}
BUTTON offMute {{ POSITION = "{tx} 550" TYP = FSTEP_BUTTON GFX = button-music-on.png }}

BUTTON ok {{ POSITION = "512 612" TYP = FSTEP_BUTTON GFX = button-ok.png }}
"""

PROFILES_GUI = """\
FONT small {{ URL = ../../fonts/font.ttf SIZE = 16 }}
BUTTON UP {{ POSITION = "{ax} 296" TYP = FSTEP_BUTTON GFX = button-up.png }}
BUTTON DOWN {{ POSITION = "{ax} 648" TYP = FSTEP_BUTTON GFX = button-down.png }}
BUTTON NEW {{ POSITION = "{bx} 300" TYP = FSTEP_BUTTON GFX = button-new.png }}
BUTTON RENAME {{ POSITION = "{bx} 352" TYP = FSTEP_BUTTON GFX = button-rename.png }}
BUTTON DELETE {{ POSITION = "{bx} 404" TYP = FSTEP_BUTTON GFX = button-delete.png }}
BUTTON OK {{ POSITION = "{bx} 596" TYP = FSTEP_BUTTON GFX = button-ok.png }}
BUTTON CANCEL {{ POSITION = "{bx} 648" TYP = FSTEP_BUTTON GFX = button-cancel.png }}
TEXT hint {{ POSITION = "{lx} 708 {lw}" TXT = "Click a name to choose it." FONT = small ALIGN = CENTER RGB = "200 210 230" }}
"""


def write_text(text, *parts):
    with open(c.content_path(*parts), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    c.save_png(options_panel(), *OPTIONS, "panel.png")
    c.save_png(pasek(), *OPTIONS, "pasek.png")
    c.save_png(rect_knob(), *OPTIONS, "rect.png")
    c.save_png(sign_button(True), *OPTIONS, "button-plus.png")
    c.save_png(sign_button(False), *OPTIONS, "button-minus.png")
    c.save_png(pill_button("FULL SCREEN", 170), *OPTIONS, "button-fullscreen.png")
    c.save_png(pill_button("WINDOW", 170), *OPTIONS, "button-window.png")
    c.save_png(pill_button("ON", 170, c.PITCH_LIGHT), *OPTIONS, "button-music-on.png")
    c.save_png(pill_button("OFF", 170, (150, 40, 40)), *OPTIONS, "button-music-off.png")
    c.save_png(pill_button("OK", PM_BUTTON_W, c.PITCH_LIGHT), *OPTIONS, "button-ok.png")
    centre = [top + 7 for top in BAR_TOPS]
    write_text(OPTIONS_GUI.format(lx=ROW_LABEL_X, y0=BAR_TOPS[0] - 4, y1=BAR_TOPS[1] - 4, y2=BAR_TOPS[2] - 4,
                                  c0=centre[0], c1=centre[1], mx=BAR_LEFT + BAR_W + 36, px=BAR_LEFT + BAR_W + 80,
                                  hx=BAR_LEFT + BAR_W, hy=BAR_TOPS[2] - 2, tx=BAR_LEFT + 130),
               *OPTIONS, "options.gui")

    c.save_png(profiles_panel(), *PROFILES, "panel.png")
    copy_font()
    c.save_png(arrow_button(True), *PROFILES, "button-up.png")
    c.save_png(arrow_button(False), *PROFILES, "button-down.png")
    c.save_png(pill_button("NEW", PM_BUTTON_W, c.PITCH_LIGHT), *PROFILES, "button-new.png")
    c.save_png(pill_button("RENAME", PM_BUTTON_W), *PROFILES, "button-rename.png")
    c.save_png(pill_button("DELETE", PM_BUTTON_W, (150, 40, 40)), *PROFILES, "button-delete.png")
    c.save_png(pill_button("OK", PM_BUTTON_W, c.PITCH_LIGHT), *PROFILES, "button-ok.png")
    c.save_png(pill_button("CANCEL", PM_BUTTON_W), *PROFILES, "button-cancel.png")
    write_text(PROFILES_GUI.format(ax=LIST_X1 - 22, bx=BUTTON_COLUMN_X, lx=LIST_X0, lw=LIST_X1 - LIST_X0), *PROFILES, "profileManager.gui")


if __name__ == "__main__":
    main()
