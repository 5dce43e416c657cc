#!/usr/bin/env bash
# Installs what Glyphara needs to build, run and test on Debian 12, and any further
# packages named as arguments (the benchmarks name theirs). Safe to run again.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev libcups2-dev
  libcairo2-dev libharfbuzz-dev libfreetype-dev libqpdf-dev libicu-dev
  qt6-l10n-tools qt6-tools-dev desktop-file-utils appstream
  libgtest-dev libbenchmark-dev clang clang-format clang-tidy
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-urw-base35 fonts-noto-core fonts-wqy-microhei fonts-liberation
  fonts-stix
  xvfb xauth poppler-utils fontconfig python3-fonttools opentype-sanitizer
  cups printer-driver-cups-pdf qpdf
  fonts-inter-variable python3-fonttools fonts-noto-color-emoji
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
