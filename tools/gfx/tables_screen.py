"""The group tables screen: content/gfx/gui/tabele/.

Screen positions are pixels of the 1024 x 768 screen. What the screen relies on:

- back.jpg        1024 x 768: the pitch under a navy band (y 0 to 46) for the white title
                  the game writes at y 10.
- tab_normal.png, tab_picked.png
                  103 x 52 group tabs, drawn from x 83 every 108 pixels at y 56; the game
                  writes the label centred at y 71 in the 24 px display font, grey on the
                  normal tab and black on the picked one, so both faces are light. The picked
                  tab stands 5 pixels taller.
- tab_back.png    866 x 500 drawn at (79, 92) over the tabs' feet: its top 12 rows are
                  clear so the labels stay whole. A navy board with a gold rim around a cream
                  sheet: a gold band under the column heads (y 125, centred on x 200, 400,
                  500, 580, 670, 760, 850), four rows at y 165 + 33 i (flags centred at
                  x 170), the fixtures' heading at y 320 and six rows at y 360 + 34 c with a
                  score plate round x 512 (side A ends at 480, side B starts at 540).
- tab_wc.png      866 x 620 drawn at (79, 50): the knockout bracket. Names are written at
                  x 155, 365, 565 and 705 with their flags centred 25 pixels to the left; the
                  sheet has a hairline under every slot, connectors from each match to the
                  slot of its winner, and the stage names over the columns.
- play.png        4 cells 220 x 56 (FSTEP_BUTTON), the "PLAY" button at (512, 720).
- menu.png        the same size, the "MENU" button in the same place, shown instead of PLAY
                  once the cup is over.
- tabele.gui      the buttons "PLAY" and "MENU" (hidden at first).
"""

import os

import cairo
from PIL import Image, ImageFilter

import common as c
import dialogs

SS = 4
CREAM = (250, 245, 228)
CREAM_DEEP = (236, 228, 204)
ROW_TINT = (226, 236, 222)  # a breath of pitch green on the cream
NAVY_LINE = (40, 58, 100)

TAB_W, TAB_H = 103, 52
BACK_AT = (79, 92)
BACK_W, BACK_H = 866, 500
WC_AT = (79, 50)
WC_W, WC_H = 866, 620
COLUMNS = (200, 400, 500, 580, 670, 760, 850)
STAGE_X = (155, 365, 565, 705)
STAGE_NAMES = ("Last 16", "Quarter-finals", "Semi-finals", "Final")
NAME_LINE = 28  # the hairline under a name written at y sits at y + 28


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


def _text(image, text, size, colour, cx, cy):
    face = c.font(c.FONT_DISPLAY, size)
    mask = c.text_mask(text, face, tracking=1)
    c.paste_centered(image, c.fill_mask(mask, colour), cx, cy)


# --- background ------------------------------------------------------------------------


def background():
    w, h = 1024, 768
    surface, ctx = _canvas(w, h)
    # Mown stripes across the pitch.
    for k in range(0, 12):
        ctx.rectangle(0, k * 64, w, 64)
        ctx.set_source_rgb(*c.rgb01(c.PITCH_LIGHT if k % 2 else c.PITCH_DARK))
        ctx.fill()
    # The navy band of the title, with a gold edge.
    ctx.rectangle(0, 0, w, 46)
    ctx.set_source(_gradient(0, 46, [(0, c.NAVY_LIGHT), (0.6, c.NAVY), (1, c.NAVY_DEEP)]))
    ctx.fill()
    ctx.rectangle(0, 46, w, 2.5)
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.fill()
    image = _finish(surface, (w, h))
    return c.vignette(image, strength=0.55)


# --- tabs ------------------------------------------------------------------------------


def tab(picked):
    surface, ctx = _canvas(TAB_W, TAB_H)
    top = 1 if picked else 6
    x, w = 1.5, TAB_W - 3
    r = 10
    ctx.new_path()
    ctx.move_to(x, TAB_H)
    ctx.line_to(x, top + r)
    ctx.arc(x + r, top + r, r, 3.1416, 4.7124)
    ctx.line_to(x + w - r, top)
    ctx.arc(x + w - r, top + r, r, 4.7124, 6.2832)
    ctx.line_to(x + w, TAB_H)
    ctx.close_path()
    face = [(0, (255, 252, 240)), (0.5, CREAM), (1, CREAM_DEEP)] if picked else \
        [(0, (214, 216, 210)), (0.6, (190, 194, 188)), (1, (160, 166, 160))]
    ctx.set_source(_gradient(top, TAB_H, face))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD if picked else c.NAVY))
    ctx.set_line_width(2.4 if picked else 1.6)
    ctx.stroke()
    if picked:
        # A gold lip along the top, as the picked tab is lit.
        ctx.move_to(x + r, top + 3)
        ctx.line_to(x + w - r, top + 3)
        ctx.set_source_rgba(*c.rgb01(c.GOLD_LIGHT, 0.9))
        ctx.set_line_width(2)
        ctx.stroke()
    return _finish(surface, (TAB_W, TAB_H))


