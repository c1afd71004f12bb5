#!/usr/bin/env bash
# wattlore-cli check and results on a 250-system project (the five systems of the plant
# example fifty times), one process per run: the median wall and processor time of RUNS runs
# (default 9) and the peak memory. `results` should take at most about three times `check`.
#   scripts/bench-cli.sh [BUILD_DIR] [RUNS]   (default build, 9)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-9}"
cli="$build/app/wattlore-cli"
[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 2; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
project="$dir/plant-250.KTRVProj"
# The project-wide part, then the system blocks fifty times.
awk '/^\[SYSTEM ITEM START\]/ { systems = 1 } !systems { print }' examples/Plant-Five-Systems.KTRVProj > "$project"
awk '/^\[SYSTEM ITEM START\]/ { systems = 1 } systems { print }' examples/Plant-Five-Systems.KTRVProj > "$dir/systems"
for _ in $(seq 50); do cat "$dir/systems" >> "$project"; done
"$cli" check "$project"

printf '%-8s %8s %8s %8s\n' command wall_s cpu_s peak_MB
for command in check results; do
  : > "$dir/times"
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %U %S %M" -a -o "$dir/times" "$cli" "$command" "$project" > /dev/null
  done
  sort -n "$dir/times" | awk -v c="$command" -v n="$runs" 'NR == int((n + 1) / 2) {
    printf "%-8s %8.2f %8.2f %8.0f\n", c, $1, $2 + $3, $4 / 1024 }'
done
