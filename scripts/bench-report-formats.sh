#!/usr/bin/env bash
# The 250-system full report in every export format, one process per format: wall time,
# processor time (user + system, which a busy machine disturbs less than wall time), peak
# memory and output size. Needs a build with the benchmarks.
#   scripts/bench-report-formats.sh [BUILD_DIR] [FORMAT...]   (formats: pdf rtf html gif bmp jpg tif)
set -euo pipefail
build="${1:-build}"
shift || true
formats=("$@")
[ ${#formats[@]} -gt 0 ] || formats=(pdf rtf html gif bmp jpg tif)
bench="$build/bench/report_energy/bench_report_energy"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 2; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen

printf '%-5s %8s %8s %8s %9s\n' format wall_s cpu_s peak_MB output_MB
for format in "${formats[@]}"; do
  rm -rf "$dir/out" && mkdir "$dir/out"
  /usr/bin/time -f "%e %U %S %M" -o "$dir/time" "$bench" test250 "$dir/out/report.$format" >/dev/null 2>&1 \
    || { echo "$format: the report failed" >&2; continue; }
  size=$(du -cb "$dir/out" | awk 'END { print $1 }')
  awk -v f="$format" -v s="$size" '{ printf "%-5s %8.2f %8.2f %8.0f %9.1f\n", f, $1, $2 + $3, $4 / 1024, s / 1e6 }' "$dir/time"
done
