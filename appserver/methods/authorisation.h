#pragma once

#include "appserver/auth/caller.h"
#include "appserver/auth/connectionidentity.h"
#include "appserver/methods/accessrule.h"

#include <QJsonArray>
#include <QSqlDatabase>
#include <QString>

#include <stdexcept>

// A call the access rules refuse; its text goes to the user as it is.
struct AccessDenied : std::runtime_error
{
    explicit AccessDenied(const QString &message)
        : std::runtime_error(message.toStdString())
    {}
};

namespace authorisation {

// The one check every call passes: the connection's signed-in user against the method's rule,
// with the customer numbers, login records and documents the parameters name. Returns the
// customer the call acts for (0 when the rule names none); throws AccessDenied.
int Authorise(const QSqlDatabase &db, const ConnectionIdentity &identity, const AccessRule &rule,
              const QJsonArray &params);

// A dealer (types 3, 4) acts for its own customer, a salesperson of type 1 for the customers
// assigned to it, of type 2 for every customer; only an active user for an active customer.
bool MayActFor(const QSqlDatabase &db, const Caller &caller, int carino);

// Throws std::logic_error when the rule names a position that the method's catalogue row does
// not hold with the right kind (checked once when the methods are registered).
void CheckAgainstCatalogue(const QString &method, const AccessRule &rule);

} // namespace authorisation
