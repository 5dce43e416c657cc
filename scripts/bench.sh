#!/usr/bin/env bash
# Runs every benchmark, printing its figures, then the goal table: each goal with the
# figures measured, the ratio or value, and whether it was met. The installed fonts are
# a private collection (scripts/bench-fonts.py) of 139, 1,947, 4,947 and 10,000 faces, built
# once into the user's cache folder and given to each run through FONTCONFIG_FILE. The
# Unicode page's benchmark runs on the machine's own fonts: GNU Unifont and Noto Sans CJK,
# whose tens of thousands of characters the page shows. The last rows are measured from
# outside the program, on an X server of their own (bench/xprobe): from exec to the last
# repaint of the main window, against a bare Qt window that lists the families, and from a
# key sent to the font list to the last repaint it brings.
set -euo pipefail
cd "$(dirname "$0")/.."
# fontTools makes the collection's renamed copies; only the benchmarks need it.
bash scripts/install-deps.sh python3-fonttools fonts-unifont fonts-noto-cjk libxdamage-dev libxtst-dev fonts-inter-variable

fixture="${XDG_CACHE_HOME:-$HOME/.cache}/glyphara/bench-fonts"
stamp="$(sha1sum scripts/bench-fonts.py | cut -d' ' -f1)"
mkdir -p "$fixture"
(
  flock 9
  if [ "$(cat "$fixture/complete" 2>/dev/null)" != "$stamp" ]; then
    echo "== building the font collection in $fixture (once)"
    /usr/bin/python3 scripts/bench-fonts.py "$fixture"
    for faces in 139 1947 4947 10000; do FONTCONFIG_FILE="$fixture/fonts-$faces.conf" fc-cache; done
    echo "$stamp" > "$fixture/complete"
  fi
) 9> "$fixture.lock"

export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHARA_TESTS=ON -DGLYPHARA_BENCH=ON
cmake --build build-bench -j "$(nproc)" --target glyphara bench_xprobe bench_bare_window $(cd bench && ls *.cpp | sed 's/^/bench_/; s/\.cpp$//')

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
for faces in 139 1947 4947 10000; do run "$faces" bench_startup; done
run 10000 bench_showall
run 10000 bench_findfilter
run system bench_unicode
for bench in build-bench/bench/bench_*; do
  name="$(basename "$bench")"
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  # The page pictures are compared by hand: they are not a figure. The probe and its peer
  # window run below, on an X server.
  case "$name" in
    bench_startup | bench_showall | bench_unicode | bench_findfilter | bench_page_shots | bench_xprobe | bench_bare_window) continue ;;
  esac
  run 1947 "$name"
done

# probe FACES MODE ARGS...: the X probe on the collection of FACES, the programs pinned to
# one processor and the X server to another.
probe() {
  local faces=$1 mode=$2
  shift 2
  env DISPLAY=":$display" QT_QPA_PLATFORM=xcb FONTCONFIG_FILE="$fixture/fonts-$faces.conf" \
    build-bench/bench/bench_xprobe "$mode" --cpu "$program_cpu" "$@" || true
}
# The median of program N in the probe's output.
median_of() { awk -v n="$1" '$1 == "median_ms" && $2 == n { print $3 }'; }
# goal_row NAME MEASURED VALUE UNIT LIMIT, as the benchmarks print theirs.
goal_row() {
  # A probe that measured nothing leaves no value: that misses the goal.
  awk -v name="$1" -v measured="$2" -v value="${3:--1}" -v unit="$4" -v limit="$5" 'BEGIN {
    printf "goal|%s|%s|%.2f%s|<= %g%s|%s\n", name, measured, value, unit, limit, unit, (value >= 0 && value <= limit) ? "met" : "MISSED" }' |
    tee -a "$log"
}
cpus="$(nproc)"
program_cpu=$((cpus > 1 ? 1 : 0))
xfile="$(mktemp)"
taskset -c $((cpus > 2 ? 2 : 0)) Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$xfile" 2> /dev/null &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null; rm -f "$log" "$xfile"' EXIT
for _ in $(seq 50); do [ -s "$xfile" ] && break; sleep 0.1; done
display="$(head -n1 "$xfile")"
for faces in 139 1947 4947 10000; do
  echo "== outside start-up, $faces fonts"
  out="$(probe "$faces" start --runs 15 -- build-bench/glyphara -- build-bench/bench/bench_bare_window)"
  echo "$out"
  ours="$(echo "$out" | median_of 0)"
  bare="$(echo "$out" | median_of 1)"
  limit=$([ "$faces" = 139 ] && echo 1.3 || echo 1.0)
  goal_row "Start-up from outside, exec to last repaint, vs bare Qt window at $faces faces" "$ours / $bare ms" \
    "$(awk -v a="${ours:--1}" -v b="${bare:--1}" 'BEGIN { print (a >= 0 && b > 0 ? a / b : -1) }')" x "$limit"
done
echo "== outside pick, 10000 fonts"
keys=40
out="$(probe 10000 key --runs "$keys" --quiet 250 -- build-bench/glyphara)"
echo "$out"
goal_row "Pick from outside, Down key to last repaint at 10000 faces" "median of $keys" "$(echo "$out" | median_of 0)" \
  " ms" 10

echo
echo "| Benchmark | Measured | Ratio / value | Goal | |"
echo "|---|---|---|---|---|"
grep '^goal|' "$log" | awk -F'|' '{ printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }'
