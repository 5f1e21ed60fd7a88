#!/usr/bin/env bash
# Ten cups played by --autoplay under AddressSanitizer and
# UndefinedBehaviorSanitizer, each with its own seed and an empty data
# folder; prints the seeds whose run failed (a sanitizer report, a crash, an
# exit code other than 0 or a cup that did not end) and exits 1 if any did.
#
#   tools/soak_autoplay.sh [BUILD_DIR] [SEED ...]
#
# BUILD_DIR (default build-asan) is configured with the sanitizer flags when
# it has no cache yet, and the game is built there (-j2). The seeds default
# to 1 to 10. Each run's output stays in BUILD_DIR/soak/seed-N.log, its data
# folder (with the replay of the run in Replays/) in BUILD_DIR/soak/seed-N/.
# Outside the default test run: a cup takes minutes, several times that
# under the sanitizers.
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-asan}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5 6 7 8 9 10)

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRODLIN_SANITIZE=ON -DBRODLIN_BENCH=OFF || exit 1
fi
cmake --build "$build" -j2 --target brodlin || exit 1

source tests/sanitizer/sanitizer_env.sh
out="$build/soak"
mkdir -p "$out"
failed=()
for seed in "${seeds[@]}"; do
  rm -rf "$out/seed-$seed"
  log="$out/seed-$seed.log"
  # The launcher of the sanitizer suite: it runs the cup again only when
  # LeakSanitizer's tracer itself crashed at exit.
  tests/sanitizer/retry_tracer_crash.sh "$build/brodlin" --headless --fixed-step --no-intro --autoplay --seed "$seed" --frames 400000 \
    --data-dir "$out/seed-$seed" --debug-log - >"$log" 2>&1
  code=$?
  reason=""
  [ $code -eq 0 ] || reason="exit code $code"
  grep -q "ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer" "$log" && reason="sanitizer report"
  grep -q "WHERE : WIN-ALL\|WHERE : LOSE-THE-WHOLE-GAME\|WHERE : FAZA-PUCHAROWA-LOSE" "$log" ||
    reason="${reason:-the cup did not end}"
  if [ -n "$reason" ]; then
    failed+=("$seed")
    echo "seed $seed: FAILED ($reason), see $log"
  else
    echo "seed $seed: the cup ended cleanly"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "failing seeds: ${failed[*]}"
  exit 1
fi
echo "all ${#seeds[@]} cups ended cleanly"
