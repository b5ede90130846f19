#!/usr/bin/env bash
# Builds everything, starts the reference server with demo data and then the client.
# The server stops when the client exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVAN_WERROR=ON >/dev/null
# The build also makes the demo's certificate authority and server certificate (build/demo-tls),
# which the client trusts, and, unless another key was set, the demo update signing key.
cmake --build "$build" -j2 --target zelvan-b2b zelvan-appserver zelvan_demo_tls

data="${XDG_DATA_HOME:-$HOME/.local/share}/zelvanoto-demo"
mkdir -p "$data"
db="$data/demo.sqlite"
tls="$build/demo-tls"
# A harmless stand-in for the setup program that the self-update downloads, signed with the
# demo key so that the client accepts it.
cat >"$data/TorvexSetup.exe" <<'SETUP'
#!/bin/sh
echo "Zelvan Oto Parts B2B demo setup: nothing to install ($*)"
SETUP
if [ -f "$build/demo-update-key/update-signing.pem" ]; then
  "$build/appserver/zelvan-appserver" sign-update --key "$build/demo-update-key/update-signing.pem" \
    "$data/TorvexSetup.exe" >/dev/null
fi
# --demo fills a new database (an existing one is kept) and binds this computer to the demo user.
# The method port, the notification channel and the payment page speak TLS.
args=(--db "$db" --quiet --demo --tls-cert "$tls/demo-cert.pem" --tls-key "$tls/demo-key.pem"
      --update-file "$data/TorvexSetup.exe")

"$build/appserver/zelvan-appserver" "${args[@]}" >"$data/server.out" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do
  grep -q '^listening' "$data/server.out" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { echo "zelvan-appserver did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^listening' "$data/server.out" || { echo "zelvan-appserver did not start listening" >&2; exit 1; }
grep '^demo' "$data/server.out" || true

"$build/client/zelvan-b2b"
