/*
 * Hashes and verifies passwords with libsodium's Argon2id string functions; both calls take a turn
 * from one process-wide semaphore, so at most MaxConcurrent computations run at once.
 */
#include "appserver/auth/passwordhash.h"

#include "protocol/sodium.h"

#include <QSemaphore>
#include <QSemaphoreReleaser>

#include <sodium.h>

#include <stdexcept>

namespace passwordhash {
namespace {

QSemaphore &Turns()
{
    // A function-local static is built once, on first use and thread-safely, so every caller
    // shares the same counter.
    static QSemaphore turns(MaxConcurrent);
    return turns;
}

} // namespace

QString Hash(const QString &password)
{
    EnsureSodium();
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    Turns().acquire();
    const QSemaphoreReleaser release(Turns());
    if (crypto_pwhash_str_alg(hash, utf8.constData(), quint64(utf8.size()), OpsLimit, MemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("the password hash could not be computed (out of memory)");
    return QString::fromLatin1(hash);
}

bool Verify(const QString &stored, const QString &password)
{
    EnsureSodium();
    const QByteArray hash = stored.toLatin1();
    // A value that is not an Argon2id string, or too long to fit the fixed buffer with its
    // terminating zero, is refused before any costly work.
    if (!hash.startsWith("$argon2id$") || hash.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    const QByteArray utf8 = password.toUtf8();
    Turns().acquire();
    const QSemaphoreReleaser release(Turns());
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

} // namespace passwordhash
