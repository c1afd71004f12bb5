#!/usr/bin/env bash
# Times the README's test command (scripts/test.sh) from a fresh clone of HEAD with an empty
# compiler cache, then again after a change to one source file, and prints the phases that
# scripts/test.sh reports. The packages must be installed already.
#   scripts/bench-test-command.sh [FILE]   (the file to change; default data/ProjectFileWriter.cpp)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
file="${1:-data/ProjectFileWriter.cpp}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/clone"
export CCACHE_DIR="$work/ccache"
cd "$work/clone"

run() {
  local name="$1" log="$work/test.log"
  /usr/bin/time -f "%e %U %S" -o "$work/time" bash scripts/test.sh > "$log" 2>&1 \
    || { tail -n 60 "$log"; echo "$name: the test command failed" >&2; exit 1; }
  awk -v n="$name" '{ printf "%s: %.0f s wall, %.0f s processor\n", n, $1, $2 + $3 }' "$work/time"
  grep '^== ' "$log" | sed 's/^/  /'
}

run "fresh clone"
echo "// a change" >> "$file"
run "after changing $file"
