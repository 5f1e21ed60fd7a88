"""The dialogs: the pop-up, the name entry, the quest-continue question, the in-game menu
and the level-won summary, in the look of the match screen's HUD (navy boards with a gold
rim, dark LED bands, round and pill buttons lit from the top left).

Screen positions are pixels of the 1024 x 768 screen. What each screen relies on:

- popUp/dialog.txt     the theme "dialog" of the three small dialogs' windows: the frame of
                       "temat1" with an opaque middle, so a dialog over another stays clean;
                       its pieces are dialog_*.png; bars and boxes are temat1's.
- popUp/popUp.gui      "main" window (the game sets its height to the message's + 200),
                       "t1" message, "yes" and "no" buttons (the game puts their centres at
                       y = message height + 320; "yes" alone is centred in the window).
                       yes.png (tick, green) and no.png (cross, red): 4 cells 120 x 48.
- enterText/enterText.gui
                       "frame" window, "text" prompt, "field" (the box under the name the
                       game writes centred on x 500 from y 340), "ok" and "cancel" buttons.
                       field.png 320 x 48 (top-left at 340, 332); ok.png, cancel.png 4 cells.
- resume/resume_quest.gui
                       a window with a question and the buttons "resume", "new" and "exit"
                       (a round close button on the window's corner). resume.png, new.png
                       4 cells 200 x 52; exit.png 4 cells 40 x 40.
- inGameMenu/inGameMenu.gui and panel.png
                       the panel (360 x 440, drawn centred on the screen) with the title
                       "PAUSE" at its top and five slots; five rippling text buttons
                       "resume", "restart" (the game adds the retries in brackets),
                       "options", "help" and "mainmenu" centred on the slots. No other
                       objects: the game keeps the places of at most five.
- winScreen/winScreen.gui, panel.png and font.ttf
                       the panel (440 x 500, drawn centred, zoomed and turned) with the title
                       "TABLE WON!"; bands under the rows the game writes at y 240, 279,
                       323, 365, 407, 449 and 491 from x 350 to 650; the "OK" button below.
                       font.ttf is Play Bold (fonts-play), with its licence beside it.
"""

import os
import shutil

import cairo
from PIL import Image

import caption_art as art
import common as c
import window_theme as theme

SS = 4
CREAM = (255, 244, 214)
LED_DARK = (4, 10, 20)
GREEN = (34, 150, 66)
RED = (200, 52, 44)
BLUE = (36, 112, 214)
WIN_ROWS_Y = (240, 279, 323, 365, 407, 449, 491)
WIN_ROW_H = 27  # the 22 px font's line


# --- drawing helpers -------------------------------------------------------------------


def _canvas(width, height):
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    return surface, ctx


def _finish(surface, size):
    return c.to_image(surface).resize(size, Image.LANCZOS)


def _gradient(y0, y1, stops):
    grad = cairo.LinearGradient(0, y0, 0, y1)
    for at, colour in stops:
        grad.add_color_stop_rgb(at, *c.rgb01(colour))
    return grad


def _chevrons(ctx, x, y, count, size, colour, alpha=1.0):
    ctx.set_source_rgba(*c.rgb01(colour, alpha))
    ctx.set_line_width(2)
    for k in range(count):
        ctx.move_to(x + k * size * 0.8, y - size / 2)
        ctx.line_to(x + k * size * 0.8 + size / 2, y)
        ctx.line_to(x + k * size * 0.8, y + size / 2)
        ctx.stroke()


def _board(ctx, x, y, w, h, radius=18):
    """A navy board with a dark edge and a gold rim, as the HUD's panels."""
    c.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source(_gradient(y, y + h, [(0, c.NAVY_LIGHT), (0.35, c.NAVY), (1, c.NAVY_DEEP)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(2.4)
    ctx.stroke()
    # A faint inner line, as the pitch's touchline.
    c.rounded_rect(ctx, x + 9, y + 9, w - 18, h - 18, radius - 6)
    ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.12))
    ctx.set_line_width(1.2)
    ctx.stroke()


def _led_band(ctx, x, y, w, h, radius=7):
    c.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source_rgb(*c.rgb01(LED_DARK))
    ctx.fill_preserve()
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.85))
    ctx.set_line_width(1.2)
    ctx.stroke()


def _title(image, text, cx, cy, size):
    word = art.trim(art.word(text, size, "gold"))
    c.paste_centered(image, word, cx, cy)


# --- buttons ---------------------------------------------------------------------------


