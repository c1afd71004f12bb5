#!/usr/bin/env bash
# Writes what wattlore-cli prints for every example and every project fixture into
# tests/fixtures/cli: `results` as <folder>-<name>.results.json and, for a fixture, `save` as
# <folder>-<name>.saved.KTRVProj (its date line set to "-"; an example writes back as it is).
# The test CliGolden compares the program against these files; run this only when a change
# of the output is meant.
#   scripts/update-cli-goldens.sh [BUILD_DIR]   (default build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${1:-build-asan}/app/wattlore-cli"
[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
out=tests/fixtures/cli
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for file in examples/*.KTRVProj tests/fixtures/data/*.KTRVProj; do
  folder="$(basename "$(dirname "$file")")"
  name="$folder-$(basename "$file" .KTRVProj)"
  # The member "file" names the file as given: the golden names it without its folder.
  (cd "$(dirname "$file")" && "$OLDPWD/$cli" results "$(basename "$file")") > "$out/$name.results.json"
  [ "$folder" = examples ] && continue
  "$cli" save "$file" "$tmp/saved.KTRVProj"
  sed 's/^DATE       : .*\r$/DATE       : -\r/' "$tmp/saved.KTRVProj" > "$out/$name.saved.KTRVProj"
done
