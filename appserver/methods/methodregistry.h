#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QSqlDatabase>
#include <QStringList>
#include <QStringView>

#include <functional>

// What a handler may use while it runs on a worker thread.
struct CallContext
{
    QSqlDatabase db; // this worker thread's connection
    // Pushes a message on the notification channels of one customer (0: of every client).
    std::function<void(int carino, const QJsonValue &message)> notify;
    int clientVersion; // the client version this run expects (--client-version)
};

struct MethodReply
{
    QJsonValue result = QJsonValue::Undefined; // undefined: the method has no result
    QJsonArray out;                             // the out parameters in catalogue order
};

// Arguments arrive already checked against the catalogue.
using MethodHandler = std::function<MethodReply(CallContext &, const QJsonArray &params)>;

// The server methods by name; each area of methods/ adds its own.
class MethodRegistry
{
public:
    void Add(const QString &name, MethodHandler handler) { m_handlers.insert(name, std::move(handler)); }
    const MethodHandler *Find(QStringView name) const
    {
        const auto it = m_handlers.constFind(name.toString());
        return it == m_handlers.cend() ? nullptr : &it.value();
    }
    QStringList Names() const { return m_handlers.keys(); }

private:
    QHash<QString, MethodHandler> m_handlers;
};

const MethodRegistry &ServerMethods();
