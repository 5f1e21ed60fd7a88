#!/usr/bin/env bash
# Writes the screenshots that the software-centre metadata and the README
# show, docs/screenshots/*.png, by playing the built game headless with a
# fixed seed: the main menu, the group tables and a card table of the first
# match. Needs a built game.
#   tools/screenshots.sh [BUILD_DIR]     (build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build}/brodlin
out=docs/screenshots
[ -x "$game" ] || { echo "screenshots: $game is missing; build the game first" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A first start: the name, the menu, PLAY CUP, a flag, Play; the group
# tables, PLAY; the first table once its cards are dealt.
cat >"$work/run.txt" <<SCRIPT
140 type Ann
170 key 13
260 screenshot $PWD/$out/main-menu.png
265 click 893 397
335 click 435 320
350 click 710 566
440 screenshot $PWD/$out/group-tables.png
460 click 512 720
650 screenshot $PWD/$out/card-table.png
SCRIPT
"$game" --headless --fixed-step --seed 3 --data-dir "$work/data" --script "$work/run.txt" --frames 660
for shot in main-menu group-tables card-table; do
  test -s "$out/$shot.png" || { echo "screenshots: $out/$shot.png was not written" >&2; exit 1; }
  echo "screenshots: $out/$shot.png"
done
