/*
 * Supplies the small lists a signed-in client picks from when ordering: delivery options, cargo
 * types and the cargo firms of one type. The two id-and-text lists share IdTextTable, which reads
 * a named table sorted by its sira column. All three methods are open to any active user.
 */
#include "appserver/methods/lookupmethods.h"

#include "appserver/db/query.h"
#include "appserver/methods/methodregistry.h"
#include "appserver/methods/tablebuilder.h"
#include "platform/wire/values.h"

namespace lookupmethods {
namespace {

MemTable IdTextTable(const QSqlDatabase &db, const QString &table)
{
    MemTable result = TableBuilder().Integer("ID").Text("ADI", 50).Build();
    // table names come from this file only, never from a call
    QSqlQuery query = Run(db, "SELECT id, adi FROM " + table + " ORDER BY sira, id");
    while (query.next())
        AppendValues(result, {query.value(0).toInt(), query.value(1).toString()});
    return result;
}

} // namespace

MemTable TeslimVer(const QSqlDatabase &db)
{
    return IdTextTable(db, QStringLiteral("teslimsecenekleri"));
}

MemTable KargoVer(const QSqlDatabase &db)
{
    return IdTextTable(db, QStringLiteral("kargoturleri"));
}

MemTable KargolarVer(const QSqlDatabase &db, int kargoTur)
{
    MemTable result = TableBuilder().Text("ADI", 50).Integer("SIRANO").Text("UYARI", 200).Build();
    // Firms sort by sira, then sirano. An unknown kargoTur yields an empty table rather than an
    // error.
    QSqlQuery query = Run(db, "SELECT adi, sirano, uyari FROM kargofirmalari WHERE kargotur = ? ORDER BY sira, sirano",
                          {kargoTur});
    while (query.next())
        AppendValues(result, {query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
    return result;
}

} // namespace lookupmethods

namespace lookupmethods {

void AddHandlers(MethodRegistry &registry)
{
    registry.Add("TeslimVer", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &) {
        return MethodReply{wire::TableToJson(TeslimVer(c.db)), {}};
    });
    registry.Add("KargoVer", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &) {
        return MethodReply{wire::TableToJson(KargoVer(c.db)), {}};
    });
    registry.Add("KargolarVer", AccessRule::AnyUser(), [](CallContext &c, const QJsonArray &p) {
        return MethodReply{wire::TableToJson(KargolarVer(c.db, wire::ToInt32(p[0]))), {}};
    });
}

} // namespace lookupmethods
