"""The GUI gallery: content/gfx/gui/gallery/gallery.gui, its images and its text table.

One screen that declares every kind of object a .gui file can hold, so that the tests
load it and anyone can look at it: fonts, the theme "temat1", a menu bar with a
sub-menu, windows, static texts (one read from the table gallery.txt), a text entry, an
animation and the seven kinds of button. Images, all in the game's palette:

- simple.png       one cell, swells under the pointer (SIMPLE_BUTTON)
- blend.png        2 cells side by side: normal, lit (BLEND_BUTTON)
- fstep.png        4 cells: normal, over, pressed, disabled (FSTEP_BUTTON)
- fstep_blend.png  4 cells as above, cross-faded by the game (FSTEP_BLEND_BUTTON)
- anim_button.png  12 cells of 64x64: 1-8 a turning ball, 9-11 a gold pulse, 12 greyed
                   (ANIM_BUTTON; frame numbers in its scheme count from 1)
- bounce.png       6 cells of 48x72: a ball falling and squashing (ANIM; cells from 0)
"""

import math
import os

from PIL import Image, ImageDraw, ImageEnhance

import common as c

FOLDER = ("gfx", "gui", "gallery")
SS = 4


def _plate(width, height, top, bottom, rim, label, text_colour, glow=None, rim_width=2.0):
    """A rounded button plate with a vertical gradient, a rim and a centred label."""
    surface, ctx = c.new_canvas(width * SS, height * SS)
    ctx.scale(SS, SS)
    c.rounded_rect(ctx, 3, 3, width - 6, height - 6, (height - 6) / 2.6)
    import cairo

    gradient = cairo.LinearGradient(0, 3, 0, height - 3)
    gradient.add_color_stop_rgb(0, *c.rgb01(top))
    gradient.add_color_stop_rgb(1, *c.rgb01(bottom))
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgb(*c.rgb01(rim))
    ctx.set_line_width(rim_width)
    ctx.stroke()
    plate = c.to_image(surface).resize((width, height), Image.LANCZOS)
    if glow:
        halo = c.glow_layer(plate.getchannel("A"), 3, glow, strength=0.9)
        lit = Image.new("RGBA", plate.size, (0, 0, 0, 0))
        lit.alpha_composite(halo)
        lit.alpha_composite(plate)
        plate = lit
    mask = c.text_mask(label, c.font(c.FONT_DISPLAY, int(height * 0.42)), tracking=1)
    shadow = c.fill_mask(mask, c.NAVY_DEEP)
    c.paste_centered(plate, shadow, width / 2 + 1, height / 2 + 2)
    c.paste_centered(plate, c.fill_mask(mask, text_colour), width / 2, height / 2 + 1)
    return plate


def _greyed(cell):
    grey = ImageEnhance.Color(cell).enhance(0.1)
    grey = ImageEnhance.Brightness(grey).enhance(0.7)
    grey.putalpha(cell.getchannel("A").point(lambda v: int(v * 0.75)))
    return grey


def simple_button():
    return _plate(200, 60, c.GOLD_LIGHT, c.GOLD_DEEP, c.mix(c.GOLD_DEEP, c.INK, 0.3), "PLAY", c.NAVY)


def blend_button():
    normal = _plate(200, 60, c.NAVY_LIGHT, c.NAVY, c.GOLD_DEEP, "OPTIONS", c.LINE_WHITE)
    lit = _plate(200, 60, c.mix(c.NAVY_LIGHT, c.GOLD, 0.35), c.NAVY_LIGHT, c.GOLD, "OPTIONS", c.GOLD_LIGHT,
                 glow=c.GOLD)
    return c.strip([normal, lit])


def four_states(label, base_top, base_bottom):
    normal = _plate(200, 60, base_top, base_bottom, c.GOLD_DEEP, label, c.LINE_WHITE)
    over = _plate(200, 60, c.mix(base_top, c.LINE_WHITE, 0.25), base_top, c.GOLD, label, c.GOLD_LIGHT,
                  glow=c.GOLD)
    pressed = _plate(200, 60, base_bottom, c.mix(base_bottom, c.INK, 0.4), c.GOLD, label, c.GOLD)
    return c.strip([normal, over, pressed, _greyed(normal)])


