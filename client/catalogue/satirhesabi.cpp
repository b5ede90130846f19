#include "client/catalogue/satirhesabi.h"

#include "client/catalogue/yuvarla.h"

#include <QString>

#include <algorithm>

SatirSonucu SatirHesapla(double brut, double ind1, double ind2, double ind3, double ind4, double kdv,
                         int adet)
{
    long double kalan = brut;
    for (const double oran : {ind1, ind2, ind3, ind4})
        if (oran > 0)
            kalan -= kalan * oran / 100;

    SatirSonucu sonuc;
    sonuc.indirimTutari = double(brut - kalan);
    sonuc.netTutar = Yuvarla2(double(kalan));
    sonuc.netBirimFiyat = adet == 0 ? 0.0 : Yuvarla2(sonuc.netTutar / adet);
    sonuc.vergiTutari = Yuvarla3(kdv * sonuc.netTutar / 100);
    return sonuc;
}

SatirGosterimi Hesapla(const SatirGirdisi &girdi)
{
    const double carpan = girdi.kdvOran / 100 + 1;
    const SatirSonucu satir = SatirHesapla(girdi.birimFiyat * girdi.adet, girdi.ind1, girdi.ind2,
                                           girdi.ind3, girdi.ind4, girdi.kdvOran, girdi.adet);
    SatirGosterimi gosterim;
    gosterim.indTutar = satir.indirimTutari;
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
    return tamSayi ? adet : 1;
}

std::optional<int> OnayAdedi(QStringView metin)
{
    bool tamSayi = false;
    const qlonglong adet = metin.trimmed().toLongLong(&tamSayi);
    if (!tamSayi)
        return std::nullopt;
    return int(std::clamp<qlonglong>(adet, EnAzAdet, EnCokAdet));
}