def _pill_cell(width, height, colour, state, label=None, icon=None):
    surface, ctx = _canvas(width, height)
    lift = {"normal": 0.0, "over": 0.22, "pressed": -0.15, "disabled": 0.0}[state]
    face = c.mix(colour, (255, 255, 255), lift) if lift >= 0 else c.mix(colour, (0, 0, 0), -lift)
    dy = 1 if state == "pressed" else 0
    x, y, w, h = 3, 3 + dy, width - 6, height - 8
    c.rounded_rect(ctx, x, y, w, h, h / 2)
    ctx.set_source(_gradient(y, y + h, [(0, c.mix(face, (255, 255, 255), 0.3)), (0.55, face),
                                        (1, c.mix(face, (0, 0, 0), 0.35))]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT if state == "over" else c.GOLD))
    ctx.set_line_width(1.8)
    ctx.stroke()
    # The gloss along the top, as on the HUD's round buttons.
    c.rounded_rect(ctx, x + h * 0.35, y + 2.5, w - h * 0.7, h * 0.32, h * 0.16)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill()
    cx, cy = width / 2, y + h / 2
    ink = c.GOLD_LIGHT if state == "over" else (255, 255, 255)
    text_w = 0
    face_font = c.font(c.FONT_DISPLAY, int(h * 0.5))
    if label:
        text_w = face_font.getlength(label)
    if icon:
        ix = cx - (text_w / 2 + 4 if label else 0)
        ctx.set_source_rgb(*c.rgb01(ink))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_width(3.6)
        if icon == "tick":
            ctx.move_to(ix - 8, cy)
            ctx.line_to(ix - 2, cy + 6)
            ctx.line_to(ix + 9, cy - 7)
        else:
            ctx.move_to(ix - 7, cy - 7)
            ctx.line_to(ix + 7, cy + 7)
            ctx.move_to(ix + 7, cy - 7)
            ctx.line_to(ix - 7, cy + 7)
        ctx.stroke()
    cell = _finish(surface, (width, height))
    if label:
        mask = c.text_mask(label, face_font, tracking=1)
        lx = cx + (12 if icon else 0)
        c.paste_centered(cell, c.fill_mask(mask, c.NAVY_DEEP), lx + 1, cy + 2)
        c.paste_centered(cell, c.fill_mask(mask, ink), lx, cy + 1)
    if state == "disabled":
        grey = cell.convert("LA").convert("RGBA")
        grey.putalpha(cell.getchannel("A").point(lambda v: v * 150 // 255))
        cell = grey
    return cell


def pill_button(width, height, colour, label=None, icon=None):
    """Normal, over, pressed and disabled cells side by side (FSTEP_BUTTON)."""
    return c.strip([_pill_cell(width, height, colour, s, label, icon)
                    for s in ("normal", "over", "pressed", "disabled")])


def _close_cell(size, state):
    surface, ctx = _canvas(size, size)
    lift = {"normal": 0.0, "over": 0.22, "pressed": -0.15, "disabled": 0.0}[state]
    face = c.mix(RED, (255, 255, 255), lift) if lift >= 0 else c.mix(RED, (0, 0, 0), -lift)
    r = size / 2 - 3
    cx = cy = size / 2
    grad = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.45, 1, cx, cy, r * 1.1)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(face, (255, 255, 255), 0.35)))
    grad.add_color_stop_rgb(0.6, *c.rgb01(face))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(face, (0, 0, 0), 0.35)))
    ctx.arc(cx, cy, r, 0, 6.2832)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_LIGHT if state == "over" else c.GOLD))
    ctx.set_line_width(1.8)
    ctx.stroke()
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(3.2)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    k = r * 0.42
    ctx.move_to(cx - k, cy - k)
    ctx.line_to(cx + k, cy + k)
    ctx.move_to(cx + k, cy - k)
    ctx.line_to(cx - k, cy + k)
    ctx.stroke()
    return _finish(surface, (size, size))


def close_button(size):
    return c.strip([_close_cell(size, s) for s in ("normal", "over", "pressed", "disabled")])


# --- panels ----------------------------------------------------------------------------


def entry_field():
    """The box the typed name sits in: a dark LED band with a gold edge."""
    w, h = 320, 48
    surface, ctx = _canvas(w, h)
    _led_band(ctx, 2, 2, w - 4, h - 4, 10)
    return _finish(surface, (w, h))


IGM_W, IGM_H = 360, 440
IGM_SLOTS_Y = (-108, -46, 16, 78, 140)  # the buttons' centres, from the screen's centre