def anim_button():
    size = 64
    cells = []
    disc = _plate(size, size, c.NAVY_LIGHT, c.NAVY_DEEP, c.GOLD_DEEP, "", c.LINE_WHITE)
    for i in range(8):
        cell = disc.copy()
        ball = c.football(40, turn=(i * math.pi / 20, 0.3, i * math.pi / 8), supersample=4, ambient=0.6)
        c.paste_centered(cell, ball, size / 2, size / 2)
        cells.append(cell)
    for strength in (0.6, 1.0, 1.4):
        cell = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        lit_disc = _plate(size - 8, size - 8, c.GOLD_LIGHT, c.GOLD_DEEP, c.GOLD, "", c.NAVY)
        cell.alpha_composite(c.glow_layer(c.pad(lit_disc.getchannel("A"), 4), 3, c.GOLD, strength=strength))
        cell.alpha_composite(lit_disc, (4, 4))
        ball = c.football(40, turn=(0.0, 0.3, 0.0), supersample=4, ambient=0.7)
        c.paste_centered(cell, ball, size / 2, size / 2)
        cells.append(cell)
    cells.append(_greyed(cells[0]))
    return c.strip(cells)


def bounce():
    width, height, ball_size = 48, 72, 30
    ball = c.football(ball_size, turn=(0.4, -0.2, 0.1), supersample=4, ambient=0.6)
    cells = []
    for height_above, squash in ((36, 1.0), (22, 1.0), (10, 1.0), (2, 1.0), (0, 0.8), (6, 1.05)):
        cell = Image.new("RGBA", (width, height), (0, 0, 0, 0))
        shadow = Image.new("L", (width, 10), 0)
        spread = 10 + (36 - height_above) * 0.3
        ImageDraw.Draw(shadow).ellipse((width / 2 - spread, 2, width / 2 + spread, 8), fill=120)
        cell.alpha_composite(c.fill_mask(shadow, c.PITCH_SHADOW), (0, height - 10))
        squashed = ball.resize((int(ball_size / squash), int(ball_size * squash)), Image.LANCZOS)
        bottom = height - 6 - height_above
        cell.alpha_composite(squashed, (int(width / 2 - squashed.width / 2), int(bottom - squashed.height)))
        cells.append(cell)
    return c.strip(cells)


TEXTS = [
    "Welcome to the gallery of every GUI object.",
    "Texts can come straight from a line of a text table, like this one.",
]

