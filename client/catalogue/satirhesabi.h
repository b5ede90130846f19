#pragma once

#include "protocol/satirtutari.h"

#include <QStringView>

#include <optional>

// The stock line dialog's arithmetic, kept apart from the widgets so that it can be checked
// with plain numbers; the line itself is computed as the server computes it.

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

// The quantity the totals use, following the text shown: a whole number as typed, 0 for an
// empty text, a negative number or no number at all.
int HesapAdedi(QStringView metin);

// The quantity that may be sent: a whole number from 1 to 10000; nothing for any other text.
std::optional<int> OnayAdedi(QStringView metin);
