"""The level editor and its file dialog, in the look of the dialogs (navy boards with a
gold rim, pill buttons lit from the top left).

Screen positions are pixels of the 1024 x 768 screen. What the game relies on:

- editor/panel.png     the tool board behind the editor's buttons, drawn with its top-left
                       corner at (112, 700); 372 x 64.
- editor/editor.gui    the buttons "new", "load", "save", "test" and "exit" on the board
                       (4 cells 64 x 40 each, FSTEP_BUTTON).
- editor/deck_img.png  the marker of the deck and of each deck spot: a card-sized dashed
                       frame (80 x 112), drawn about its centre.
- editor/move_point.png, move_point_minus.png, move_point_plus.png
                       the three handles of a line (36 x 36), drawn about their centres.
- fileDialog/fileDialog.gui
                       "frame" window, "title" and "folder" texts, "list" (the box the game
                       writes ten rows of 26 pixels into, from (252, 222), 520 wide),
                       "up", "mine" and "game" buttons (the folder above, the player's
                       levels, the game's levels), the "name" label, "field" (the box the
                       typed name sits in; the game writes it from (350, 552)), "ok" and
                       "cancel".
- fileDialog/list.png, field.png, icons.png (two 20 x 20 cells: folder, level file).
"""

import cairo

import common as c
import dialogs as d

SS = d.SS
GOLDEN = (214, 150, 30)

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 112, 700, 372, 64
TOOL_BUTTONS = [("new", "New", d.BLUE), ("load", "Load", d.BLUE), ("save", "Save", d.GREEN),
                ("test", "Test", GOLDEN), ("exit", "Exit", d.RED)]
TOOL_W, TOOL_H, TOOL_STEP = 64, 40, 70

# The file dialog's window and its parts.
DLG_X, DLG_Y, DLG_W, DLG_H = 212, 110, 600, 560
LIST_X, LIST_Y, LIST_W, LIST_H = 240, 212, 544, 276
FIELD_X, FIELD_Y, FIELD_W, FIELD_H = 340, 540, 444, 40


def tool_panel():
    surface, ctx = d._canvas(PANEL_W, PANEL_H)
    d._board(ctx, 3, 3, PANEL_W - 6, PANEL_H - 6, 14)
    return d._finish(surface, (PANEL_W, PANEL_H))


def deck_marker():
    """A dashed card outline with a faint pile in its middle: where the deck and spots lie."""
    w, h = 80, 112
    surface, ctx = d._canvas(w, h)
    c.rounded_rect(ctx, 3, 3, w - 6, h - 6, 8)
    ctx.set_source_rgba(*c.rgb01(c.NAVY_DEEP, 0.45))
    ctx.fill_preserve()
    ctx.set_dash([7, 5])
    ctx.set_line_width(2.6)
    ctx.set_source_rgba(*c.rgb01(c.GOLD_LIGHT, 0.95))
    ctx.stroke()
    ctx.set_dash([])
    # Three stacked cards, as the deck icon of the match screen.
    for k in range(3):
        x, y = 26 + k * 4, 36 - k * 4
        c.rounded_rect(ctx, x, y, 22, 32, 3)
        ctx.set_source_rgba(*c.rgb01(c.NAVY_LIGHT, 0.9))
        ctx.fill_preserve()
        ctx.set_source_rgba(*c.rgb01(c.GOLD, 0.9))
        ctx.set_line_width(1.4)
        ctx.stroke()
    return d._finish(surface, (w, h))


def handle(kind):
    """A round handle: gold with a four-way arrow (move), red with a minus, green with a plus."""
    size = 36
    colour = {"move": c.GOLD, "minus": d.RED, "plus": d.GREEN}[kind]
    surface, ctx = d._canvas(size, size)
    cx = cy = size / 2
    r = size / 2 - 3
    grad = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.45, 1, cx, cy, r * 1.1)
    grad.add_color_stop_rgb(0, *c.rgb01(c.mix(colour, (255, 255, 255), 0.4)))
    grad.add_color_stop_rgb(0.6, *c.rgb01(colour))
    grad.add_color_stop_rgb(1, *c.rgb01(c.mix(colour, (0, 0, 0), 0.4)))
    ctx.arc(cx, cy, r, 0, 6.2832)
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY_DEEP))
    ctx.set_line_width(2)
    ctx.stroke()
    ink = c.NAVY_DEEP if kind == "move" else (255, 255, 255)
    ctx.set_source_rgb(*c.rgb01(ink))
    ctx.set_line_width(3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    k = r * 0.55
    ctx.move_to(cx - k, cy)
    ctx.line_to(cx + k, cy)
    if kind != "minus":
        ctx.move_to(cx, cy - k)
        ctx.line_to(cx, cy + k)
    ctx.stroke()
    if kind == "move":
        # Arrow heads on the four ends.
        a = 4
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            tx, ty = cx + dx * k, cy + dy * k
            ctx.move_to(tx - dy * a - dx * a, ty - dx * a - dy * a)
            ctx.line_to(tx, ty)
            ctx.line_to(tx + dy * a - dx * a, ty + dx * a - dy * a)
            ctx.stroke()
    return d._finish(surface, (size, size))


def editor_gui():
    lines = []
    y = PANEL_Y + PANEL_H // 2
    for k, (name, _, _) in enumerate(TOOL_BUTTONS):
        x = PANEL_X + 46 + k * TOOL_STEP
        lines.append(d._button(name, x, y, f"{name}.png"))
    return lines


def list_box():
    surface, ctx = d._canvas(LIST_W, LIST_H)
    d._led_band(ctx, 1, 1, LIST_W - 2, LIST_H - 2, 10)
    # Faint stripes under every second row.
    for row in range(10):
        if row % 2:
            ctx.rectangle(8, 10 + row * 26, LIST_W - 16, 26)
            ctx.set_source_rgba(*c.rgb01(c.NAVY_LIGHT, 0.35))
            ctx.fill()
    return d._finish(surface, (LIST_W, LIST_H))


def name_field():
    surface, ctx = d._canvas(FIELD_W, FIELD_H)
    d._led_band(ctx, 1, 1, FIELD_W - 2, FIELD_H - 2, 9)
    return d._finish(surface, (FIELD_W, FIELD_H))


def icons():
    """A folder and a level file (a card), 20 x 20 each, side by side."""
    surface, ctx = d._canvas(40, 20)
    # Folder.
    ctx.move_to(2, 5)
    ctx.line_to(8, 5)
    ctx.line_to(10, 7)
    ctx.line_to(18, 7)
    ctx.line_to(18, 17)
    ctx.line_to(2, 17)
    ctx.close_path()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # Card.
    c.rounded_rect(ctx, 25, 2, 11, 16, 2)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.NAVY_LIGHT))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.arc(30.5, 10, 2.6, 0, 6.2832)
    ctx.set_source_rgb(*c.rgb01(d.RED))
    ctx.fill()
    return d._finish(surface, (40, 20))


SMALL_STYLE = 'FONT = small ALIGN = LEFT RGB = "160 196 255" SHADOW = "6 12 30"'


def file_dialog_gui():
    return [
        d.FONT_LINE,
        "FONT small { URL = ../../fonts/font.ttf SIZE = 16 }",
        "FONT title { URL = ../../fonts/bluehigh.ttf SIZE = 30 }",
        d.THEME_LINE,
        f'WINDOW frame {{ POSITION = "{DLG_X} {DLG_Y} {DLG_W} {DLG_H}" THEME = dialog }}',
        f'TEXT title {{ POSITION = "{DLG_X + 20} {DLG_Y + 26} {DLG_W - 40}" TXT = "?" FONT = title '
        'ALIGN = CENTER RGB = "247 196 64" SHADOW = "6 12 30" }',
        f'TEXT folder {{ POSITION = "{LIST_X + 4} {DLG_Y + 76} {LIST_W - 8}" TXT = "?" {SMALL_STYLE} }}',
        f'ANIM list {{ POSITION = "{LIST_X} {LIST_Y}" GFX = list.png SCHEMAT = "[NORMAL LOOP 1000] 0" }}',
        d._button("up", LIST_X + 55, 512, "up.png"),
        d._button("mine", LIST_X + 212, 512, "mine.png"),
        d._button("game", LIST_X + 404, 512, "game.png"),
        f'TEXT name {{ POSITION = "{LIST_X} {FIELD_Y + 8} 90" TXT = "Name:" FONT = body ALIGN = LEFT '
        'RGB = "255 244 214" SHADOW = "6 12 30" }',
        f'ANIM field {{ POSITION = "{FIELD_X} {FIELD_Y}" GFX = field.png SCHEMAT = "[NORMAL LOOP 1000] 0" }}',
        d._button("ok", 432, 626, "../enterText/ok.png"),
        d._button("cancel", 592, 626, "../enterText/cancel.png"),
    ]


def main():
    c.save_png(tool_panel(), "gfx", "gui", "editor", "panel.png")
    for name, label, colour in TOOL_BUTTONS:
        c.save_png(d.pill_button(TOOL_W, TOOL_H, colour, label), "gfx", "gui", "editor", f"{name}.png")
    c.save_png(deck_marker(), "gfx", "gui", "editor", "deck_img.png")
    c.save_png(handle("move"), "gfx", "gui", "editor", "move_point.png")
    c.save_png(handle("minus"), "gfx", "gui", "editor", "move_point_minus.png")
    c.save_png(handle("plus"), "gfx", "gui", "editor", "move_point_plus.png")
    d.write_gui(editor_gui(), "gfx", "gui", "editor", "editor.gui")

    c.save_png(list_box(), "gfx", "gui", "fileDialog", "list.png")
    c.save_png(name_field(), "gfx", "gui", "fileDialog", "field.png")
    c.save_png(icons(), "gfx", "gui", "fileDialog", "icons.png")
    c.save_png(d.pill_button(110, 36, d.BLUE, "Up"), "gfx", "gui", "fileDialog", "up.png")
    c.save_png(d.pill_button(180, 36, d.BLUE, "My levels"), "gfx", "gui", "fileDialog", "mine.png")
    c.save_png(d.pill_button(180, 36, d.BLUE, "Game levels"), "gfx", "gui", "fileDialog", "game.png")
    d.write_gui(file_dialog_gui(), "gfx", "gui", "fileDialog", "fileDialog.gui")


if __name__ == "__main__":
    main()
