/*
 * Runs the listening side of the method endpoint. Each accepted socket becomes a ClientSession
 * held in m_sessions. Sessions that have not signed in also sit in m_strangers in arrival order,
 * so they can be counted per address and evicted oldest first. SessionSignedIn and SessionClosed
 * keep the two lists in step, while Shutdown, StopWhenDone and the dispatcher's BecameIdle signal
 * together decide when Stopped is emitted.
 */
#include "appserver/net/appserver.h"

#include "appserver/net/clientsession.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

// Members initialise in declaration order, so m_hub, m_limiter and m_output exist before
// m_dispatcher and m_services take references to them.
AppServer::AppServer(Database &database, int workers, int frameTimeoutMs, int clientVersion,
                     std::optional<QSslConfiguration> tls, QObject *parent)
    : QObject(parent)
    , m_dispatcher(database, m_hub, workers, clientVersion)
    , m_services{m_dispatcher, m_hub, m_limiter, m_output, frameTimeoutMs}
    , m_server(std::move(tls))
{
    // Up to 64 connections may wait in the server's queue before Accept takes them.
    m_server.setMaxPendingConnections(64);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &AppServer::Accept);
    connect(&m_dispatcher, &CallDispatcher::BecameIdle, this, &AppServer::StopWhenDone);
}

AppServer::~AppServer()
{
    // Sessions still open when the server is destroyed are deleted directly.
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
        // While stopping, or when no room can be made, the socket is aborted at once and never
        // becomes a session.
        if (m_stopping || !MakeRoomFor(socket->peerAddress())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *session = new ClientSession(socket, m_services);
        m_sessions.insert(session);
        m_strangers.append(session);
        connect(session, &ClientSession::Closed, this, &AppServer::SessionClosed);
        connect(session, &ClientSession::SignedIn, this, &AppServer::SessionSignedIn);
    }
}

bool AppServer::MakeRoomFor(const QHostAddress &peer)
{
    const auto fromPeer = std::count_if(m_strangers.cbegin(), m_strangers.cend(),
                                        [&](const ClientSession *s) { return s->PeerAddress() == peer; });
    // At 64 strangers from one address, the oldest idle one from that address must go, or the
    // newcomer is refused. After that the total cap of 1024 applies, evicting the oldest idle
    // stranger from any address if needed.
    if (fromPeer >= MaxStrangersPerAddress && !EvictOldestStranger(&peer))
        return false;
    return m_sessions.size() < MaxConnections || EvictOldestStranger(nullptr);
}

bool AppServer::EvictOldestStranger(const QHostAddress *from)
{
    const auto oldest = std::find_if(m_strangers.cbegin(), m_strangers.cend(), [&](const ClientSession *s) {
        return s->IsIdleStranger() && (!from || s->PeerAddress() == *from);
    });
    if (oldest == m_strangers.cend())
        return false;
    ClientSession *session = *oldest;
    // Disconnecting first keeps this session's Closed signal from reaching SessionClosed after it
    // has already been removed here.
    session->disconnect(this);
    m_strangers.removeOne(session);
    m_sessions.remove(session);
    session->Abort();
    session->deleteLater();
    return true;
}

void AppServer::SessionSignedIn(ClientSession *session)
{
    m_strangers.removeOne(session);
}

void AppServer::SessionClosed(ClientSession *session)
{
    m_strangers.removeOne(session);
    // remove returns false for a session already evicted, so it is never scheduled for deletion
    // twice.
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
    // Drain runs over a copy, so the loop is unaffected if sessions leave m_sessions while it
    // runs.
    const auto sessions = m_sessions;
    for (ClientSession *session : sessions)
        session->Drain();
    // Clients that never read their last reply do not hold the shutdown up for long.
    QTimer::singleShot(m_services.frameTimeoutMs, this, &AppServer::Stopped);
    // With no work in flight and no sessions left, Stopped is emitted right away rather than
    // waiting for the timer.
    StopWhenDone();
}

void AppServer::StopWhenDone()
{
    // All three must hold: shutdown has begun, the dispatcher has no work left and every session
    // is gone.
    if (m_stopping && m_dispatcher.Idle() && m_sessions.isEmpty())
        emit Stopped();
}
