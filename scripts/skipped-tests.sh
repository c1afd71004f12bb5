#!/usr/bin/env bash
# Tells how many test cases the last ctest run of a build tree skipped, and why: each
# skipped case with the reason it gave, from the output CTest keeps of every test program
# (Testing/Temporary/LastTest.log). Where CI is set no case may skip: every skip there is
# a failure already.
#   scripts/skipped-tests.sh [BUILD_DIR]   (default build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
log="${1:-build-asan}/Testing/Temporary/LastTest.log"
if [ ! -f "$log" ]; then
  echo "== skipped: unknown (no $log)"
  exit 0
fi
# GoogleTest prints "<file>:<line>: Skipped", the reason on the next line, and then
# "[  SKIPPED ] Suite.Case (N ms)"; the closing list repeats the names without a time.
awk '
  /: Skipped$/ { want = 1; next }
  want { reason = $0; want = 0; next }
  /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ {
    name = $4
    lines[++count] = "   " name ": " (reason == "" ? "(no reason given)" : reason)
    reason = ""
  }
  END {
    print "== skipped: " count + 0 " test case" (count == 1 ? "" : "s")
    for (i = 1; i <= count; ++i) print lines[i]
  }
' "$log"
