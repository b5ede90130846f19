#!/usr/bin/env bash
# Builds everything, starts the reference server with demo data and then the client.
# The server stops when the client exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

data="${XDG_DATA_HOME:-$HOME/.local/share}/zelvanoto-demo"
mkdir -p "$data"
db="$data/demo.sqlite"
args=(--db "$db" --quiet)
[ -f "$db" ] || args+=(--demo)

"$build/appserver/zelvan-appserver" "${args[@]}" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
sleep 1
kill -0 "$server" 2>/dev/null || { echo "zelvan-appserver did not start" >&2; exit 1; }

"$build/client/zelvan-b2b"
