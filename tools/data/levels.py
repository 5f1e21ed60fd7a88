"""The levels of the cup and the match files that list them.

    /usr/bin/python3 levels.py

Writes content/data/levels/levelNN.lvl (numbered through the cup), one match file per
match template under content/data/matches/ and content/data/mecze.dat, which lists the
templates 1 to 7: the player's three group matches, then the last sixteen, the
quarter-final, the semi-final and the final.

Every table is drawn in the functions below, bottom layer first: maps on a grid of half
cards (rows, pyramids, diamonds, frames) and arcs, rings, fans and piles. The cup gets
harder as it goes: tables grow and lie deeper, fewer cards are free at the start, more
ranks mean fewer partners per card, padlocks lock stacks whose keys lie buried
elsewhere, reserve slots come and go, and the ranges of wild shots, wild cards and
bonus cards widen. Group matches may hold up to 6 levels and knockout matches up to
9 (the match clock's limits); these hold 4 or 5, so a match lasts a few minutes.

tools/data/level_solver.py runs the C++ level proof: every level played many times, how often it clears.
"""

import math
import sys

import rcm
from level_table import GRID_Y, KEY, PADLOCK, Level

CX = 512  # the table's middle


# --- group match 1: open tables, many cards free ----------------------------------------------


def centre_circle():
    """Two rings of eight around the centre spot: the upper ring lies across the gaps of
    the lower, so half the ring is free at once; the ball in the middle, a flag in each
    corner."""
    lv = Level("centre-circle", 1, seed=101)
    lv.ring(CX, 330, 185, 8, start=-90, turn=0.2, squash=0.9)
    lv.ring(CX, 330, 185, 8, start=-67.5, turn=0.2, squash=0.9)
    lv.card(CX - 12, 332, -10)
    lv.card(CX + 12, 328, 8)
    for x, y, rot in ((170, 215, -8), (854, 230, 8), (170, 460, 8), (854, 460, -8)):
        lv.card(x, y, rot)
    lv.reserves = [(80, 585)]
    lv.deal(24, ranks=9)
    return lv


def the_wall():
    """A free kick's wall: the front row stands across the back row's gaps; the players
    and the ball wait free in front."""
    lv = Level("the-wall", 3, seed=202)
    lv.grid([
        """
..#.#.#.#.#.#.#.#.#.#..
""", """
.......................
...#.#.#.#.#.#.#.#.#...
.......................
.......................
.....#...#...#...#.....
.......................
...........#...........
"""], cy=345)
    lv.reserves = [(936, 450)]
    lv.deal(22, ranks=9)
    return lv


def twin_peaks():
    """Two small pyramids and a saddle between them, a free row below."""
    lv = Level("twin-peaks", 2, seed=303)
    lv.grid(["""
.....#...........#.....
....#.#.........#.#....
...#.#.#...#...#.#.#...
..........#.#..........
.......................
..#....#...#...#....#..
"""])
    lv.reserves = [(88, 585)]
    lv.deal(22, ranks=9)
    return lv


def rainbow():
    """An arch of two courses, the inner lying on the outer where they meet at the top;
    a pot of three at its foot."""
    lv = Level("rainbow", 5, seed=404)
    lv.arc(CX, 640, 450, 194, 346, 11, turn=0.2)
    lv.arc(CX, 640, 360, 198, 342, 8, turn=0.2)
    lv.pile(CX, 440, 3, dx=14, dy=-8, wobble=5)
    lv.reserves = [(CX, 570)]
    lv.deal(23, ranks=9)
    return lv


# --- group match 2: three layers, fewer free cards, the first padlock -------------------------


def diamond():
    """A diamond of three layers, each card of an upper layer lying on four below."""
    lv = Level("diamond", 4, seed=505)
    lv.grid(["""
...........#...........
.......................
.........#.#.#.........
.......................
.......#.#.#.#.#.......
.......................
.........#.#.#.........
.......................
...........#...........
""", """
.......................
..........#.#..........
.......................
........#.#.#.#........
.......................
........#.#.#.#........
.......................
..........#.#..........
""", """
.......................
.......................
.......................
.......................
...........#...........
"""])
    for x in (150, 874):
        lv.card(x, 330, 0)
    lv.reserves = [(88, 585)]
    lv.deal(22, ranks=11)
    return lv


