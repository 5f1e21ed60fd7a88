"""Plays every level of the cup many times, as the game deals it, and reports how often it
can be cleared.

    /usr/bin/python3 level_solver.py [--deals N] [level name ...]

Reads the match files named by content/data/mecze.dat and the level files they name. A
deal does what a level's start does: the table's faces are shuffled (padlocks and keys
stay), wild shots join the deck, face-down cards become wild cards, the deck is
shuffled and the opponent's goal card may be hidden in it. Three players then play it:

- greedy: sees only what the table shows and uses no help. It pairs the cards that free
  the most covered cards, draws when no pair is left, and parks a blocking card in a
  reserve slot once the deck is empty.
- careful: the greedy player with one restore (every profile starts with one and the
  tables hand out more), spent when the deck is empty and a drawn card could still help.
- search: knows every face and searches all moves, with one restore and a node budget;
  when the budget runs out, a few hundred random plays that favour good pairs try
  instead. Whether the deal can be cleared at all (deals it cannot decide count as not).

Shuffles, undos, retries and the random events are left out, so the rates are lower
bounds of what a player achieves. The careful player's points, scored as the match
screen scores them, calibrate the teams' goal thresholds.

Exits with 1 when a level breaks a layout rule or falls below the bars in BARS.
"""

import math
import multiprocessing
import os
import random
import sys

import level_table as lt
import rcm

RANKS = ("2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A")
LOCK = "LOCK"
OPPONENT_PROCENT = 60  # a middling opponent for the goal card
SEARCH_BUDGET = 40000  # nodes per deal
PLAYOUTS = 300  # random plays per deal the search could not decide
# A level's length: a click a second, and the deal, captions and win screen around it.
SECONDS_PER_CLICK, SECONDS_PER_LEVEL = 1.0, 15.0
# Every level: search clears at least this share of deals, the careful player its bar.
BARS = {"search": 0.95, "careful": 0.50}


# --- reading --------------------------------------------------------------------------------


def cup_levels():
    """[(match file, [level paths])] in the order of data/mecze.dat."""
    mecze = rcm.read(os.path.join(rcm.CONTENT, "data", "mecze.dat"))["MECZE"]
    out = []
    for k in range(1, int(mecze["I"][0]) + 1):
        path = mecze[f"M{k}"][0]
        match = rcm.read(os.path.join(rcm.CONTENT, path))["MECZ"]
        levels = [match[f"LEVEL{j}"]["URL"][0] for j in range(1, int(match["I"][0]) + 1)]
        out.append((path, levels))
    return out


class Table:
    """The fixed part of a level: places, covering, faces, reserves, deck, ranges."""

    def __init__(self, path):
        lv = rcm.read(os.path.join(rcm.CONTENT, path))["LEVEL"]
        self.name = os.path.splitext(os.path.basename(path))[0]
        cards = lv["CARDS"]
        n = int(cards["I"][0])
        self.ids = [int(cards[f"CARD{k}"]["ID"][0]) for k in range(1, n + 1)]
        self.places = [tuple(float(v) for v in cards[f"CARD{k}"]["DIM"]) for k in range(1, n + 1)]
        self.cover = lt.covering(self.places)
        rez = lv["REZERWOWI"]
        self.reserves = [tuple(int(v) for v in rez[f"REZ{k}"][1:]) for k in range(1, int(rez["I"][0]) + 1)]
        deck = lv["DECK"]
        self.deck = [int(deck[f"D{k}"][0]) for k in range(1, int(deck["I"][0]) + 1)]
        settings = lv["SETTINGS"]
        self.ranges = {k: tuple(int(v) for v in settings[k.upper()]) for k in
                       ("wildShot", "wildCards", "bonusshuffle", "bonusundo", "bonusretry", "bonusrestore")}
        level = lt.Level(self.name, 1, 0)
        level.cards = [[i, x, y, r] for i, (x, y, r) in zip(self.ids, self.places)]
        level.reserves = self.reserves
        self.problems = level.problems()

    def free_at_start(self):
        everyone = (1 << len(self.ids)) - 1
        return sum(1 for i in range(len(self.ids)) if not self.cover[i] & everyone)

    def depth(self):
        """The longest chain of cards each lying on the next (1 = a lone card)."""
        memo = {}
        for i in reversed(range(len(self.ids))):
            above = [j for j in range(i + 1, len(self.ids)) if self.cover[i] >> j & 1]
            memo[i] = 1 + max((memo[j] for j in above), default=0)
        return max(memo.values(), default=0)