# --- panels ----------------------------------------------------------------------------


def _sheet(ctx, w, h, top):
    """A navy board with a gold rim around a cream sheet; returns the sheet's box."""
    dialogs._board(ctx, 2, top, w - 4, h - top - 4, radius=16)
    sx, sy, sw, sh = 16, top + 14, w - 32, h - top - 32
    c.rounded_rect(ctx, sx, sy, sw, sh, 8)
    ctx.set_source(_gradient(sy, sy + sh, [(0, CREAM), (1, CREAM_DEEP)]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(1.4)
    ctx.stroke()
    return sx, sy, sw, sh


def _band(ctx, x, y, w, h, colour, alpha=1.0, radius=5):
    c.rounded_rect(ctx, x, y, w, h, radius)
    ctx.set_source_rgba(*c.rgb01(colour, alpha))
    ctx.fill()


def table_panel():
    ox, oy = BACK_AT
    surface, ctx = _canvas(BACK_W, BACK_H)
    sx, sy, sw, sh = _sheet(ctx, BACK_W, BACK_H, 12)
    # Column heads: a gold band, and thin column guides through the rows.
    _band(ctx, sx + 10, 124 - oy, sw - 20, 36, c.GOLD, 0.55)
    for i in range(4):
        y = 165 + 33 * i - oy
        _band(ctx, sx + 10, y - 1, sw - 20, 30, ROW_TINT if i % 2 == 0 else CREAM, 0.9)
    ctx.set_source_rgba(*c.rgb01(NAVY_LINE, 0.18))
    ctx.set_line_width(1)
    for a, b in zip(COLUMNS[1:], COLUMNS[2:]):
        x = (a + b) / 2 - ox
        ctx.move_to(x, 128 - oy)
        ctx.line_to(x, 165 + 33 * 3 + 29 - oy)
        ctx.stroke()
    x = (COLUMNS[1] - 52) - ox
    ctx.move_to(x, 128 - oy)
    ctx.line_to(x, 165 + 33 * 3 + 29 - oy)
    ctx.stroke()
    # A gold rule between the table and the fixtures.
    ctx.move_to(sx + 40, 304 - oy)
    ctx.line_to(sx + sw - 40, 304 - oy)
    ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.8))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # Fixtures: tinted rows and a score plate in the middle.
    for k in range(6):
        y = 360 + 34 * k - oy
        _band(ctx, 240 - ox, y - 2, 544, 28, ROW_TINT if k % 2 == 0 else CREAM, 0.9)
        _band(ctx, 486 - ox, y - 1, 52, 26, c.NAVY, 0.12, radius=6)
    return _finish(surface, (BACK_W, BACK_H))


def _stage_slots(stage):
    """(x, y of side A, y of side B) of every match of a stage, as the game places names."""
    if stage == 1:
        return [(155, 135 + 63 * a, 160 + 63 * a) for a in range(8)]
    if stage == 2:
        return [(365, 145 + 126 * a, 210 + 126 * a) for a in range(4)]
    if stage == 3:
        return [(565, 178 + 251 * a, 304 + 251 * a) for a in range(2)]
    return [(705, 240, 493)]


def _line_y(stage, side, y):
    """The hairline of a name written at y: under it, except under side B of the middle
    stages, where it runs over the name so that the bracket's upright stays clear of a
    long name running past the column."""
    if side == "B" and stage in (2, 3):
        return y - 2
    return y + NAME_LINE


