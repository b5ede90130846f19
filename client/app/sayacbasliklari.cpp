/*
 * Turns one row of the counter table into count=name tab captions, and formats numbers in a
 * locale's general form.
 */
#include "client/app/sayacbasliklari.h"

#include "platform/data/memtable.h"

QString GenelSayiMetni(double deger, const QLocale &yerel)
{
    // A copy, so the caller's locale keeps its grouping; in Turkish, 1234567.5 gives "1234567,5"
    // and 250.0 gives "250".
    QLocale sade = yerel;
    sade.setNumberOptions(QLocale::OmitGroupSeparator);
    return sade.toString(deger, 'g', 15);
}

SayacBasliklari BalonBasliklari(const MemTable &sayaclar, int satir, const QLocale &yerel)
{
    // Columns 0 to 3 of row satir are read as integers; only the balance in column 4 keeps its
    // fraction.
    const auto tamsayi = [&](int kolon) { return QString::number(sayaclar.Value(satir, kolon).toInt()); };
    SayacBasliklari b;
    b.sepet = tamsayi(0) + QStringLiteral("=Sepet");
    b.yeniler = tamsayi(1) + QStringLiteral("=Yeni Stoklar");
    b.kampanyali = tamsayi(2) + QStringLiteral("=Kampanyalı");
    b.duyurular = tamsayi(3) + QStringLiteral("=Duyurular");
    b.bakiyeler = GenelSayiMetni(sayaclar.Value(satir, 4).toDouble(), yerel) + QStringLiteral("=Bakiyeler");
    return b;
}
