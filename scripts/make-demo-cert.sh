#!/usr/bin/env bash
# Makes the demo's own certificate authority and, signed by it, the server certificate for
# localhost and 127.0.0.1 that the method port, the notification channel and the payment page
# present. The client trusts the authority (build setting ZELVAN_SERVER_CA).
# Usage: make-demo-cert.sh DIR -> DIR/demo-ca.pem (the authority), DIR/demo-ca-key.pem,
#        DIR/demo-cert.pem and DIR/demo-key.pem (the server's); kept when present.
set -euo pipefail
dir=${1:?usage: make-demo-cert.sh DIR}
mkdir -p "$dir"
if [ -s "$dir/demo-ca.pem" ] && [ -s "$dir/demo-cert.pem" ] && [ -s "$dir/demo-key.pem" ]; then
  exit 0
fi
work=$(mktemp -d "$dir/.make-demo-cert.XXXXXX")
trap 'rm -rf "$work"' EXIT
umask 077
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 \
  -subj "/CN=Zelvan Oto Demo CA/O=Zelvan Oto Demo" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -keyout "$work/demo-ca-key.pem" -out "$work/demo-ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=localhost/O=Zelvan Oto Demo" \
  -keyout "$work/demo-key.pem" -out "$work/demo.csr" 2>/dev/null
printf '%s\n' "subjectAltName=DNS:localhost,IP:127.0.0.1" "basicConstraints=critical,CA:FALSE" \
  "keyUsage=critical,digitalSignature,keyEncipherment" "extendedKeyUsage=serverAuth" >"$work/server.ext"
openssl x509 -req -in "$work/demo.csr" -CA "$work/demo-ca.pem" -CAkey "$work/demo-ca-key.pem" \
  -set_serial "0x$(openssl rand -hex 16)" -days 825 -sha256 -extfile "$work/server.ext" \
  -out "$work/demo-cert.pem" 2>/dev/null
chmod 644 "$work/demo-ca.pem" "$work/demo-cert.pem"
mv "$work/demo-ca-key.pem" "$work/demo-key.pem" "$dir/"
mv "$work/demo-cert.pem" "$dir/"
mv "$work/demo-ca.pem" "$dir/"