def rank_of(number):
    if number in lt.LOCKS:
        return LOCK
    return RANKS[(number - 1) % 13]


def suit_of(number):
    return 0 if number > 100 else (number - 1) // 13 + 1


def seq_value(number):
    if number > 100:
        return 0
    r = RANKS[(number - 1) % 13]
    return {"A": 14, "K": 13, "Q": 12, "J": 11}.get(r) or int(r)


# --- a deal -------------------------------------------------------------------------------


class Deal:
    """A level as its start leaves it: faces, wild marks and deck order."""

    def __init__(self, table, rng):
        self.table = table
        faces = list(table.ids)
        movable = [i for i, f in enumerate(faces) if f not in lt.LOCKS]
        shuffled = [faces[i] for i in movable]
        rng.shuffle(shuffled)
        for i, f in zip(movable, shuffled):
            faces[i] = f
        self.faces = faces
        deck = list(table.deck) + [lt.WILD_SHOT] * rng.randint(*table.ranges["wildShot"])
        everyone = (1 << len(faces)) - 1
        face_down = [i for i in range(len(faces)) if table.cover[i] & everyone]
        k = rng.randint(*table.ranges["wildCards"])
        self.wild = 0
        if 0 < k <= len(face_down):
            for i in rng.sample(face_down, k):
                self.wild |= 1 << i
        rng.shuffle(deck)
        if rng.randint(1, 100) <= OPPONENT_PROCENT:
            deck.insert(rng.randint(1, len(deck)) if deck else 0, lt.GOAL_CARD)
        self.deck = deck  # the last card is drawn first


class State:
    """Everything that changes while a deal is played. Spot stacks hold (draw number, card)
    so that a restore can give the drawn cards back in the order they were drawn."""

    __slots__ = ("present", "deck", "drawn", "spots", "slots", "held", "restores")

    def __init__(self, deal, restores=0):
        self.present = (1 << len(deal.faces)) - 1
        self.deck = tuple(deal.deck)  # the last card is drawn next
        self.drawn = 0
        self.spots = ((), ())
        self.slots = tuple(-1 for _ in deal.table.reserves)  # -1 empty slot, 0 used up, else a card
        self.held = ()  # wild cards in the collection, one per rank
        self.restores = restores

    def copy(self):
        other = State.__new__(State)
        for name in State.__slots__:
            setattr(other, name, getattr(self, name))
        return other

    def key(self):
        return self.present, self.deck, self.spots, self.slots, self.held, self.restores


def free(deal, st, i):
    return st.present >> i & 1 and not deal.table.cover[i] & st.present


def collect_wild(deal, st):
    """Uncovered wild cards fly into the collection, or away when their rank is held."""
    moved = True
    while moved:
        moved = False
        for i in range(len(deal.faces)):
            if deal.wild >> i & 1 and free(deal, st, i):
                st.present &= ~(1 << i)
                if rank_of(deal.faces[i]) not in {rank_of(h) for h in st.held}:
                    st.held = tuple(sorted(st.held + (deal.faces[i],)))
                moved = True


def sources(deal, st):
    """Cards the player can pair now: (kind, where, card number)."""
    out = []
    for i in range(len(deal.faces)):
        if free(deal, st, i) and not deal.wild >> i & 1:
            out.append(("t", i, deal.faces[i]))
    for k, spot in enumerate(st.spots):
        if spot:
            out.append(("s", k, spot[-1][1]))
    for k, card in enumerate(st.slots):
        if card > 0:
            out.append(("r", k, card))
    for card in st.held:
        out.append(("h", card, card))
    return out


def take(st, src):
    kind, where, card = src
    if kind == "t":
        st.present &= ~(1 << where)
    elif kind == "s":
        spots = list(st.spots)
        spots[where] = spots[where][:-1]
        st.spots = tuple(spots)
    elif kind == "r":
        slots = list(st.slots)
        slots[where] = 0
        st.slots = tuple(slots)
    else:
        st.held = tuple(h for h in st.held if h != card)


def pairs(srcs):
    out = []
    for a in range(len(srcs)):
        for b in range(a + 1, len(srcs)):
            if rank_of(srcs[a][2]) == rank_of(srcs[b][2]) and not (srcs[a][0] == srcs[b][0] == "h"):
                out.append((srcs[a], srcs[b]))
    return out


