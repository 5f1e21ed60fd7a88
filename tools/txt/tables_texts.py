"""content/txt/tabele.txt: the texts of the group tables screen; edit the lines here.

Line n is the screen's text n:
   1 date, 2 time, 3 city (kept, not drawn), 4 head of the team column,
   5 score, 6 group (kept, not drawn), 7 matches played, 8 wins, 9 draws, 10 losses,
  11 goals, 12 points, 13 heading of the fixture list, 14 title in the group phase,
  15 title in the knockout phase, 16 prefix of every group tab's label (the group names
  of grupy.txt already say "Group", so it is empty).
The columns are 80 to 100 pixels apart: the heads of wins, draws and losses stay short.
"""

from text_table import write_text_table

LINES = [
    "Date",
    "Time",
    "City",
    "Team",
    "Score",
    "Group",
    "Played",
    "W",
    "D",
    "L",
    "Goals",
    "Pts",
    "Group fixtures",
    "Group stage",
    "Knockout stage",
    "",
]


def main():
    write_text_table("tabele.txt", LINES)


if __name__ == "__main__":
    main()
