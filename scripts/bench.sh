#!/usr/bin/env bash
# Runs every benchmark and prints each figure with its ratio against its reference.
# Installs the Noto fonts first (about 2,000 faces), so the figures are for a large catalogue,
# and GNU Unifont and Noto Sans CJK, whose tens of thousands of characters the Unicode page shows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bench_fonts=(fonts-noto-core fonts-noto-extra fonts-unifont fonts-noto-cjk)
missing=()
for p in "${bench_fonts[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHARA_TESTS=ON -DGLYPHARA_BENCH=ON
cmake --build build-bench -j "$(nproc)" --target $(cd bench && ls *.cpp | sed 's/^/bench_/; s/\.cpp$//')
for bench in build-bench/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