def play_pair(deal, st, pair):
    nxt = st.copy()
    take(nxt, pair[0])
    take(nxt, pair[1])
    collect_wild(deal, nxt)
    return nxt


def draw(deal, st):
    """The top card of the deck onto the spot holding fewer cards (the first on a tie);
    wild shots and goal cards fly off once their event has run."""
    nxt = st.copy()
    card = st.deck[-1]
    nxt.deck = st.deck[:-1]
    nxt.drawn += 1
    if card <= 100:
        k = 0 if len(st.spots[0]) <= len(st.spots[1]) else 1
        spots = list(st.spots)
        spots[k] = spots[k] + ((st.drawn, card),)
        nxt.spots = tuple(spots)
    return nxt


def restore(st):
    """An empty deck takes the drawn cards back, the last drawn on top."""
    nxt = st.copy()
    drawn = sorted(entry for spot in st.spots for entry in spot)
    nxt.deck = tuple(card for _, card in drawn)
    nxt.spots = ((), ())
    nxt.restores -= 1
    return nxt


def park(deal, st, src, slot):
    nxt = st.copy()
    take(nxt, src)
    slots = list(nxt.slots)
    slots[slot] = src[2]
    nxt.slots = tuple(slots)
    collect_wild(deal, nxt)
    return nxt


def cleared(st):
    return st.present == 0 and all(card <= 0 for card in st.slots)


def uncovered_count(deal, before, after):
    return sum(1 for i in range(len(deal.faces)) if free(deal, after, i) and not free(deal, before, i)
               and after.present >> i & 1)


def table_left(deal, st):
    return bin(st.present).count("1") + sum(1 for card in st.slots if card > 0)


# --- the greedy player ---------------------------------------------------------------------


def pair_value(deal, st, pair):
    nxt = play_pair(deal, st, pair)
    value = 3 * uncovered_count(deal, st, nxt)
    for kind, _, _ in pair:
        value += {"t": 2, "r": 2, "s": 0.5, "h": -0.5}[kind]
    # Wild cards opened count as freed cards too.
    value += 3 * (bin(st.present).count("1") - bin(nxt.present).count("1") -
                  sum(1 for kind, _, _ in pair if kind == "t"))
    return value, nxt


class Score:
    """The match screen's points for a run of pairs (sequences and the pass included)."""

    def __init__(self):
        self.points, self.last, self.combo, self.d_pass = 0, 0, 1, 0.0

    def pair(self, a, b):
        v = seq_value(b)
        follows = self.last != 0 and (v == self.last + 1 or self.last == v + 1 or v == self.last or
                                      {v, self.last} == {14, 2})
        if follows:
            self.combo += 1
        else:
            if self.combo > 2:
                self.d_pass = min(2.0, self.d_pass + 0.1 + (self.combo - 2) * 0.1)
            self.combo = 1
        self.last = v
        m = self.d_pass + 1
        pts = 50 * m
        sa, sb = suit_of(a), suit_of(b)
        if {sa, sb} in ({1, 4}, {2, 3}):
            pts += 25 * m
        if sa == sb:
            pts += 50 * m
        self.points += int(pts)


def stuck_for_good(deal, st):
    """True when no drawn card shares a rank with a free table or reserve card, so going
    through the deck again cannot help (a player would keep the restore)."""
    wanted = {rank_of(src[2]) for src in sources(deal, st) if src[0] in "tr"}
    return not any(rank_of(card) in wanted for spot in st.spots for _, card in spot)


def play_greedy(deal, restores=0):
    """Plays a deal to its end; returns (cleared, table cards left, points, clicks)."""
    st = State(deal, restores)
    score = Score()
    clicks = 0
    while not cleared(st):
        options = [pair_value(deal, st, p) + (p,) for p in pairs(sources(deal, st))]
        if options:
            _, nxt, pair = max(options, key=lambda o: o[0])
            score.pair(pair[0][2], pair[1][2])
            st, clicks = nxt, clicks + 2
            continue
        if st.deck:
            st, clicks = draw(deal, st), clicks + 1
            continue
        if st.restores and (st.spots[0] or st.spots[1]) and not stuck_for_good(deal, st):
            st, clicks = restore(st), clicks + 1
            continue
        empty = [k for k, card in enumerate(st.slots) if card == -1]
        if empty:
            best = None
            for src in sources(deal, st):
                if src[0] == "t" and src[2] <= 100:
                    nxt = park(deal, st, src, empty[0])
                    gain = uncovered_count(deal, st, nxt)
                    if gain and (best is None or gain > best[0]):
                        best = (gain, nxt)
            if best:
                st, clicks = best[1], clicks + 2
                continue
        break
    won = cleared(st)
    if won:
        score.points += 500
    return won, table_left(deal, st), score.points, clicks


