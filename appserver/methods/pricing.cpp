#include "appserver/methods/pricing.h"

#include <QStringList>

#include <cmath>

namespace {

double RoundDecimalForm(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    // Nine decimals of the shortest faithful form decide the rounding, as a printed number would.
    const QString text = QString::number(std::fabs(value), 'f', 9);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = text.left(point);
    const QString fraction = text.mid(point + 1);
    qint64 units = whole.toLongLong();
    for (int i = 0; i < decimals; ++i)
        units = units * 10 + fraction.at(i).digitValue();
    if (fraction.at(decimals).digitValue() >= 5)
        ++units;
    const double rounded = double(units) / std::pow(10.0, decimals);
    return value < 0 ? -rounded : rounded;
}

} // namespace

double Yuvarla2(double value)
{
    return RoundDecimalForm(value, 2);
}

double Yuvarla3(double value)
{
    return RoundDecimalForm(value, 3);
}

double ZincirUygula(double amount, const IndirimZinciri &rates)
{
    for (double rate : rates)
        if (rate > 0)
            amount -= amount * rate / 100.0;
    return amount;
}

QString IndirimYazi(const IndirimZinciri &rates)
{
    QStringList parts;
    for (double rate : rates)
        if (rate > 0)
            parts << QString::number(rate, 'g', 10);
    return parts.join(u'+');
}

SatirTutarlari SatirHesapla(double miktar, double birimFiyat, const IndirimZinciri &rates, double kdv)
{
    SatirTutarlari line;
    const double gross = miktar * birimFiyat;
    const double net = ZincirUygula(gross, rates);
    line.tutar = Yuvarla2(gross);
    line.indirimTutar = Yuvarla2(gross - net);
    line.netTutar = Yuvarla2(net);
    line.netBirimFiyat = miktar != 0 ? Yuvarla2(line.netTutar / miktar) : 0;
    line.vergiTutari = Yuvarla3(kdv * line.netTutar / 100.0);
    return line;
}

StokFiyati StokFiyatiHesapla(double listeFiyat, double kampFiyat, bool kampanyali, double kdv,
                             const IndirimZinciri &musteriZinciri)
{
    StokFiyati price;
    if (kampanyali) {
        price.fiyat = kampFiyat;
    } else {
        price.fiyat = listeFiyat;
        price.indirim = musteriZinciri;
    }
    price.netFiyat = Yuvarla2(ZincirUygula(price.fiyat, price.indirim));
    price.kdvDahil = Yuvarla2(price.netFiyat * (1.0 + kdv / 100.0));
    return price;
}
