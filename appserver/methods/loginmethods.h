#pragma once

#include "platform/data/memtable.h"
#include "protocol/tsonucbilgisi.h"

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace loginmethods {

// The user bound to the computer id with its customer and salesperson; an unknown id
// answers a record with FVarmi false and only FVersion filled. clientVersion is the client
// version this server expects.
TSonucBilgisi BuyukGetir(const QSqlDatabase &db, const QString &idsi, int clientVersion);

// One row: basket lines of the customer, new items, campaign items, announcements and the
// customer's open order balances (lines ordered and not yet delivered in full).
MemTable BalonGetir(const QSqlDatabase &db, int carino);

void AddHandlers(MethodRegistry &registry);

} // namespace loginmethods
