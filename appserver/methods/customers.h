#pragma once

#include "appserver/methods/pricing.h"

#include <QSqlDatabase>

namespace customers {

// The customer's discount chain; no chain for an unknown customer.
IndirimZinciri Zincir(const QSqlDatabase &db, int carino);

} // namespace customers
