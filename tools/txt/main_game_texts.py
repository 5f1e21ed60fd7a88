"""content/txt/mainGame.txt: the match screen's text table.

One string per line, plain ASCII, LF line ends; the screen picks lines by number from 1.
Short lines: the labels sit on small boards (cards left, score, time), the restore texts
wrap in 120 px on the empty deck.
"""

import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

LINES = [
    "PASS x",  # 1: the pass gauge, followed by the combo number
    "SCORE",  # 2: top-right board
    "Sequence card:",  # 3
    "none",  # 4
    "CARDS LEFT",  # 5: top-right board
    "TIME",  # 6: clock board
    "Pairs",  # 7
    "Points match",  # 8
    "Colour match",  # 9
    "Perfect match",  # 10
    "Retry this table?",  # 11
    "Table cleared!",  # 12
    "Restore",  # 13: empty deck, a restore left
    "No restore",  # 14: empty deck, none left
]


def main():
    path = os.path.join(REPO, "content", "txt", "mainGame.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(line + "\n" for line in LINES)
    text.encode("ascii")  # the game reads the table as single bytes: keep it plain
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    print("txt:", os.path.relpath(path, REPO))


if __name__ == "__main__":
    main()
