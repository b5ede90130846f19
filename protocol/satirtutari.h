#pragma once

// The arithmetic of one basket line. The stock line dialog shows it and the server stores it,
// so both sides use this one definition and never disagree by a cent.

struct SatirSonucu
{
    double indirimTutari = 0; // gross minus discounted amount, unrounded
    double netTutar = 0;
    double netBirimFiyat = 0;
    double vergiTutari = 0;
};

// The discount rates applied one after the other, each to what the previous left; a rate of
// 0 or less is none.
long double ZincirUygula(long double tutar, double ind1, double ind2, double ind3, double ind4);

// The line of `adet` pieces with the gross amount `brut`; a quantity of 0 gives a net unit
// price of 0.
SatirSonucu SatirHesapla(double brut, double ind1, double ind2, double ind3, double ind4, double kdv,
                         double adet);
