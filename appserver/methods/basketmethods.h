#pragma once

#include "appserver/methods/pricing.h"
#include "platform/data/memtable.h"

#include <QSqlDatabase>
#include <QString>

class MethodRegistry;

namespace basketmethods {

// What the client sends for one basket line (add or change).
struct SatirGirdisi
{
    int verenid = 0; // the user placing the line
    int carino = 0;
    int stokno = 0;
    int sepetSirano = 0; // change only
    double miktar = 0;
    double fiyat = 0;
    IndirimZinciri indirim{};
};

// Lines of one customer's basket with the amounts computed here.
MemTable SepetVer2(const QSqlDatabase &db, int carino);

// 1 when stored; 0 and nothing stored for an unknown item, user or customer, a quantity not
// above 0 or a price below 0. A dealer's line carries the server's price and chain; only a
// salesperson's price and rates are taken as sent.
int SepetEkle2(const QSqlDatabase &db, const SatirGirdisi &line);
int SepetGuncelle2(const QSqlDatabase &db, const SatirGirdisi &line);

void SepetSecimGuncelle(const QSqlDatabase &db, int sirano, int secim);

// Only lines of the given customer, and only when the user may act for that customer.
int SepetSatirSil(const QSqlDatabase &db, int verenid, int carino, int satirno);
int SepetHepsiniSil(const QSqlDatabase &db, int verenid, int carino);

void AddHandlers(MethodRegistry &registry);

} // namespace basketmethods
