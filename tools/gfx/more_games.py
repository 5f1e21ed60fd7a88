"""The more-games screen: content/gfx/gui/more/ and content/data/MORE_GAMES.dat.

back.jpg     1024x768: the stadium at night with the title; the carousel's row runs
             across the middle (the centre picture at x 210, y 340, smaller ones to its
             right), so the band from y 150 to 560 stays calm.
read.png     the "visit" tab drawn under each picture; read2.png the same lit, for the
             picture under the pointer.
exit.png, prev.png, next.png   FSTEP buttons (normal, over, pressed, disabled).
more.gui     EXIT top right, PREV and NEXT under the row.
game-*.png   one picture per game: its name on a card, with a motif of what it plays.

The games are free games a player can install from the distribution; the data file
gives each one its picture and the address of its project.
"""

import math
import os

import cairo
from PIL import Image

import common as c
import dialogs

SIZE = (1024, 768)
CARD_W, CARD_H = 250, 290
GREEN = (34, 150, 66)

GAMES = [
    # file name, title lines, package, motif, accent colour, web address
    ("aisleriot", ["AisleRiot"], "aisleriot", "fan", (178, 40, 48), "https://gitlab.gnome.org/GNOME/aisleriot"),
    ("kpat", ["KPatience"], "kpat", "stack", (36, 96, 190), "https://apps.kde.org/kpat/"),
    ("pysolfc", ["PySolFC"], "pysolfc", "grid", (30, 120, 70), "https://pysolfc.sourceforge.io/"),
    ("mahjongg", ["GNOME", "Mahjongg"], "gnome-mahjongg", "tiles", (150, 90, 20),
     "https://gitlab.gnome.org/GNOME/gnome-mahjongg"),
    ("mines", ["GNOME", "Mines"], "gnome-mines", "mines", (90, 60, 150), "https://gitlab.gnome.org/GNOME/gnome-mines"),
]


