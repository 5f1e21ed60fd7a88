#!/usr/bin/env bash
# Runs every fuzz target one after another for the given number of seconds
# each (default 600), seeded from the content tree and the test fixtures,
# each with the dictionary of its reader's keys. Findings go to
# build-fuzz/findings/<target>/; the last lines of each run (executions and
# coverage) are printed at the end.
#   tools/fuzz_all.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
# An input slower than this many seconds counts as a hang. The runs are
# niced: on a busy machine raise it (FUZZ_TIMEOUT=60), or a starved but
# ordinary input stops the run as a "timeout".
timeout=${FUZZ_TIMEOUT:-10}
shift || true
build=build-fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_datafiles fuzz_levels fuzz_gui fuzz_bmfont fuzz_txt fuzz_scripts fuzz_profile)

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRODLIN_FUZZ=ON -DBRODLIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j2 --target "${targets[@]}"

# Seeds and dictionary of each target.
seed() {
  local target=$1 corpus=$2
  case $target in
    fuzz_datafiles) cp content/data/*.dat tests/fixtures/datafiles/*.dat "$corpus"/ ;;
    fuzz_levels) cp content/data/levels/*.lvl "$corpus"/ ;;
    fuzz_gui) find content/gfx -name '*.gui' -exec cp {} "$corpus"/ \; ;;
    fuzz_bmfont) find content -name '*.fnt' -exec cp {} "$corpus"/ \; ;;
    fuzz_txt) cp content/txt/*.txt "$corpus"/ ;;
    fuzz_scripts) find docs tests -name '*script*.txt' -exec cp {} "$corpus"/ \; 2>/dev/null || true
                  printf '1 move 10 20\n2 click 5 5\n3 key 27\n4 type abc\n5 wheel -2\n6 screenshot a.png\n7 close\n' \
                    > "$corpus/basic.txt" ;;
    fuzz_profile) printf 'Profile {\n\tlevelId = 3\n\tquestLevel = 0\n\tworldCup = 1\n\tteam = 2\n\tmeczID = 1\n\twildCards {\n\t\ti = 1\n\t\tc1 {\n\t\t\tid = 5\n\t\t\tpos = 10, 20\n\t\t\tscK = 0.5\n\t\t\trot = 3\n\t\t}\n\t}\n\ttutorial {\n\t\ti = 1\n\t\tl1 = 1\n\t}\n}\n\nWorldCup {\n\tpoziom = 1\n\tfaza = 1\n\tgrupy {\n\t\tgrupaGracza = 1\n\t}\n}\n' \
                    > "$corpus/profile.dat" ;;
  esac
}

summary=()
for target in "${targets[@]}"; do
  exe=$(find "$build/tests" -type f -name "$target" -perm -u+x | head -1)
  corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  seed "$target" "$corpus"
  dict=$(find tests -name "$target.dict" | head -1)
  log=$build/$target.log
  echo "== $target for $seconds s"
  nice -n 19 "$exe" "$corpus" ${dict:+-dict="$dict"} -max_total_time="$seconds" -timeout="$timeout" \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || true
  summary+=("$target: $(grep -E '^#[0-9]+' "$log" | tail -1)")
  summary+=("  $(grep -E 'stat::number_of_executed_units' "$log" | tail -1)")
done
printf '%s\n' "${summary[@]}"
