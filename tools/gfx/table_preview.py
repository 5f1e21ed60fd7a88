"""Preview sheets of the table content, for looking at, never shipped.

    /usr/bin/python3 tools/gfx/table_preview.py [output folder]     (default /tmp/brodlin_preview)

For every level file under content/data/levels/ it draws the dealt table the way the
game shows it at the start: the background, the cards in file order with the covered
ones face down (pixel test of mask.png, rotation included, centres closer than 150 px),
the deck pile and its spots, the reserve slots, a matched pair on the erase spots, a
few bonus badges and the highlight frame. It also writes a sheet of every face, back,
special card and badge. Rough outlines of the screen's panels can be switched on with
--panels to check that the layout keeps clear of them.
"""

import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))

import card_style as s
import common as c
import rcm

W, H = 1024, 768
ERASE_SPOTS = [(485, 755), (565, 755)]
# Where the match screen's panels roughly sit (only for --panels).
PANELS = [(0, 660, 1024, 768), (800, 0, 1024, 110), (60, 0, 240, 90)]


def load_catalogue():
    data = rcm.read(os.path.join(c.CONTENT, "data", "cards.dat"))["CARDS"]
    strips = {}
    for k in range(1, int(data["IMGS"][0]) + 1):
        path, cells = data[f"IMG{k}"]
        strips[k] = Image.open(os.path.join(c.CONTENT, path)).convert("RGBA")
    faces = {}
    for n in range(1, int(data["I"][0]) + 1):
        entry = data[f"C{n}"]
        frame = int(entry["FRAME"][0])
        strip = strips[int(entry["IMG"][0])]
        faces[int(entry["ID"][0])] = strip.crop((frame * s.CELL_W, 0, (frame + 1) * s.CELL_W, s.CELL_H))
    return faces


def load_level(path):
    lv = rcm.read(path)["LEVEL"]
    settings = lv["SETTINGS"]
    cards = []
    for n in range(1, int(lv["CARDS"]["I"][0]) + 1):
        card = lv["CARDS"][f"CARD{n}"]
        x, y, rot = (float(v) for v in card["DIM"])
        cards.append({"id": int(card["ID"][0]), "x": x, "y": y, "rot": rot})
    reserves = [tuple(int(v) for v in lv["REZERWOWI"][f"REZ{n}"]) for n in
                range(1, int(lv["REZERWOWI"]["I"][0]) + 1)]
    deck = [int(lv["DECK"][f"D{n}"][0]) for n in range(1, int(lv["DECK"]["I"][0]) + 1)]
    return {"deck_x": int(settings["DECKX"][0]), "deck_y": int(settings["DECKY"][0]),
            "background": int(settings["BACKGROUND"][0]), "cards": cards, "reserves": reserves, "deck": deck}


def background_path(number):
    data = rcm.read(os.path.join(c.CONTENT, "data", "backgrounds.dat"))["BACKGROUNDS"]
    for n in range(1, int(data["I"][0]) + 1):
        if int(data[f"BG{n}"]["ID"][0]) == number:
            return os.path.join(c.CONTENT, data[f"BG{n}"]["URL"][0])
    return None


# --- the covering rule ----------------------------------------------------------------------


def _rotated(image, rot):
    """The image turned by `rot` degrees clockwise on screen, about its centre."""
    return image.rotate(-rot, Image.BICUBIC, expand=True)


def _solid(mask_image, rot):
    return _rotated(mask_image, rot).getchannel("A").point(lambda v: 255 if v >= 128 else 0)


def overlap(a, b, mask_image):
    ma, mb = _solid(mask_image, a["rot"]), _solid(mask_image, b["rot"])
    canvas_a = Image.new("L", (W + 400, H + 400), 0)
    canvas_b = Image.new("L", (W + 400, H + 400), 0)
    canvas_a.paste(ma, (round(a["x"] + 200 - ma.width / 2), round(a["y"] + 200 - ma.height / 2)))
    canvas_b.paste(mb, (round(b["x"] + 200 - mb.width / 2), round(b["y"] + 200 - mb.height / 2)))
    both = Image.composite(canvas_a, Image.new("L", canvas_a.size, 0), canvas_b)
    return both.getbbox() is not None


def mark_covered(cards, mask_image):
    for i, card in enumerate(cards):
        card["free"] = True
        for other in cards[i + 1:]:
            if math.hypot(int(abs(card["x"] - other["x"])), int(abs(card["y"] - other["y"]))) >= 150:
                continue
            if overlap(card, other, mask_image):
                card["free"] = False
                break


# --- drawing --------------------------------------------------------------------------------


