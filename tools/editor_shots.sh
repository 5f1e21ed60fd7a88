#!/usr/bin/env bash
# Screenshots of the level editor to look at: a line of cards being drawn
# out, a line with its handles, and the file dialog open over the table.
# Plays the built game headless with a fixed seed; needs a built game.
#   tools/editor_shots.sh [BUILD_DIR] [OUT_DIR]   (build, build/editor-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build}/brodlin
out=$(realpath -m "${2:-${1:-build}/editor-shots}")
[ -x "$game" ] || { echo "editor_shots: $game is missing; build the game first" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A few level files for the dialog to list.
mkdir -p "$work/data/Levels/knockout"
for name in opening group-b; do printf 'Level {\n}\n' >"$work/data/Levels/$name.lvl"; done
# A card in the middle; a line pressed out from the left; the line ended;
# a second line drawn, its move handle dragged down; a reserve, a padlock;
# the save dialog with a name typed.
cat >"$work/run.txt" <<SCRIPT
10 click 512 300
20 move 160 180
22 press 1
30 move 220 190
40 move 330 215
42 screenshot $out/editor-line.png
50 move 450 240
55 release 1
62 click 700 120
70 move 600 470
72 press 1
80 move 650 480
95 move 880 500
100 release 1
108 move 740 485
110 press 1
120 move 740 600
125 release 1
130 move 742 546
135 screenshot $out/editor-handles.png
140 move 120 520
142 key 32
146 move 300 560
148 key 75
150 move 600 380
160 key 83
175 type cup-07
190 screenshot $out/editor-dialog.png
200 key 27
210 key 27
230 key 13
SCRIPT
"$game" --headless --fixed-step --seed 5 --no-intro --data-dir "$work/data" --editor --script "$work/run.txt" --frames 400
for shot in editor-line editor-handles editor-dialog; do
  test -s "$out/$shot.png" || { echo "editor_shots: $out/$shot.png was not written" >&2; exit 1; }
  echo "editor_shots: $out/$shot.png"
done
