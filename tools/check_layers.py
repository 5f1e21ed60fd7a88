#!/usr/bin/env python3
"""Checks that the game's libraries link one way only.

Reads the target graph that `cmake --graphviz` writes for a configured build
and fails when
  - any libraries link in a cycle, directly or through others, or
  - a library links one from a higher layer, or
  - a game library is missing from the layer table below (so a new library
    has to be given its place on purpose).
It also reads the #include lines under src/ and fails when a folder includes
a header of a folder above it, which a header-only use would not show in the
link graph.

Usage: tools/check_layers.py BUILD_DIR
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

# Lower numbers sit lower: a library may link its own layer and those below.
LAYERS = {
    # The only code that touches SDL, OpenAL and FreeType, with the frame
    # clock, the random generator and the shared records.
    "brodlin_services_base": 0,
    "brodlin_services": 0,
    # Reading and writing the game's data files.
    "brodlin_datafiles": 1,
    "brodlin_datafiles_draw": 1,
    # The toolkit pieces every screen uses.
    "brodlin_mouse": 2,
    "brodlin_gui": 2,
    "brodlin_effects": 2,
    "brodlin_sound": 2,
    # Models: cards, levels, the cup and the player.
    "brodlin_cardgame": 3,
    "brodlin_levels": 3,
    "brodlin_teams": 3,
    "brodlin_levellist": 3,
    "brodlin_tournament": 3,
    "brodlin_matchplay": 3,
    "brodlin_player": 3,
    # The screen base and the per-frame system tick.
    "brodlin_screenbase": 4,
    # Every screen and overlay.
    "brodlin_screens": 5,
    # The navigation loop and the executable: the only code that knows every screen.
    "brodlin_shell": 6,
    "brodlin": 6,
}

# The folders of src/ from the bottom up, for the #include check: a file may
# include headers of its own folder and of folders that come no later in this
# order. Folders of one rank must not include each other.
FOLDER_RANKS = {
    "services": 0,
    "datafiles": 1,
    "gui": 2,
    "effects": 2,
    "sound": 2,
    "cardgame": 3,
    "levels": 4,
    "tournament": 5,
    "cardgame/match": 6,
    "player": 7,
    "screens": 8,
    "shell": 9,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(relative_path):
    """The folder a path under src/ belongs to, as FOLDER_RANKS names it."""
    parts = Path(relative_path).parts
    if len(parts) >= 3 and "/".join(parts[:2]) in FOLDER_RANKS:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else None


def check_includes(src_dir):
    problems = []
    for path in sorted(src_dir.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        own = folder_of(path.relative_to(src_dir))
        if own not in FOLDER_RANKS:
            problems.append(f"src/{path.relative_to(src_dir)} is in a folder with no rank: give it one")
            continue
        for header in INCLUDE.findall(path.read_text(errors="replace")):
            used = folder_of(header)
            if used is None or used == own or used not in FOLDER_RANKS:
                continue
            if FOLDER_RANKS[used] >= FOLDER_RANKS[own]:
                problems.append(f"src/{path.relative_to(src_dir)} ({own}) includes {header}, "
                                f"which is not below it")
    return problems


# Targets that are not part of the game: test mains, tests and benchmarks.
def is_game_target(name):
    if not name.startswith("brodlin"):
        return False
    return not name.startswith("brodlin_test")


def read_graph(build_dir):
    """Returns {target: set(targets it links)} for the game's targets."""
    with tempfile.TemporaryDirectory() as tmp:
        dot = Path(tmp) / "targets.dot"
        subprocess.run(["cmake", f"--graphviz={dot}", str(build_dir)], check=True,
                       stdout=subprocess.DEVNULL)
        text = dot.read_text()
    labels = dict(re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text))
    graph = {}
    for source, target in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text):
        a, b = labels.get(source), labels.get(target)
        if a and b and is_game_target(a) and is_game_target(b):
            graph.setdefault(a, set()).add(b)
    for name in labels.values():
        if is_game_target(name):
            graph.setdefault(name, set())
    return graph


def find_cycle(graph):
    """Returns one cycle as a list of names, or None."""
    WHITE, GREY, BLACK = 0, 1, 2
    colour = {name: WHITE for name in graph}
    stack = []

    def visit(name):
        colour[name] = GREY
        stack.append(name)
        for nxt in sorted(graph[name]):
            if colour[nxt] == GREY:
                return stack[stack.index(nxt):] + [nxt]
            if colour[nxt] == WHITE:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        colour[name] = BLACK
        return None

    for name in sorted(graph):
        if colour[name] == WHITE:
            found = visit(name)
            if found:
                return found
    return None


def check(graph):
    problems = []
    for name in sorted(graph):
        if name not in LAYERS:
            problems.append(f"{name} has no layer: give it one in tools/check_layers.py")
    for name in sorted(graph):
        for used in sorted(graph[name]):
            if name in LAYERS and used in LAYERS and LAYERS[used] > LAYERS[name]:
                problems.append(f"{name} (layer {LAYERS[name]}) links {used} from the higher layer {LAYERS[used]}")
    cycle = find_cycle(graph)
    if cycle:
        problems.append("libraries link in a cycle: " + " -> ".join(cycle))
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    graph = read_graph(Path(sys.argv[1]))
    problems = check(graph) + check_includes(Path(__file__).resolve().parent.parent / "src")
    for problem in problems:
        print("layers: " + problem, file=sys.stderr)
    if problems:
        return 1
    print(f"layers: {len(graph)} libraries link one way and every #include under src/ points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
