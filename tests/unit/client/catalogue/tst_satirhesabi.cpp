/*
 * Checks the basket line arithmetic. Hesapla applies up to four compounding discount rates and a
 * tax rate to a unit price and quantity. SatirHesapla returns the net, unit and tax parts, and
 * IlkToplam multiplies a quantity by a unit price. HesapAdedi and OnayAdedi parse a typed quantity
 * for calculation and for confirmation.
 */
#include "client/catalogue/satirhesabi.h"

#include <QTest>

class TstSatirHesabi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hesapla_data()
    {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<int>("adet");
        QTest::addColumn<QList<double>>("oranlar");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("kdvDahil");
        QTest::addColumn<double>("toplam");

        // 100 × 0.9 × 0.95 = 85.5 a unit, so the discount is 3 × 14.5 = 43.5. 85.5 × 1.2 = 102.6
        // with tax, and 3 × 102.6 = 307.8.
        QTest::newRow("two compounding rates") << 100.0 << 3 << QList<double>{10, 5, 0, 0} << 20.0
                                               << 43.5 << 102.6 << 307.8;
        // The shown total is the rounded unit price times the quantity, a cent off net + tax.
        QTest::newRow("one rate, rounded twice") << 33.33 << 3 << QList<double>{12.5, 0, 0, 0} << 18.0
                                                 << 12.49875 << 34.41 << 103.23;
        QTest::newRow("no rates") << 33.33 << 3 << QList<double>{0, 0, 0, 0} << 18.0 << 0.0 << 39.33
                                  << 117.99;
        // A negative rate is ignored, so 33.33 × 1.18 = 39.3294 rounds to 39.33, and 3 × 39.33 =
        // 117.99.
        QTest::newRow("negative rate skipped") << 33.33 << 3 << QList<double>{-5, 0, 0, 0} << 18.0 << 0.0
                                               << 39.33 << 117.99;
        // Skipping the -5 does not stop the later 5% from applying, so the result equals the
        // two-rate row.
        QTest::newRow("negative between positives") << 100.0 << 3 << QList<double>{10, -5, 5, 0} << 20.0
                                                    << 43.5 << 102.6 << 307.8;
        QTest::newRow("quantity zero") << 100.0 << 0 << QList<double>{10, 5, 0, 0} << 20.0 << 0.0 << 0.0
                                       << 0.0;
        // 200 × 0.9⁴ = 131.22, a discount of 68.78. At 0% tax the total equals the tax-included
        // price.
        QTest::newRow("all four rates") << 200.0 << 1 << QList<double>{10, 10, 10, 10} << 0.0 << 68.78
                                        << 131.22 << 131.22;
    }
    void hesapla()
    {
        QFETCH(double, fiyat);
        QFETCH(int, adet);
        QFETCH(QList<double>, oranlar);
        QFETCH(double, kdv);
        QFETCH(double, indirim);
        QFETCH(double, kdvDahil);
        QFETCH(double, toplam);

        const SatirGosterimi g =
            Hesapla({fiyat, adet, oranlar[0], oranlar[1], oranlar[2], oranlar[3], kdv});
        // The discount is not rounded, so it is compared with an absolute tolerance and printed to
        // 17 digits on failure.
        QVERIFY2(qAbs(g.indTutar - indirim) < 1e-9, qPrintable(QString::number(g.indTutar, 'g', 17)));
        QCOMPARE(g.kdvDahilTutar, kdvDahil);
        QCOMPARE(g.genelTutar, toplam);
    }

    void satirHesaplaParts()
    {
        // 99.99 less 12.5% gives a net of 87.49, and 87.49 / 3 = 29.163 gives 29.16. The tax at
        // 18% comes to 15.748.
        const SatirSonucu s = SatirHesapla(99.99, 12.5, 0, 0, 0, 18, 3);
        QCOMPARE(s.netTutar, 87.49);
        QCOMPARE(s.netBirimFiyat, 29.16);
        QCOMPARE(s.vergiTutari, 15.748);
        // A quantity of zero yields a unit price of 0.
        QCOMPARE(SatirHesapla(99.99, 12.5, 0, 0, 0, 18, 0).netBirimFiyat, 0.0);
    }

    void ilkToplam()
    {
        // 3 × 34.41 = 103.23, and a zero quantity gives 0.
        QCOMPARE(IlkToplam(3, 34.41), 103.23);
        QCOMPARE(IlkToplam(0, 34.41), 0.0);
    }

    // HesapAdedi reads a trimmed whole number and gives 0 for negatives, decimals and anything
    // that is not a number. OnayAdedi accepts only 1 to 10000 and returns no value otherwise. For
    // example, "25000" is still calculated with, but not confirmed.
    void adetler_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("hesap");
        QTest::addColumn<int>("onay"); // -1: no quantity
        QTest::newRow("plain") << "3" << 3 << 3;
        QTest::newRow("bottom") << "1" << 1 << 1;
        QTest::newRow("top") << "10000" << 10000 << 10000;
        QTest::newRow("zero") << "0" << 0 << -1;
        QTest::newRow("above range") << "25000" << 25000 << -1;
        QTest::newRow("just above range") << "10001" << 10001 << -1;
        QTest::newRow("negative") << "-4" << 0 << -1;
        QTest::newRow("blanks") << " 7 " << 7 << 7;
        QTest::newRow("empty") << "" << 0 << -1;
        QTest::newRow("lone minus") << "-" << 0 << -1;
        QTest::newRow("not a number") << "3a" << 0 << -1;
        QTest::newRow("decimal") << "2.5" << 0 << -1;
    }
    void adetler()
    {
        QFETCH(QString, metin);
        QFETCH(int, hesap);
        QFETCH(int, onay);
        QCOMPARE(HesapAdedi(metin), hesap);
        QCOMPARE(OnayAdedi(metin).value_or(-1), onay);
    }
};

QTEST_GUILESS_MAIN(TstSatirHesabi)
#include "tst_satirhesabi.moc"
