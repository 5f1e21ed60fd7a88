"""The help pages' texts under content/txt/; edit the lines here, not the output.

- tutorial.txt       lines 1 and 2 the titles of the first page, 3 to 5 those of the second
                     page, 6 the "continue" line under both pages and under every tip
- page-1-text1..3    the first page's paragraphs, one table line per screen line
- page-2-text1..5    the second page's paragraphs

The game writes each paragraph line by line, in Play Bold at 30 px (page-1-text3 at 26 px),
black on the light boards of the page images, from a fixed point (see
tools/gfx/help_pages.py, which draws the boards round these places). So every line must
fit the width of its board, given here as the most characters a line may have; main()
checks it against the font.
"""

import os

from PIL import ImageFont

from text_table import REPO, write_text_table

TITLES = [
    "THE TABLE",  # 1: page 1, top
    "THE DECK",  # 2: page 1, right
    "SCORING",  # 3: page 2, top
    "HELPS",  # 4: page 2, right
    "EXTRAS",  # 5: page 2, bottom left (right-aligned)
    "Click to continue",  # 6: under both pages and every tip
]

# (file, font size, width in pixels the lines must fit, lines)
PAGES = [
    ("page-1-text1.txt", 30, 760, [
        "Pair two face-up cards of the same rank to clear them:",
        "click one, then the other. The suits do not matter.",
        "Clear the whole table to win it, with 500 bonus points.",
    ]),
    ("page-1-text2.txt", 30, 430, [
        "A card stays face down while",
        "others lie on it: clear them",
        "and it turns over. The match",
        "clock at the top left moves",
        "on only as you clear cards,",
        "so take your time.",
    ]),
    ("page-1-text3.txt", 26, 430, [
        "Click the deck to turn its next card",
        "onto a spot beside it: it pairs like",
        "a table card. The green number is",
        "the cards left, the yellow badge",
        "your restores: click the empty deck",
        "to deal the drawn cards again.",
    ]),
    ("page-2-text1.txt", 30, 675, [
        "A pair scores 50 points, 75 in one colour,",
        "100 in one suit. Each time your match points",
        "reach the opponent's mark, you score a goal.",
    ]),
    ("page-2-text2.txt", 30, 405, [
        "Ranks that follow each",
        "other make a sequence.",
        "When three pairs or more",
        "end, the pass gauge climbs:",
        "it multiplies your points.",
    ]),
    ("page-2-text3.txt", 30, 360, [
        "SHUFFLE deals anew,",
        "UNDO takes back a move,",
        "RETRY starts a new deal.",
        "Badge cards give more.",
        "PAIRS counts the pairs",
        "you can make right now.",
    ]),
    ("page-2-text4.txt", 30, 355, [
        "Gold wild cards go to",
        "your hand and pair with",
        "a card of their rank.",
    ]),
    ("page-2-text5.txt", 30, 460, [
        "The dashed box is a reserve",
        "slot: click a free card, then",
        "the slot, to park it there and",
        "free the cards under it.",
    ]),
]


def check_widths():
    path = os.path.join(REPO, "content", "gfx", "fonts", "bluehigh.ttf")
    for name, size, width, lines in PAGES:
        face = ImageFont.truetype(path, size)
        for line in lines:
            if face.getlength(line) > width:
                raise SystemExit(f"{name}: {line!r} is wider than {width} px")


def main():
    check_widths()
    write_text_table("tutorial.txt", TITLES)
    for name, _size, _width, lines in PAGES:
        write_text_table(name, lines)


if __name__ == "__main__":
    main()
