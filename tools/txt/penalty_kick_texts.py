"""The penalty kick's text table, content/txt/penaltyKick.txt; edit the lines here.

Line 1 the goal, 2 the miss (the game shows it in a pop-up after a kick that did not go
in), 3 how to kick. Only line 2 is shown today; the other two are kept for the screen.
"""

from text_table import write_text_table

PENALTY_KICK = [
    "GOAL! What a penalty!",  # 1
    "Missed! No goal this time.",  # 2
    "Hold the left button to power up the kick, let go to shoot.",  # 3
]


def main():
    write_text_table("penaltyKick.txt", PENALTY_KICK)


if __name__ == "__main__":
    main()
