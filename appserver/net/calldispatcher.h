#pragma once

#include "appserver/auth/connectionidentity.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSqlDatabase>
#include <QThreadPool>

#include <functional>

class Database;
class NotificationHub;

// Runs work on bounded pools of worker threads, each thread with its own database connection:
// method calls on the call pool, password checks on a small pool of their own (so that a burst
// of logins neither fills the call workers nor costs more than a few hashes' memory). At most
// one job per call worker is handed to the call pool; further jobs wait in a queue of at most
// one entry per connection (a connection sends its next call only after the reply), and their
// sessions read nothing meanwhile: that is the back-pressure.
class CallDispatcher : public QObject
{
    Q_OBJECT

public:
    using ReplySink = std::function<void(const QJsonObject &reply)>;
    using Work = std::function<void(const QSqlDatabase &db)>;
    enum class Lane { Calls, Passwords };

    CallDispatcher(Database &database, NotificationHub &hub, int workers, int clientVersion,
                   QObject *parent = nullptr);
    ~CallDispatcher() override;

    // call holds "id", "method" and checked "params"; the method's access rule is applied to the
    // identity before its handler runs. sink runs on this object's thread, only while receiver lives.
    void Submit(QObject *receiver, const QJsonObject &call, const ConnectionIdentity &identity, ReplySink sink);
    // work runs on a worker of the lane; done runs on this object's thread, only while receiver lives.
    void Run(QObject *receiver, Lane lane, Work work, std::function<void()> done);

    bool Idle() const { return m_running == 0 && m_waiting.isEmpty() && m_passwordJobs == 0; }
    void WaitForWorkers(); // after the event loop: lets the workers end and close their connections

signals:
    void BecameIdle();

private:
    struct Pending
    {
        QPointer<QObject> receiver;
        Work work;
        std::function<void()> done;
    };
    void Start(Pending pending);
    // Runs the job on the pool, then its done and finished on this object's thread.
    void Launch(QThreadPool &pool, Pending pending, void (CallDispatcher::*finished)());
    void Finished();
    void PasswordJobFinished();
    QSqlDatabase WorkerConnection();
    QJsonObject Execute(const QSqlDatabase &db, const QJsonObject &call, const ConnectionIdentity &identity);

    Database &m_database;
    NotificationHub &m_hub;
    QThreadPool m_pool;
    QThreadPool m_passwordPool;
    int m_workers;
    int m_clientVersion;
    int m_running = 0;
    int m_passwordJobs = 0;
    QQueue<Pending> m_waiting;
};