def the_stands():
    """Three tiers of seats, each lying on the one behind, and three fans by the pitch."""
    lv = Level("the-stands", 3, seed=606)
    lv.grid(["""
....#.#.#.#.#.#.#.#....
.....#.#.#.#.#.#.#.....
......#.#.#.#.#.#......
.......................
...#...#...#...#...#...
"""], cy=320)
    lv.reserves = [(88, 585)]
    lv.deal(22, ranks=10)
    return lv


def the_net():
    """A goal: two posts, and a net of two layers whose front layer hangs across the
    knots of the back one."""
    lv = Level("the-net", 4, seed=808)
    lv.grid(["""
..#....#.#.#.#.#....#..
.......................
..#....#.#.#.#.#....#..
.......................
..#....#.#.#.#.#....#..
""", """
.......................
........#.#.#.#........
.......................
........#.#.#.#........
"""], cy=300)
    lv.reserves = [(88, 585)]
    lv.deal(22, ranks=11)
    return lv


def football():
    """A ball: a ring of six round the centre spot and twelve more round them, lying on the
    inner ring where they touch; a padlock lies on the centre spot, its key in the outer
    ring. A corner flag of two in each corner."""
    lv = Level("football", 1, seed=1414)
    lv.pile(CX - 6, 330, 2, dx=12, dy=-6)
    lv.card(CX, 330, 0, PADLOCK)
    lv.ring(CX, 330, 130, 6, start=-90, turn=0.0)
    outer = lv.ring(CX, 330, 225, 12, start=-75, turn=0.0, squash=0.85)
    lv.set_number(outer[2], KEY)
    for x, y in ((170, 215), (854, 230), (170, 470), (854, 470)):
        lv.pile(x, y, 2, dx=8, dy=10, wobble=6)
    lv.reserves = [(88, 585)]
    lv.deal(22, ranks=11)
    return lv


# --- group match 3: deeper tables -------------------------------------------------------------


def penalty_box():
    """The penalty area: a frame whose goal line and edge of the box each lie under a second
    course; the spot and the arc free in front."""
    lv = Level("penalty-box", 1, seed=909)
    lv.grid(["""
......#.#.#.#.#.#......
.......................
......#.........#......
.......................
......#.........#......
.......................
......#.#.#.#.#.#......
""", """
.......................
.......#.#.#.#.#.......
.......................
.......................
.......................
.......#.#.#.#.#.......
.......................
""", """
.......................
.......................
.......................
...........#...........
"""], cy=290)
    lv.arc(CX, 370, 170, 55, 125, 3, turn=0.25)
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=10)
    return lv


def chevrons():
    """Three chevrons pointing up and two pointing down between them: each row lies on the
    one before, so a chevron opens from its tips and a v from its point."""
    lv = Level("chevrons", 5, seed=1010)
    lv.grid(["""
.....#.....#.....#.....
....#.#...#.#...#.#....
...#...#.#...#.#...#...
.......................
......#...#.#...#......
.......#.#...#.#.......
..#.....#.....#.....#..
"""], cy=345)
    lv.reserves = [(CX, 585)]
    lv.deal(20, ranks=11)
    return lv


def tri_peaks():
    """Three pyramids of three rows side by side and a free row beneath."""
    lv = Level("tri-peaks", 3, seed=1212)
    lv.grid(["""
...#.......#.......#...
..#.#.....#.#.....#.#..
.#.#.#...#.#.#...#.#.#.
.......................
..#...#...#...#...#....
"""], cy=330)
    lv.reserves = [(936, 520)]
    lv.deal(20, ranks=10)
    return lv


def bridge():
    """Two piers carrying a deck of two courses; a padlock on the keystone, the key
    down by the water."""
    lv = Level("bridge", 2, seed=1111)
    lv.grid(["""
.......................
.......................
....#.............#....
....#.............#....
....#.............#....
....#.............#....
.......................
...........K...........
""", """
..#.#.#.#.#.#.#.#.#.#..
...#.#.#.#.#.#.#.#.#...
.......................
.......................
.......#...#...#.......
.......................
..........#.#..........
""", """
...........P...........
"""], cy=370)
    lv.reserves = [(88, 585), (936, 520)]
    lv.deal(20, ranks=11)
    return lv