def _mini_card(ctx, x, y, w, h, angle, suit, red):
    """A small playing card with one suit sign, turned about its centre."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    c.rounded_rect(ctx, -w / 2 + 2, -h / 2 + 3, w, h, 7)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    c.rounded_rect(ctx, -w / 2, -h / 2, w, h, 7)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01((190, 190, 200)))
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.set_source_rgb(*c.rgb01((200, 30, 40) if red else c.INK))
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(h * 0.45)
    ext = ctx.text_extents(suit)
    ctx.move_to(-ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing)
    ctx.show_text(suit)
    ctx.restore()


def _motif(ctx, kind, cx, cy, accent):
    if kind == "fan":
        for k, (suit, red) in enumerate((("\u2660", False), ("\u2665", True), ("\u2663", False), ("\u2666", True))):
            _mini_card(ctx, cx - 45 + k * 30, cy + abs(k - 1.5) * 6, 60, 84, -24 + k * 16, suit, red)
    elif kind == "stack":
        for k in range(5):
            _mini_card(ctx, cx - 40 + k * 20, cy - 30 + k * 16, 58, 80, 0, "\u2663\u2665"[k % 2], k % 2 == 1)
    elif kind == "grid":
        suits = (("\u2660", False), ("\u2665", True), ("\u2666", True), ("\u2663", False))
        for row in range(2):
            for col in range(4):
                suit, red = suits[(row + col) % 4]
                _mini_card(ctx, cx - 72 + col * 48, cy - 26 + row * 56, 40, 54, 0, suit, red)
    elif kind == "tiles":
        for layer, (rows, cols) in enumerate(((3, 4), (2, 2))):
            for r in range(rows):
                for k in range(cols):
                    x = cx - cols * 19 + k * 38 + layer * 4
                    y = cy - rows * 24 + r * 48 - layer * 8
                    c.rounded_rect(ctx, x + 3, y + 4, 36, 46, 5)
                    ctx.set_source_rgb(*c.rgb01((120, 90, 40)))
                    ctx.fill()
                    c.rounded_rect(ctx, x, y, 36, 46, 5)
                    ctx.set_source_rgb(*c.rgb01((252, 246, 228)))
                    ctx.fill()
                    ctx.arc(x + 18, y + 23, 9, 0, 2 * math.pi)
                    ctx.set_source_rgb(*c.rgb01((accent, (30, 120, 70), (200, 30, 40))[(r + k + layer) % 3]))
                    ctx.set_line_width(3)
                    ctx.stroke()
    elif kind == "mines":
        cell = 34
        for r in range(4):
            for k in range(4):
                x, y = cx - 2 * cell + k * cell, cy - 2 * cell + r * cell
                open_cell = (r + k) % 3 == 0
                ctx.rectangle(x + 1, y + 1, cell - 2, cell - 2)
                ctx.set_source_rgb(*c.rgb01((222, 226, 232) if open_cell else (150, 160, 180)))
                ctx.fill()
        # A mine in one cell, a flag in another.
        mx, my = cx - cell / 2, cy + cell / 2
        ctx.arc(mx, my, 10, 0, 2 * math.pi)
        ctx.set_source_rgb(*c.rgb01(c.INK))
        ctx.fill()
        for a in range(4):
            ctx.move_to(mx + 15 * math.cos(a * math.pi / 4), my + 15 * math.sin(a * math.pi / 4))
            ctx.line_to(mx - 15 * math.cos(a * math.pi / 4), my - 15 * math.sin(a * math.pi / 4))
        ctx.set_line_width(3)
        ctx.stroke()
        fx, fy = cx + cell * 1.5, cy - cell * 1.5
        ctx.move_to(fx - 4, fy + 12)
        ctx.line_to(fx - 4, fy - 12)
        ctx.stroke()
        ctx.move_to(fx - 4, fy - 12)
        ctx.line_to(fx + 10, fy - 6)
        ctx.line_to(fx - 4, fy)
        ctx.close_path()
        ctx.set_source_rgb(*c.rgb01((210, 30, 40)))
        ctx.fill()


def game_picture(title, package, motif, accent):
    """A card in the game's style: a white face, an accent header with the name, the
    motif in the middle and the package to install at the foot."""
    pad = 16
    w, h = CARD_W + 2 * pad, CARD_H + 2 * pad
    surface, ctx = c.new_canvas(w, h)
    x, y = pad, pad
    c.rounded_rect(ctx, x, y, CARD_W, CARD_H, 18)
    grad = cairo.LinearGradient(0, y, 0, y + CARD_H)
    grad.add_color_stop_rgb(0, 1, 1, 1)
    grad.add_color_stop_rgb(1, *c.rgb01((236, 236, 228)))
    ctx.set_source(grad)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(c.GOLD))
    ctx.set_line_width(4)
    ctx.stroke()
    c.rounded_rect(ctx, x + 10, y + 10, CARD_W - 20, 74, 12)
    ctx.set_source_rgb(*c.rgb01(accent))
    ctx.fill()
    _motif(ctx, motif, w / 2, y + 170, accent)
    card = c.to_image(surface)
    face = c.font(c.FONT_DISPLAY, 34 if len(title) == 1 else 28)
    line_h = 34 if len(title) == 1 else 30
    top = y + 47 - line_h * len(title) / 2
    for k, line in enumerate(title):
        mask = c.text_mask(line, face)
        c.paste_centered(card, c.fill_mask(mask, (255, 255, 255)), w / 2, top + line_h * (k + 0.5))
    foot = c.font(c.FONT_BODY, 17)
    mask = c.text_mask("apt install " + package, foot)
    c.paste_centered(card, c.fill_mask(mask, (90, 96, 110)), w / 2, y + CARD_H - 26)
    return c.soft_shadow(card, 6, 90, (3, 5))


def read_tab(lit):
    cell = dialogs.pill_button(170, 40, GREEN, "Visit site").crop((0, 0, 170, 40))
    if lit:
        cell = dialogs.pill_button(170, 40, GREEN, "Visit site").crop((170, 0, 340, 40))
    return cell


def arrow_button(left):
    def cell(state):
        return dialogs.pill_button(120, 48, dialogs.BLUE, "Back" if left else "Next").crop(
            ({"normal": 0, "over": 1, "pressed": 2, "disabled": 3}[state] * 120, 0,
             ({"normal": 0, "over": 1, "pressed": 2, "disabled": 3}[state] + 1) * 120, 48))

    return c.strip([cell(s) for s in ("normal", "over", "pressed", "disabled")])


def background():
    out = Image.open(c.content_path("gfx", "backgrounds", "stadium-dusk.jpg")).convert("RGBA")
    out = c.vignette(out.convert("RGB"), strength=0.55).convert("RGBA")
    shade = Image.new("RGBA", SIZE, (4, 10, 24, 110))
    out.alpha_composite(shade)
    title = c.text_mask("MORE GAMES", c.font(c.FONT_DISPLAY, 64), tracking=3, stroke=0)
    glow = c.glow_layer(c.pad(title, 24), 12, c.GOLD_DEEP, 0.8)
    c.paste_centered(out, glow, 512, 70)
    c.paste_centered(out, c.fill_mask(title, c.GOLD_LIGHT), 512, 70)
    sub = c.text_mask("Free games to install from your distribution", c.font(c.FONT_BODY, 24))
    c.paste_centered(out, c.fill_mask(sub, (230, 236, 246)), 512, 122)
    return out.convert("RGB")


def more_gui():
    return [
        'BUTTON EXIT { POSITION = "980 44" TYP = FSTEP_BUTTON GFX = exit.png }',
        'BUTTON PREV { POSITION = "420 680" TYP = FSTEP_BUTTON GFX = prev.png }',
        'BUTTON NEXT { POSITION = "604 680" TYP = FSTEP_BUTTON GFX = next.png }',
    ]


def games_file():
    lines = ["games {", f"\ti = {len(GAMES)}"]
    for k, (name, _title, _package, _motif, _accent, url) in enumerate(GAMES, start=1):
        lines += [f"\tgame{k} {{", f'\t\tgfx = "gfx/gui/more/game-{name}.png"', f"\t\tid = {k}",
                  f'\t\turl = "{url}"', "\t}"]
    lines.append("}")
    path = c.content_path("data", "MORE_GAMES.dat")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("data:", os.path.relpath(path, c.REPO))


def main():
    c.save_jpg(background(), "gfx", "gui", "more", "back.jpg")
    c.save_png(read_tab(False), "gfx", "gui", "more", "read.png")
    c.save_png(read_tab(True), "gfx", "gui", "more", "read2.png")
    c.save_png(dialogs.close_button(44), "gfx", "gui", "more", "exit.png")
    c.save_png(arrow_button(True), "gfx", "gui", "more", "prev.png")
    c.save_png(arrow_button(False), "gfx", "gui", "more", "next.png")
    dialogs.write_gui(more_gui(), "gfx", "gui", "more", "more.gui")
    for name, title, package, motif, accent, _url in GAMES:
        c.save_png(game_picture(title, package, motif, accent), "gfx", "gui", "more", f"game-{name}.png")
    games_file()


if __name__ == "__main__":
    main()
