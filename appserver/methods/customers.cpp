/*
 * Reads a customer's four discount rates from cariler; an unknown customer gets the
 * value-initialised chain.
 */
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

} // namespace customers