# --- last sixteen: chains of cards, padlocks and keys -----------------------------------------


def spiral():
    """A spiral winding out from the centre, stretched to the table's shape; each turn lies
    on the turn inside it, so the table opens from the outside in."""
    lv = Level("spiral", 2, seed=1515)
    angle, radius = -90.0, 70.0
    while radius <= 270:
        a = math.radians(angle)
        lv.card(CX + radius * math.cos(a) * 1.6, 330 + radius * math.sin(a), 8 * math.sin(a))
        turn = 90.0 / max(radius * 1.6 * 0.8, 50.0)  # radians: about 90 px to the next card
        angle += math.degrees(turn)
        radius += 125.0 / (2 * math.pi) * turn
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=12)
    return lv


def crossroads():
    """A plus of three layers: a wide cross, a second course along its arms and a capstone
    on each side of the crossing."""
    lv = Level("crossroads", 4, seed=1616)
    lv.grid(["""
.........#.#.#.........
.......................
.....#.#.#.#.#.#.#.....
.......................
.....#.#.#.#.#.#.#.....
.......................
.........#.#.#.........
""", """
.......................
..........#.#..........
.......................
......#.#.#.#.#.#......
.......................
..........#.#..........
""", """
.......................
.......................
...........#...........
.......................
...........#...........
"""], cy=330)
    for x in (130, 894):
        lv.pile(x, 330, 2, dx=6, dy=12)
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=11)
    return lv


def windmill():
    """Four sails, each a fan of four, turning round a hub; a pile in every corner, a
    padlock on the hub and its key at the tip of a sail."""
    lv = Level("windmill", 5, seed=1717)
    lv.pile(CX - 6, 330, 2, dx=12, dy=-6)
    lv.set_number(1, PADLOCK)
    for k in range(4):
        lv.fan(CX, 330, 175, 4, 42, centre=90 * k + 20)
    lv.set_number(2, KEY)  # at the foot of the first sail, under three cards
    for x, y in ((180, 200), (844, 220), (180, 470), (844, 470)):
        lv.pile(x, y, 2, dx=8, dy=10, wobble=6)
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=11)
    return lv


def staircase():
    """Flights of stairs, each step lying on the one above: three flights down to the
    right, three down to the left below them."""
    lv = Level("staircase", 3, seed=1818)
    lv.grid(["""
....#....#....#.......
.....#....#....#......
......#....#....#.....
.......#....#....#....
......................
.......#....#....#....
......#....#....#.....
.....#....#....#......
....#....#....#.......
"""], cx=CX + 50, cy=330)
    lv.reserves = [(88, 585), (936, 520)]
    lv.deal(20, ranks=11)
    return lv


# --- quarter-final: thirty cards and more -----------------------------------------------------


def formation():
    """A 4-4-2 on the pitch: every player a pile of two or three; the keeper guards a
    padlock, the key is under the left striker."""
    lv = Level("formation", 1, seed=2121)
    players = [(110, 330, 3)]
    players += [(250, y, 2) for y in (160, 280, 400, 520)]
    players += [(440, y, 3) for y in (175, 305, 435)] + [(440, 560, 2)]
    players += [(630, 240, 3), (630, 420, 3)]
    players += [(800, 330, 2)]
    for x, y, n in players:
        lv.pile(x, y, n, dx=5, dy=6, wobble=3)
    lv.set_number(2, PADLOCK)
    lv.set_number(len(lv.cards) - 8, KEY)
    lv.pile(920, 430, 2, dx=-8, dy=6, wobble=8)
    lv.reserves = [(936, 250)]
    lv.deal(20, ranks=13)
    return lv


def nested_frames():
    """Frames one inside the other: the outer frame lies under a second frame across its
    corners, which lies under a bar of four in the middle."""
    lv = Level("nested-frames", 4, seed=2222)
    lv.grid(["""
.....#.#.#.#.#.#.#.....
.......................
.....#...........#.....
.......................
.....#.#.#.#.#.#.#.....
""", """
.......................
......#.#.#.#.#.#......
.......................
......#.#.#.#.#.#......
.......................
""", """
.......................
.......................
........#.#.#.#........
"""], cy=340, dy=GRID_Y * 1.5)
    for x in (130, 894):
        lv.pile(x, 340, 2, dx=6, dy=10)
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=13)
    return lv


