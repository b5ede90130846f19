#pragma once

#include <QStringView>

#include <optional>

// The stock line dialog's arithmetic, kept apart from the widgets so that it can be checked
// with plain numbers. The server keeps its own amounts; these are for display.

struct SatirSonucu
{
    double indirimTutari = 0; // gross minus discounted amount, unrounded
    double netTutar = 0;
    double netBirimFiyat = 0;
    double vergiTutari = 0;
};

// Applies the discount rates in turn (a rate of 0 or less is skipped) to the gross amount of
// `adet` pieces; a quantity of 0 gives a net unit price of 0.
SatirSonucu SatirHesapla(double brut, double ind1, double ind2, double ind3, double ind4, double kdv,
                         int adet);

struct SatirGirdisi
{
    double birimFiyat = 0;
    int adet = 1;
    double ind1 = 0, ind2 = 0, ind3 = 0, ind4 = 0;
    double kdvOran = 0;
};

struct SatirGosterimi
{
    double indTutar = 0;
    double kdvDahilTutar = 0; // VAT-inclusive unit price
    double genelTutar = 0;    // line total, VAT included
};

SatirGosterimi Hesapla(const SatirGirdisi &girdi);

// The total shown before the first recalculation: quantity times the known VAT-inclusive price.
double IlkToplam(int adet, double kdvliFiyat);

inline constexpr int EnAzAdet = 1;
inline constexpr int EnCokAdet = 10000;

// The quantity the recalculation uses: the text as a whole number, or 1 when it is none.
int HesapAdedi(QStringView metin);

// The quantity sent on confirmation: brought into 1-10000; nothing for an empty or non-numeric text.
std::optional<int> OnayAdedi(QStringView metin);
