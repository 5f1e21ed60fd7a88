"""Sample level files: content/data/levels/level01.lvl ... level04.lvl.

Each layout is built from a few shapes (rings, rows, cascades); later cards lie on top of
earlier ones. The files are written the way the game's level writer does: a top group
"Level" with id, settings, rezerwowi, cards and deck, in that order.

The faces named here only fix the mix of ranks: a level shuffles its table faces and
its deck when it starts. Table and deck together hold every rank an even number of
times, so the whole level can be paired; padlocks (104) pair with keys (105) and come
in equal numbers.

The deck sits at the right of the bottom panel: its spots, 90 px apart, end inside the
screen, and the fanned pile grows to the left of deckX by at most one card width.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gfx"))

import card_style as s  # noqa: E402
import rcm  # noqa: E402

RESERVE, WILD_SHOT, GOAL_CARD, PADLOCK, KEY = 101, 102, 103, 104, 105
DECK_X, DECK_Y = 800, 690


class Level:
    def __init__(self, number, background, seed):
        self.number = number
        self.background = background
        self.rng = random.Random(seed)
        self.deck_at = (DECK_X, DECK_Y)
        self.ranges = {"wildShot": (0, 0), "wildCards": (0, 0), "bonusshuffle": (0, 0), "bonusundo": (0, 0),
                       "bonusretry": (0, 0), "bonusrestore": (0, 0)}
        self.cards = []  # [number or None, x, y, rotation]; None = an ordinary face, dealt later
        self.reserves = []  # (x, y)
        self.deck = []

    # Shapes ------------------------------------------------------------------------

    def card(self, x, y, rot=0, number=None):
        self.cards.append([number, round(x), round(y), round(rot)])

    def row(self, x0, y, count, dx, rot=0, tilt=0.0):
        """Cards side by side; `tilt` turns them a little more towards the ends."""
        for i in range(count):
            t = i - (count - 1) / 2
            self.card(x0 + i * dx, y, rot + tilt * t)

    def ring(self, cx, cy, radius, count, start=-90, tilt=0.25, squash=1.0):
        """Cards around a circle (an ellipse with `squash`), starting at `start` degrees.

        A card lined up with the radius would turn by up to 90 degrees; `tilt` keeps
        that fraction of the turn, so the faces stay easy to read."""
        for i in range(count):
            deg = start + 360 * i / count
            a = math.radians(deg)
            radial = (deg + 90) % 360
            radial = radial - 360 if radial > 270 else radial
            radial = radial - 180 if radial > 90 else radial
            self.card(cx + radius * math.cos(a), cy + radius * squash * math.sin(a), tilt * radial)

    def cascade(self, x, y, count, dy, dx=0, rot=0, wobble=3):
        """A falling line of cards, each lying on the one before."""
        for i in range(count):
            self.card(x + i * dx, y + i * dy, rot + self.rng.uniform(-wobble, wobble))

    def set_number(self, index, number):
        self.cards[index][0] = number

    # Output --------------------------------------------------------------------------

    def deal(self, deck_count):
        """Give every ordinary table place a face and fill the deck, ranks in pairs."""
        table = [c for c in self.cards if c[0] is None]
        total = len(table) + deck_count
        if total % 2:
            raise ValueError(f"level {self.number}: {total} ordinary cards cannot all pair")
        faces = []
        ranks = list(s.RANKS)
        while len(faces) < total:
            self.rng.shuffle(ranks)
            for rank in ranks:
                if len(faces) >= total:
                    break
                suits = self.rng.sample(s.SUITS, 2)
                faces += [(suit - 1) * len(s.RANKS) + s.RANKS.index(rank) + 1 for suit in suits]
        self.rng.shuffle(faces)
        for place, face in zip(table, faces):
            place[0] = face
        self.deck = faces[len(table):]
        locks = sum(1 for c in self.cards if c[0] == PADLOCK)
        keys = sum(1 for c in self.cards if c[0] == KEY)
        if locks != keys:
            raise ValueError(f"level {self.number}: {locks} padlocks but {keys} keys")

    def write(self):
        top = rcm.Group("Level")
        top.set("id", self.number)
        settings = top.group("settings")
        settings.set("deckX", self.deck_at[0])
        settings.set("deckY", self.deck_at[1])
        settings.set("deckC", 2)
        settings.set("backGround", self.background)
        settings.set("deckImg", 0)
        for key in ("wildShot", "wildCards", "bonusshuffle", "bonusundo", "bonusretry", "bonusrestore"):
            settings.set(key, *self.ranges[key])
        settings.set("cardsCount", 0, len(self.cards))
        reserves = top.group("rezerwowi")
        reserves.set("i", len(self.reserves))
        for n, (x, y) in enumerate(self.reserves, start=1):
            reserves.set(f"rez{n}", RESERVE, x, y)
        cards = top.group("cards")
        cards.set("i", len(self.cards))
        for n, (number, x, y, rot) in enumerate(self.cards, start=1):
            card = cards.group(f"card{n}")
            card.set("id", number)
            card.set("dim", x, y, rot)
            card.set("helpDeck", 0)
            card.set("spec", 0)
        deck = top.group("deck")
        deck.set("i", len(self.deck))
        for n, number in enumerate(self.deck, start=1):
            deck.set(f"d{n}", number)
        rcm.write([top], "data", "levels", f"level{self.number:02d}.lvl")


# --- the levels ---------------------------------------------------------------------------


def kick_off():
    """Level 1, the centre circle: a cross of cards under an inner ring under an open outer
    ring, so a dozen cards are free from the start; one reserve slot."""
    lv = Level(1, 1, seed=101)
    cx, cy = 512, 352
    lv.card(cx - 16, cy, -14)
    lv.card(cx + 16, cy + 4, 12)
    lv.ring(cx, cy, 160, 6, start=-60, tilt=0.15, squash=0.8)
    lv.ring(cx, cy, 285, 12, squash=0.81)
    lv.reserves = [(88, 560)]
    lv.ranges.update(wildCards=(1, 1), bonusshuffle=(1, 1), bonusundo=(1, 2))
    lv.deal(24)
    return lv


def four_four_two():
    """Level 2, a 4-4-2 on the pitch: each player a pair of cards, a diamond in midfield and
    the ball ahead of the forwards; the keeper guards a padlock, a forward hides the key."""
    lv = Level(2, 3, seed=442)
    players = [(110, 370)]
    players += [(260, y) for y in (160, 300, 440, 580)]
    players += [(430, 370), (560, 215), (560, 525), (690, 370)]
    players += [(820, 250), (820, 490)]
    for i, (x, y) in enumerate(players):
        base = len(lv.cards)
        lv.card(x - 5, y - 10, lv.rng.uniform(-8, 8))
        lv.card(x + 5, y + 10, lv.rng.uniform(-8, 8))
        if i == 0:
            lv.set_number(base, PADLOCK)
        if i == 10:
            lv.set_number(base, KEY)
    lv.cascade(940, 340, 3, 28, rot=6, wobble=10)
    lv.reserves = [(400, 600)]
    lv.ranges.update(wildShot=(0, 1), wildCards=(1, 2), bonusshuffle=(0, 1), bonusretry=(1, 1),
                     bonusundo=(1, 1))
    lv.deal(25)
    return lv


def the_stands():
    """Level 3, the stands: four tiers, each lying on the one behind; padlocks in the top tier."""
    lv = Level(3, 2, seed=1966)
    for tier, count in enumerate((9, 8, 7, 6)):
        lv.row(512 - (count - 1) * 43, 176 + tier * 80, count, 86, tilt=1.2)
    lv.set_number(1, PADLOCK)
    lv.set_number(7, PADLOCK)
    lv.row(512 - 2 * 110, 548, 5, 110, tilt=-2.0)
    lv.set_number(len(lv.cards) - 5, KEY)
    lv.set_number(len(lv.cards) - 1, KEY)
    lv.reserves = [(80, 560), (944, 440)]
    lv.ranges.update(wildShot=(1, 1), wildCards=(1, 2), bonusshuffle=(1, 1), bonusretry=(0, 1),
                     bonusundo=(1, 1),
                     bonusrestore=(0, 1))
    lv.deal(21)
    return lv


def goalmouth():
    """Level 4, the goal: posts, bar and net, a ball stack in front; every special card in play."""
    lv = Level(4, 4, seed=2208)
    lv.cascade(206, 170, 4, 72, wobble=2)
    lv.cascade(818, 170, 4, 72, wobble=2)
    lv.row(512 - 2.5 * 88, 148, 6, 88)
    for r, y in enumerate((262, 330, 398)):
        lv.row(512 - 2 * 92 + (46 if r % 2 else 0), y, 5 if r % 2 == 0 else 4, 92)
    lv.set_number(len(lv.cards) - 12, PADLOCK)  # middle of the net's top row
    lv.cascade(500, 500, 3, 12, dx=12, rot=-10, wobble=12)
    lv.set_number(2, KEY)  # under the foot of the left post
    lv.reserves = [(86, 560), (938, 470)]
    lv.ranges.update(wildShot=(1, 2), wildCards=(2, 2), bonusshuffle=(1, 1), bonusretry=(1, 1),
                     bonusundo=(1, 2),
                     bonusrestore=(1, 1))
    lv.deal(25)
    return lv


LEVELS = [kick_off, four_four_two, the_stands, goalmouth]


def main():
    for make in LEVELS:
        make().write()


if __name__ == "__main__":
    main()
