#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole suite there.
#   tools/sanitize_test.sh [ctest options]
# The sanitizers' settings, and why, are in tests/sanitizer/sanitizer_env.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRODLIN_SANITIZE=ON -DBRODLIN_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-2}"
source tests/sanitizer/sanitizer_env.sh
cd "$build"
ctest -j"${JOBS:-2}" --output-on-failure "$@"
