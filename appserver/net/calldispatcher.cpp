/*
 * Runs method calls away from the network thread. Submit wraps a call into a job on the Calls
 * lane, and Run queues it when every worker slot is busy. Each job runs on a pool thread with that
 * thread's database connection, and its completion is posted back to the dispatcher's thread.
 * There the done callback runs when the stored receiver is non-null, and waiting jobs start.
 * Execute looks the method up, authorises it, runs it and turns each failure into an error reply,
 * logging every call.
 */
#include "appserver/net/calldispatcher.h"

#include "appserver/auth/passwordhash.h"
#include "appserver/db/database.h"
#include "appserver/db/dberror.h"
#include "appserver/methods/authorisation.h"
#include "appserver/methods/invalidvalue.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/net/calllog.h"
#include "appserver/net/notificationhub.h"
#include "platform/wire/errors.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {

QJsonObject ErrorReply(const QJsonValue &id, const QString &errorClass, const QString &message)
{
    return {{"id", id}, {"error", QJsonObject{{"class", errorClass}, {"message", message}}}};
}

} // namespace

CallDispatcher::CallDispatcher(Database &database, NotificationHub &hub, int workers, int clientVersion,
                               QObject *parent)
    : QObject(parent), m_database(database), m_hub(hub), m_workers(workers), m_clientVersion(clientVersion)
{
    // m_workers bounds m_running apart from the pool's own limit, so extra jobs wait in m_waiting.
    // A queued job whose receiver has gone can then be dropped before it ever starts.
    m_pool.setMaxThreadCount(workers);
    m_pool.setExpiryTimeout(-1); // workers keep their database connection for the whole run
    // Password jobs have their own pool, capped at passwordhash::MaxConcurrent, so hashing never
    // occupies one of the m_workers slots for ordinary calls.
    m_passwordPool.setMaxThreadCount(passwordhash::MaxConcurrent);
    m_passwordPool.setExpiryTimeout(-1);
}

CallDispatcher::~CallDispatcher()
{
    // Destruction waits for both pools, because every job captures this dispatcher.
    WaitForWorkers();
}

void CallDispatcher::WaitForWorkers()
{
    m_passwordPool.waitForDone();
    m_pool.waitForDone();
}

void CallDispatcher::Submit(QObject *receiver, const QJsonObject &call, const ConnectionIdentity &identity,
                            ReplySink sink)
{
    // The reply is held in a shared object, so the worker thread can fill it and the later
    // completion on the dispatcher's thread can hand it to sink.
    auto reply = std::make_shared<QJsonObject>();
    Run(
        receiver, Lane::Calls,
        [this, call, identity, reply](const QSqlDatabase &db) { *reply = Execute(db, call, identity); },
        [reply, sink = std::move(sink)]() { sink(*reply); });
}

void CallDispatcher::Run(QObject *receiver, Lane lane, Work work, std::function<void()> done)
{
    Pending pending{receiver, std::move(work), std::move(done)};
    if (lane == Lane::Passwords) {
        // Password jobs skip the m_workers count and are tracked in m_passwordJobs so that Idle
        // can account for them.
        ++m_passwordJobs;
        Launch(m_passwordPool, std::move(pending), &CallDispatcher::PasswordJobFinished);
    } else if (m_running < m_workers) {
        Start(std::move(pending));
    } else {
        m_waiting.enqueue(std::move(pending));
    }
}

void CallDispatcher::Start(Pending pending)
{
    ++m_running;
    Launch(m_pool, std::move(pending), &CallDispatcher::Finished);
}

void CallDispatcher::Launch(QThreadPool &pool, Pending pending, void (CallDispatcher::*finished)())
{
    pool.start([this, finished, pending = std::move(pending)]() mutable {
        // The work runs on the pool thread. The completion is queued to the dispatcher's thread,
        // so the counters and the waiting queue are only changed there.
        pending.work(WorkerConnection());
        QMetaObject::invokeMethod(
            this,
            [this, finished, pending = std::move(pending)]() {
                // done is skipped when the receiver is null, but the finished handler still runs,
                // so the slot or password count is always released.
                if (pending.receiver)
                    pending.done();
                (this->*finished)();
            },
            Qt::QueuedConnection);
    });
}

