#pragma once

#include "platform/data/memtable.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace stockmethods {

inline constexpr int SearchLimit = 500;   // rows of one search answer
inline constexpr int FirstPageSize = 100; // rows answered to an empty search text

// Items priced for the customer where every word of the text starts a word of the name or one
// of the codes (code, OEM numbers, manufacturer code, barcode, finish code), in any order, or
// where the whole text, blanks left out, starts a code. Everything is compared normalised.
// Every match is an index range scan, so a search costs about the same over 5,000 or 100,000
// items; text in the middle of a word is not matched (that would need a scan of every name).
MemTable StokAraGetir(const QSqlDatabase &db, const QString &kod, int carino);

QByteArray ResimVer5(const QSqlDatabase &db, int stokno); // empty when the item has no picture

void AddHandlers(MethodRegistry &registry);

} // namespace stockmethods
