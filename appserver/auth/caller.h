#pragma once

#include <QString>

// A user as stored (never as a call claims): the one a connection signed in as.
struct Caller
{
    int sirano = 0;
    int musteriTipi = 0; // 1 and 2 salespersons, 3 and 4 dealers
    int carino = 0;      // a dealer's own customer
    int saticino = 0;    // a salesperson's number; customers are assigned to it
    bool aktif = false;
    QString adi;

    bool IsSalesperson() const { return musteriTipi == 1 || musteriTipi == 2; }
    bool SeesEveryCustomer() const { return musteriTipi == 2; }
};