void CallDispatcher::PasswordJobFinished()
{
    --m_passwordJobs;
    if (Idle())
        emit BecameIdle();
}

QSqlDatabase CallDispatcher::WorkerConnection()
{
    try {
        return m_database.Connection();
    } catch (const DbError &error) {
        LogLine(QStringLiteral("database: ") + QString::fromUtf8(error.what()));
        return {}; // the job's first statement fails with a DbError of its own
    }
}

void CallDispatcher::Finished()
{
    --m_running;
    // A waiting job whose receiver is null is dequeued and dropped, and its place goes to the next
    // job in line.
    while (m_running < m_workers && !m_waiting.isEmpty()) {
        Pending next = m_waiting.dequeue();
        if (next.receiver)
            Start(std::move(next));
    }
    if (Idle())
        emit BecameIdle();
}

QJsonObject CallDispatcher::Execute(const QSqlDatabase &db, const QJsonObject &call, const ConnectionIdentity &identity)
{
    const QJsonValue id = call.value("id");
    // Only the second dot-separated field is kept: "TServerMethods1.StokAraGetir" gives
    // "StokAraGetir", and "A.B.C" gives "B".
    const QString name = call.value("method").toString().section(u'.', 1);
    QElapsedTimer timer;
    timer.start();
    QJsonObject reply;
    QString outcome = QStringLiteral("ok");
    try {
        const RegisteredMethod *method = ServerMethods().Find(name);
        if (!method)
            throw std::runtime_error(("TServerMethods1." + name + " is not implemented by this server").toStdString());
        const QJsonArray params = call.value("params").toArray();
        // Authorisation runs before the handler and yields the customer number the handler acts
        // for.
        const int carino = authorisation::Authorise(db, identity, method->rule, params);
        // Handlers push notifications through this callback into m_hub instead of holding the hub
        // themselves.
        CallContext context{db, [this](int customer, const QJsonValue &message) { m_hub.Push(customer, message); },
                            m_clientVersion, identity, carino};
        const MethodReply result = method->handler(context, params);
        reply = {{"id", id}, {"out", result.out}};
        // result is only included when the handler set one.
        if (!result.result.isUndefined())
            reply.insert("result", result.result);
    } catch (const AccessDenied &refusal) {
        outcome = QStringLiteral("refused: ") + QString::fromUtf8(refusal.what());
        reply = ErrorReply(id, "EServerError", QString::fromUtf8(refusal.what()));
    } catch (const InvalidValue &invalid) {
        outcome = QStringLiteral("invalid value: ") + QString::fromUtf8(invalid.what());
        reply = ErrorReply(id, "EServerError", QString::fromUtf8(invalid.what()));
    } catch (const wire::ProtocolError &error) {
        outcome = QStringLiteral("protocol error: ") + error.Text();
        reply = ErrorReply(id, "EProtocolError", error.Text());
    } catch (const DbError &error) {
        outcome = QStringLiteral("database error: ") + QString::fromUtf8(error.what());
        // The database error goes into the log in full, while the client receives only a fixed
        // Turkish message.
        reply = ErrorReply(id, "EServerError", QStringLiteral("Sunucuda bir veritabanı hatası oluştu, lütfen tekrar deneyin."));
    } catch (const std::exception &error) {
        outcome = QStringLiteral("error: ") + QString::fromUtf8(error.what());
        reply = ErrorReply(id, "EServerError", QString::fromUtf8(error.what()));
    }
    const QString user = identity.user ? identity.user->adi : QStringLiteral("-");
    // Every call is logged once, with the user's name (or "-" when there is no user), the elapsed
    // milliseconds and its outcome.
    LogCall(name, timer.elapsed(), user + u' ' + outcome);
    return reply;
}
