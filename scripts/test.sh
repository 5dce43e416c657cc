#!/usr/bin/env bash
# Sets up, builds and runs every test headless: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Both builds treat warnings as errors,
# and the sources must pass the format and lint checks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The folders include one another one way only.
bash scripts/check-includes.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHARA_BENCH=OFF -DGLYPHARA_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
# Format and lint over the normal build's compile commands: a finding fails the run.
bash scripts/lint.sh build-test

if [ "${GLYPHARA_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLYPHARA_SANITIZE=ON -DGLYPHARA_BENCH=OFF -DGLYPHARA_WERROR=ON
  cmake --build build-sanitize -j "$jobs"
  # Leaks are not checked for the whole suite: fontconfig and Qt keep caches for the
  # life of the process, which the leak checker cannot tell from leaks.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi
