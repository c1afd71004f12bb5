#!/usr/bin/env bash
# Installs what the build and the tests need, builds every target once -- warnings as
# errors, with AddressSanitizer and UndefinedBehaviorSanitizer -- runs every test on that
# build, then the project-file fuzzer for a bounded time (FUZZ_SECONDS, see scripts/fuzz.sh),
# and ends with the test cases that were skipped and why.
# The optimised build without sanitizers is what scripts/run.sh and the benchmarks use.
# Where the environment variable CI is set, a test that would skip for want of a program or
# of root fails instead.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
# The build runs the test programs already (to list their cases), so these come first.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs="$(nproc)"

# Each phase reports its time on a line of its own ("== build: 412 s"), also when it fails,
# and returns the status of its command.
phase() {
  local name="$1" start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "== $name: $((SECONDS - start)) s"
  return "$status"
}

# Beside what the program needs, the programs that the tests open our files with: the
# HTML report in Chromium, the RTF report in LibreOffice Writer and the workbook in
# LibreOffice Calc. The program itself needs none of them (scripts/run.sh installs less).
phase install bash scripts/install-deps.sh chromium libreoffice-writer-nogui libreoffice-calc-nogui
# The formatting check is quick and comes first: a badly formatted file fails at once.
phase format bash scripts/check-format.sh
phase build bash scripts/build-tests.sh
status=0
phase tests bash -c "cd build-asan && ctest --output-on-failure --parallel $jobs" || status=$?
[ "$status" -eq 0 ] && { phase fuzz bash scripts/fuzz.sh || status=$?; }
bash scripts/skipped-tests.sh build-asan
exit "$status"
