#pragma once

#include "appserver/net/calldispatcher.h"
#include "appserver/net/notificationhub.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTcpServer>

class ClientSession;
class Database;

// The method endpoint: accepts connections, gives each a session, and on shutdown stops
// accepting, lets the calls in flight finish and then reports Stopped.
class AppServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxConnections = 1024;

    AppServer(Database &database, int workers, int frameTimeoutMs, int clientVersion, QObject *parent = nullptr);
    ~AppServer() override;

    bool Listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 Port() const { return m_server.serverPort(); }
    void Shutdown();
    void WaitForWorkers() { m_dispatcher.WaitForWorkers(); }

signals:
    void Stopped();

private:
    void Accept();
    void SessionClosed(ClientSession *session);
    void StopWhenDone();

    NotificationHub m_hub;
    CallDispatcher m_dispatcher;
    QTcpServer m_server;
    QSet<ClientSession *> m_sessions;
    int m_frameTimeoutMs;
    bool m_stopping = false;
};
