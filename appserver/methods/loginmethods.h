#pragma once

#include "appserver/auth/connectionidentity.h"
#include "platform/data/memtable.h"
#include "protocol/tsonucbilgisi.h"

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace loginmethods {

// The user bound to the computer id with its customer and salesperson, when the connection
// signed in as that user (FSIFRE: the password it signed in with, empty after a token);
// otherwise only FVarmi, FBILGISAYARID and FVersion. An unknown id answers FVarmi false and
// only FVersion. clientVersion is the client version this server expects.
TSonucBilgisi BuyukGetir(const QSqlDatabase &db, const QString &idsi, int clientVersion,
                         const ConnectionIdentity &identity);

// One row: basket lines of the customer, new items, campaign items, announcements and the
// customer's open order balances (lines ordered and not yet delivered in full).
MemTable BalonGetir(const QSqlDatabase &db, int carino);

void AddHandlers(MethodRegistry &registry);

} // namespace loginmethods
