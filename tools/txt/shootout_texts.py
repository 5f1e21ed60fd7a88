"""The penalty shoot-out's text table, content/txt/remis.txt; edit the lines here.

Line 1 the title; 2 and 3 whose kick it is (the player's, the opponent's); 4 and 5 the
advice under the goal for those two kicks; 6 and 7 the labels before the kicks left
(player, opponent); 8 and 9 the labels before the goals (player, opponent). The screen
writes the numbers right after the labels.
"""

from text_table import write_text_table

REMIS = [
    "PENALTIES",  # 1
    "Your kick",  # 2
    "Their kick",  # 3
    "Pick your corner!",  # 4
    "Guess where they shoot!",  # 5
    "Kicks left: ",  # 6
    "Kicks left: ",  # 7
    "Goals: ",  # 8
    "Goals: ",  # 9
]


def main():
    write_text_table("remis.txt", REMIS)


if __name__ == "__main__":
    main()
