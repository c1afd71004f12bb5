#!/usr/bin/env bash
# The 250-system full report in every export format, one process per format: wall time,
# processor time (user + system, which a busy machine disturbs less than wall time), peak
# memory and output size. Needs a build with the benchmarks.
#   scripts/bench-report-formats.sh [BUILD_DIR] [FORMAT...]   (formats: pdf rtf html gif bmp jpg tif)
# The format "peer" makes the RTF and has LibreOffice (soffice) convert it to PDF, for a
# comparison with our own PDF export (PEER_TIMEOUT seconds at most, default 900).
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
peer() {
  command -v soffice >/dev/null || { echo "peer: soffice is not installed" >&2; return; }
  rm -rf "$dir/out" && mkdir "$dir/out"
  "$bench" test250 "$dir/out/report.rtf" >/dev/null 2>&1 || { echo "peer: the RTF failed" >&2; return; }
  /usr/bin/time -f "%e %U %S %M" -o "$dir/time" timeout "${PEER_TIMEOUT:-900}" soffice --headless \
    "-env:UserInstallation=file://$dir/lo" --convert-to pdf --outdir "$dir/out" "$dir/out/report.rtf" \
    >/dev/null 2>&1 || { echo "peer: LibreOffice did not convert the RTF in time" >&2; return; }
  size=$(stat -c %s "$dir/out/report.pdf")
  awk -v s="$size" '{ printf "%-5s %8.2f %8.2f %8.0f %9.1f  (LibreOffice: RTF to PDF)\n", "peer", $1, $2 + $3, $4 / 1024, s / 1e6 }' "$dir/time"
}

for format in "${formats[@]}"; do
  if [ "$format" = peer ]; then peer; continue; fi
  rm -rf "$dir/out" && mkdir "$dir/out"
  /usr/bin/time -f "%e %U %S %M" -o "$dir/time" "$bench" test250 "$dir/out/report.$format" >/dev/null 2>&1 \
    || { echo "$format: the report failed" >&2; continue; }
  size=$(du -cb "$dir/out" | awk 'END { print $1 }')
  awk -v f="$format" -v s="$size" '{ printf "%-5s %8.2f %8.2f %8.0f %9.1f\n", f, $1, $2 + $3, $4 / 1024, s / 1e6 }' "$dir/time"
done
