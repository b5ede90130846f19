#pragma once

#include "appserver/methods/pricing.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace customers {

// The customer's discount chain; no chain for an unknown customer.
IndirimZinciri Zincir(const QSqlDatabase &db, int carino);

// The user who makes a call, as stored (never as the caller claims).
struct Caller
{
    int sirano = 0;
    int musteriTipi = 0;
    int carino = 0;
    QString adi;

    bool IsSalesperson() const { return musteriTipi == 1 || musteriTipi == 2; }
};

std::optional<Caller> FindCaller(const QSqlDatabase &db, int sirano);

// A dealer acts only for its own customer; a salesperson for any active customer.
bool MayActFor(const QSqlDatabase &db, const Caller &caller, int carino);

} // namespace customers