def honeycomb():
    """A honeycomb of three layers, each cell of a layer lying on the corners of four below."""
    lv = Level("honeycomb", 2, seed=2323)
    lv.grid(["""
.........#.#.#.........
.......................
.......#.#.#.#.#.......
.......................
.......#.#.#.#.#.......
.......................
.........#.#.#.........
""", """
.......................
........#.#.#.#........
.......................
......#.#.#.#.#.#......
.......................
........#.#.#.#........
""", """
.......................
.......................
.........#.#.#.........
.......................
.........#.#.#.........
"""], cy=330)
    for x in (150, 874):
        lv.pile(x, 330, 2, dx=6, dy=10)
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=12)
    return lv


def hourglass():
    """Two triangles point to point: the upper one hangs from its wide top, the lower one
    stands on its wide base. A padlock lies across the waist; its key is buried in the top
    of the lower triangle."""
    lv = Level("hourglass", 3, seed=2424)
    lv.grid(["""
.......#.#.#.#.#.......
........#.#.#.#........
.........#.#.#.........
.......................
.......................
.........#.K.#.........
........#.#.#.#........
.......#.#.#.#.#.......
""", """
.......................
.......................
.......................
...........P...........
"""], cy=330)
    for x, y in ((200, 250), (824, 250), (200, 450), (824, 450)):
        lv.pile(x, y, 2, dx=6, dy=10, wobble=5)
    lv.reserves = [(88, 585), (936, 520)]
    lv.deal(20, ranks=12)
    return lv


def wave():
    """A wave round the stands: two courses rising and falling, the upper across the joints
    of the lower, and a third course riding every other crest."""
    lv = Level("wave", 1, seed=3030)
    for course, (count, offset) in enumerate(((11, 0.0), (10, 0.5), (5, 0.5))):
        for k in range(count):
            t = 2 * k + offset if course == 2 else k + offset
            y = 300 + course * 50 - 110 * math.sin(t / 10.0 * 2 * math.pi)
            lv.card(80 + t * 88, y, 0)
    lv.reserves = [(88, 585)]
    lv.deal(17, ranks=13)
    return lv


# --- semi-final: deep stacks, the widest ranges -----------------------------------------------


def crown():
    """A crown: a band of three courses and five points standing on it. Two padlocks are
    set in the middle course of the band; the keys are the tips of two points."""
    lv = Level("crown", 1, seed=2525)
    lv.grid(["""
.......................
.......................
.......................
...#.#.#.#.#.#.#.#.#...
""", """
.......................
.......................
.......................
.......................
....#.#.#P#.#P#.#.#....
.....#.#.#.#.#.#.#.....
""", """
.......K...#...K.......
...#...#...#...#...#...
...#...#...#...#...#...
"""], cy=330)
    lv.reserves = [(88, 585)]
    lv.deal(18, ranks=12)
    return lv


def butterfly():
    """A butterfly: four wings, each a fan of five, round a body of three and two feelers."""
    lv = Level("butterfly", 5, seed=2626)
    lv.column(CX, 350, 3, 112)
    lv.fan(CX - 30, 290, 200, 5, 48, centre=-62)
    lv.fan(CX - 30, 400, 190, 5, 48, centre=-118)
    lv.fan(CX + 30, 290, 200, 5, 48, centre=62)
    lv.fan(CX + 30, 400, 190, 5, 48, centre=118)
    lv.card(CX - 60, 150, -20)
    lv.card(CX + 60, 150, 20)
    for x in (150, 874):
        lv.pile(x, 545, 2, dx=6, dy=-8)
    lv.reserves = [(88, 300), (936, 300)]
    lv.deal(18, ranks=12)
    return lv


def towers():
    """Four towers over a row of battlements, each tower a column lying down its face. The
    middle towers are locked by padlocks at their feet; the keys are the top stones of the
    outer towers. A gate and two walls stand between them."""
    lv = Level("towers", 2, seed=2727)
    lv.grid(["""
...#.#.#.#.#.#.#.#.#...
""", """
.......................
...K.....#...#.....K...
...#.....#...#.....#...
...#.#.#.#.#.#.#.#.#...
...#.....P...P.....#...
"""], cy=320)
    lv.reserves = [(CX, 585)]
    lv.deal(18, ranks=12)
    return lv