def in_game_menu_panel():
    w, h = IGM_W + 24, IGM_H + 24
    surface, ctx = _canvas(w, h)
    _board(ctx, 12, 12, IGM_W, IGM_H, 22)
    # Slots for the five buttons.
    for dy in IGM_SLOTS_Y:
        y = h / 2 + dy
        c.rounded_rect(ctx, 52, y - 24, w - 104, 44, 12)
        ctx.set_source_rgba(*c.rgb01(LED_DARK, 0.55))
        ctx.fill_preserve()
        ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.55))
        ctx.set_line_width(1)
        ctx.stroke()
    for k in range(4):
        _chevrons(ctx, 40 + k * 30, h - 40, 3, 8, c.GOLD, 0.6)
        ctx.save()
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
        _chevrons(ctx, 40 + k * 30, h - 40, 3, 8, c.GOLD, 0.6)
        ctx.restore()
    panel = _finish(surface, (w, h))
    _title(panel, "PAUSE", w / 2, 62, 40)
    ball = c.football(24, turn=(0.3, 0.5, 0.1))
    c.paste_centered(panel, ball, w / 2, h - 40)
    return c.soft_shadow(panel, 5, 160, (0, 3))


WIN_W, WIN_H = 440, 500


def win_panel():
    """Drawn centred on (512, 384): the panel's (0, 0) lies at the screen's (292 - 12, 134 - 12)."""
    w, h = WIN_W + 24, WIN_H + 24
    left, top = 512 - w / 2, 384 - h / 2  # screen position of the image's corner
    surface, ctx = _canvas(w, h)
    _board(ctx, 12, 12, WIN_W, WIN_H, 22)
    # Row 0 (the match) and row 1 (this table's goals) on LED bands.
    for row in (0, 1):
        y = WIN_ROWS_Y[row] - top
        _led_band(ctx, 338 - left, y - 4, 324, WIN_ROW_H + 6)
    # Rows 2 to 6: label left, value right, with a thin line under each.
    for row in range(2, 7):
        y = WIN_ROWS_Y[row] - top + WIN_ROW_H + 5
        ctx.move_to(350 - left, y)
        ctx.line_to(650 - left, y)
        ctx.set_source_rgba(*c.rgb01(c.LINE_WHITE, 0.18))
        ctx.set_line_width(1)
        ctx.stroke()
    for k in range(4):
        _chevrons(ctx, 40 + k * 30, h - 36, 3, 8, c.GOLD, 0.6)
        ctx.save()
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
        _chevrons(ctx, 40 + k * 30, h - 36, 3, 8, c.GOLD, 0.6)
        ctx.restore()
    panel = _finish(surface, (w, h))
    _title(panel, "TABLE WON!", w / 2, 64, 40)
    return c.soft_shadow(panel, 5, 160, (0, 3))


# --- GUI files -------------------------------------------------------------------------

FONT_LINE = "FONT body { URL = ../../fonts/font.ttf SIZE = 22 }"
THEME_LINE = "THEME dialog { URL = ../popUp/dialog.txt }"
MENU_FONT = "FONT menu { URL = ../../fonts/bluehigh.ttf SIZE = 34 }"
TEXT_STYLE = 'FONT = body ALIGN = CENTER RGB = "255 244 214" SHADOW = "6 12 30"'


def _button(name, x, y, gfx):
    return f'BUTTON {name} {{ POSITION = "{x} {y}" TYP = FSTEP_BUTTON GFX = {gfx} }}'


def pop_up_gui():
    return [
        FONT_LINE,
        THEME_LINE,
        'WINDOW main { POSITION = "262 200 500 200" THEME = dialog }',
        f'TEXT t1 {{ POSITION = "297 250 430" TXT = "?" {TEXT_STYLE} }}',
        _button("yes", 442, 520, "yes.png"),
        _button("no", 582, 520, "no.png"),
    ]


def enter_text_gui():
    return [
        FONT_LINE,
        THEME_LINE,
        'WINDOW frame { POSITION = "250 240 500 250" THEME = dialog }',
        f'TEXT text {{ POSITION = "280 282 440" TXT = "?" {TEXT_STYLE} }}',
        'ANIM field { POSITION = "340 332" GFX = field.png SCHEMAT = "[NORMAL LOOP 1000] 0" }',
        _button("ok", 430, 430, "ok.png"),
        _button("cancel", 570, 430, "cancel.png"),
    ]


def resume_gui():
    return [
        FONT_LINE,
        THEME_LINE,
        'WINDOW frame { POSITION = "262 260 500 200" THEME = dialog }',
        f'TEXT question {{ POSITION = "292 300 440" TXT = "Your cup is waiting. Play on?" {TEXT_STYLE} }}',
        _button("resume", 400, 396, "resume.png"),
        _button("new", 624, 396, "new.png"),
        _button("exit", 752, 270, "exit.png"),
    ]


