"""content/txt/mainGame.txt: the match screen's text table.

One string per line, plain ASCII, LF line ends; the screen picks lines by number from 1.
Short lines: the labels sit on small boards (cards left, score, time), the restore texts
wrap in 120 px on the empty deck.
"""

from text_table import write_text_table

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
    write_text_table("mainGame.txt", LINES)


if __name__ == "__main__":
    main()
