"""Writes one of the game's text tables: one string per line, plain ASCII, LF line ends."""

import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def write_text_table(name, lines):
    path = os.path.join(REPO, "content", "txt", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(line + "\n" for line in lines)
    text.encode("ascii")  # the game reads the table as single bytes: keep it plain
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)
    print("txt:", os.path.relpath(path, REPO))
