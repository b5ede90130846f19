/*
 * Checks StokAyarintiGorunumuHazirla, which turns one StokAyarintiGirdisi into the headings,
 * prices, discounts, image number, quantity and writability of a stock detail view. Every row
 * fills the input the same way and varies only the source, the flag k and the customer type, so
 * each row shows how those three choose the outcome.
 */
#include "client/catalogue/stokayarintigorunumu.h"

#include <QTest>

#include <optional>

using Kaynak = StokAyarintiGirdisi::Kaynak;

// Registering these types lets QTest::addColumn and QFETCH keep them in the table's QVariant
// cells.
Q_DECLARE_METATYPE(Kaynak)
Q_DECLARE_METATYPE(std::optional<double>)

class TstStokAyarintiGorunumu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row of every opener's table: FIYAT 100, KDVDAHIL 102.60, rates 10 and 5, KDV 20,
    // item 7; a basket line of 12 pieces with a net unit price of 80.
    void openersRules_data()
    {
        QTest::addColumn<Kaynak>("kaynak");
        QTest::addColumn<std::optional<double>>("k");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("indirim");
        QTest::addColumn<QString>("fiyatBasligi");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("ind1");
        QTest::addColumn<int>("resim");
        QTest::addColumn<bool>("yazilabilir");

        using O = std::optional<double>;
        // In the stock rows a flag of 0 shows the rates in the discount heading and 1 switches
        // both headings to the campaign wording. An empty or negative flag cuts the heading back
        // to its label and zeroes the price and both discounts.
        QTest::newRow("stock") << Kaynak::Stok << O(0) << 3 << "İndirim: %10+5"
                               << "Fiyat:" << 100.0 << 10.0 << 7 << false;
        QTest::newRow("stock, campaign") << Kaynak::Stok << O(1) << 1 << "Kampanyalı 10+5"
                                         << "Kampanyalı Fiyat:" << 100.0 << 10.0 << 7 << true;
        QTest::newRow("stock, empty flag") << Kaynak::Stok << O() << 2 << "İndirim:"
                                           << "Fiyat:" << 0.0 << 0.0 << 7 << true;
        QTest::newRow("stock, negative flag") << Kaynak::Stok << O(-1) << 3 << "İndirim:"
                                              << "Fiyat:" << 0.0 << 0.0 << 7 << false;
        // New items keep the price and the rates in the heading, with their own spacing, whether
        // the flag is 0 or empty. In these rows they carry no discount into the fields and no
        // image stock number.
        QTest::newRow("new item") << Kaynak::Yeni << O(0) << 3 << "İndirim:  % 10+5"
                                  << "Fiyat:" << 100.0 << 0.0 << 0 << false;
        QTest::newRow("new item, empty flag") << Kaynak::Yeni << O() << 2 << "İndirim:  % 10+5"
                                              << "Fiyat:" << 100.0 << 0.0 << 0 << true;
        QTest::newRow("new campaign item") << Kaynak::Yeni << O(1) << 2 << "Kampanyalı 10+5"
                                           << "Kampanyalı Fiyat:" << 100.0 << 0.0 << 0 << true;
        // A campaign source takes the campaign wording even with a flag of 0. It is the only type
        // 1 row whose price stays read-only.
        QTest::newRow("campaign, salesperson") << Kaynak::Kampanya << O(0) << 1 << "Kampanyalı 10+5"
                                               << "Kampanyalı Fiyat:" << 100.0 << 0.0 << 0 << false;
        // Basket lines leave the flag empty yet keep the price, discounts and image, like a stock
        // row with flag 0.
        QTest::newRow("basket line") << Kaynak::Sepet << O() << 3 << "İndirim: %10+5"
                                     << "Fiyat:" << 100.0 << 10.0 << 7 << false;
        QTest::newRow("basket line, salesperson") << Kaynak::Sepet << O() << 2 << "İndirim: %10+5"
                                                  << "Fiyat:" << 100.0 << 10.0 << 7 << true;
    }
    void openersRules()
    {
        QFETCH(Kaynak, kaynak);
        QFETCH(std::optional<double>, k);
        QFETCH(int, tip);
        QFETCH(QString, indirim);
        QFETCH(QString, fiyatBasligi);
        QFETCH(double, fiyat);
        QFETCH(double, ind1);
        QFETCH(int, resim);
        QFETCH(bool, yazilabilir);

        StokAyarintiGirdisi girdi;
        girdi.kaynak = kaynak;
        girdi.musteriTipi = tip;
        girdi.stokno = 7;
        girdi.indirimYazi = QStringLiteral("10+5");
        girdi.kdv = 20;
        girdi.fiyat = 100;
        girdi.kdvDahil = 102.6;
        girdi.ind1 = 10;
        girdi.ind2 = 5;
        girdi.k = k;
        girdi.miktar = 12;
        girdi.netBirimFiyat = 80;

        const StokAyarintiGorunumu g = StokAyarintiGorunumuHazirla(girdi);
        QCOMPARE(g.indirimBasligi, indirim);
        QCOMPARE(g.fiyatBasligi, fiyatBasligi);
        QCOMPARE(g.birimFiyat, fiyat);
        QCOMPARE(g.ind1, ind1);
        // The second rate follows the first: 5 wherever the row expects a first discount, and 0
        // where it expects none.
        QCOMPARE(g.ind2, ind1 > 0 ? 5.0 : 0.0);
        QCOMPARE(g.resimStokNo, resim);
        QCOMPARE(g.fiyatYazilabilir, yazilabilir);
        QCOMPARE(g.kdvOrani, 20.0);
        // Outside the basket the expected VAT price is kdvDahil's 102.6 as given, not 100 x 1.2 =
        // 120, so it is taken over rather than recomputed.
        const bool sepet = kaynak == Kaynak::Sepet;
        // Only a basket line counts its quantity; every other source shows a single piece.
        QCOMPARE(g.adet, sepet ? 12 : 1);
        // A basket line's VAT-inclusive price comes from its net unit price: 80 x 1.2.
        QCOMPARE(g.kdvliFiyat, sepet ? 96.0 : 102.6);
    }

    // Basket quantities go to the nearest whole piece, with 2.5 going up to 3.
    void basketQuantityIsRounded_data()
    {
        QTest::addColumn<double>("miktar");
        QTest::addColumn<int>("adet");
        QTest::newRow("2.4") << 2.4 << 2;
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("12000") << 12000.0 << 12000; // the field brings it to its top
    }
    void basketQuantityIsRounded()
    {
        QFETCH(double, miktar);
        QFETCH(int, adet);
        StokAyarintiGirdisi girdi;
        girdi.kaynak = Kaynak::Sepet;
        girdi.miktar = miktar;
        QCOMPARE(StokAyarintiGorunumuHazirla(girdi).adet, adet);
    }
};

// Runs the tests without creating an application object, since the view is built from plain
// values.
QTEST_APPLESS_MAIN(TstStokAyarintiGorunumu)
#include "tst_stokayarintigorunumu.moc"