def checkerboard():
    """A board of two full layers and a third on its middle: every upper card lies on
    four below."""
    lv = Level("checkerboard", 4, seed=2828)
    lv.grid(["""
....#.#.#.#.#.#.#.#....
.......................
....#.#.#.#.#.#.#.#....
.......................
....#.#.#.#.#.#.#.#....
""", """
.......................
.....#.#.#.#.#.#.#.....
.......................
.....#.#.#.#.#.#.#.....
.......................
""", """
.......................
.......................
........#.#.#.#........
"""], cy=330, dy=GRID_Y * 1.2)
    lv.reserves = [(88, 585)]
    lv.deal(20, ranks=12)
    return lv


def stadium():
    """The stadium from above: stands of two courses round an oval, the pitch inside with
    its halfway line lying across both halves."""
    lv = Level("stadium", 3, seed=2929)
    lv.grid(["""
.....#.#.#.#.#.....
.......................
.....#.#.#.#.#.....
""", """
.......................
........#.#........
"""], cy=330, cx=CX - 42)
    lv.ring(CX, 330, 320, 14, start=-90, turn=0.3, squash=0.66)
    lv.ring(CX, 330, 320, 14, start=-90 + 180 / 14, turn=0.3, squash=0.66)
    lv.reserves = [(88, 585)]
    lv.deal(18, ranks=12)
    return lv


# --- final: the biggest tables ----------------------------------------------------------------


def grand_pyramid():
    """A great pyramid of six rows between two small ones. Padlocks lie across the feet of
    the small pyramids; their keys are high up in the great one."""
    lv = Level("grand-pyramid", 2, seed=3131)
    lv.grid(["""
...........#...........
..#.......K.K.......#..
.#.#.....#.#.#.....#.#.
#.#.#...#.#.#.#...#.#.#
..P....#.#.#.#.#....P..
......#.#.#.#.#.#......
"""], cy=330)
    lv.reserves = [(88, 585), (CX, 590)]
    lv.deal(18, ranks=13)
    return lv


def arches():
    """Four arches one inside the other, each lying on the one outside it where they meet."""
    lv = Level("arches", 5, seed=3232)
    lv.arc(CX, 620, 450, 192, 348, 11, turn=0.2)
    lv.arc(CX, 620, 360, 195, 345, 8, turn=0.2)
    lv.arc(CX, 620, 240, 200, 340, 7, turn=0.2)
    lv.arc(CX, 620, 150, 220, 320, 3, turn=0.2)
    lv.reserves = []
    lv.deal(18, ranks=13)
    return lv


def twin_diamonds():
    """Two diamonds of three layers and a padlocked bridge between them; the key is buried
    in the heart of the left diamond."""
    lv = Level("twin-diamonds", 4, seed=3333)
    lv.grid(["""
......#.........#......
.......................
....#.#.#.....#.#.#....
.......................
....#.K.#.....#.#.#....
.......................
......#.........#......
""", """
.......................
.....#.#.......#.#.....
.......................
...#.#.#.#...#.#.#.#...
.......................
.....#.#.......#.#.....
""", """
.......................
.......................
......#.........#......
..........#.#..........
""", """
.......................
.......................
.......................
...........P...........
"""], cy=330)
    lv.reserves = [(CX, 585), (936, 520)]
    lv.deal(23, ranks=11)
    return lv


def fireworks():
    """Fireworks over the stadium: a ring bursting round a centre and four rockets, each a
    fan of four, going off in the corners."""
    lv = Level("fireworks", 3, seed=3535)
    lv.pile(CX - 6, 330, 2, dx=12, dy=-6)
    lv.ring(CX, 330, 150, 8, start=-90, turn=0.2, squash=0.92)
    for px, py, centre in ((220, 400, -30), (804, 400, 30), (300, 560, -60), (724, 560, 60)):
        lv.fan(px, py, 150, 4, 36, centre=centre)
    lv.reserves = [(CX, 585)]
    lv.deal(20, ranks=12)
    return lv


