#!/usr/bin/env bash
# Runs every benchmark, printing its figures, then the goal table: each goal with the
# figures measured, the ratio or value, and whether it was met. The installed fonts are
# a private collection (scripts/bench-fonts.py) of 139, 1,947 and 4,947 faces, built
# once into the user's cache folder and given to each run through FONTCONFIG_FILE. The
# Unicode page's benchmark runs on the machine's own fonts: GNU Unifont and Noto Sans CJK,
# whose tens of thousands of characters the page shows.
set -euo pipefail
cd "$(dirname "$0")/.."
# fontTools makes the collection's renamed copies; only the benchmarks need it.
bash scripts/install-deps.sh python3-fonttools fonts-unifont fonts-noto-cjk

fixture="${XDG_CACHE_HOME:-$HOME/.cache}/glyphara/bench-fonts"
stamp="$(sha1sum scripts/bench-fonts.py | cut -d' ' -f1)"
mkdir -p "$fixture"
(
  flock 9
  if [ "$(cat "$fixture/complete" 2>/dev/null)" != "$stamp" ]; then
    echo "== building the font collection in $fixture (once)"
    /usr/bin/python3 scripts/bench-fonts.py "$fixture"
    for faces in 139 1947 4947; do FONTCONFIG_FILE="$fixture/fonts-$faces.conf" fc-cache; done
    echo "$stamp" > "$fixture/complete"
  fi
) 9> "$fixture.lock"

export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHARA_TESTS=ON -DGLYPHARA_BENCH=ON
cmake --build build-bench -j "$(nproc)" --target $(cd bench && ls *.cpp | sed 's/^/bench_/; s/\.cpp$//')

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# run FACES BENCH: FACES is a size of the collection, or "system" for the machine's fonts.
run() {
  local faces=$1 bench=$2
  local config=()
  if [ "$faces" != system ]; then
    config=(GLYPHARA_BENCH_FACES="$faces" FONTCONFIG_FILE="$fixture/fonts-$faces.conf")
  fi
  echo "== $bench, $faces fonts ($(env "${config[@]}" fc-list | wc -l) faces listed)"
  # A benchmark that fails is reported in the table; the others still run.
  env "${config[@]}" "build-bench/bench/$bench" | tee -a "$log" ||
    echo "goal|$bench at $faces faces|failed (exit $?)|-|-|MISSED" | tee -a "$log"
}
for faces in 139 1947 4947; do run "$faces" bench_startup; done
run 4947 bench_showall
run system bench_unicode
for bench in build-bench/bench/bench_*; do
  name="$(basename "$bench")"
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  # The page pictures are compared by hand: they are not a figure.
  case "$name" in bench_startup | bench_showall | bench_unicode | bench_page_shots) continue ;; esac
  run 1947 "$name"
done

echo
echo "| Benchmark | Measured | Ratio / value | Goal | |"
echo "|---|---|---|---|---|"
grep '^goal|' "$log" | awk -F'|' '{ printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }'
