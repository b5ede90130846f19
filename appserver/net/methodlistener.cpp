/*
 * Accepts method-port connections, wrapping each in a server-side QSslSocket when TLS is
 * configured.
 */
#include "appserver/net/methodlistener.h"

#include <QSslSocket>

void MethodListener::incomingConnection(qintptr handle)
{
    if (!m_tls) {
        QTcpServer::incomingConnection(handle);
        return;
    }
    auto *socket = new QSslSocket(this);
    socket->setSslConfiguration(*m_tls);
    // A descriptor the socket cannot take is dropped along with the socket.
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    socket->startServerEncryption();
    addPendingConnection(socket);
}