# --- the search ---------------------------------------------------------------------------


def stranded(deal, st):
    """True when some rank has an odd number of cards that must go (table and reserves)
    and no other card of that rank is left anywhere: that card can never be paired."""
    must, spare = {}, {}
    for i in range(len(deal.faces)):
        if st.present >> i & 1:
            r = rank_of(deal.faces[i])
            pot = spare if deal.wild >> i & 1 else must  # wild cards leave for the collection
            pot[r] = pot.get(r, 0) + 1
    for card in st.slots:
        if card > 0:
            must[rank_of(card)] = must.get(rank_of(card), 0) + 1
    others = [c for spot in st.spots for _, c in spot] + list(st.held)
    others += [c for c in st.deck if c <= 100]
    for card in others:
        spare[rank_of(card)] = spare.get(rank_of(card), 0) + 1
    if any(n % 2 and not spare.get(r) for r, n in must.items()):
        return True
    # The last two cards of a rank, one lying (through other cards) on the other: the upper
    # can only go with the lower, which it keeps covered. A free reserve slot could hold it.
    if -1 in st.slots:
        return False
    places = {}
    for i in range(len(deal.faces)):
        if st.present >> i & 1:
            places.setdefault(rank_of(deal.faces[i]), []).append(i)
    for r, found in places.items():
        if len(found) == 2 and must.get(r) == 2 and not spare.get(r):
            low, high = found
            if not (deal.wild >> low & 1 or deal.wild >> high & 1) and lies_on(deal, st, high, low):
                return True
    return False


def lies_on(deal, st, high, low):
    """True when card `high` covers card `low` directly or through other present cards."""
    frontier, seen = deal.table.cover[low] & st.present, 0
    while frontier:
        if frontier >> high & 1:
            return True
        seen |= frontier
        nxt = 0
        bits = frontier
        while bits:
            j = (bits & -bits).bit_length() - 1
            bits &= bits - 1
            nxt |= deal.table.cover[j] & st.present
        frontier = nxt & ~seen
    return False


def remaining(deal, st):
    """How many cards of each rank are still in play anywhere."""
    count = {}
    cards = [deal.faces[i] for i in range(len(deal.faces)) if st.present >> i & 1]
    cards += [c for spot in st.spots for _, c in spot] + [c for c in st.slots if c > 0] + list(st.held)
    cards += [c for c in st.deck if c <= 100]
    for card in cards:
        count[rank_of(card)] = count.get(rank_of(card), 0) + 1
    return count


def forced_pair(deal, st):
    """A pair that can never be wrong: every card of its rank still in play is within
    reach now, so pairing them off in any order loses nothing."""
    srcs = sources(deal, st)
    reach = {}
    for src in srcs:
        reach.setdefault(rank_of(src[2]), []).append(src)
    left = remaining(deal, st)
    for r, found in reach.items():
        if len(found) >= 2 and len(found) == left[r] and not all(f[0] == "h" for f in found[:2]):
            return found[0], found[1]
    return None


def playouts(deal, restores, tries, rng):
    """Random plays that favour the greedy choices: True when one of them clears the deal."""
    for _ in range(tries):
        st = State(deal, restores)
        while True:
            options = [pair_value(deal, st, p) for p in pairs(sources(deal, st))]
            if options:
                weights = [math.exp(min(value, 20) / 3.0) for value, _ in options]
                st = rng.choices([nxt for _, nxt in options], weights)[0]
                continue
            if st.deck:
                st = draw(deal, st)
                continue
            if st.restores and (st.spots[0] or st.spots[1]):
                st = restore(st)
                continue
            empty = [k for k, card in enumerate(st.slots) if card == -1]
            parks = [src for src in sources(deal, st) if src[0] in "ts" and src[2] <= 100]
            if empty and parks:
                st = park(deal, st, rng.choice(parks), empty[0])
                continue
            break
        if cleared(st):
            return True
    return False


