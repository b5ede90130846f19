#pragma once

#include <QByteArray>

// The update site serves the setup program with a detached Ed25519 signature of its bytes
// beside it ("<file>.sig", the 64 raw signature bytes, as `openssl pkeyutl -sign -rawin` makes
// too); the client starts the program only when the signature verifies with the public key
// built into it.
namespace updatesignature {

inline constexpr int PublicKeyBytes = 32;
inline constexpr int SeedBytes = 32;
inline constexpr int SignatureBytes = 64;

// The signature of data by the key made from the 32-byte seed; empty for a seed of another size.
QByteArray Sign(const QByteArray &seed, const QByteArray &data);

// The public key of the key made from the seed; empty for a seed of another size.
QByteArray PublicKey(const QByteArray &seed);

// True only for a signature of exactly these bytes by the key's owner.
bool Verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature);

} // namespace updatesignature
