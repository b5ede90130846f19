#pragma once

#include "appserver/auth/loginlimiter.h"
#include "appserver/net/calldispatcher.h"
#include "appserver/net/methodlistener.h"
#include "appserver/net/notificationhub.h"
#include "appserver/net/outputbudget.h"
#include "appserver/net/sessionservices.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslConfiguration>

#include <optional>

class ClientSession;
class Database;

// The method endpoint: accepts connections, gives each a session, and on shutdown stops
// accepting, lets the calls in flight finish and then reports Stopped. Connections that have
// not signed in are capped per peer address and in all; when room is short the oldest idle
// one of them makes way, so idle strangers can never lock a dealer out.
class AppServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxConnections = 1024;
    static constexpr int MaxStrangersPerAddress = 64;
    static constexpr qint64 OutputBudgetBytes = 128 * 1024 * 1024;

    // With tls, the method port and the channel speak TLS only.
    AppServer(Database &database, int workers, int frameTimeoutMs, int clientVersion,
              std::optional<QSslConfiguration> tls, QObject *parent = nullptr);
    ~AppServer() override;

    bool Listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 Port() const { return m_server.serverPort(); }
    void Shutdown();
    void WaitForWorkers() { m_dispatcher.WaitForWorkers(); }

signals:
    void Stopped();

private:
    void Accept();
    bool MakeRoomFor(const QHostAddress &peer);
    bool EvictOldestStranger(const QHostAddress *from);
    void SessionSignedIn(ClientSession *session);
    void SessionClosed(ClientSession *session);
    void StopWhenDone();

    NotificationHub m_hub;
    CallDispatcher m_dispatcher;
    LoginLimiter m_limiter;
    OutputBudget m_output{OutputBudgetBytes};
    SessionServices m_services;
    MethodListener m_server;
    QSet<ClientSession *> m_sessions;
    QList<ClientSession *> m_strangers; // not signed in, oldest first
    bool m_stopping = false;
};