def search(deal, restores=0):
    """True when some order of moves clears the deal, False when none does, None when the
    budget ran out first."""
    seen = set()
    budget = [SEARCH_BUDGET]

    def moves(st):
        out = []
        for p in pairs(sources(deal, st)):
            value, nxt = pair_value(deal, st, p)
            out.append((value, nxt))
        out.sort(key=lambda m: -m[0])
        result = [nxt for _, nxt in out]
        if st.deck:
            result.append(draw(deal, st))
        elif st.restores and (st.spots[0] or st.spots[1]):
            result.append(restore(st))
        for k, card in enumerate(st.slots):
            if card == -1:
                for src in sources(deal, st):
                    if src[0] in "ts" and src[2] <= 100:
                        result.append(park(deal, st, src, k))
                break
        return result

    def dfs(st):
        if cleared(st):
            return True
        forced = forced_pair(deal, st)
        if forced:
            return dfs(play_pair(deal, st, forced))
        key = st.key()
        if key in seen:
            return False
        seen.add(key)
        budget[0] -= 1
        if budget[0] < 0:
            raise TimeoutError
        if stranded(deal, st):
            return False
        return any(dfs(nxt) for nxt in moves(st))

    try:
        return dfs(State(deal, restores))
    except TimeoutError:
        return None
    except RecursionError:
        return None


# --- report ----------------------------------------------------------------------------------


def study(args):
    path, deals, searches = args
    table = Table(path)
    rng = random.Random(sum(map(ord, table.name)))
    luck = random.Random(1)
    greedy = careful = left = points = clicks = found = unknown = 0
    for k in range(deals):
        deal = Deal(table, rng)
        won = play_greedy(deal)[0]
        greedy += won
        won_careful, rest, pts, n = play_greedy(deal, restores=1)
        careful += won_careful
        left += rest
        points += pts
        clicks += n
        if k < searches:
            result = True if won_careful else search(deal, restores=1)
            if result is None and playouts(deal, 1, PLAYOUTS, luck):
                result = True
            found += result is True
            unknown += result is None
    return {
        "name": table.name, "cards": len(table.ids), "free": table.free_at_start(), "depth": table.depth(),
        "deck": len(table.deck), "reserves": len(table.reserves),
        "locks": sum(1 for i in table.ids if i in lt.LOCKS),
        "greedy": greedy / deals, "careful": careful / deals, "left": left / deals, "points": points / deals,
        "minutes": (clicks / deals * SECONDS_PER_CLICK + SECONDS_PER_LEVEL) / 60,
        "search": found / searches if searches else float("nan"), "unknown": unknown,
        "problems": table.problems,
    }


def main(argv):
    sys.setrecursionlimit(10000)
    deals = 200
    names = []
    it = iter(argv)
    for arg in it:
        if arg == "--deals":
            deals = int(next(it))
        else:
            names.append(arg)
    searches = max(1, deals // 2)
    plan = cup_levels()
    jobs = [(p, deals, searches) for _, levels in plan for p in levels
            if not names or os.path.splitext(os.path.basename(p))[0] in names]
    with multiprocessing.Pool() as pool:
        results = {r["name"]: r for r in pool.map(study, jobs)}
    failed = False
    print(f"{'level':<10}{'cards':>6}{'free':>5}{'depth':>6}{'deck':>5}{'res':>4}{'lock':>5}"
          f"{'greedy':>8}{'careful':>8}{'left':>6}{'search':>8}{'points':>8}{'min':>5}")
    for match, levels in plan:
        total = minutes = 0
        shown = False
        for p in levels:
            r = results.get(os.path.splitext(os.path.basename(p))[0])
            if not r:
                continue
            shown = True
            total += r["points"]
            minutes += r["minutes"]
            print(f"{r['name']:<10}{r['cards']:>6}{r['free']:>5}{r['depth']:>6}{r['deck']:>5}{r['reserves']:>4}"
                  f"{r['locks']:>5}{r['greedy']:>8.0%}{r['careful']:>8.0%}{r['left']:>6.1f}{r['search']:>8.0%}"
                  f"{r['points']:>8.0f}{r['minutes']:>5.1f}"
                  + (f"  ({r['unknown']} undecided)" if r["unknown"] else ""))
            for problem in r["problems"]:
                print("    layout:", problem)
                failed = True
            if r["search"] < BARS["search"] or r["careful"] < BARS["careful"]:
                print("    below the bar")
                failed = True
        if shown:
            print(f"  {match}: {total:.0f} points for the careful player, about {minutes:.0f} minutes\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
