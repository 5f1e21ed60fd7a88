#!/usr/bin/env bash
# Installs the game as a package would (DESTDIR, prefix /usr), checks what
# lands where, validates the menu entry and the metadata, and plays the
# installed game headless from an unrelated folder: through the loading
# screen to the main menu and out.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
app=io.github.brodlin.Brodlin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

# The files a desktop looks for.
expected=(
  usr/bin/brodlin
  usr/share/brodlin/txt/gameTexts.txt
  usr/share/brodlin/data/cards.dat
  usr/share/brodlin/gfx/icon.png
  usr/share/brodlin/gfx/fonts/LICENSE-Play.txt
  usr/share/applications/$app.desktop
  usr/share/metainfo/$app.metainfo.xml
  usr/share/man/man6/brodlin.6
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || fail "missing $file"
done
[ -x "$root/usr/bin/brodlin" ] || fail "usr/bin/brodlin is not executable"
for dir in gfx sfx data txt; do
  [ -d "$root/usr/share/brodlin/$dir" ] || fail "missing usr/share/brodlin/$dir"
done
if find "$root" -iname cheats.txt | grep -q .; then fail "the developer keys file was installed"; fi

# Each icon is as large as the folder it lies in says (PNG width and height).
for size in 16 22 24 32 48 64 128 256 512; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

# The menu entry and the metadata pass their validators.
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (./setup test installs it)"
done
desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"

# One version everywhere: the game, the metadata and the manual.
[ "$("$root/usr/bin/brodlin" --version)" = "Brodlin $version" ] || fail "--version does not say $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app.metainfo.xml" || fail "metainfo release"
grep -q "\"Brodlin $version\"" "$root/usr/share/man/man6/brodlin.6" || fail "manual version"

# Played from another folder with no option: the installed content is found.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
find "$root/usr/share/brodlin" -printf '%P %s %T@\n' | sort >"$work/content-before"
printf '6 screenshot %s/loading.png\n120 type Ann\n150 key 13\n200 screenshot %s/menu.png\n210 key 27\n' \
  "$work" "$work" >"$work/run.txt"
status=0
env -u BRODLIN_CONTENT "$root/usr/bin/brodlin" --headless --fixed-step --seed 1 --data-dir "$work/data" \
  --script "$work/run.txt" --frames 400 --debug-log - >"$work/run.log" 2>&1 || status=$?
[ "$status" = 0 ] || { tail -20 "$work/run.log"; fail "the installed game exited with $status"; }
grep -qx "content : /.*/usr/share/brodlin" "$work/run.log" || { grep "content" "$work/run.log"; fail "content not taken from the installed tree"; }
grep -qx "WHERE : MAIN-MENU" "$work/run.log" || fail "the main menu was not reached"
grep -qx "WHERE : END" "$work/run.log" || fail "the game did not leave through END"
[ -s "$work/loading.png" ] && [ -s "$work/menu.png" ] || fail "no screenshots"
[ -s "$work/data/Data/settings.dat" ] || fail "the settings were not written to the data folder"
find "$root/usr/share/brodlin" -printf '%P %s %T@\n' | sort >"$work/content-after"
diff "$work/content-before" "$work/content-after" || fail "the game changed its content folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"

# A content folder named but empty: a clear message and exit code 2.
mkdir -p "$work/empty"
status=0
BRODLIN_CONTENT=$work/empty "$root/usr/bin/brodlin" --headless --frames 5 >"$work/empty.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "an empty BRODLIN_CONTENT exited with $status"
grep -q "no game content in $work/empty (named by BRODLIN_CONTENT)" "$work/empty.log" || fail "message: $(cat "$work/empty.log")"

echo "install: every file in place, both validators pass, the installed game ran from $work/elsewhere"
