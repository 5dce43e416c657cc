#!/usr/bin/env bash
# Checks every C++ source against the house format (.clang-format) and the program's
# sources against .clang-tidy. Needs a configured build folder for its compile
# commands (the first argument, build-test by default); fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
jobs=$(nproc)

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Only the program's own sources: the tests and benchmarks are held to the compiler's
# warnings. Qt's headers make each file slow to analyse, so files run in parallel.
# The PDF joiner is left out: qpdf's headers do not parse under clang 14 in C++20 mode.
git ls-files 'app/*.cpp' 'session/*.cpp' 'widgets/*.cpp' 'fontfiles/*.cpp' 'settings/*.cpp' 'catalogue/*.cpp' 'printing/*.cpp' 'preview/*.cpp' 'platform/*.cpp' \
  ':!platform/QpdfJoin.cpp' |
  xargs -P "$jobs" -n 2 clang-tidy -p "$build" --quiet 2>/dev/null ||
  {
    echo "lint: clang-tidy failed (findings above, or no compile commands in $build)" >&2
    exit 1
  }