def bracket_panel():
    ox, oy = WC_AT
    surface, ctx = _canvas(WC_W, WC_H)
    sx, sy, sw, sh = _sheet(ctx, WC_W, WC_H, 0)
    ends = [STAGE_X[1] - 52, STAGE_X[2] - 52, STAGE_X[3] - 52, 930]
    # Column bands, every other stage tinted.
    for s in range(4):
        left = STAGE_X[s] - 50
        right = ends[s] + 2
        if s % 2 == 0:
            _band(ctx, left - ox, sy + 4, right - left, sh - 8, ROW_TINT, 0.7, radius=6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for s in range(4):
        end = ends[s] - ox
        for (x, ya, yb) in _stage_slots(s + 1):
            la, lb = _line_y(s + 1, "A", ya) - oy, _line_y(s + 1, "B", yb) - oy
            # The hairlines of the two names; in the last sixteen the names sit on
            # top of each other and share the line under the second.
            ctx.set_source_rgba(*c.rgb01(NAVY_LINE, 0.55))
            ctx.set_line_width(1.2)
            for ly in ((lb,) if s == 0 else (la, lb)):
                ctx.move_to(x - 48 - ox, ly)
                ctx.line_to(end, ly)
                ctx.stroke()
            if s == 3:
                continue
            # The bracket joining the two sides.
            ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.9))
            ctx.set_line_width(2)
            ctx.move_to(end, la)
            ctx.line_to(end, lb)
            ctx.stroke()
    # The line on from each match to its winner's slot.
    for s in range(3):
        end = ends[s] - ox
        for a, (x, ya, yb) in enumerate(_stage_slots(s + 1)):
            la, lb = _line_y(s + 1, "A", ya) - oy, _line_y(s + 1, "B", yb) - oy
            nx, nya, nyb = _stage_slots(s + 2)[a // 2]
            side = "A" if a % 2 == 0 else "B"
            target = _line_y(s + 2, side, nya if side == "A" else nyb) - oy
            mid = (la + lb) / 2
            ctx.move_to(end, mid)
            ctx.line_to(end + 3, mid)
            ctx.line_to(end + 3, target)
            ctx.line_to(nx - 48 - ox, target)
            ctx.set_source_rgba(*c.rgb01(c.GOLD_DEEP, 0.9))
            ctx.set_line_width(2)
            ctx.stroke()
    image = _finish(surface, (WC_W, WC_H))
    # Stage names over the columns.
    for s in range(4):
        cx = (STAGE_X[s] - 50 + ends[s]) / 2 - ox
        _text(image, STAGE_NAMES[s], 20, c.NAVY, cx + 1, 104 - oy + 1)
    # A small gold cup between the two finalists.
    cup = _trophy(70)
    c.paste_centered(image, cup, 820 - ox, 381 - oy)
    return image


def _trophy(size):
    surface, ctx = _canvas(size, size)
    s = size / 70
    ctx.scale(s, s)
    ctx.new_path()
    ctx.move_to(18, 8)
    ctx.line_to(52, 8)
    ctx.curve_to(52, 30, 46, 40, 35, 42)
    ctx.curve_to(24, 40, 18, 30, 18, 8)
    ctx.close_path()
    ctx.rectangle(32, 42, 6, 10)
    ctx.rectangle(24, 52, 22, 5)
    ctx.rectangle(20, 57, 30, 6)
    ctx.set_source(_gradient(8, 63, [(0, c.GOLD_LIGHT), (0.5, c.GOLD), (1, c.GOLD_DEEP)]))
    ctx.fill()
    ctx.set_source_rgb(*c.rgb01(c.GOLD_DEEP))
    ctx.set_line_width(2.5)
    for cx, sign in ((18, -1), (52, 1)):
        ctx.new_path()
        ctx.arc(cx, 18, 8, 1.5708 if sign < 0 else -1.5708, 4.7124 if sign < 0 else 1.5708)
        ctx.stroke()
    return _finish(surface, (size, size))


def play_button():
    return dialogs.pill_button(220, 56, dialogs.GREEN, "PLAY", "tick")


def menu_button():
    return dialogs.pill_button(220, 56, dialogs.BLUE, "MENU")


def gui_lines():
    # A cup that is over shows MENU in the place of PLAY.
    return ['BUTTON PLAY { POSITION = "512 720" TYP = FSTEP_BUTTON GFX = play.png }',
            'BUTTON MENU { POSITION = "512 720" TYP = FSTEP_BUTTON GFX = menu.png VISIBLE = 0 }']


def main():
    c.save_jpg(background(), "gfx", "gui", "tabele", "back.jpg")
    c.save_png(tab(False), "gfx", "gui", "tabele", "tab_normal.png")
    c.save_png(tab(True), "gfx", "gui", "tabele", "tab_picked.png")
    c.save_png(table_panel(), "gfx", "gui", "tabele", "tab_back.png")
    c.save_png(bracket_panel(), "gfx", "gui", "tabele", "tab_wc.png")
    c.save_png(play_button(), "gfx", "gui", "tabele", "play.png")
    c.save_png(menu_button(), "gfx", "gui", "tabele", "menu.png")
    dialogs.write_gui(gui_lines(), "gfx", "gui", "tabele", "tabele.gui")


if __name__ == "__main__":
    main()
