"""The tutorial tips: content/data/tutorial.dat and their text table content/txt/tutorialTips.txt.

Each tip of TIPS becomes "tutorial::tut<n>" in list order, and its title and text become
lines 2n - 1 and 2n of the text table. The game walks the tips in this order and starts
the first one that is still waiting (not yet shown to this profile) whose screen and
conditions fit, so a tip that must come after another either follows it in the list
and names it with TIP-EXECUTED, or waits for something that only happens later.

Positions are pixels of the 1024 x 768 screen: "pos" is the centre of the frame,
"ARROW x y rot" puts the arrow's point on (x, y), rot 0 pointing up and 180 down. The
frames are 440 x 300 ("back", the default) and 520 x 230 ("NORMAL"), see
tools/gfx/tutorial_tips.py. Tips that point at the bottom of the match screen stand in
the middle; the others stand at the bottom, out of the table's way.

Conditions, actions and erase conditions are lines of words exactly as the game reads
them (keywords in upper case, one blank between words).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "txt"))

import rcm  # noqa: E402
from text_table import write_text_table  # noqa: E402

TEXT_TABLE = "tutorialTips.txt"

# The match screen's playing state, faded in, with no caption over the table.
PLAYING = ["STATE GAME", "FADE 0", "NO-CAPTIONS"]
CLICK = ["MOUSE"]
BOTTOM = (512, 640)


def tip(tip_id, title, text, conditions, actions, pos, screen="MAIN-GAME", back="", font="MEDIUM"):
    return dict(id=tip_id, title=title, text=text, conditions=conditions, actions=actions, pos=pos,
                screen=screen, back=back, font=font)


TIPS = [
    tip("WELCOME", "WELCOME TO THE CUP!",
        "Every match of the cup is played over a few card tables. Clear cards to earn points: "
        "points make goals, and the team with more goals at the end wins the match.",
        PLAYING + ["MATCHID 1", "LEVELID 1"],
        ["WAIT 600", "SHOW-ME"], (512, 384)),
    tip("PAIRS", "PAIR THE CARDS",
        "Click two face-up cards of the same rank to pair them - the suits do not matter. "
        "A card turns face up once nothing lies on it.",
        PLAYING + ["MATCH"],
        ["WAIT 300", "SHOW-ME", "ARROW MATCH"], BOTTOM, back="NORMAL"),
    tip("POINTS", "POINTS MAKE GOALS",
        "A pair scores 50 points, 75 if both cards are the same colour, 100 if the same suit. "
        "Your match points count up at the top right: reach the opponent's mark to score a goal!",
        PLAYING + ["TIP-EXECUTED PAIRS", "MATCHED"],
        ["WAIT 400", "SHOW-ME", "ARROW 925 98 0"], BOTTOM, back="NORMAL"),
    tip("CLOCK", "THE MATCH CLOCK",
        "The clock at the top left is the match time, not a timer: it only moves on as you "
        "clear cards. There is no time limit, so take your time.",
        PLAYING + ["TIP-EXECUTED POINTS", "MATCHES 2"],
        ["WAIT 400", "SHOW-ME", "ARROW 129 98 0"], BOTTOM, back="NORMAL"),
    tip("PASS", "SEQUENCES AND THE PASS",
        "Pairs whose ranks follow each other - a 7 after an 8 or a 6, or the same rank "
        "again - make a sequence. When a sequence of three pairs or more ends, the ball on "
        "the pass gauge climbs: every pair then scores more, up to three times its points.",
        PLAYING + ["TIP-EXECUTED CLOCK", "MATCHES 3"],
        ["WAIT 400", "SHOW-ME", "ARROW 528 652 180"], (512, 410), font="SMALL"),
    tip("DECK", "THE DECK",
        "No pair left? Click the deck: its next card turns up on a spot beside it and pairs "
        "like a table card. The green number on the deck is how many cards it still holds.",
        PLAYING + ["TIP-EXECUTED PASS", "MATCHES 4"],
        ["WAIT 400", "SHOW-ME", "ARROW 800 628 180"], (470, 440), back="NORMAL"),
    tip("RESTORE", "RESTORES",
        "The yellow number on the round badge left of the deck counts your restores. Click "
        "the empty deck to spend one: the drawn cards become a new deck. With no restore "
        "left, that click ends the table.",
        PLAYING + ["TIP-EXECUTED DECK", "MATCHES 5"],
        ["WAIT 400", "SHOW-ME", "ARROW 680 664 180"], (440, 430), back="NORMAL"),
    tip("HELPS", "YOUR HELPS",
        "Bottom left: SHUFFLE deals the table's cards anew, RETRY starts the table over with "
        "a new deal, UNDO takes back your last move. The numbers beside them say how many of "
        "each you have; every use spends one. Pair a card with a coloured badge to win one "
        "more: blue shuffle, green retry, orange undo, purple restore.",
        PLAYING + ["TIP-EXECUTED RESTORE", "MATCHES 6"],
        ["WAIT 400", "SHOW-ME", "ARROW 84 698 180", "ARROW 170 726 180"], (420, 420), font="SMALL"),
    tip("RESERVE", "THE RESERVE SLOT",
        "The dashed box is a reserve slot. Click a free card, then the slot: the card waits "
        "there out of the way and frees what lies under it. Pair it from the slot any time.",
        PLAYING + ["TIP-EXECUTED HELPS", "REZERWOWI", "MATCHES 7"],
        ["WAIT 400", "SHOW-ME", "ARROW 80 522 180"], (430, 400), back="NORMAL"),
    tip("WILD-CARD", "A WILD CARD!",
        "Gold cards you uncover are wild: they wait in your hand at the bottom right, one of "
        "each rank, from table to table. Click one, then a table card of the same rank, to "
        "pair them.",
        PLAYING + ["TIP-EXECUTED PAIRS", "HAVE-WILD-CARD"],
        ["WAIT 1200", "SHOW-ME", "ARROW 800 724 180"], (512, 384), back="NORMAL"),
    tip("GOAL", "GOAL!",
        "Your points reached the opponent's mark: that is a goal, and the count starts again "
        "toward the next one. Point at the top right corner at any time to see the score.",
        PLAYING + ["GOAL"],
        ["WAIT 500", "SHOW-ME", "SHOW-WYNIKI"], (512, 420), back="NORMAL"),
    tip("OPPONENT-GOAL", "THE OPPONENT SCORED",
        "The opponent scores with its goal card hidden in the deck and through some events. "
        "Keep pairing: you win the match with more goals when its last table is done.",
        PLAYING + ["OPPONENT-GOAL"],
        ["WAIT 500", "SHOW-ME", "SHOW-WYNIKI"], (512, 420), back="NORMAL"),
    tip("PADLOCK", "A PADLOCK",
        "A padlock holds the cards under it. It pairs only with a key: uncover a key and "
        "pair the two to open the lock.",
        PLAYING + ["KLODKA"],
        ["WAIT 400", "SHOW-ME", "ARROW KLODKA"], BOTTOM, back="NORMAL"),
    tip("KEY", "A KEY",
        "You found a key! Pair it with a padlock to open it and free the cards it holds.",
        PLAYING + ["KLUCZ"],
        ["WAIT 400", "SHOW-ME", "ARROW KLUCZ"], BOTTOM, back="NORMAL"),
    tip("TABLES", "YOUR GROUP",
        "Between matches you see your group: a win gives 3 points, a draw 1. The first two "
        "teams go on to the knockout rounds. Click PLAY for your next match.",
        ["FADE 0"],
        ["WAIT 300", "SHOW-ME"], (512, 520), screen="TABELE", back="NORMAL"),
    tip("EVENT", "A WILD SHOT!",
        "The cards flip through the events that can happen. Click STOP to pick one: it may "
        "help you, help the opponent or start a mini-game.",
        ["STATE RANDOM"],
        ["WAIT 300", "SHOW-ME"], (512, 150), screen="EVENT-PANEL", back="NORMAL"),
    tip("SHOT", "THE OPPONENT ATTACKS",
        "Stop the cards to see how the attack ends: most of them are saves, one is a goal "
        "for the opponent.",
        ["STATE RANDOM"],
        ["WAIT 300", "SHOW-ME"], (512, 150), screen="OPPONENT-GOAL", back="NORMAL"),
]


def main():
    root = rcm.Group("tutorial")
    root.set("i", len(TIPS))
    root.set("txtFile", "txt/" + TEXT_TABLE)
    lines = []
    for n, t in enumerate(TIPS, start=1):
        lines += [t["title"], t["text"]]
        g = root.group("tut%d" % n)
        g.set("id", t["id"])
        g.set("title", 2 * n - 1)
        g.set("txt", 2 * n)
        g.set("screen", t["screen"])
        g.set("font", t["font"])
        g.set("back", t["back"])
        g.set("pos", "POSITION %d %d" % t["pos"])
        for name, line_name, words in (("conds", "condition", t["conditions"]),
                                       ("actions", "action", t["actions"]),
                                       ("eraseConds", "eraseCondition", CLICK)):
            g.set(name, len(words))
            for k, w in enumerate(words, start=1):
                g.set("%s%d" % (line_name, k), w)
    rcm.write([root], "data", "tutorial.dat")
    write_text_table(TEXT_TABLE, lines)


if __name__ == "__main__":
    main()
