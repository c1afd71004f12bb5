#!/usr/bin/env bash
# Runs the random walk through the real windows for many seeds, one program per seed so
# every seed starts afresh and a failing seed can be run again on its own:
#   random-walk.sh [build dir] [first seed] [seeds] [actions per seed]
# (defaults: build, 1, 1000, 400). Stops at the first failing seed and prints its walk.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
first="${2:-1}"
count="${3:-1000}"
steps="${4:-400}"
binary="$dir/tests/ui/wizard/ui_random_walk_tests"
[ -x "$binary" ] || cmake --build "$dir" --target ui_random_walk_tests
export QT_QPA_PLATFORM=offscreen WATTLORE_WALK_SEEDS=1 WATTLORE_WALK_STEPS="$steps"
for ((seed = first; seed < first + count; seed++)); do
  if ! out="$(WATTLORE_WALK_FIRST_SEED="$seed" "$binary" --gtest_brief=1 2>&1)"; then
    printf '%s\n' "$out" | grep -v '^QStandardPaths\|propagateSizeHints' | tail -n 60
    echo "random walk: seed $seed failed"
    exit 1
  fi
  if (( (seed - first + 1) % 50 == 0 )); then echo "random walk: seeds $first..$seed passed"; fi
done
echo "random walk: $count seeds of $steps actions passed (from seed $first)"
