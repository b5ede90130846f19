#pragma once

#include <QList>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

// How the client's connections and channel protect their transport.
namespace wire {

// Connection parameters: "tls" (the client's) or "none" (plain TCP, this computer only), and
// the PEM file of the certificate authority trusted besides the system's.
inline constexpr const char *EncryptionParam = "Encryption";
inline constexpr const char *AuthorityParam = "CertificateAuthority";

// Plain TCP only to a loopback name or address.
bool PlainAllowed(const QString &host);

// TLS 1.2 or later; the peer must show a certificate for the host name, issued by the
// authority in authorityFile (when it can be read) or one of the system store.
QSslConfiguration ClientTlsConfiguration(const QString &authorityFile);

// The user's texts for a refused transport (Turkish).
QString CertificateRefusal(const QString &host, const QList<QSslError> &errors);
QString PlainRefusal(const QString &host);

} // namespace wire
