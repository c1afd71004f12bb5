#!/usr/bin/env bash
# Start-up to the first painted window (WATTLORE_STARTUP_TIME), empty and with a project of
# 250 systems named on the command line, under a virtual X server: the median of RUNS runs
# (default 7) of the elapsed time and of the processor time since the process started,
# which a busy machine disturbs less. Needs a build with the benchmarks (for the project).
#   scripts/bench-startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-7}"
app="$build/app/wattlore"
bench="$build/bench/report_energy/bench_report_energy"
[ -x "$app" ] && [ -x "$bench" ] || { echo "build wattlore and bench_report_energy first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 2; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
QT_QPA_PLATFORM=offscreen "$bench" test250 "$dir/Plant250.KTRVProj"
export XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"

# "elapsed_ms cpu_ms" of each run, one line per run.
measure() {
  for _ in $(seq "$runs"); do
    WATTLORE_STARTUP_TIME=1 xvfb-run -a -s "-screen 0 1280x800x24" "$app" "$@" 2>/dev/null |
      sed -n 's/^first paint after \([0-9]*\) ms.* \([0-9]*\) ms of processor time$/\1 \2/p'
  done
}
median() { sort -n | awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : "none" }'; }
report() {
  local name="$1"; shift
  measure "$@" > "$dir/runs"
  echo "$name: median $(cut -d' ' -f1 "$dir/runs" | median) ms elapsed, $(cut -d' ' -f2 "$dir/runs" | median) ms processor time ($(wc -l < "$dir/runs") runs)"
}
report "empty start" 
report "250-system project" "$dir/Plant250.KTRVProj"
