#pragma once

#include <QHostAddress>
#include <QJsonValue>

// Sends a notification through the running server's endpoint (loopback only).
// Returns the number of channels reached; throws wire::Error on failure.
int SendAdminNotify(const QHostAddress &address, quint16 port, int carino, const QJsonValue &message);
