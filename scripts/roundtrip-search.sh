#!/usr/bin/env bash
# Runs the round-trip property over many more generated project files than the test
# suite does: CASES files (default 5000) from seed SEED (default: from the clock, printed)
# with up to MAX_SYSTEMS systems (default 250). A failure names its seed and shows the file;
# WATTLORE_ROUNDTRIP_SEED=<seed> WATTLORE_ROUNDTRIP_CASES=1 repeats it.
# Usage: scripts/roundtrip-search.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cases="${CASES:-5000}"
seed="${SEED:-$(date +%s)}"
echo "round trip: $cases files from seed $seed, up to ${MAX_SYSTEMS:-250} systems"
cmake --build "$build" --target data_roundtrip_tests
export QT_QPA_PLATFORM=offscreen
WATTLORE_ROUNDTRIP_CASES="$cases" WATTLORE_ROUNDTRIP_SEED="$seed" \
  WATTLORE_ROUNDTRIP_MAX_SYSTEMS="${MAX_SYSTEMS:-250}" \
  "$build/tests/data/data_roundtrip_tests" --gtest_brief=1