def trophy():
    """The cup itself: a wide bowl of three courses, two handles with a padlock each, a
    stem and a base; the keys lie deep in the bowl."""
    lv = Level("trophy", 1, seed=3636)
    lv.grid(["""
....#.#.#.#.#.#.#.#....
.....#.#.#.#.#.#.#.....
......#.K.#.#.K.#......
.......................
.........#...#.........
.......................
.......#.#.#.#.#.......
""", """
.......................
..#.................#..
..P.................P..
.......#.#.#.#.#.......
...........#...........
.......................
........#.#.#.#........
"""], cy=350)
    lv.reserves = [(88, 585), (936, 520)]
    lv.deal(16, ranks=13)
    return lv


# --- the cup ----------------------------------------------------------------------------------

# (template id, match file, level designs)
MATCHES = [
    (1, "group1", [centre_circle, the_wall, twin_peaks, rainbow]),
    (2, "group2", [diamond, the_stands, the_net, football]),
    (3, "group3", [penalty_box, chevrons, tri_peaks, bridge]),
    (4, "last16", [spiral, crossroads, windmill, staircase]),
    (5, "quarterfinal", [formation, nested_frames, honeycomb, hourglass, wave]),
    (6, "semifinal", [crown, butterfly, towers, checkerboard, stadium]),
    (7, "final", [grand_pyramid, arches, twin_diamonds, fireworks, trophy]),
]

# The start ranges of each match template's levels (inclusive): wild shots added to the
# deck, face-down cards made wild, and cards carrying each bonus. Later matches have
# harder tables and get more of everything.
STAGE_RANGES = {
    1: dict(wildShot=(0, 1), wildCards=(0, 1), bonusshuffle=(1, 1), bonusundo=(1, 1), bonusretry=(0, 1),
            bonusrestore=(0, 1)),
    2: dict(wildShot=(0, 1), wildCards=(1, 1), bonusshuffle=(1, 1), bonusundo=(1, 1), bonusretry=(0, 1),
            bonusrestore=(0, 1)),
    3: dict(wildShot=(1, 1), wildCards=(1, 2), bonusshuffle=(1, 1), bonusundo=(1, 2), bonusretry=(0, 1),
            bonusrestore=(1, 1)),
    4: dict(wildShot=(1, 2), wildCards=(1, 2), bonusshuffle=(1, 1), bonusundo=(1, 2), bonusretry=(1, 1),
            bonusrestore=(1, 1)),
    5: dict(wildShot=(1, 2), wildCards=(2, 2), bonusshuffle=(1, 2), bonusundo=(1, 2), bonusretry=(1, 1),
            bonusrestore=(1, 1)),
    6: dict(wildShot=(1, 3), wildCards=(2, 3), bonusshuffle=(1, 2), bonusundo=(1, 2), bonusretry=(1, 1),
            bonusrestore=(1, 2)),
    7: dict(wildShot=(2, 3), wildCards=(2, 3), bonusshuffle=(1, 2), bonusundo=(1, 3), bonusretry=(1, 1),
            bonusrestore=(1, 2)),
}


def write_match(template, name, levels):
    top = rcm.Group("mecz")
    top.set("id", template)
    top.set("i", len(levels))
    for j, level in enumerate(levels, start=1):
        entry = top.group(f"level{j}")
        entry.set("id", j)
        entry.set("url", f"data/levels/{level.name}.lvl")
        entry.set("dogrywka", 0)
    return rcm.write([top], "data", "matches", f"{name}.dat")


def main():
    number = 0
    failed = False
    index = rcm.Group("mecze")
    index.set("i", len(MATCHES))
    for k, (template, name, designs) in enumerate(MATCHES, start=1):
        levels = []
        for design in designs:
            number += 1
            level = design()
            level.ranges.update(STAGE_RANGES[template])
            level.number = number
            level.name = f"level{number:02d}"
            for problem in level.problems():
                print(f"  {level.name} ({design.__name__}): {problem}")
                failed = True
            level.write()
            print(f"  {level.name} {design.__name__}: {len(level.cards)} cards, deck {len(level.deck)}")
            levels.append(level)
        write_match(template, name, levels)
        index.set(f"m{k}", f"data/matches/{name}.dat")
    rcm.write([index], "data", "mecze.dat")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
