#pragma once

#include "appserver/auth/caller.h"
#include "appserver/methods/invalidvalue.h"
#include "appserver/methods/pricing.h"
#include "platform/data/memtable.h"

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace basketmethods {

inline constexpr int MaxMiktar = 10000;
inline constexpr double MaxFiyat = 10'000'000; // TL; a unit price at or above it is a typing error

// What the client sends for one basket line (add or change).
struct SatirGirdisi
{
    int carino = 0;
    int stokno = 0;
    int sepetSirano = 0; // change only
    double miktar = 0;
    double fiyat = 0;
    IndirimZinciri indirim{};
};

// Lines of one customer's basket with the amounts computed here.
MemTable SepetVer2(const QSqlDatabase &db, int carino);

// The caller has been allowed to act for line.carino. 1 when stored; 0 and nothing stored for an
// unknown item or line. Throws InvalidValue, storing nothing, unless the quantity is whole and
// 1 to MaxMiktar, the price above 0 and below MaxFiyat and every rate 0 to 100. A dealer's line
// carries the server's price and chain; only a salesperson's price and rates are taken as sent.
int SepetEkle2(const QSqlDatabase &db, const Caller &caller, const SatirGirdisi &line);
int SepetGuncelle2(const QSqlDatabase &db, const Caller &caller, const SatirGirdisi &line);

// Only lines of the given customer.
void SepetSecimGuncelle(const QSqlDatabase &db, int carino, int sirano, int secim);
int SepetSatirSil(const QSqlDatabase &db, int carino, int satirno);
int SepetHepsiniSil(const QSqlDatabase &db, int carino);

void AddHandlers(MethodRegistry &registry);

} // namespace basketmethods
