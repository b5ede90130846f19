#pragma once

#include <QHostAddress>
#include <QJsonValue>
#include <QString>

// Sends a notification through the running server's endpoint (loopback only). With the server's
// certificate file the exchange is over TLS and the server must present that very certificate.
// Returns the number of channels reached; throws wire::Error on failure.
int SendAdminNotify(const QHostAddress &address, quint16 port, int carino, const QJsonValue &message,
                    const QString &serverCertificate);
