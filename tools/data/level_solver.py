"""Plays every level of the cup as the game deals it and reports how often it clears.

    /usr/bin/python3 level_solver.py [--build DIR]

A thin wrapper over the C++ level proof (tests/cardgame/match/level_proof_test.cpp), which
deals each level with the game's own code and plays it with the game's own rules: it
builds the test program in the build folder DIR (default: build/ of the source tree),
runs it and prints its table (per level the share of deals the search and the careful
player clear, the median points and the median number of moves). Exits with the
program's status: 1 when a level falls below the bars.
"""

import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TARGET = "test_level_proof"


def main(argv):
    build = os.path.join(ROOT, "build")
    if len(argv) == 2 and argv[0] == "--build":
        build = os.path.abspath(argv[1])
    elif argv:
        print(__doc__, file=sys.stderr)
        return 2
    made = subprocess.run(["cmake", "--build", build, "-j2", "--target", TARGET])
    if made.returncode:
        return made.returncode
    program = os.path.join(build, "tests", "cardgame", "match", TARGET)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
    return subprocess.run([program], env=env).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
