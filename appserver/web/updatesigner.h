#pragma once

#include <QString>

// Signs a setup program for the update site: writes "<file>.sig" beside it, the detached
// Ed25519 signature made with the private key in keyFile (PEM, as `openssl genpkey -algorithm
// ed25519` writes it). On success *publicKeyHex holds the key the client must have built in.
bool SignUpdateFile(const QString &keyFile, const QString &file, QString *publicKeyHex, QString *error);
