/*
 * Decides which hosts may be reached without TLS, builds the client's TLS configuration, and
 * formats the refusal messages shown to the user.
 */
#include "platform/wire/transportsecurity.h"

#include <QHostAddress>
#include <QSslCertificate>

namespace wire {

bool PlainAllowed(const QString &host)
{
    return host.compare(QLatin1StringView("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QSslConfiguration ClientTlsConfiguration(const QString &authorityFile)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Certificates from the file are added to the default authorities rather than replacing them;
    // an unreadable file yields no certificates and leaves only the defaults.
    if (!authorityFile.isEmpty()) {
        QList<QSslCertificate> authorities = configuration.caCertificates();
        authorities += QSslCertificate::fromPath(authorityFile, QSsl::Pem);
        configuration.setCaCertificates(authorities);
    }
    return configuration;
}

QString CertificateRefusal(const QString &host, const QList<QSslError> &errors)
{
    // Only the first error's text is shown, and an empty list leaves the reason blank.
    const QString reason = errors.isEmpty() ? QString() : errors.first().errorString();
    return QStringLiteral("Sunucunun (%1) güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.\r\n"
                          "Sunucu beklenen sunucu değil ya da sertifikası tanınmıyor: %2")
        .arg(host, reason);
}

QString PlainRefusal(const QString &host)
{
    return QStringLiteral("Sunucuya (%1) şifresiz bağlantı kurulmaz: şifresiz bağlantı yalnızca bu bilgisayardaki "
                          "sunucuya açılır.")
        .arg(host);
}

} // namespace wire
