#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test: the normal build, then the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the
# project-file fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

bash scripts/build.sh build -DWATTLORE_WERROR=ON
(cd build && ctest --output-on-failure --parallel "$jobs")

bash scripts/build.sh build-asan -DWATTLORE_WERROR=ON -DWATTLORE_SANITIZE=ON -DWATTLORE_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure --parallel "$jobs")

if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi
