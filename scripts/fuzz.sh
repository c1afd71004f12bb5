#!/usr/bin/env bash
# Builds the project-file fuzzers with clang in their own build tree and runs each for a
# bounded time from the seed corpus in fuzz/corpus: FUZZ_SECONDS (default 60) seconds of
# one core are shared out among the targets. The targets run side by side on every core,
# so each gets its share of processor time in less waiting: three targets on two cores
# run together for 30 s, each using two thirds of a core. FUZZ_TARGETS names the targets to run (default: all three). New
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
cores=$(nproc)
together=$(( count < cores ? count : cores ))
each=$(( seconds / together > 0 ? seconds / together : 1 ))
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
pids=()
for target in $targets; do
  mkdir -p "$dir/corpus-$target"
  "$dir/$target" -max_total_time="$each" -timeout=60 -rss_limit_mb=2048 -max_len=524288 \
    -dict=fuzz/project_file.dict -artifact_prefix="$dir/$target-" -print_final_stats=1 \
    "$dir/corpus-$target" fuzz/corpus > "$dir/$target.log" 2>&1 &
  pids+=("$!")
done
status=0
index=0
for target in $targets; do
  wait "${pids[$index]}" || status=1
  index=$((index + 1))
  echo "== $target: $each s side by side with the others"
  tail -n 25 "$dir/$target.log"
done
exit "$status"
