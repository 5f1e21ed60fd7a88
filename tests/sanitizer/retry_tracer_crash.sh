#!/usr/bin/env bash
# Launcher of every test in the sanitizer build (see the top CMakeLists.txt).
#
#   retry_tracer_crash.sh COMMAND [ARG ...]
#
# Runs the command and passes its output and exit code through, with one
# exception: when LeakSanitizer's own tracer crashed during the leak check
# at exit ("Tracer caught signal", then "LeakSanitizer has encountered a
# fatal error"), the command runs again, at most twice more. That crash is
# in the sanitizer's runtime, not in the code under test, and the test's
# own checks have passed by then. The one cause found so far is switched off
# in tests/sanitizer/sanitizer_env.sh; this catches any that is left. Any
# other failure, a leak report included, is final.
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

tracer_crashed() {
  grep -q "Tracer caught signal" "$out" "$err" &&
    grep -q "LeakSanitizer has encountered a fatal error" "$out" "$err" &&
    ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$out" "$err"
}

for attempt in 1 2 3; do
  "$@" >"$out" 2>"$err"
  code=$?
  cat "$out"
  cat "$err" >&2
  if [ $code -eq 0 ] || ! tracer_crashed; then
    exit $code
  fi
  [ $attempt -lt 3 ] &&
    echo "retry_tracer_crash.sh: LeakSanitizer's tracer crashed at exit (no leak reported); running again" >&2
done
exit $code
