"""content/txt/mainGame.txt: the match screen's text table.

One string per line, plain ASCII, LF line ends; the screen picks lines by number from 1.
Short lines: the labels sit on small boards (cards left, score, time) or beside the helps'
small counters (about 50 px), the restore texts wrap in 120 px on the empty deck.
"""

from text_table import write_text_table

LINES = [
    "SEQUENCE ",  # 1: under the pass gauge, followed by the pairs of the running sequence
    "SCORE",  # 2: top-right board
    "Sequence card:",  # 3
    "none",  # 4
    "CARDS LEFT",  # 5: top-right board
    "TIME",  # 6: clock board
    "PAIRS",  # 7: the label of the count of pairs that can be made now
    "Points match",  # 8
    "Colour match",  # 9
    "Perfect match",  # 10
    "Retry this table?",  # 11
    "Table cleared!",  # 12
    "Restore",  # 13: empty deck, a restore left
    "No restore",  # 14: empty deck, none left
    "SHUFFLES",  # 15: the labels of the helps' counters at the bottom left
    "RETRIES",  # 16
    "UNDOS",  # 17
]


def main():
    write_text_table("mainGame.txt", LINES)


if __name__ == "__main__":
    main()
