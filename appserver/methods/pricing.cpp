/*
 * Turns discount chains and prices into the figures shown for basket lines and stock items. The
 * chained discount and the line arithmetic come from the five-argument ZincirUygula and from
 * SatirHesapla. StokFiyatiHesapla runs the customer's chain through ZincirUygula, while
 * SepetSatiriHesapla passes the four rates to SatirHesapla and puts some of its totals through
 * Yuvarla2.
 */
#include "appserver/methods/pricing.h"

#include "protocol/satirtutari.h"
#include "protocol/yuvarla.h"

#include <QStringList>

long double ZincirUygula(long double amount, const IndirimZinciri &rates)
{
    return ZincirUygula(amount, rates[0], rates[1], rates[2], rates[3]);
}

QString IndirimYazi(const IndirimZinciri &rates)
{
    QStringList parts;
    // Rates of zero or less are left out, so {10, 5, 0, 0} gives "10+5". The 'g' format with 10
    // digits drops trailing zeros, so 12.50 prints as 12.5.
    for (double rate : rates)
        if (rate > 0)
            parts << QString::number(rate, 'g', 10);
    return parts.join(u'+');
}

SatirTutarlari SepetSatiriHesapla(double miktar, double birimFiyat, const IndirimZinciri &rates, double kdv)
{
    const double gross = miktar * birimFiyat;
    const SatirSonucu satir = SatirHesapla(gross, rates[0], rates[1], rates[2], rates[3], kdv, miktar);
    SatirTutarlari line;
    // Only tutar and indirimTutar go through Yuvarla2 here; the net, unit and tax figures are
    // taken from SatirHesapla as they come.
    line.tutar = Yuvarla2(gross);
    line.indirimTutar = Yuvarla2(satir.indirimTutari);
    line.netTutar = satir.netTutar;
    line.netBirimFiyat = satir.netBirimFiyat;
    line.vergiTutari = satir.vergiTutari;
    return line;
}

StokFiyati StokFiyatiHesapla(double listeFiyat, double kampFiyat, bool kampanyali, double kdv,
                             const IndirimZinciri &musteriZinciri)
{
    StokFiyati price;
    // A campaign item keeps the zero chain from the StokFiyati default, so its net price is the
    // campaign price itself. For example, campaign price 80 with kdv 20 gives netFiyat 80 and
    // kdvDahil Yuvarla2(96).
    if (kampanyali) {
        price.fiyat = kampFiyat;
    } else {
        price.fiyat = listeFiyat;
        price.indirim = musteriZinciri;
    }
    price.netFiyat = Yuvarla2(double(ZincirUygula(price.fiyat, price.indirim)));
    // kdv is a percent: a net price of 100 with kdv 18 gives 100 * 1.18 = 118.
    price.kdvDahil = Yuvarla2(price.netFiyat * (1.0 + kdv / 100.0));
    return price;
}
