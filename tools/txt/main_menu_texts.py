"""content/txt/mainMenu.txt: the main menu's text table.

One string per line, plain ASCII, LF line ends. The menu's "manager" button shows
line 1 + the active player's name + line 2, or line 3 while there is no player; the
button sits on a plate 520 px wide, so a long name still fits.
"""

from text_table import write_text_table

LINES = [
    "Hello, ",  # 1: before the player's name
    "!  Not you? Change player",  # 2: after it
    "Click here to make your player",  # 3: no player yet
]


def main():
    write_text_table("mainMenu.txt", LINES)


if __name__ == "__main__":
    main()
