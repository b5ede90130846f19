#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVAN_WERROR=ON
cmake --build "$build" -j2
cd "$build"
ctest --output-on-failure -j2 --timeout 600
