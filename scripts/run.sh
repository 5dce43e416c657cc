#!/usr/bin/env bash
# Sets up, builds and starts Glyphara.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHARA_TESTS=OFF -DGLYPHARA_BENCH=OFF
cmake --build build --target glyphara
exec ./build/glyphara
