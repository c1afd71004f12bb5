#!/usr/bin/env bash
# Builds the project-file fuzzer with clang in its own build tree and runs it for a
# bounded time (FUZZ_SECONDS, default 60) from the seed corpus in fuzz/corpus. New
# inputs it finds stay in build-fuzz/corpus; a crash leaves its input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
dir=build-fuzz

CC=clang CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" --parallel "$(nproc)" --target project_file_fuzzer

mkdir -p "$dir/corpus"
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
"$dir/project_file_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -dict=fuzz/project_file.dict -artifact_prefix="$dir/" -print_final_stats=1 \
  "$dir/corpus" fuzz/corpus 2>&1 | tail -n 25
exit "${PIPESTATUS[0]}"
