/*
 * Works out one basket line. ZincirUygula applies the four discount rates one after another in
 * long double, and SatirHesapla turns what remains into the discount, the rounded net, the net
 * unit price and the tax.
 */
#include "protocol/satirtutari.h"

#include "protocol/yuvarla.h"

#include <initializer_list>

long double ZincirUygula(long double tutar, double ind1, double ind2, double ind3, double ind4)
{
    for (const double oran : {ind1, ind2, ind3, ind4})
        if (oran > 0)
            tutar -= tutar * oran / 100;
    return tutar;
}

SatirSonucu SatirHesapla(double brut, double ind1, double ind2, double ind3, double ind4, double kdv,
                         double adet)
{
    const long double kalan = ZincirUygula(brut, ind1, ind2, ind3, ind4);
    SatirSonucu sonuc;
    // This is taken from the unrounded remainder, so indirimTutari plus netTutar can differ from
    // brut by less than half a cent.
    sonuc.indirimTutari = double(brut - kalan);
    sonuc.netTutar = Yuvarla2(double(kalan));
    // Divides the already rounded net, so 85.5 over 4 pieces gives 21.375, which rounds to 21.38.
    sonuc.netBirimFiyat = adet == 0 ? 0.0 : Yuvarla2(sonuc.netTutar / adet);
    sonuc.vergiTutari = Yuvarla3(kdv * sonuc.netTutar / 100);
    return sonuc;
}