def draw_card(base, image, x, y, rot, shadow_of=None):
    if shadow_of is not None:
        shade = _rotated(shadow_of, rot)
        shade = c.fill_mask(shade.getchannel("A").point(lambda v: v * 3 // 10), (0, 0, 0))
        base.alpha_composite(shade, (round(x + 2 - shade.width / 2), round(y + 2 - shade.height / 2)))
    turned = _rotated(image, rot)
    base.alpha_composite(turned, (round(x - turned.width / 2), round(y - turned.height / 2)))


def render_level(path, faces, backs, extras, panels=False):
    lv = load_level(path)
    bg_path = background_path(lv["background"])
    base = Image.open(bg_path).convert("RGBA") if bg_path else Image.new("RGBA", (W, H), (0, 0, 0, 255))
    back = backs[lv["background"] % 3]
    mark_covered(lv["cards"], extras["mask"])
    free_ordinary = []
    for card in lv["cards"]:
        face_up = card["free"] or card["id"] == 104
        draw_card(base, faces[card["id"]] if face_up else back, card["x"], card["y"], card["rot"], back)
        if card["free"] and card["id"] < 100:
            free_ordinary.append(card)
    # Bonus badges on the first free cards, and the highlight on the next one.
    for card, badge in zip(free_ordinary, extras["badges"]):
        draw_card(base, badge, card["x"], card["y"], card["rot"])
    if len(free_ordinary) > 4:
        card = free_ordinary[4]
        draw_card(base, extras["frame"], card["x"], card["y"], card["rot"])
    # Deck pile: one back per remaining card, fanning to the left with a shrinking step.
    x, step = lv["deck_x"], 0.1
    drawn = lv["deck"][-2:]
    for _ in lv["deck"][:-2]:
        draw_card(base, back, x, lv["deck_y"], 0, back)
        x -= step * s.CELL_W
        step *= 0.9
    for k, number in enumerate(drawn, start=1):
        draw_card(base, faces[number], lv["deck_x"] + 90 * k, lv["deck_y"], 0, back)
    for slot in lv["reserves"]:
        draw_card(base, faces[slot[0]], slot[1], slot[2], 0, back)
    for (ex, ey), number in zip(ERASE_SPOTS, (11, 37)):
        draw_card(base, faces[number], ex, ey, 0, back)
    if panels:
        draw = ImageDraw.Draw(base)
        for box in PANELS:
            draw.rectangle(box, outline=(255, 80, 80, 255), width=2)
    return base


def sheet(faces, backs, extras):
    numbers = sorted(n for n in faces if n < 100) + sorted(n for n in faces if n > 100)
    cols = 13
    rows = math.ceil(len(numbers) / cols) + 1
    out = Image.new("RGBA", (cols * (s.CELL_W + 6) + 6, rows * (s.CELL_H + 6) + 6), (34, 96, 54, 255))
    for i, n in enumerate(numbers):
        out.alpha_composite(faces[n], (6 + (i % cols) * (s.CELL_W + 6), 6 + (i // cols) * (s.CELL_H + 6)))
    y = 6 + (rows - 1) * (s.CELL_H + 6)
    for i, image in enumerate(backs + [extras["mask"]] + extras["badges"]):
        out.alpha_composite(image, (6 + i * (s.CELL_W + 6), y))
    return out


def main(argv):
    panels = "--panels" in argv
    args = [a for a in argv if not a.startswith("--")]
    out_dir = args[0] if args else "/tmp/brodlin_preview"
    os.makedirs(out_dir, exist_ok=True)
    cards_dir = os.path.join(c.CONTENT, "gfx", "cards")
    faces = load_catalogue()
    backs = [Image.open(os.path.join(cards_dir, f"card-revers-{i}.png")).convert("RGBA") for i in (1, 2, 3)]
    extras = {
        "mask": Image.open(os.path.join(cards_dir, "mask.png")).convert("RGBA"),
        "badges": [Image.open(os.path.join(cards_dir, f"{n}-card.png")).convert("RGBA")
                   for n in ("shuffle", "retry", "undo", "restore")],
        "frame": Image.open(os.path.join(c.CONTENT, "gfx", "gui", "mainGame", "ramka.png")).convert("RGBA"),
    }
    sheet(faces, backs, extras).save(os.path.join(out_dir, "cards.png"))
    levels_dir = os.path.join(c.CONTENT, "data", "levels")
    for name in sorted(os.listdir(levels_dir)):
        if name.endswith(".lvl"):
            image = render_level(os.path.join(levels_dir, name), faces, backs, extras, panels)
            image.convert("RGB").save(os.path.join(out_dir, name.replace(".lvl", ".png")))
    print("preview:", out_dir)


if __name__ == "__main__":
    main(sys.argv[1:])