# The bar comes last so that its menus open over everything else (.gui files have no
# comments, so the note lives here).
GUI = """\
FONT title { URL = ../../fonts/bluehigh.ttf SIZE = 44 }
FONT body { URL = ../../fonts/font.ttf SIZE = 20 }
FONT small { URL = ../../fonts/font.ttf SIZE = 16 }
THEME temat1 { URL = ../window/temat1.txt }

WINDOW panel { POSITION = "32 52 960 700" THEME = temat1 }
WINDOW note { POSITION = "660 500 300 220" }

TEXT title { POSITION = "32 78 960" TXT = "GUI GALLERY" FONT = title ALIGN = CENTER RGB = "247 196 64" SHADOW = "6 12 30" }
TEXT welcome { POSITION = "80 140 864" TXT = [gallery.txt|1] FONT = body ALIGN = CENTER }

BUTTON simple { POSITION = "190 240" GFX = simple.png }
TEXT simpleLabel { POSITION = "90 278 200" TXT = "SIMPLE_BUTTON" FONT = small ALIGN = CENTER RGB = "200 210 230" }
BUTTON blend { POSITION = "512 240" TYP = BLEND_BUTTON GFX = blend.png DIR = H }
TEXT blendLabel { POSITION = "412 278 200" TXT = "BLEND_BUTTON" FONT = small ALIGN = CENTER RGB = "200 210 230" }
BUTTON fstep { POSITION = "834 240" TYP = FSTEP_BUTTON GFX = fstep.png }
TEXT fstepLabel { POSITION = "734 278 200" TXT = "FSTEP_BUTTON" FONT = small ALIGN = CENTER RGB = "200 210 230" }

BUTTON fstepBlend { POSITION = "190 350" TYP = FSTEP_BLEND_BUTTON GFX = fstep_blend.png }
TEXT fstepBlendLabel { POSITION = "90 388 200" TXT = "FSTEP_BLEND_BUTTON" FONT = small ALIGN = CENTER RGB = "200 210 230" }
BUTTON disabled { POSITION = "512 350" TYP = FSTEP_BUTTON GFX = fstep.png ACTIVE = FALSE }
TEXT disabledLabel { POSITION = "412 388 200" TXT = "disabled" FONT = small ALIGN = CENTER RGB = "200 210 230" }
BUTTON ball { POSITION = "834 346" TYP = ANIM_BUTTON GFX = anim_button.png DIR = H SCHEMAT = "[NORMAL(140)] 1 2 3 4 5 6 7 8 [OVER(60)] 1 2 3 4 5 6 7 8 [ACTIVE (50)] 9 10 11 10 9 [UNACTIVE] 12" }
TEXT ballLabel { POSITION = "734 388 200" TXT = "ANIM_BUTTON" FONT = small ALIGN = CENTER RGB = "200 210 230" }

BUTTON text { POSITION = "300 450" TYP = TEXT_BUTTON TXT = "Text button" FONT = title RGB = "255 244 214" OUTLINE = "6 12 30" }
BUTTON ripple { POSITION = "700 470" TYP = TEXT_SPEC_BUTTON1 TXT = "Rippling letters" FONT = title RGB = "247 196 64" OUTLINE = "6 12 30" }

TEXT entryLabel { POSITION = "90 530" TXT = "Your name:" FONT = body RGB = "200 210 230" }
TEXTENTRY name { POSITION = "220 530 300" WIDTH = 20 FONT = body RGB = "255 244 214" }
TEXT reference { POSITION = "90 580 520" TXT = [gallery.txt|2] FONT = body ALIGN = JUSTIFY SHADOW = "6 12 30" }

ANIM bounce { POSITION = "786 560" GFX = bounce.png SCHEMAT = "[NORMAL LOOP 90] 0 1 2 3 4 5 3 2 1" }
TEXT noteLabel { POSITION = "660 660 300" TXT = "ANIM" FONT = small ALIGN = CENTER RGB = "200 210 230" }

BAR menu {
    POSITION = "0 0" TEMAT = temat1 WIDTH = 1024 FONT = body
    MENU game {
        TITLE = "Game"
        COMMAND = "new|New cup"
        COMMAND = "resume|Resume"
        SUBMENU options {
            TITLE = "Options"
            COMMAND = "music|Music"
            COMMAND = "sound|Sound"
        }
        COMMAND = "quit|Quit"
    }
    MENU help { TITLE = "Help" COMMAND = "about|About Brodlin" }
}
"""


def main():
    c.save_png(simple_button(), *FOLDER, "simple.png")
    c.save_png(blend_button(), *FOLDER, "blend.png")
    c.save_png(four_states("CUP", c.PITCH_LIGHT, c.PITCH_DARK), *FOLDER, "fstep.png")
    c.save_png(four_states("TABLES", c.NAVY_LIGHT, c.NAVY), *FOLDER, "fstep_blend.png")
    c.save_png(anim_button(), *FOLDER, "anim_button.png")
    c.save_png(bounce(), *FOLDER, "bounce.png")
    for name, text in (("gallery.txt", "\n".join(TEXTS) + "\n"), ("gallery.gui", GUI)):
        path = c.content_path(*FOLDER, name)
        with open(path, "w", encoding="latin-1", newline="\n") as out:
            out.write(text)
        print("gui:", os.path.relpath(path, c.REPO))


if __name__ == "__main__":
    main()
