#pragma once

#include "client/catalogue/stokayarintigirdisi.h"

#include <QString>

// What the stock line dialog shows and computes with for one input: the rules of the four
// openers (stock list, new items, campaign items, basket line).
struct StokAyarintiGorunumu
{
    QString indirimBasligi = QStringLiteral("İndirim:");
    QString fiyatBasligi = QStringLiteral("Fiyat:");
    double birimFiyat = 0;
    double ind1 = 0, ind2 = 0, ind3 = 0, ind4 = 0;
    double kdvOrani = 0;
    double kdvliFiyat = 0;
    int adet = 1;
    int resimStokNo = 0; // the stock number the web picture is asked for
    bool fiyatYazilabilir = false;
};

StokAyarintiGorunumu StokAyarintiGorunumuHazirla(const StokAyarintiGirdisi &girdi);
