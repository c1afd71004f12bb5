#!/usr/bin/env bash
# Configures and builds one build tree: build.sh <dir> [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
# Let ccache reuse objects between checkouts in different folders (CI clones anew).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Precompiled headers are included with -include; ccache can reuse their users only with
# these relaxations (see "Precompiled headers" in the ccache manual).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
dir="$1"; shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.configure.log" 2>&1 \
  || { cat "$dir.configure.log"; exit 1; }
# Let Qt's moc look at every target again: CMake 3.25 does not notice a header with
# Q_OBJECT that a merge added to an existing target, and the link then fails.
find "$dir" -path '*_autogen/timestamp' -delete
cmake --build "$dir" --parallel "$(nproc)"
