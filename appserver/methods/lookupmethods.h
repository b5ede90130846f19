#pragma once

#include "platform/data/memtable.h"

#include <QSqlDatabase>

class MethodRegistry;

namespace lookupmethods {

MemTable TeslimVer(const QSqlDatabase &db);                 // id, text
MemTable KargoVer(const QSqlDatabase &db);                  // id, text
MemTable KargolarVer(const QSqlDatabase &db, int kargoTur); // ADI, SIRANO, UYARI

void AddHandlers(MethodRegistry &registry);

} // namespace lookupmethods