IGM_BUTTONS = [
    ("resume", "Resume"),
    ("restart", "Restart"),
    ("options", "Options"),
    ("help", "Help"),
    ("mainmenu", "Main menu"),
]


def in_game_menu_gui():
    lines = [MENU_FONT]
    # A rippling button's y is its text's baseline: the slot's centre plus half a line.
    for (name, caption), dy in zip(IGM_BUTTONS, IGM_SLOTS_Y):
        lines.append(f'BUTTON {name} {{ POSITION = "512 {384 + dy + 14}" TYP = TEXT_SPEC_BUTTON1 '
                     f'TXT = "{caption}" FONT = menu RGB = "255 244 214" OUTLINE = "6 12 30" }}')
    return lines


def win_gui():
    return [_button("OK", 512, 578, "ok.png")]


def write_gui(lines, *parts):
    path = c.content_path(*parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("gui:", os.path.relpath(path, c.REPO))


def write_theme():
    """The window frame of temat1, opaque: nine pieces and the theme file naming them."""
    frame = theme._frame(72, 14, 4, c.NAVY + (255,), c.GOLD, 2.5, shadow=3, inner=c.NAVY_LIGHT)
    root = theme.rcm.Group("TEMAT")
    okno = root.group("OKNO")
    for (key, _, _), piece in zip(theme.PIECES, theme._cut(frame, 24)):
        name = f"dialog_{key.lower()}.png"
        c.save_png(piece, "gfx", "gui", "popUp", name)
        okno.set(key, name)
    # Menu bars and drop-down boxes, should a dialog hold one, as temat1 has them.
    belka = root.group("BELKA")
    for key, name in zip(["lewo", "srodek", "prawo"], ["bar_left", "bar_middle", "bar_right"]):
        belka.set(key, f"../window/{name}.png")
    belka.set("textRGB", *CREAM)
    belka.set("outLineRGB", *c.NAVY_DEEP)
    belka.set("backRGB", *c.GOLD)
    box = ["box_lu", "box_u", "box_ru", "box_r", "box_rd", "box_d", "box_ld", "box_l", "box_middle"]
    for key, name in zip(theme.BOX_KEYS, box):
        belka.set(key, f"../window/{name}.png")
    theme.rcm.write([root], "gfx", "gui", "popUp", "dialog.txt")


def copy_font():
    """The win screen's own font: Play Bold, as fonts.sh copied it, with its licence."""
    for name, target in (("bluehigh.ttf", "font.ttf"), ("LICENSE-Play.txt", "LICENSE-Play.txt")):
        path = c.content_path("gfx", "gui", "winScreen", target)
        shutil.copyfile(os.path.join(c.FONTS, name), path)
        print("font:", os.path.relpath(path, c.REPO))


def main():
    write_theme()
    ok = pill_button(120, 48, GREEN, icon="tick")
    no = pill_button(120, 48, RED, icon="cross")
    c.save_png(ok, "gfx", "gui", "popUp", "yes.png")
    c.save_png(no, "gfx", "gui", "popUp", "no.png")
    write_gui(pop_up_gui(), "gfx", "gui", "popUp", "popUp.gui")

    c.save_png(entry_field(), "gfx", "gui", "enterText", "field.png")
    c.save_png(pill_button(130, 48, GREEN, "OK", "tick"), "gfx", "gui", "enterText", "ok.png")
    c.save_png(pill_button(130, 48, RED, "Cancel"), "gfx", "gui", "enterText", "cancel.png")
    write_gui(enter_text_gui(), "gfx", "gui", "enterText", "enterText.gui")

    c.save_png(pill_button(200, 52, GREEN, "Play on"), "gfx", "gui", "resume", "resume.png")
    c.save_png(pill_button(200, 52, BLUE, "New cup"), "gfx", "gui", "resume", "new.png")
    c.save_png(close_button(40), "gfx", "gui", "resume", "exit.png")
    write_gui(resume_gui(), "gfx", "gui", "resume", "resume_quest.gui")

    c.save_png(in_game_menu_panel(), "gfx", "gui", "inGameMenu", "panel.png")
    write_gui(in_game_menu_gui(), "gfx", "gui", "inGameMenu", "inGameMenu.gui")

    c.save_png(win_panel(), "gfx", "gui", "winScreen", "panel.png")
    c.save_png(pill_button(130, 48, GREEN, "OK", "tick"), "gfx", "gui", "winScreen", "ok.png")
    write_gui(win_gui(), "gfx", "gui", "winScreen", "winScreen.gui")
    copy_font()


if __name__ == "__main__":
    main()
