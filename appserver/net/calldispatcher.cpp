#include "appserver/net/calldispatcher.h"

#include "appserver/db/database.h"
#include "appserver/db/dberror.h"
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
    m_pool.setMaxThreadCount(workers);
    m_pool.setExpiryTimeout(-1); // workers keep their database connection for the whole run
}

CallDispatcher::~CallDispatcher()
{
    WaitForWorkers();
}

void CallDispatcher::WaitForWorkers()
{
    m_pool.waitForDone();
}

void CallDispatcher::Submit(QObject *receiver, const QJsonObject &call, ReplySink sink)
{
    Pending pending{receiver, call, std::move(sink)};
    if (m_running < m_workers)
        Start(std::move(pending));
    else
        m_waiting.enqueue(std::move(pending));
}

void CallDispatcher::Start(Pending pending)
{
    ++m_running;
    m_pool.start([this, pending = std::move(pending)]() mutable {
        const QJsonObject reply = Execute(pending.call);
        QMetaObject::invokeMethod(this, [this, pending = std::move(pending), reply]() {
            if (pending.receiver)
                pending.sink(reply);
            Finished();
        }, Qt::QueuedConnection);
    });
}

void CallDispatcher::Finished()
{
    --m_running;
    while (m_running < m_workers && !m_waiting.isEmpty()) {
        Pending next = m_waiting.dequeue();
        if (next.receiver)
            Start(std::move(next));
    }
    if (Idle())
        emit BecameIdle();
}

QJsonObject CallDispatcher::Execute(const QJsonObject &call)
{
    const QJsonValue id = call.value("id");
    const QString name = call.value("method").toString().section(u'.', 1);
    QElapsedTimer timer;
    timer.start();
    QJsonObject reply;
    QString outcome = QStringLiteral("ok");
    try {
        const MethodHandler *handler = ServerMethods().Find(name);
        if (!handler)
            throw std::runtime_error(("TServerMethods1." + name + " is not implemented by this server").toStdString());
        CallContext context{m_database.Connection(), [this](int carino, const QJsonValue &message) {
                                m_hub.Push(carino, message);
                            },
                            m_clientVersion};
        const MethodReply result = (*handler)(context, call.value("params").toArray());
        reply = {{"id", id}, {"out", result.out}};
        if (!result.result.isUndefined())
            reply.insert("result", result.result);
    } catch (const wire::ProtocolError &error) {
        outcome = QStringLiteral("protocol error: ") + error.Text();
        reply = ErrorReply(id, "EProtocolError", error.Text());
    } catch (const DbError &error) {
        outcome = QStringLiteral("database error: ") + QString::fromUtf8(error.what());
        reply = ErrorReply(id, "EServerError", QStringLiteral("Sunucuda bir veritabanı hatası oluştu, lütfen tekrar deneyin."));
    } catch (const std::exception &error) {
        outcome = QStringLiteral("error: ") + QString::fromUtf8(error.what());
        reply = ErrorReply(id, "EServerError", QString::fromUtf8(error.what()));
    }
    LogCall(name, timer.elapsed(), outcome);
    return reply;
}
