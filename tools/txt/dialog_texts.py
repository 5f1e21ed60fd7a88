"""The dialogs' text tables under content/txt/; edit the lines here, not the output.

- inGameMenu.txt     the in-game menu's restart questions and message; a question with
                     the count of retries is line 2, the number, then line 3
- level-summary.txt  the level-won summary: line 1 its title (drawn on the panel image),
                     lines 2 to 8 the row labels, line 9 spare, line 10 the unit after a
                     number of points (with its leading blank)
- profileManager.txt the profile manager's captions (lines 1 to 5) and, on line 6, the
                     message for a name another profile already has
- popup.txt          line 1 the prompt for a player's name; lines 2 and 3 the question
                     before a player is deleted, written before and after the name
"""

from text_table import write_text_table

IN_GAME_MENU = [
    "Restart this table? It uses your last retry.",  # 1: one retry left
    "Restart this table? You have ",  # 2: then the count of retries
    " retries left.",  # 3
    "No retries left. Find retry cards on the table to earn more.",  # 4
]

LEVEL_SUMMARY = [
    "TABLE WON!",  # 1: the title, drawn on the panel image
    "Scored",  # 2: left of this table's goals
    "Conceded",  # 3: right of this table's goals
    "Goal meter",  # 4: the match's points so far toward the next goal, of the points it takes
    "Next goal in",  # 5: followed by the points still needed
    "Longest sequence",  # 6
    "Match total",  # 7
    "Best pass",  # 8: the best pass multiplier
    "Well played!",  # 9: spare
    " pts",  # 10: after a number of points
]

PROFILE_MANAGER = [
    "PLAYERS",  # 1: the screen's title
    "New player",  # 2
    "Rename",  # 3
    "Delete",  # 4
    "Play",  # 5
    "That name is taken. Try another one.",  # 6
]

POPUP = [
    "Type your name:",  # 1: the prompt for a player's name
    "Remove ",  # 2: the delete question, before the player's name
    # 3: after the name
    " from the players? Their progress stays on this computer: a new player of the same name gets it back.",
]


def main():
    write_text_table("inGameMenu.txt", IN_GAME_MENU)
    write_text_table("level-summary.txt", LEVEL_SUMMARY)
    write_text_table("profileManager.txt", PROFILE_MANAGER)
    write_text_table("popup.txt", POPUP)


if __name__ == "__main__":
    main()
