#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole suite there.
#   tools/sanitize_test.sh [ctest options]
# Leak reports of the system's graphics and sound libraries are suppressed
# by tests/sanitizer/lsan.supp; driver modules stay loaded in this build
# (tests/sanitizer/KeepModulesLoaded.cpp) so those reports name them.
# LeakSanitizer stops the process's threads with a tracer thread that
# crashes when Mesa's software rasteriser runs worker threads of its own
# (seen in ImageFontTest.TextStartsAtItsTopLeftCorner), so the rasteriser
# runs on the calling thread: LP_NUM_THREADS=0. The tracer still crashes
# now and then at exit on a loaded machine, after the test has passed and
# without a leak report: every test runs through
# tests/sanitizer/retry_tracer_crash.sh, which runs it again in that case
# alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRODLIN_SANITIZE=ON -DBRODLIN_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-2}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export LP_NUM_THREADS=0
cd "$build"
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ctest -j"${JOBS:-2}" --output-on-failure "$@"
