#pragma once

#include <QString>

#include <array>

using IndirimZinciri = std::array<double, 4>; // discount rates in percent; 0 or less is none

// Rounding of the client's line arithmetic: the number's decimal form rounded half away
// from zero (2.675 gives 2.68 although its binary value is a little below).
double Yuvarla2(double value);
double Yuvarla3(double value);

// The rates applied one after the other, each to what the previous left.
double ZincirUygula(double amount, const IndirimZinciri &rates);

// "10+5": the positive rates joined by '+', without needless decimals.
QString IndirimYazi(const IndirimZinciri &rates);

struct SatirTutarlari
{
    double tutar = 0;          // quantity x unit price
    double indirimTutar = 0;
    double netTutar = 0;
    double netBirimFiyat = 0;
    double vergiTutari = 0;
};

// One basket line, computed as the stock line dialog computes it.
SatirTutarlari SatirHesapla(double miktar, double birimFiyat, const IndirimZinciri &rates, double kdv);

struct StokFiyati
{
    double fiyat = 0;
    IndirimZinciri indirim{};
    double netFiyat = 0;
    double kdvDahil = 0;
};

// A customer's price of one item: a campaign item has its campaign price and no chain.
StokFiyati StokFiyatiHesapla(double listeFiyat, double kampFiyat, bool kampanyali, double kdv,
                             const IndirimZinciri &musteriZinciri);
