#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the project's sources (or the files given).
# Needs a configured build folder for compile_commands.json. Non-zero when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/compile_commands.json" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'platform/*.cpp' 'protocol/*.cpp' 'client/*.cpp' 'appserver/*.cpp')
fi
printf '%s\n' "${files[@]}" | xargs -P 2 -n 4 clang-tidy -p "$build" --quiet
