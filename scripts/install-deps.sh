#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running the program needs,
# and the further packages named as arguments (the test command adds the programs that its
# tests open the report and the workbook with).
# Idempotent: packages already present are left alone and apt is not consulted at all.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-image-formats-plugins qt6-svg-dev libqt6sql6-sqlite libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtiff-dev libjpeg62-turbo-dev
  libcsv-dev libxlsxwriter-dev
  fonts-liberation2
  clang clang-format libclang-rt-14-dev
  xvfb xauth xdg-utils imagemagick ghostscript poppler-utils
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
