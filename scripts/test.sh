#!/usr/bin/env bash
# Installs what the build needs, builds every target once -- warnings as errors, with
# AddressSanitizer and UndefinedBehaviorSanitizer -- runs every test on that build, then
# the project-file fuzzer for a bounded time (FUZZ_SECONDS, see scripts/fuzz.sh).
# The optimised build without sanitizers is what scripts/run.sh and the benchmarks use.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The formatting check is quick and comes first: a badly formatted file fails at once.
bash scripts/check-format.sh

export QT_QPA_PLATFORM=offscreen
# The build runs the test programs already (to list their cases), so these come first.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs="$(nproc)"

# Each phase reports its time on a line of its own ("== build: 412 s").
phase() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

phase build bash scripts/build-tests.sh
phase tests bash -c "cd build-asan && ctest --output-on-failure --parallel $jobs"
phase fuzz bash scripts/fuzz.sh
