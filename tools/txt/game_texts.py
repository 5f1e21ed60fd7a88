"""content/txt/gameTexts.txt: the game-wide text table.

One string per line, plain ASCII, LF line ends; the game picks lines by number from 1.
Edit the lines here and rerun, so the table and its source never drift apart.
"""

import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

LINES = [
    "PAUSED - click to continue",  # 1: shown while the game window is inactive
]


def main():
    path = os.path.join(REPO, "content", "txt", "gameTexts.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(line + "\n" for line in LINES)
    text.encode("ascii")  # the game reads the table as single bytes: keep it plain
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    print("txt:", os.path.relpath(path, REPO))


if __name__ == "__main__":
    main()
