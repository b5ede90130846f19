#include "appserver/methods/customers.h"

#include "appserver/db/query.h"

namespace customers {

IndirimZinciri Zincir(const QSqlDatabase &db, int carino)
{
    QSqlQuery query = Run(db, "SELECT ind1, ind2, ind3, ind4 FROM cariler WHERE carino = ?", {carino});
    IndirimZinciri chain{};
    if (query.next())
        for (int i = 0; i < 4; ++i)
            chain[size_t(i)] = query.value(i).toDouble();
    return chain;
}

std::optional<Caller> FindCaller(const QSqlDatabase &db, int sirano)
{
    QSqlQuery query = Run(db,
                          "SELECT sirano, musteritipi, COALESCE(carino, 0), adi FROM kullanicilar "
                          "WHERE sirano = ? AND aktif = 1",
                          {sirano});
    if (!query.next())
        return std::nullopt;
    return Caller{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                  query.value(3).toString()};
}

bool MayActFor(const QSqlDatabase &db, const Caller &caller, int carino)
{
    if (!caller.IsSalesperson() && caller.carino != carino)
        return false;
    return Scalar(db, "SELECT 1 FROM cariler WHERE carino = ? AND aktif = 1", {carino}).isValid();
}

} // namespace customers
