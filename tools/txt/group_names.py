"""content/txt/grupy.txt: the names of the cup's eight groups, line g naming group g.

Plain ASCII, LF line ends, like every text table of the game.
"""

import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

NAMES = [f"Group {letter}" for letter in "ABCDEFGH"]


def main():
    path = os.path.join(REPO, "content", "txt", "grupy.txt")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("".join(name + "\n" for name in NAMES))
    print("txt:", os.path.relpath(path, REPO))


if __name__ == "__main__":
    main()
