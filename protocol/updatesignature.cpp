/*
 * Wraps libsodium's Ed25519 calls. Sign and PublicKey rebuild the key pair from a 32-byte seed on
 * every call, then either make a detached signature or return the public half, and wipe the secret
 * half before returning. Verify checks both sizes and then checks the detached signature. Each
 * entry point starts libsodium first, so any of them may throw std::runtime_error.
 */
#include "protocol/updatesignature.h"

#include "protocol/sodium.h"

#include <sodium.h>

namespace updatesignature {
namespace {

// The libsodium key pair of a seed; false for a seed of another size.
bool KeyPair(const QByteArray &seed, unsigned char (&publicKey)[crypto_sign_PUBLICKEYBYTES],
             unsigned char (&secretKey)[crypto_sign_SECRETKEYBYTES])
{
    EnsureSodium();
    if (seed.size() != SeedBytes)
        return false;
    // Deterministic: the same seed always gives the same pair, which is how PublicKey reproduces
    // the key that Sign used.
    crypto_sign_seed_keypair(publicKey, secretKey, reinterpret_cast<const unsigned char *>(seed.constData()));
    return true;
}

} // namespace

QByteArray Sign(const QByteArray &seed, const QByteArray &data)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    if (!KeyPair(seed, publicKey, secretKey))
        return {};
    // Sized to the fixed 64-byte length, which is why the signature-length output can be passed as
    // nullptr.
    QByteArray signature(SignatureBytes, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(data.constData()), quint64(data.size()), secretKey);
    sodium_memzero(secretKey, sizeof secretKey);
    return signature;
}

QByteArray PublicKey(const QByteArray &seed)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    if (!KeyPair(seed, publicKey, secretKey))
        return {};
    sodium_memzero(secretKey, sizeof secretKey);
    // PublicKeyBytes and SignatureBytes must equal libsodium's crypto_sign sizes, because the
    // arrays above use libsodium's constants while the QByteArrays use these.
    return QByteArray(reinterpret_cast<const char *>(publicKey), PublicKeyBytes);
}

bool Verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature)
{
    EnsureSodium();
    // Wrong sizes return false before libsodium reads the buffers, since
    // crypto_sign_verify_detached reads fixed lengths from them.
    if (publicKey.size() != PublicKeyBytes || signature.size() != SignatureBytes)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(data.constData()), quint64(data.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData())) == 0;
}

} // namespace updatesignature
