#pragma once

#include <QString>

#include <array>

using IndirimZinciri = std::array<double, 4>; // discount rates in percent; 0 or less is none

// The rates applied one after the other, each to what the previous left.
long double ZincirUygula(long double amount, const IndirimZinciri &rates);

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
SatirTutarlari SepetSatiriHesapla(double miktar, double birimFiyat, const IndirimZinciri &rates, double kdv);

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
