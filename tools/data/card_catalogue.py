"""The card catalogue: content/data/cards.dat, specCards.dat and backgrounds.dat.

cards.dat
    images 1..4: the face strips of suits 1..4 (13 cells each, ranks 2 ... 10, J, Q, K, A);
    image 5: the special strip (5 cells).
    Cards 1..52: number = (suit - 1) * 13 + rank position + 1, so entries 1..13 are the
    thirteen ranks of suit 1, and so on. Suits: 1 spades, 2 hearts, 3 diamonds, 4 clubs
    (1 and 4 dark, 2 and 3 red).
    Cards 101..105: reserve slot, wild shot, opponent's goal card, padlock, key. Padlock
    and key share the name "LOCK", so a key pairs with a padlock; the others have names
    of their own. Special cards have suit 0.
specCards.dat
    the wild-card look of cards 1..52 (same numbers, gold faces).
backgrounds.dat
    the table backgrounds, numbered from 1 in the order of table_backs.BACKGROUNDS.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gfx"))

import card_style as s  # noqa: E402
import rcm  # noqa: E402
import table_backs  # noqa: E402

SPECIAL_CARDS = [  # number, name, cell of the special strip
    (101, "SLOT", 0),
    (102, "SHOT", 1),
    (103, "GOAL", 2),
    (104, "LOCK", 3),
    (105, "LOCK", 4),
]


def card_number(suit, rank):
    return (suit - 1) * len(s.RANKS) + s.RANKS.index(rank) + 1


def _cell_text(count):
    return f"{s.CELL_W} {s.CELL_H} {count}"


def _card(group, n, number, image, frame, name, suit):
    entry = group.group(f"c{n}")
    entry.set("id", number)
    entry.set("img", image)
    entry.set("frame", frame)
    entry.set("nazwa", name)
    entry.set("kolor", suit)


def _ordinary_cards(group, strip_path):
    """Image entries 1..4 and card entries 1..52; returns how many cards it added."""
    for suit in s.SUITS:
        group.set(f"img{suit}", strip_path.format(suit=suit), _cell_text(len(s.RANKS)))
    n = 0
    for suit in s.SUITS:
        for frame, rank in enumerate(s.RANKS):
            n += 1
            _card(group, n, card_number(suit, rank), suit, frame, rank, suit)
    return n


# Entries are written before sub-groups, so "i" can be set once the cards are known.


def cards_dat():
    root = rcm.Group("cards")
    root.set("imgs", len(s.SUITS) + 1)
    n = _ordinary_cards(root, s.FACES_PATH)
    special_image = len(s.SUITS) + 1
    root.set(f"img{special_image}", s.SPECIAL_PATH, _cell_text(len(SPECIAL_CARDS)))
    for number, name, frame in SPECIAL_CARDS:
        n += 1
        _card(root, n, number, special_image, frame, name, 0)
    root.set("i", n)
    rcm.write([root], "data", "cards.dat")


def spec_cards_dat():
    root = rcm.Group("cards")
    root.set("imgs", len(s.SUITS))
    root.set("i", _ordinary_cards(root, s.WILD_PATH))
    rcm.write([root], "data", "specCards.dat")


def backgrounds_dat():
    root = rcm.Group("backGrounds")
    root.set("i", len(table_backs.BACKGROUNDS))
    for number, (file_name, _) in enumerate(table_backs.BACKGROUNDS, start=1):
        bg = root.group(f"bg{number}")
        bg.set("id", number)
        bg.set("url", table_backs.BACKGROUND_DIR + file_name)
    rcm.write([root], "data", "backgrounds.dat")


def main():
    cards_dat()
    spec_cards_dat()
    backgrounds_dat()


if __name__ == "__main__":
    main()
