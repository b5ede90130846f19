#pragma once

#include <QString>

#include <cstddef>

// Passwords are stored as Argon2id hashes in libsodium's string form
// ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"), which carries its own parameters, so older
// hashes still verify after the parameters change.
namespace passwordhash {

// About 50 ms per hash on the reference machine (figures in docs/benchmarks.md).
inline constexpr unsigned long long OpsLimit = 2;
inline constexpr std::size_t MemLimit = 19u * 1024u * 1024u;

// At most this many hashes are computed at once, whatever the number of callers, so that a
// burst of logins costs bounded memory (MemLimit each) and leaves cores for other work.
inline constexpr int MaxConcurrent = 2;

// Throws std::runtime_error when the hash cannot be computed (out of memory).
QString Hash(const QString &password);

// False for a wrong password and for a stored value that is not a hash of this kind.
bool Verify(const QString &stored, const QString &password);

} // namespace passwordhash
