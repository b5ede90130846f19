/*
 * Checks that BalonBasliklari turns one row of a five-column counter table into five "value=label"
 * captions, with numbers written in the given locale. Each data row fills a one-row MemTable, and
 * the test compares the captions in field order: cart, new stock, campaign, announcements,
 * balances.
 */
#include "client/app/sayacbasliklari.h"
#include "platform/data/memtable.h"

#include <QTest>

using T = MemTable::FieldType;

class TstSayacBasliklari : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("example") << "tr_TR" << QVariantList{3, 5, 0, 2, 7.0}
                                 << QStringList{"3=Sepet", "5=Yeni Stoklar", "0=Kampanyalı", "2=Duyurular", "7=Bakiyeler"};
        QTest::newRow("fraction tr") << "tr_TR" << QVariantList{0, 0, 0, 0, 7.5}
                                     << QStringList{"0=Sepet", "0=Yeni Stoklar", "0=Kampanyalı", "0=Duyurular", "7,5=Bakiyeler"};
        QTest::newRow("fraction C") << "C" << QVariantList{1, 1, 1, 1, 7.5}
                                    << QStringList{"1=Sepet", "1=Yeni Stoklar", "1=Kampanyalı", "1=Duyurular", "7.5=Bakiyeler"};
        // The captions use no digit grouping: 1200 stays "1200", and -1234567.25 becomes
        // "-1234567,25" in tr_TR. The float column shows a fraction only when it has one: 7.0
        // gives "7", while 7.5 gives "7,5" in tr_TR and "7.5" in C.
        QTest::newRow("no grouping, negative") << "tr_TR" << QVariantList{-3, 1200, 0, 0, -1234567.25}
                                               << QStringList{"-3=Sepet", "1200=Yeni Stoklar", "0=Kampanyalı", "0=Duyurular",
                                                              "-1234567,25=Bakiyeler"};
    }
    void captions()
    {
        QFETCH(QString, locale);
        QFETCH(QVariantList, row);
        QFETCH(QStringList, captions);
        MemTable t;
        t.SetFields({{"SEPET", T::Integer}, {"YENI", T::Integer}, {"KAMP", T::Integer}, {"DUYURU", T::Integer},
                     {"BAKIYE", T::Float}});
        t.AppendRow();
        // Values are set by column index, so each data row must list its values in the same order
        // as the SetFields call.
        for (int c = 0; c < row.size(); ++c)
            t.SetValue(0, c, row[c]);
        const SayacBasliklari b = BalonBasliklari(t, 0, QLocale(locale));
        QCOMPARE((QStringList{b.sepet, b.yeniler, b.kampanyali, b.duyurular, b.bakiyeler}), captions);
    }
};

QTEST_GUILESS_MAIN(TstSayacBasliklari)
#include "tst_sayacbasliklari.moc"
