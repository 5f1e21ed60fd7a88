#!/usr/bin/env bash
# Rebuilds the whole content tree from the generators in tools/ (see tools/README.md).
# Runs with Debian's Python, which has Pillow and pycairo from apt.
set -euo pipefail
cd "$(dirname "$0")"

PY=/usr/bin/python3
PACKAGES=(python3-pil python3-cairo)
# The sound generators: synthesis and effects, speech, Ogg Vorbis encoding.
PACKAGES+=(sox libsox-fmt-base espeak-ng vorbis-tools)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Fonts first: the image generators draw their text with them.
./fonts.sh

# Image generators, in order; add new ones to this list.
GFX=(
  point
  loading_dots
  loading_back
  icon
  card_faces
  card_backs
  card_icons
  cursors
  table_backs
  shootout
  penalty_kick
  captions
  particles
  konfetti
  window_theme
  bmfont
  gui_gallery
  main_game_hud
  options_profiles
  dialogs
  editor
  cup_screens
  flags
  main_menu
  tables_screen
  credits
  more_games
  intro
  find_games
  tutorial_tips
  event_cards
)
for g in "${GFX[@]}"; do
  (cd gfx && PYTHONDONTWRITEBYTECODE=1 "$PY" "$g.py")
done

PYTHONDONTWRITEBYTECODE=1 "$PY" txt/game_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/group_names.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/main_game_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/shootout_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/penalty_kick_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/dialog_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/main_menu_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/more_games_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/tables_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/cup_screen_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/credits_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/find_games_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/tutorial_texts.py
PYTHONDONTWRITEBYTECODE=1 "$PY" txt/editor_texts.py
# The help pages: drawn from a picture of the game in tools/gfx/help/ (see help_pages.py),
# with boards under the help texts above.
(cd gfx && PYTHONDONTWRITEBYTECODE=1 "$PY" help_pages.py)

# Data files: the card catalogue (names the images above), the teams with their name
# table (the flags above follow the same team list), and the cup's levels with the match
# files that list them (fails when a table breaks a layout rule).
PYTHONDONTWRITEBYTECODE=1 "$PY" data/card_catalogue.py
PYTHONDONTWRITEBYTECODE=1 "$PY" data/teams.py
PYTHONDONTWRITEBYTECODE=1 "$PY" data/levels.py
# The particle catalogue (names the particle images).
PYTHONDONTWRITEBYTECODE=1 "$PY" data/particle_table.py
# The tutorial tips and their text table.
PYTHONDONTWRITEBYTECODE=1 "$PY" data/tutorial.py
# The event panel's catalogues and their text tables (name the event card images).
PYTHONDONTWRITEBYTECODE=1 "$PY" data/event_catalogue.py

# Sound generators (tools/sfx): effects, commentary, music, the logo intro sound, then the
# sound table that names them all; check_sounds measures every file and fails on a fault.
SFX=(
  effects
  commentary
  music
  intro
  sound_table
  check_sounds
)
for g in "${SFX[@]}"; do
  (cd sfx && PYTHONDONTWRITEBYTECODE=1 "$PY" "$g.py")
done

# The screenshots of the desktop metadata and the README come from the game itself, so
# they need a built game; without one they are left as they are.
if [ -x ../build/brodlin ]; then
  ./screenshots.sh ../build
else
  echo "screenshots: skipped (build the game first, then run tools/screenshots.sh)"
fi

echo "content: done"
