#pragma once

#include "appserver/web/requestguard.h"

#include <QTcpSocket>

// A listening server for the web stand-in that puts a RequestGuard on each connection before
// the HTTP server takes it. Server is QTcpServer or QSslServer.
template<class Server>
class GuardedListener : public Server
{
public:
    explicit GuardedListener(int requestTimeoutMs)
        : m_requestTimeoutMs(requestTimeoutMs)
    {}

    QTcpSocket *nextPendingConnection() override
    {
        QTcpSocket *socket = Server::nextPendingConnection();
        if (socket)
            new RequestGuard(socket, m_requestTimeoutMs);
        return socket;
    }

private:
    int m_requestTimeoutMs;
};
