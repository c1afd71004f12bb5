#!/usr/bin/env bash
# Installs what the program needs, builds it and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
if [ -f examples/Example.KTRVProj ]; then
  exec build/app/wattlore "$@" examples/Example.KTRVProj
fi
exec build/app/wattlore "$@"
