#!/usr/bin/env bash
# Copies the game's three fonts out of Debian font packages into content/gfx/fonts,
# each with its package's copyright/licence file beside it. Installs the packages if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=content/gfx/fonts

# target file | source file | Debian package | licence file name
FONTS=(
  "bluehigh.ttf|/usr/share/fonts/truetype/play/Play-Bold.ttf|fonts-play|LICENSE-Play.txt"
  "terminal.ttf|/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf|fonts-dejavu-core|LICENSE-DejaVu.txt"
  "font.ttf|/usr/share/fonts/truetype/lato/Lato-Bold.ttf|fonts-lato|LICENSE-Lato.txt"
)

install_missing() {
  local missing=()
  for entry in "${FONTS[@]}"; do
    IFS='|' read -r _ _ pkg _ <<<"$entry"
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

install_missing
mkdir -p "$OUT"
for entry in "${FONTS[@]}"; do
  IFS='|' read -r target source pkg licence <<<"$entry"
  install -m 644 "$source" "$OUT/$target"
  install -m 644 "/usr/share/doc/$pkg/copyright" "$OUT/$licence"
  echo "fonts: $OUT/$target <- $source ($pkg)"
done

cat >"$OUT/README.md" <<'TXT'
# Fonts

Copied unchanged from Debian font packages by `tools/fonts.sh`. Each licence file is the
package's `/usr/share/doc/<package>/copyright`, which holds the copyright notice and the full licence text.

| file | font | Debian package | licence | licence file |
| --- | --- | --- | --- | --- |
| `bluehigh.ttf` | Play Bold (Jonas Hecksher, Playtypes) — display font for titles and big numbers | `fonts-play` | SIL Open Font License 1.1 | `LICENSE-Play.txt` |
| `terminal.ttf` | DejaVu Sans Mono Bold — monospace for scores and clocks | `fonts-dejavu-core` | Bitstream Vera Fonts licence (DejaVu changes public domain) | `LICENSE-DejaVu.txt` |
| `font.ttf` | Lato Bold (Łukasz Dziedzic) — body text | `fonts-lato` | SIL Open Font License 1.1 | `LICENSE-Lato.txt` |

The file names are the ones the game asks for; the fonts inside keep their own names.
TXT
