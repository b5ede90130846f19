#pragma once

#include <QSslConfiguration>
#include <QString>

#include <optional>

// The server side of TLS for the method port, the channel and the web stand-in: the certificate
// (with its chain) and the private key from PEM files; TLS 1.2 with forward-secret AEAD suites
// only, and TLS 1.3. None, with the reason in *error, when the files do not make a pair.
std::optional<QSslConfiguration> ServerTlsConfiguration(const QString &certificateFile, const QString &keyFile,
                                                        QString *error);

// Whether the suite is one the server offers: TLS 1.3, or TLS 1.2 with (EC)DHE and GCM or
// ChaCha20-Poly1305.
bool IsOfferedCipher(const QSslCipher &cipher);
