"""content/txt/gameTexts.txt: the game-wide text table.

One string per line, plain ASCII, LF line ends; the game picks lines by number from 1.
Edit the lines here and rerun, so the table and its source never drift apart.
"""

from text_table import write_text_table

LINES = [
    "PAUSED - click to continue",  # 1: shown while the game window is inactive
]


def main():
    write_text_table("gameTexts.txt", LINES)


if __name__ == "__main__":
    main()
