#pragma once

class MethodRegistry;

#include "platform/data/memtable.h"

#include <QSqlDatabase>

namespace lookupmethods {

MemTable TeslimVer(const QSqlDatabase &db);                 // id, text
MemTable KargoVer(const QSqlDatabase &db);                  // id, text
MemTable KargolarVer(const QSqlDatabase &db, int kargoTur); // ADI, SIRANO, UYARI

void AddHandlers(MethodRegistry &registry);

} // namespace lookupmethods
