"""The level editor's text table, content/txt/editor.txt; edit the lines here.

Line 1 the title of the file dialog when opening; 2 the question before a file is replaced (the game
writes the file's name in front); 3 the message when the file to open is not there (the
name follows); 4 the question before unsaved edits are dropped; 5 the message when a
level could not be written (the reason follows); 6 the message when a folder cannot be
listed (its path follows); 7 the message when a test level could not be written (the
reason follows); 8 the title of the file dialog when saving. Lines 9 to 15 are the header the
editor writes along the top: 9 and 10 the labels of the table's and the deck's card counts
(the number follows), 11 the label of the pointer's place (x, y follow), 12 the label of the
level's file (its path follows), 13 what stands there before the level has a file, 14 and 15
the grid switch (G) on and off.
"""

from text_table import write_text_table

EDITOR = [
    "Open level file",  # 1
    " is there already. Replace it?",  # 2
    "There is no level file ",  # 3
    "The level has changes that are not saved. Drop them?",  # 4
    "The level could not be saved: ",  # 5
    "This folder cannot be read: ",  # 6
    "The test level could not be written: ",  # 7
    "Save level file",  # 8
    "Cards on the table: ",  # 9
    "Cards in the deck: ",  # 10
    "Pointer: ",  # 11
    "File: ",  # 12
    "not saved yet",  # 13
    "Grid (G): on",  # 14
    "Grid (G): off",  # 15
]


def main():
    write_text_table("editor.txt", EDITOR)


if __name__ == "__main__":
    main()
