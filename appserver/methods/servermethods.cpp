/*
 * Builds the one table of server methods on first use by letting each method group register its
 * handlers. Each registration is checked against the authorisation catalogue as it is added.
 * ServerMethods returns that table, and CallDispatcher looks methods up in it by name.
 */
#include "appserver/methods/methodregistry.h"

#include "appserver/methods/authorisation.h"
#include "appserver/methods/basketmethods.h"
#include "appserver/methods/loginmethods.h"
#include "appserver/methods/lookupmethods.h"
#include "appserver/methods/ordermethods.h"
#include "appserver/methods/promomethods.h"
#include "appserver/methods/stockmethods.h"
#include "platform/wire/values.h"

#include <algorithm>

namespace {

void AddDiagnosticHandlers(MethodRegistry &registry)
{
    registry.Add("EchoString", AccessRule::AnyUser(), [](CallContext &, const QJsonArray &p) {
        return MethodReply{wire::ToText(p[0]), {}};
    });
    registry.Add("ReverseString", AccessRule::AnyUser(), [](CallContext &, const QJsonArray &p) {
        // The reversal works on UCS-4 code points, so a character stored in QString as a surrogate
        // pair is moved whole instead of being split into two halves.
        QList<uint> codePoints = wire::ToText(p[0]).toUcs4();
        std::reverse(codePoints.begin(), codePoints.end());
        return MethodReply{QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()),
                                             codePoints.size()),
                           {}};
    });
}

MethodRegistry Build()
{
    MethodRegistry registry;
    AddDiagnosticHandlers(registry);
    loginmethods::AddHandlers(registry);
    stockmethods::AddHandlers(registry);
    basketmethods::AddHandlers(registry);
    ordermethods::AddHandlers(registry);
    lookupmethods::AddHandlers(registry);
    promomethods::AddHandlers(registry);
    return registry;
}

} // namespace

void MethodRegistry::Add(const QString &name, AccessRule rule, MethodHandler handler)
{
    // The catalogue check comes before the insert, so a registration it rejects by throwing is
    // never stored.
    authorisation::CheckAgainstCatalogue(name, rule);
    m_methods.insert(name, RegisteredMethod{std::move(rule), std::move(handler)});
}

const MethodRegistry &ServerMethods()
{
    // A function-local static is initialised exactly once, even when the first calls arrive
    // concurrently, so every worker thread reads the same table.
    static const MethodRegistry registry = Build();
    return registry;
}
