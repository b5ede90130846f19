#pragma once

#include "appserver/auth/connectionidentity.h"
#include "appserver/methods/accessrule.h"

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
    const ConnectionIdentity &identity; // who the connection signed in as
    int carino; // the customer the call acts for, as the access rule checked it; 0 when it names none

    // The signed-in user; only for handlers whose rule requires one.
    const Caller &User() const { return *identity.user; }
};

struct MethodReply
{
    QJsonValue result = QJsonValue::Undefined; // undefined: the method has no result
    QJsonArray out;                             // the out parameters in catalogue order
};

// Arguments arrive already checked against the catalogue and the access rule.
using MethodHandler = std::function<MethodReply(CallContext &, const QJsonArray &params)>;

struct RegisteredMethod
{
    AccessRule rule;
    MethodHandler handler;
};

// The server methods by name, each with its access rule; each area of methods/ adds its own.
class MethodRegistry
{
public:
    // Throws std::logic_error when the rule does not fit the method's catalogue row.
    void Add(const QString &name, AccessRule rule, MethodHandler handler);
    const RegisteredMethod *Find(QStringView name) const
    {
        const auto it = m_methods.constFind(name.toString());
        return it == m_methods.cend() ? nullptr : &it.value();
    }
    QStringList Names() const { return m_methods.keys(); }

private:
    QHash<QString, RegisteredMethod> m_methods;
};

const MethodRegistry &ServerMethods();
