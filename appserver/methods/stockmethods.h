#pragma once

class MethodRegistry;

#include "platform/data/memtable.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace stockmethods {

inline constexpr int SearchLimit = 500;   // rows of one search answer
inline constexpr int FirstPageSize = 100; // rows answered to an empty search text

// Items whose code, OEM numbers, manufacturer code, barcode, finish code or name start with
// the text (normalised), then items whose name contains it; priced for the customer.
MemTable StokAraGetir(const QSqlDatabase &db, const QString &kod, int carino);

QByteArray ResimVer5(const QSqlDatabase &db, int stokno); // empty when the item has no picture

void AddHandlers(MethodRegistry &registry);

} // namespace stockmethods
