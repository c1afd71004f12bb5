#!/usr/bin/env bash
# Peer figure for the 250-system full report: our direct PDF export against LibreOffice
# converting our RTF export of the same report to PDF, measured in one run as CPU time
# (user + system, children included), which a busy machine disturbs less than wall time.
# Our figure includes preparing the report (loading and charting every system); the
# office figure is the conversion alone. Needs a build with the benchmarks and
# `soffice` (Debian: libreoffice-writer-nogui), which is not a test dependency.
#   scripts/bench-report-office.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
bench="$build/bench/report_energy/bench_report_energy"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 2; }
command -v soffice >/dev/null || { echo "soffice is not installed (libreoffice-writer-nogui)" >&2; exit 2; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen

# CPU seconds and peak memory (MB) of a command: "cpu mb".
measure() {
  /usr/bin/time -f "%U %S %M" -o "$dir/time" "$@" >/dev/null 2>&1
  awk '{ printf "%.2f %.0f\n", $1 + $2, $3 / 1024 }' "$dir/time"
}

"$bench" test250 "$dir/report.rtf"  # the conversion's input; not measured
read -r ours ours_mb < <(measure "$bench" test250 "$dir/report.pdf")
read -r office office_mb < <(measure soffice --headless "-env:UserInstallation=file://$dir/profile" \
  --convert-to pdf --outdir "$dir/office" "$dir/report.rtf")
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
echo "our PDF export:        ${ours} s CPU, ${ours_mb} MB peak, $(pages "$dir/report.pdf") pages"
echo "LibreOffice RTF->PDF:  ${office} s CPU, ${office_mb} MB peak, $(pages "$dir/office/report.pdf") pages"
awk -v a="$ours" -v b="$office" 'BEGIN { if (a > 0) printf "ratio (LibreOffice / ours): %.1f\n", b / a }'
