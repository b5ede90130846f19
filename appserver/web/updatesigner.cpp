#include "appserver/web/updatesigner.h"

#include "protocol/updatesignature.h"

#include <QFile>
#include <QSaveFile>

namespace {

// PKCS#8 of an Ed25519 key: this fixed header, then the 32-byte seed.
const QByteArray Pkcs8Ed25519Header = QByteArray::fromHex("302e020100300506032b657004220420");

QByteArray SeedFromPem(const QByteArray &pem)
{
    const QByteArray begin = "-----BEGIN PRIVATE KEY-----";
    const QByteArray end = "-----END PRIVATE KEY-----";
    const qsizetype from = pem.indexOf(begin);
    const qsizetype to = pem.indexOf(end);
    if (from < 0 || to < from)
        return {};
    const QByteArray der = QByteArray::fromBase64(pem.mid(from + begin.size(), to - from - begin.size()).simplified());
    if (der.size() != Pkcs8Ed25519Header.size() + updatesignature::SeedBytes || !der.startsWith(Pkcs8Ed25519Header))
        return {};
    return der.mid(Pkcs8Ed25519Header.size());
}

} // namespace

bool SignUpdateFile(const QString &keyFile, const QString &file, QString *publicKeyHex, QString *error)
{
    QFile key(keyFile);
    if (!key.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the key %1: %2").arg(keyFile, key.errorString());
        return false;
    }
    const QByteArray seed = SeedFromPem(key.readAll());
    if (seed.isEmpty()) {
        *error = QStringLiteral("%1 is not an Ed25519 private key in PEM").arg(keyFile);
        return false;
    }
    QFile setup(file);
    if (!setup.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(file, setup.errorString());
        return false;
    }
    QSaveFile signature(file + QStringLiteral(".sig"));
    if (!signature.open(QIODevice::WriteOnly) || signature.write(updatesignature::Sign(seed, setup.readAll())) != 64 ||
        !signature.commit()) {
        *error = QStringLiteral("cannot write %1.sig: %2").arg(file, signature.errorString());
        return false;
    }
    *publicKeyHex = QString::fromLatin1(updatesignature::PublicKey(seed).toHex());
    return true;
}
