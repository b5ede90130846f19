/*
 * Checks SepetToplamHesapla. It adds up the selected basket lines into total, discount, subtotal,
 * tax and grand total, and decides whether the discount and tax lines are shown. Sepet builds the
 * basket table from plain rows of SEC, TUTAR, INDIRIMTUTAR and VERGITUTARI.
 */
#include "client/catalogue/sepettoplami.h"
#include "platform/data/memtable.h"

#include <QTest>

using Satir = QList<double>; // SEC, TUTAR, INDIRIMTUTAR, VERGITUTARI
using Toplamlar = QList<double>; // toplam, indirim, ara toplam, vergi, genel toplam

namespace {

// SIRANO numbers rows from 1. SEC is stored as an integer and the amounts as floats, in the order
// columns 1 to 4 expect.
MemTable Sepet(const QList<Satir> &satirlar)
{
    using T = MemTable::FieldType;
    MemTable t;
    t.SetFields({{"SIRANO", T::Integer}, {"SEC", T::Integer}, {"TUTAR", T::Float},
                 {"INDIRIMTUTAR", T::Float}, {"VERGITUTARI", T::Float}});
    for (const Satir &s : satirlar) {
        const int row = t.AppendRow();
        t.SetValue(row, 0, row + 1);
        for (int c = 0; c < 4; ++c)
            t.SetValue(row, c + 1, c == 0 ? QVariant(int(s[c])) : QVariant(s[c]));
    }
    return t;
}

} // namespace

class TstSepetToplami : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toplamlar_data()
    {
        QTest::addColumn<QList<Satir>>("satirlar");
        QTest::addColumn<Toplamlar>("beklenen");
        QTest::addColumn<bool>("indirimGorunur");
        QTest::addColumn<bool>("vergiGorunur");

        // Only the selected lines count. Total 100 + 50 = 150, discount 10, subtotal 140, tax 18 +
        // 10 = 28, grand total 168. The unselected 999 is ignored.
        QTest::newRow("three lines, one unselected")
            << QList<Satir>{{1, 100, 10, 18}, {1, 50, 0, 10}, {0, 999, 0, 0}}
            << Toplamlar{150, 10, 140, 28, 168} << true << true;
        // A discount of 1.00 is hidden and 1.01 is shown, so the discount line appears only above
        // 1.00. A tax of 0.50 hides the tax line.
        QTest::newRow("discount of exactly 1.00 hidden")
            << QList<Satir>{{1, 10, 1, 2}} << Toplamlar{10, 1, 9, 2, 11} << false << true;
        QTest::newRow("discount of 1.01 shown")
            << QList<Satir>{{1, 10, 1.01, 2}} << Toplamlar{10, 1.01, 8.99, 2, 10.99} << true << true;
        QTest::newRow("tax of 0.50 hidden")
            << QList<Satir>{{1, 10, 2, 0.5}} << Toplamlar{10, 2, 8, 0.5, 8.5} << true << false;
        QTest::newRow("nothing selected")
            << QList<Satir>{{0, 100, 10, 18}, {0, 50, 0, 10}} << Toplamlar{0, 0, 0, 0, 0} << false << false;
        QTest::newRow("empty basket") << QList<Satir>{} << Toplamlar{0, 0, 0, 0, 0} << false << false;
        // Rounding after every addition: three thirds of a cent each round away.
        QTest::newRow("rounded per addition")
            << QList<Satir>{{1, 0.333, 0, 0.005}, {1, 0.333, 0, 0.005}, {1, 0.333, 0, 0.005}}
            << Toplamlar{0.99, 0, 0.99, 0.03, 1.02} << false << false;
        // Only a SEC value of exactly 1 selects a line. A line with 2 is left out.
        QTest::newRow("flag other than 1 skipped")
            << QList<Satir>{{2, 100, 10, 18}, {1, 5, 0, 1}} << Toplamlar{5, 0, 5, 1, 6} << false << false;
    }
    void toplamlar()
    {
        QFETCH(QList<Satir>, satirlar);
        QFETCH(Toplamlar, beklenen);
        QFETCH(bool, indirimGorunur);
        QFETCH(bool, vergiGorunur);

        const MemTable sepet = Sepet(satirlar);
        const SepetToplami t = SepetToplamHesapla(sepet);
        QCOMPARE(t.toplam, beklenen[0]);
        QCOMPARE(t.indirim, beklenen[1]);
        QCOMPARE(t.araToplam, beklenen[2]);
        QCOMPARE(t.vergi, beklenen[3]);
        QCOMPARE(t.genelToplam, beklenen[4]);
        QCOMPARE(t.indirimGorunur, indirimGorunur);
        QCOMPARE(t.vergiGorunur, vergiGorunur);
    }

    // A default-constructed table gives all zeros with both lines hidden. A null discount counts
    // as 0, so the subtotal equals the total of 100.
    void closedTableAndNullsCountAsZero()
    {
        const SepetToplami kapali = SepetToplamHesapla(MemTable());
        QCOMPARE(kapali.genelToplam, 0.0);
        QVERIFY(!kapali.indirimGorunur && !kapali.vergiGorunur);

        MemTable sepet = Sepet({{1, 100, 10, 18}});
        sepet.SetValue(0, 3, QVariant()); // INDIRIMTUTAR null
        QCOMPARE(SepetToplamHesapla(sepet).araToplam, 100.0);
    }
};

QTEST_GUILESS_MAIN(TstSepetToplami)
#include "tst_sepettoplami.moc"
