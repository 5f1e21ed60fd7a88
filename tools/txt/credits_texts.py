"""The credits, content/txt/credits.txt; edit the lines here.

The screen scrolls the lines up, each centred; a line that starts with "$" is a title
(60 px), one with "#" a heading (42 px), any other line body text (26 px). Empty lines
are skipped, so a gap is a line with one space. The sheet is about 380 pixels wide:
keep body lines under 30 characters.
"""

from text_table import write_text_table

GAP = " "

CREDITS = [
    "$BRODLIN",
    "Card Cup",
    GAP,
    "A football cup",
    "played with cards",
    GAP,
    GAP,
    "#Made by",
    "The Brodlin team",
    "Code, cards, stadiums,",
    "music and commentary",
    "all made for this game",
    GAP,
    GAP,
    "#Built on",
    "SDL 2",
    "zlib licence",
    GAP,
    "SDL_image 2",
    "zlib licence",
    GAP,
    "libpng",
    "PNG Reference Library licence",
    GAP,
    "libjpeg-turbo",
    "IJG and BSD licences",
    GAP,
    "zlib",
    "zlib licence",
    GAP,
    "FreeType",
    "FreeType Project licence",
    GAP,
    "OpenAL Soft",
    "GNU LGPL 2 or later",
    GAP,
    "libogg and libvorbis",
    "Xiph.Org BSD licence",
    GAP,
    GAP,
    "#Fonts",
    "Play",
    "by Jonas Hecksher",
    "SIL Open Font License 1.1",
    GAP,
    "Lato",
    "by Lukasz Dziedzic",
    "SIL Open Font License 1.1",
    GAP,
    "DejaVu Sans Mono",
    "Bitstream Vera licence",
    GAP,
    GAP,
    "#Made with",
    "GCC and CMake",
    "GoogleTest - BSD licence",
    "Python, Pillow and pycairo",
    "SoX and eSpeak NG",
    "vorbis-tools",
    "Mesa, for drawing",
    "without a graphics card",
    GAP,
    GAP,
    "#Thanks",
    "Debian and everyone",
    "who packages free software",
    GAP,
    "And you, for playing!",
    GAP,
    GAP,
    "$See you",
    "$at the final",
]


def main():
    write_text_table("credits.txt", CREDITS)


if __name__ == "__main__":
    main()
