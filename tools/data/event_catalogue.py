"""The event panel's two catalogues and their text tables; edit the cards here.

content/data/events.dat and txt/events.txt: the wild shot's fifteen events. The id is the
effect the game applies (1 a goal, 2 and 3 deck cards lost, 4 find three cards, 5 a
penalty, 6 a better pass, 7 and 8 table cards cleared, 9 find the ball, 10 a worse pass,
11 points, 12 a wild card lost, 13 an own goal, 14 deck cards gained, 15 a wild card).

content/data/enemyGoal.dat and txt/enemyGoal.txt: the outcomes of the opponent's shot.
Id 1 is a goal, every other id a saved attack, and every card comes up equally often, so
one goal card among five gives the opponent a goal once in five attacks.

Text table lines: line 1 the panel's call to stop the cards ("events::prompt" names it),
then card k's name on line 2k, its description on line 2k + 1. The images are drawn by
tools/gfx/event_cards.py.
"""

import os
import sys

import rcm

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "txt"))
from text_table import write_text_table  # noqa: E402

# The call to stop the cards, shown in the title's place while they cycle.
EVENTS_PROMPT = "Wild Shot! Stop the cards"
ENEMY_GOAL_PROMPT = "Their Shot! Stop the cards"

# (id, image, name, description)
EVENTS = [
    (1, "event-01", "A Wonder Goal!", "Your striker curls one into the top corner. One goal for you!"),
    (2, "event-02", "Lost Passes", "Four cards fall from the top of your deck."),
    (3, "event-03", "Sloppy Touch", "Two cards fall from the top of your deck."),
    (4, "event-04", "Find Three Cards", "Find the three cards to score a goal!"),
    (5, "event-05", "Penalty!", "The referee points to the spot. Score it for a goal!"),
    (6, "event-06", "Great Teamwork", "Your team finds its rhythm: the pass multiplier goes up."),
    (7, "event-07", "Fast Break", "Four cards fly off the table."),
    (8, "event-08", "Quick One-Two", "Two cards fly off the table."),
    (9, "event-09", "Where Is the Ball?", "Find the ball under the cards, or lose 500 points."),
    (10, "event-10", "Tired Legs", "Your team slows down: the pass multiplier drops."),
    (11, "event-11", "Crowd Favourite", "The fans go wild! You get 500 points."),
    (12, "event-12", "Yellow Card", "One of your wild cards is taken away."),
    (13, "event-13", "Own Goal!", "Oh no, a deflection into your own net. One goal for them."),
    (14, "event-14", "Fresh Legs", "Five new cards join your deck."),
    (15, "event-15", "Lucky Bounce", "A new wild card joins your hand!"),
]

ENEMY_GOAL = [
    (1, "goal", "They Score!", "No chance for your keeper. One goal for them."),
    (2, "saved", "Great Save!", "Your keeper tips it away. Phew!"),
    (3, "wide", "Wide!", "The shot flies past the post."),
    (4, "post", "Off the Post!", "It rattles the post and bounces clear."),
    (5, "over", "Over the Bar!", "The striker leans back and blazes it over."),
]


def write_catalogue(cards, prompt, folder, data_name, text_name):
    root = rcm.Group("events")
    root.set("i", len(cards))
    lines = [prompt]
    root.set("prompt", 1)
    for k, (ident, image, name, opis) in enumerate(cards, start=1):
        ev = root.group(f"ev{k}")
        ev.set("id", ident)
        ev.set("img", f"gfx/cards/{folder}/{image}.png")
        lines += [name, opis]
        ev.set("name", len(lines) - 1)
        ev.set("opis", len(lines))
    rcm.write([root], "data", data_name)
    write_text_table(text_name, lines)


def main():
    write_catalogue(EVENTS, EVENTS_PROMPT, "events", "events.dat", "events.txt")
    write_catalogue(ENEMY_GOAL, ENEMY_GOAL_PROMPT, "enemyGoal", "enemyGoal.dat", "enemyGoal.txt")


if __name__ == "__main__":
    main()
