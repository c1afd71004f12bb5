#!/usr/bin/env bash
# Builds the project-file fuzzers with clang in their own build tree and runs each for a
# bounded time from the seed corpus in fuzz/corpus: FUZZ_SECONDS (default 60) is shared
# out among the targets. FUZZ_TARGETS names the targets to run (default: all three). New
# inputs a target finds stay in build-fuzz/corpus-<target>; a crash leaves its input in
# build-fuzz/. Inputs may grow to the size of a 250-system project and beyond.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
targets="${FUZZ_TARGETS:-project_file_fuzzer project_roundtrip_fuzzer project_results_fuzzer}"
dir=build-fuzz

CC=clang CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
  > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
# shellcheck disable=SC2086
cmake --build "$dir" --parallel "$(nproc)" --target $targets

count=$(wc -w <<< "$targets")
each=$(( seconds / count > 0 ? seconds / count : 1 ))
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
status=0
for target in $targets; do
  mkdir -p "$dir/corpus-$target"
  echo "== $target: $each s"
  # pipefail: the fuzzer's status, not tail's
  "$dir/$target" -max_total_time="$each" -timeout=60 -rss_limit_mb=2048 -max_len=524288 \
    -dict=fuzz/project_file.dict -artifact_prefix="$dir/$target-" -print_final_stats=1 \
    "$dir/corpus-$target" fuzz/corpus 2>&1 | tail -n 25 || status=1
done
exit "$status"
