"""The kit for laying out card tables: card outlines, covering, the screen's free area,
and `Level`, which builds a layout from shapes and writes it as a level file.

Geometry follows the game: a card is drawn and tested about its centre, its outline is
the 76 x 108 body of mask.png with 7 px round corners, a positive rotation turns it
clockwise on the screen, and a card lies on every card before it in the list. A card is
covered when a later card's outline overlaps its own. The game tests pixels; here the
outline is exact geometry, and layouts keep every pair of cards either clearly apart or
clearly overlapping (MARGIN), so both agree.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gfx"))

import card_style as s  # noqa: E402
import rcm  # noqa: E402

RESERVE, WILD_SHOT, GOAL_CARD, PADLOCK, KEY = 101, 102, 103, 104, 105
LOCKS = (PADLOCK, KEY)
DECK_X, DECK_Y = 800, 690

HALF_W, HALF_H, CORNER = 38.0, 54.0, 7.0  # the card body about its centre
MARGIN = 2.5  # pixels: a pair closer to touching than this is ambiguous
# The half-card grid: neighbours overlap, cells two steps apart keep a small gap.
GRID_X, GRID_Y = 42, 56

SCREEN_W, SCREEN_H = 1024, 768
EDGE = 4  # keep this far inside the screen
# Screen parts where the match screen draws its panels: no card may reach into them.
HUD = [
    (60, 0, 240, 94),  # the match clock, top left
    (800, 0, 1024, 114),  # cards left and match points, top right
    (0, 650, 1024, 768),  # the bottom panel: helps, pass gauge, erase spots
    (660, 628, 1024, 768),  # the deck pile and its two spots
]


# --- outlines ---------------------------------------------------------------------------------


def corners(x, y, rot, hw=HALF_W, hh=HALF_H):
    """Corners of a rectangle about (x, y) turned clockwise by `rot` degrees."""
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    return [(x + u * ca - v * sa, y + u * sa + v * ca) for u, v in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh))]


def bounds(x, y, rot):
    """Bounding box (x0, y0, x1, y1) of a card's outline."""
    pts = corners(x, y, rot)
    return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))


def _axes(poly):
    for i in range(2):
        (x0, y0), (x1, y1) = poly[i], poly[i + 1]
        length = math.hypot(x1 - x0, y1 - y0)
        yield (-(y1 - y0) / length, (x1 - x0) / length)


def _project(poly, axis):
    values = [p[0] * axis[0] + p[1] * axis[1] for p in poly]
    return min(values), max(values)


def _point_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def gap(a, b):
    """Distance between two card outlines; negative when they overlap (by that depth).

    a and b are (x, y, rot). Each outline is a rectangle shrunk by the corner radius,
    grown again by a disc of that radius, so the round corners are exact."""
    pa = corners(*a, hw=HALF_W - CORNER, hh=HALF_H - CORNER)
    pb = corners(*b, hw=HALF_W - CORNER, hh=HALF_H - CORNER)
    depth = math.inf
    for axis in list(_axes(pa)) + list(_axes(pb)):
        lo_a, hi_a = _project(pa, axis)
        lo_b, hi_b = _project(pb, axis)
        depth = min(depth, min(hi_a, hi_b) - max(lo_a, lo_b))
    if depth > 0:  # the inner rectangles overlap
        return -depth - 2 * CORNER
    dist = math.inf
    for poly, other in ((pa, pb), (pb, pa)):
        for p in poly:
            for i in range(4):
                dist = min(dist, _point_segment(p, other[i], other[(i + 1) % 4]))
    return dist - 2 * CORNER


def point_distance(a, b):
    """The game's distance filter: each difference truncated after taking its size."""
    return math.hypot(int(abs(a[0] - b[0])), int(abs(a[1] - b[1])))


def covering(places):
    """For each place i, the bit mask of later places that lie on it."""
    masks = []
    for i, a in enumerate(places):
        mask = 0
        for j in range(i + 1, len(places)):
            b = places[j]
            if point_distance(a, b) < 150 and gap(a, b) < 0:
                mask |= 1 << j
        masks.append(mask)
    return masks


