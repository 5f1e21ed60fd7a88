#!/usr/bin/env bash
# Checks that C++ files are formatted as .clang-format says.
#   tools/check_format.sh          every C++ file in the repository
#   tools/check_format.sh BASE     only the files changed since the commit BASE
# Prints each file that differs with the first lines of its difference and
# exits 1; fix a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

bad=0
for f in "${files[@]}"; do
  if ! diff -u "$f" <(clang-format --style=file "$f") > /tmp/format.$$.diff; then
    echo "format: $f is not formatted (clang-format -i $f):" >&2
    head -20 /tmp/format.$$.diff >&2
    bad=1
  fi
done
rm -f /tmp/format.$$.diff
[ "$bad" -eq 0 ] && echo "format: ${#files[@]} files formatted as .clang-format says"
exit "$bad"
