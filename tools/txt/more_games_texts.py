"""content/txt/moreGames.txt: the more-games screen's text table.

One string per line, plain ASCII, LF line ends. After a click on a game the screen shows,
under the row of games, one of these lines followed by the game's web address.
"""

from text_table import write_text_table

LINES = [
    "Opening in your web browser:",  # 1: the address is on its way to the browser
    "No web browser could be opened. Visit:",  # 2: xdg-open found none
]


def main():
    write_text_table("moreGames.txt", LINES)


if __name__ == "__main__":
    main()
