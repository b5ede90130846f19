/*
 * Computes the stock line dialog's amounts with SatirHesapla and Yuvarla2, and parses the quantity
 * text both for the totals and for sending.
 */
#include "client/catalogue/satirhesabi.h"

#include "protocol/yuvarla.h"

#include <QString>

#include <algorithm>

SatirGosterimi Hesapla(const SatirGirdisi &girdi)
{
    // For example, a kdvOran of 18 gives a factor of 1.18.
    const double carpan = girdi.kdvOran / 100 + 1;
    const SatirSonucu satir = SatirHesapla(girdi.birimFiyat * girdi.adet, girdi.ind1, girdi.ind2,
                                           girdi.ind3, girdi.ind4, girdi.kdvOran, girdi.adet);
    SatirGosterimi gosterim;
    gosterim.indTutar = satir.indirimTutari;
    // The VAT-inclusive unit price is rounded first, and the total is that rounded price times the
    // quantity, rounded again.
    gosterim.kdvDahilTutar = Yuvarla2(satir.netBirimFiyat * carpan);
    gosterim.genelTutar = Yuvarla2(gosterim.kdvDahilTutar * girdi.adet);
    return gosterim;
}

double IlkToplam(int adet, double kdvliFiyat)
{
    return Yuvarla2(adet * kdvliFiyat);
}

int HesapAdedi(QStringView metin)
{
    bool tamSayi = false;
    const int adet = metin.trimmed().toInt(&tamSayi);
    return tamSayi ? std::max(adet, 0) : 0;
}

std::optional<int> OnayAdedi(QStringView metin)
{
    bool tamSayi = false;
    const int adet = metin.trimmed().toInt(&tamSayi);
    if (!tamSayi || adet < EnAzAdet || adet > EnCokAdet)
        return std::nullopt;
    return adet;
}
