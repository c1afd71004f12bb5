#!/usr/bin/env bash
# Builds the tree the tests run on (build-asan): every target once, warnings as errors,
# AddressSanitizer and UndefinedBehaviorSanitizer, precompiled Qt and GoogleTest headers.
# Optimised lightly (-O1) and with line tables only (-g1): the sanitizers' reports keep
# their file and line, and the build compiles and links much faster than at -O2 -g.
# Each target compiles its sources in batches (a unity build): the Qt and GoogleTest headers
# are read once a batch instead of once a file. The programs link with lld, which links the
# large test programs in half the time of the default linker.
# scripts/run.sh and the benchmarks use the optimised build without sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-asan -DWATTLORE_WERROR=ON -DWATTLORE_SANITIZE=ON -DWATTLORE_PCH=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld "$@"