def ambiguous_pairs(places):
    """Pairs of places whose outlines neither clearly touch nor clearly stay apart."""
    out = []
    for i, a in enumerate(places):
        for j in range(i + 1, len(places)):
            b = places[j]
            if point_distance(a, b) < 150 and abs(gap(a, b)) < MARGIN:
                out.append((i, j, gap(a, b)))
    return out


def off_limits(x, y, rot):
    """Why a card at (x, y, rot) is not allowed there, or None."""
    x0, y0, x1, y1 = bounds(x, y, rot)
    if x0 < EDGE or y0 < EDGE or x1 > SCREEN_W - EDGE or y1 > SCREEN_H - EDGE:
        return "off the screen"
    for hx0, hy0, hx1, hy1 in HUD:
        if x1 > hx0 and x0 < hx1 and y1 > hy0 and y0 < hy1:
            return f"under the panel at ({hx0}, {hy0})"
    return None


# --- building a level -------------------------------------------------------------------------


class Level:
    """One table: places in drawing order (later on top), reserves, deck and settings.

    A place holds [number, x, y, rot]; number None is an ordinary face, filled in by
    `deal`. The game shuffles the faces of the table (padlocks and keys stay) and the
    deck when a level starts, so `deal` only fixes the mix of ranks."""

    def __init__(self, name, background, seed):
        self.name = name
        self.background = background
        self.rng = random.Random(seed)
        self.deck_at = (DECK_X, DECK_Y)
        self.ranges = {"wildShot": (0, 0), "wildCards": (0, 0), "bonusshuffle": (0, 0), "bonusundo": (0, 0),
                       "bonusretry": (0, 0), "bonusrestore": (0, 0)}
        self.cards = []
        self.reserves = []  # (x, y)
        self.deck = []
        self.number = 0

    # Shapes.

    def card(self, x, y, rot=0.0, number=None):
        self.cards.append([number, round(x), round(y), round(rot)])
        return len(self.cards) - 1

    def column(self, x, cy, count, dy, rot=0.0):
        first = len(self.cards)
        for i in range(count):
            self.card(x, cy + (i - (count - 1) / 2) * dy, rot)
        return list(range(first, len(self.cards)))

    def arc(self, cx, cy, radius, start, end, count, turn=1.0, squash=1.0):
        """Cards along an arc from `start` to `end` degrees (0 = right, 90 = down).

        Each card turns by `turn` times the tangent's angle, 1.0 standing them along the
        arc like spokes, 0 leaving them upright."""
        first = len(self.cards)
        for i in range(count):
            deg = start + (end - start) * (i / (count - 1) if count > 1 else 0.5)
            a = math.radians(deg)
            spoke = (deg + 90 + 180) % 360 - 180
            self.card(cx + radius * math.cos(a), cy + radius * squash * math.sin(a), turn * spoke)
        return list(range(first, len(self.cards)))

    def ring(self, cx, cy, radius, count, start=-90.0, turn=0.25, squash=1.0):
        """Cards around a whole circle; `turn` keeps that fraction of the spoke angle,
        folded so no card turns by more than 90 degrees."""
        first = len(self.cards)
        for i in range(count):
            deg = start + 360.0 * i / count
            a = math.radians(deg)
            spoke = (deg + 90) % 180
            spoke = spoke - 180 if spoke > 90 else spoke
            self.card(cx + radius * math.cos(a), cy + radius * squash * math.sin(a), turn * spoke)
        return list(range(first, len(self.cards)))

    def fan(self, px, py, radius, count, spread, centre=0.0):
        """A hand of cards turning about a pivot below them; each lies on the one before."""
        first = len(self.cards)
        for i in range(count):
            deg = centre + spread * (i / (count - 1) - 0.5 if count > 1 else 0)
            a = math.radians(deg - 90)
            self.card(px + radius * math.cos(a), py + radius * math.sin(a), deg)
        return list(range(first, len(self.cards)))

    def pile(self, x, y, count, dx=0.0, dy=0.0, rot=0.0, wobble=0.0):
        """A pile, each card shifted by (dx, dy) from the one below."""
        first = len(self.cards)
        for i in range(count):
            self.card(x + i * dx, y + i * dy, rot + (self.rng.uniform(-wobble, wobble) if wobble else 0))
        return list(range(first, len(self.cards)))

    def grid(self, layers, cx=512, cy=330, dx=GRID_X, dy=GRID_Y, lean=-4):
        """Places from maps on a grid of half cards, bottom layer first.

        Each layer is a block of text rows; "#" is a card, "P" a padlock, "K" a key and
        any other character an empty cell. Neighbouring cells (one step across, down or
        diagonally) overlap and cells two steps apart do not, so the maps show the
        covering at a glance. Within a layer, later rows lie on earlier ones. The whole
        drawing is centred on (cx, cy). Every second layer sits `lean` pixels further
        across, so a card lying exactly on another shows the edge of the stack (a few
        pixels keep every gap of the grid clear). Returns the places of each layer."""
        maps = [[row for row in layer.strip("\n").split("\n")] for layer in layers]
        cells = [(i, j) for rows in maps for j, row in enumerate(rows) for i, ch in enumerate(row) if ch in "#PK"]
        i_mid = (min(i for i, _ in cells) + max(i for i, _ in cells)) / 2
        j_mid = (min(j for _, j in cells) + max(j for _, j in cells)) / 2
        out = []
        for k, rows in enumerate(maps):
            placed = []
            for j, row in enumerate(rows):
                for i, ch in enumerate(row):
                    if ch in "#PK":
                        number = {"P": PADLOCK, "K": KEY}.get(ch)
                        x = cx + (i - i_mid) * dx + (k // 2) * lean
                        placed.append(self.card(x, cy + (j - j_mid) * dy, 0, number))
            out.append(placed)
        return out

    def set_number(self, index, number):
        self.cards[index][0] = number

    def places(self):
        return [(x, y, rot) for _, x, y, rot in self.cards]

    # Checks and output.

    def problems(self):
        """Everything that would make the table wrong on the screen."""
        out = []
        for n, (_, x, y, rot) in enumerate(self.cards, start=1):
            why = off_limits(x, y, rot)
            if why:
                out.append(f"card {n} at ({x:.0f}, {y:.0f}) {why}")
        for n, (x, y) in enumerate(self.reserves, start=1):
            why = off_limits(x, y, 0)
            if why:
                out.append(f"reserve {n} at ({x}, {y}) {why}")
        for i, j, g in ambiguous_pairs(self.places()):
            out.append(f"cards {i + 1} and {j + 1} nearly touch ({g:+.1f} px)")
        slots = [(x, y, 0) for x, y in self.reserves]
        for n, slot in enumerate(slots, start=1):
            for i, place in enumerate(self.places()):
                if gap(slot, place) < MARGIN:
                    out.append(f"reserve {n} touches card {i + 1}")
        locks = sum(1 for c in self.cards if c[0] in LOCKS)
        if locks % 2:
            out.append(f"{locks} padlocks and keys: they pair among themselves")
        return out

    def deal(self, deck_count, ranks=13):
        """Give every ordinary place a face and fill the deck: table and deck together hold
        every rank an even number of times, spread evenly over `ranks` different ranks.
        Fewer ranks mean more cards of each, so more ways to pair them: an easier table.
        The deck takes one card more when table and deck would not pair up."""
        table = [c for c in self.cards if c[0] is None]
        total = len(table) + deck_count
        total += total % 2
        chosen = self.rng.sample(s.RANKS, ranks)
        faces = []
        for k in range(total // 2):
            rank = chosen[k % ranks]
            suits = self.rng.sample(s.SUITS, 2)
            faces += [(suit - 1) * len(s.RANKS) + s.RANKS.index(rank) + 1 for suit in suits]
        self.rng.shuffle(faces)
        for place, face in zip(table, faces):
            place[0] = face
        self.deck = faces[len(table):]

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
        return rcm.write([top], "data", "levels", f"{self.name}.lvl")
