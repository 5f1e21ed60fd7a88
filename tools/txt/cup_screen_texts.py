"""The cup screens' text tables under content/txt/; edit the lines here, not the output.

- matchEndInfo.txt   the match-over screen: 1 title of a won match, 2 of a lost one, 3 of a
                     draw; 4, 5, 6 the text under a win, a loss and a draw in the group;
                     then three lines (win, loss, draw) for each knockout round: 7-9 the
                     last sixteen, 10-12 the quarter-final, 13-15 the semi-final, 16-18
                     the final
- fazaPucharowa.txt  knockout phase reached: 1 title, 2 text
- loseGame.txt       out in the group: 1 title, 2 text
- pucharowaLose.txt  knocked out: 1 title, 2 text, 3 the place reached (not shown); 4-7 the
                     text after a defeat in the last sixteen, the quarter-final, the
                     semi-final and the final
- winCup.txt         the cup won: 1 title, 2 text
- wyborKraju.txt     the country choice: 1 the line over the flags
- decision.txt       no moves left: 1 the question; 2 not used; 3 and 4 round the count of
                     shuffles on the "shuffle" button, 5 and 6 round the count of retries
"""

from text_table import write_text_table

MATCH_END_INFO = [
    "FULL TIME - YOU WON!",  # 1
    "FULL TIME - YOU LOST",  # 2
    "FULL TIME - A DRAW",  # 3
    "Great match! The points are yours. On to the group table.",  # 4: won, group
    "A setback. The group table will tell what it costs.",  # 5: lost
    "Honours even. Every point counts in the group.",  # 6: draw
    "Into the quarter-finals! Two more wins to the final.",  # 7: last 16
    "Out in the last sixteen.",  # 8
    "Level: a shoot-out decides who goes on to the quarter-finals.",  # 9
    "Into the semi-finals! The cup is two wins away.",  # 10: quarter-final
    "Out in the quarter-finals.",  # 11
    "Level: a shoot-out decides who goes on to the semi-finals.",  # 12
    "Into the final! One more win and the cup is yours.",  # 13: semi-final
    "Out in the semi-finals.",  # 14
    "Level: a shoot-out decides who plays the final.",  # 15
    "The final is won! The cup is yours.",  # 16: final
    "The final is lost.",  # 17
    "Level: a shoot-out decides who lifts the cup.",  # 18
]
FAZA_PUCHAROWA = [
    "INTO THE KNOCKOUTS!",
    "You made it out of the group. From now on every match is a final: lose once and you "
    "are out.",
]
LOSE_GAME = [
    "OUT IN THE GROUP",
    "Your team did not make it past the group this time. Pick a team and start a new cup.",
]
PUCHAROWA_LOSE = [
    "KNOCKED OUT",
    "A brave run ends here. Pick a team and go for the cup again.",
    "You reached the ",
    "Out in the last sixteen. A brave run ends here: pick a team and go for the cup again.",  # 4
    "Out in the quarter-finals, one step from the last four. Pick a team and go again.",  # 5
    "Out in the semi-finals, so close to the final. Pick a team and go for the cup again.",  # 6
    "Beaten in the final: the runners-up medal is yours. Pick a team and go again.",  # 7
]
WIN_CUP = [
    "CHAMPIONS!",
    "You won the cup! The whole country is dancing in the streets.",
]
WYBOR_KRAJU = ["Pick the team you will lead to the cup"]
DECISION = [
    "The deck is empty and no pair is left. What now?",  # 1
    "",  # 2: not used
    "Shuffle (",  # 3
    " left)",  # 4
    "Retry (",  # 5
    " left)",  # 6
]


def main():
    write_text_table("matchEndInfo.txt", MATCH_END_INFO)
    write_text_table("fazaPucharowa.txt", FAZA_PUCHAROWA)
    write_text_table("loseGame.txt", LOSE_GAME)
    write_text_table("pucharowaLose.txt", PUCHAROWA_LOSE)
    write_text_table("winCup.txt", WIN_CUP)
    write_text_table("wyborKraju.txt", WYBOR_KRAJU)
    write_text_table("decision.txt", DECISION)


if __name__ == "__main__":
    main()
