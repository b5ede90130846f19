#pragma once

#include "platform/data/memtable.h"
#include "protocol/tsonucbilgisi.h"

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace loginmethods {

inline constexpr int ClientVersion = 3; // the client version this server expects

// The user bound to the computer id with its customer and salesperson; an unknown id
// answers a record with FVarmi false and nothing else filled.
TSonucBilgisi BuyukGetir(const QSqlDatabase &db, const QString &idsi);

// One row: basket lines of the customer, new items, campaign items, announcements and the
// customer's open order balances (lines ordered and not yet delivered in full).
MemTable BalonGetir(const QSqlDatabase &db, int carino);

void AddHandlers(MethodRegistry &registry);

} // namespace loginmethods
