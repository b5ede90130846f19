#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QThreadPool>

#include <functional>

class Database;
class MethodRegistry;
class NotificationHub;

// Runs method calls on a bounded pool of worker threads, each with its own database
// connection. At most one call per worker is handed to the pool; further calls wait in a
// queue of at most one entry per connection (a connection sends its next call only after
// the reply), and their sessions read nothing meanwhile: that is the back-pressure.
class CallDispatcher : public QObject
{
    Q_OBJECT

public:
    using ReplySink = std::function<void(const QJsonObject &reply)>;

    CallDispatcher(Database &database, NotificationHub &hub, int workers, int clientVersion,
                   QObject *parent = nullptr);
    ~CallDispatcher() override;

    // call holds "id", "method" and checked "params"; sink runs on this object's thread,
    // only while receiver lives.
    void Submit(QObject *receiver, const QJsonObject &call, ReplySink sink);
    bool Idle() const { return m_running == 0 && m_waiting.isEmpty(); }
    void WaitForWorkers(); // after the event loop: lets the workers end and close their connections

signals:
    void BecameIdle();

private:
    struct Pending
    {
        QPointer<QObject> receiver;
        QJsonObject call;
        ReplySink sink;
    };
    void Start(Pending pending);
    void Finished();
    QJsonObject Execute(const QJsonObject &call);

    Database &m_database;
    NotificationHub &m_hub;
    QThreadPool m_pool;
    int m_workers;
    int m_clientVersion;
    int m_running = 0;
    QQueue<Pending> m_waiting;
};
