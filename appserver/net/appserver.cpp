#include "appserver/net/appserver.h"

#include "appserver/net/clientsession.h"

#include <QTcpSocket>
#include <QTimer>

AppServer::AppServer(Database &database, int workers, int frameTimeoutMs, int clientVersion, QObject *parent)
    : QObject(parent), m_dispatcher(database, m_hub, workers, clientVersion), m_frameTimeoutMs(frameTimeoutMs)
{
    m_server.setMaxPendingConnections(64);
    connect(&m_server, &QTcpServer::newConnection, this, &AppServer::Accept);
    connect(&m_dispatcher, &CallDispatcher::BecameIdle, this, &AppServer::StopWhenDone);
}

AppServer::~AppServer()
{
    for (ClientSession *session : std::as_const(m_sessions))
        delete session;
}

bool AppServer::Listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (m_server.listen(address, port))
        return true;
    *error = m_server.errorString();
    return false;
}

void AppServer::Accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (m_stopping || m_sessions.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *session = new ClientSession(socket, m_dispatcher, m_hub, m_frameTimeoutMs);
        m_sessions.insert(session);
        connect(session, &ClientSession::Closed, this, &AppServer::SessionClosed);
    }
}

void AppServer::SessionClosed(ClientSession *session)
{
    if (m_sessions.remove(session))
        session->deleteLater();
    StopWhenDone();
}

void AppServer::Shutdown()
{
    if (m_stopping)
        return;
    m_stopping = true;
    m_server.close();
    const auto sessions = m_sessions;
    for (ClientSession *session : sessions)
        session->Drain();
    // Clients that never read their last reply do not hold the shutdown up for long.
    QTimer::singleShot(m_frameTimeoutMs, this, &AppServer::Stopped);
    StopWhenDone();
}

void AppServer::StopWhenDone()
{
    if (m_stopping && m_dispatcher.Idle() && m_sessions.isEmpty())
        emit Stopped();
}
