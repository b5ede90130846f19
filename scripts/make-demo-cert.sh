#!/usr/bin/env bash
# Makes a self-signed certificate for the payment page of the demo server (localhost, 127.0.0.1).
# Usage: make-demo-cert.sh DIR   -> DIR/demo-cert.pem and DIR/demo-key.pem (kept when present)
set -euo pipefail
dir=${1:?usage: make-demo-cert.sh DIR}
mkdir -p "$dir"
cert="$dir/demo-cert.pem"
key="$dir/demo-key.pem"
if [ -s "$cert" ] && [ -s "$key" ]; then
  exit 0
fi
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 825 \
  -subj "/CN=localhost/O=Zelvan Oto Demo" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -keyout "$key" -out "$cert" 2>/dev/null
chmod 600 "$key"
