/*
 * Checks the column definitions and layout rules of the stock list and basket grids. It also
 * checks the icons a grid cell gets for a column and value, and how the tabs adjust their columns
 * to a customer type. The last tests check the combined price cell's text and painting. The
 * anonymous helpers build the fixtures: column lookup, visible-weight sums, icon-to-image
 * conversion and a small price table.
 */
#include "client/catalogue/kolonduzeni.h"
#include "client/catalogue/sepetkolonlari.h"
#include "client/catalogue/sepetsekmesi.h"
#include "client/catalogue/stokikonlari.h"
#include "client/resources/ikonlar.h"
#include "client/catalogue/stokkolonlari.h"
#include "client/catalogue/stoklistesisekmesi.h"
#include "platform/grid/gridview.h"
#include "platform/wire/connection.h"
#include "protocol/tsonucbilgisi.h"
#include "platform/grid/gridcelldelegate.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// A linear search by field name. qFatal aborts the whole test run when the column is missing, so
// callers never receive a dangling reference and need not check.
const GridColumn &Bul(const QList<GridColumn> &kolonlar, const QString &alan)
{
    for (const GridColumn &k : kolonlar)
        if (k.field == alan)
            return k;
    qFatal("no column %s", qPrintable(alan));
}

// A column counts when the layout's visibility map says it is shown. Columns that are absent from
// the map fall back to their own shown flag.
int GorunurAgirlik(const QList<GridColumn> &kolonlar, const KolonDuzeni &duzen)
{
    int toplam = 0;
    for (const GridColumn &k : kolonlar)
        if (duzen.gorunurluk.value(k.field, k.shown))
            toplam += k.weight;
    return toplam;
}

// Icons are compared as 16-pixel images, because QIcon has no pixel equality. A null icon gives a
// null QImage, so data rows that expect no icon can use QImage().
QImage Resim(const QIcon &ikon)
{
    return ikon.isNull() ? QImage() : ikon.pixmap(16).toImage();
}

// Three price rows. Row 0 has a zero campaign price, row 1 has a campaign price, and row 2 has
// null campaign and net prices.
MemTable FiyatSatirlari()
{
    using T = MemTable::FieldType;
    MemTable t;
    t.SetFields({{"LISTEFIYAT1", T::Float}, {"KAMPFIYAT", T::Float}, {"NETFIYAT", T::Float}, {"KDVDAHIL", T::Float}});
    const QList<QVariantList> satirlar = {{1234.5, 0.0, 1000.0, 1200.0}, {100.0, 90.0, 81.0, 97.2},
                                          {100.0, QVariant(), QVariant(), 12.0}};
    for (const QVariantList &s : satirlar) {
        const int row = t.AppendRow();
        for (int c = 0; c < s.size(); ++c)
            t.SetValue(row, c, s[c]);
    }
    return t;
}

} // namespace

class TstKolonlar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The stock list has 34 columns, starting with DURUM, with ADI at index 5 and the price info
    // column last. Only the seven listed columns are hidden from the column chooser.
    void stockColumnsInOrder()
    {
        QStringList alanlar;
        QStringList sunulmayan;
        for (const GridColumn &k : StokListesiKolonlari()) {
            alanlar << k.field;
            if (!k.offered)
                sunulmayan << k.field;
        }
        QCOMPARE(alanlar.size(), 34);
        QCOMPARE(alanlar.first(), "DURUM");
        QCOMPARE(alanlar.indexOf("ADI"), 5);
        QCOMPARE(alanlar.last(), FiyatBilgisiAlani);
        QCOMPARE(sunulmayan, (QStringList{"STOK_STOKNO", "BARKOD_BARKODNO", "DPKOD", "KALAN", "PKOD",
                                          "ALINANSIPARIS", "VERILENSIPARIS"}));
        const QList<GridColumn> kolonlar = StokListesiKolonlari();
        QCOMPARE(Bul(kolonlar, "ADI").caption, "Açıklama");
        QCOMPARE(Bul(kolonlar, "KDVDAHIL").caption, "KDV Dahil Fiyat");
        QCOMPARE(Bul(kolonlar, FiyatBilgisiAlani).caption, "Fiyat Bilgisi");
        QCOMPARE(Bul(kolonlar, FiyatBilgisiAlani).kind, CellKind::Custom);
        QCOMPARE(Bul(kolonlar, "OEM1").summary, SummaryKind::Count);
    }

    // The boundary is at window width 1152: up to that width the layout is narrow, and from 1153
    // it is wide. A wide layout hides the price info column, shows the four price columns, sums to
    // weight 32 and uses rows 60 high. A narrow layout does the reverse, sums to weight 25 and
    // uses rows 100 high. In the wide rows, ADI takes 3 units, DURUM 1 and OEM1 2.
    void stockLayout_data()
    {
        QTest::addColumn<int>("pencere");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("m");
        QTest::addColumn<bool>("dar");
        QTest::addColumn<int>("agirlik");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("adi");
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("oem1");

        // (1300 - 17 - 10) / 32 = 39.78 -> 39 pixels a weight unit.
        QTest::newRow("wide") << 1366 << 1300 << 17 << false << 32 << 60 << 117 << 39 << 78;
        // (1100 - 17 - 10) / 32 = 33.53 gives 33 pixels a unit, so ADI is 99, DURUM 33 and OEM1
        // 66.
        QTest::newRow("first wide width") << 1153 << 1100 << 17 << false << 32 << 60 << 3 * 33 << 33 << 66;
        // (1100 - 27) / 25 = 42.92 -> 42; the code columns then get their fixed widths.
        QTest::newRow("last narrow width") << 1152 << 1100 << 17 << true << 25 << 100 << 126 << 42 << 80;
        // (1000 - 15 - 10) / 25 = 39 gives 39 pixels a unit, so ADI is 117 and DURUM 39. OEM1
        // keeps its fixed 80.
        QTest::newRow("small screen") << 1024 << 1000 << 15 << true << 25 << 100 << 3 * 39 << 39 << 80;
    }
    void stockLayout()
    {
        QFETCH(int, pencere);
        QFETCH(int, grid);
        QFETCH(int, m);
        QFETCH(bool, dar);
        QFETCH(int, agirlik);
        QFETCH(int, satir);
        QFETCH(int, adi);
        QFETCH(int, durum);
        QFETCH(int, oem1);

        const QList<GridColumn> kolonlar = StokListesiKolonlari();
        const KolonDuzeni duzen = StokKolonDuzeni(kolonlar, pencere, grid, m);
        // The narrow layout shows the single price info column in place of the four separate price
        // columns. The wide layout does the opposite.
        QCOMPARE(duzen.gorunurluk.value(FiyatBilgisiAlani), dar);
        for (const char *fiyat : {"KDVDAHIL", "NETFIYAT", "KAMPFIYAT", "LISTEFIYAT1"})
            QCOMPARE(duzen.gorunurluk.value(fiyat), !dar);
        QCOMPARE(GorunurAgirlik(kolonlar, duzen), agirlik);
        QCOMPARE(duzen.satirYuksekligi, satir);
        QCOMPARE(duzen.genislikler.value("ADI"), adi);
        QCOMPARE(duzen.genislikler.value("DURUM"), durum);
        QCOMPARE(duzen.genislikler.value("OEM1"), oem1);
        QVERIFY(!duzen.genislikler.contains("BARKOD")); // hidden columns keep their width
        // Only the narrow layout gives the code columns fixed widths: OEM2 and OEM3 get 70 and
        // OZELKOD gets 60, and the price info column shrinks by m.
        if (dar) {
            QCOMPARE(duzen.genislikler.value("OEM2"), 70);
            QCOMPARE(duzen.genislikler.value("OEM3"), 70);
            QCOMPARE(duzen.genislikler.value("OZELKOD"), 60);
            QCOMPARE(duzen.genislikler.value(FiyatBilgisiAlani), 150 - m);
        }
    }

    // With every column hidden there is no visible weight, and the layout returns no widths at
    // all, so each column keeps the width it has.
    void layoutWithoutVisibleColumnsLeavesWidths()
    {
        QList<GridColumn> kolonlar = SepetListesiKolonlari();
        for (GridColumn &k : kolonlar)
            k.shown = false;
        QVERIFY(SepetKolonDuzeni(kolonlar, 1300).genislikler.isEmpty());
    }

    // The basket starts with the SEC check column, which cannot be offered. KALAN is hidden and
    // not offered by default. The basket uses the same 1152/1153 wide-screen boundary as the stock
    // list.
    void basketColumnsAndLayout()
    {
        const QList<GridColumn> kolonlar = SepetListesiKolonlari();
        QCOMPARE(kolonlar.first().field, "SEC");
        QCOMPARE(kolonlar.first().kind, CellKind::Check);
        QVERIFY(!kolonlar.first().offered);
        QCOMPARE(Bul(kolonlar, "MIKTAR").summary, SummaryKind::Sum);
        QCOMPARE(Bul(kolonlar, "NETTUTAR").summary, SummaryKind::Sum);
        QCOMPARE(Bul(kolonlar, "VERILISTARIHI").summary, SummaryKind::Count);
        QVERIFY(!Bul(kolonlar, "KALAN").shown && !Bul(kolonlar, "KALAN").offered);

        QVERIFY(!SepetGenisEkranMi(1152));
        QVERIFY(SepetGenisEkranMi(1153));
        // Visible weights: 1+1+2+2+2+3+1+1+1+2+1+1+1+1+1 = 21; (1300 - 30) / 21 = 60.47 -> 60.
        const KolonDuzeni duzen = SepetKolonDuzeni(kolonlar, 1300);
        QCOMPARE(GorunurAgirlik(kolonlar, duzen), 21);
        // STOKADI has weight 3, so 3 × 60 = 180, and SEC has weight 1. A row height of 0 leaves
        // the grid's own row height in place.
        QCOMPARE(duzen.genislikler.value("STOKADI"), 180);
        QCOMPARE(duzen.genislikler.value("SEC"), 60);
        QCOMPARE(duzen.satirYuksekligi, 0);
    }

    // DURUM values 0 to 5 map to the availability icons, a null value maps to the neutral icon,
    // and any other value gets no icon. RESIM shows its icon only for 1. Y shows "yes" for 1 and
    // "no" for every other value. K has icons only for 0 and 1.
    void iconCells_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<QImage>("ikon");

        const QHash<int, QIcon> durum = Ikonlar::DurumIkonlari();
        for (int d = 0; d <= 5; ++d)
            QTest::addRow("durum %d", d) << "DURUM" << QVariant(d) << Resim(durum.value(d));
        QTest::newRow("durum empty") << "DURUM" << QVariant() << Resim(Ikonlar::NotrDurum());
        QTest::newRow("durum other") << "DURUM" << QVariant(9) << QImage();
        QTest::newRow("resim 1") << "RESIM" << QVariant(1) << Resim(ResimVarIkonu());
        QTest::newRow("resim 0") << "RESIM" << QVariant(0) << QImage();
        QTest::newRow("yeni 1") << "Y" << QVariant(1) << Resim(EvetIkonu());
        QTest::newRow("yeni 0") << "Y" << QVariant(0) << Resim(HayirIkonu());
        QTest::newRow("yeni other") << "Y" << QVariant(3) << Resim(HayirIkonu());
        QTest::newRow("kampanyali 1") << "K" << QVariant(1) << Resim(EvetIkonu());
        QTest::newRow("kampanyali 0") << "K" << QVariant(0) << Resim(HayirIkonu());
        QTest::newRow("kampanyali other") << "K" << QVariant(2) << QImage();
    }
    void iconCells()
    {
        QFETCH(QString, alan);
        QFETCH(QVariant, deger);
        QFETCH(QImage, ikon);
        // IconFor decides from the column definition and the cell value, so the column is looked
        // up in a fresh stock column list.
        QCOMPARE(Resim(GridCellDelegate::IconFor(Bul(StokListesiKolonlari(), alan), deger)), ikon);
    }

    // The six availability icons must render pairwise differently: 15 comparisons.
    void availabilityIconsDiffer()
    {
        const QHash<int, QIcon> durum = Ikonlar::DurumIkonlari();
        for (int a = 0; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b)
                QVERIFY(Resim(durum.value(a)) != Resim(durum.value(b)));
    }

    // Types 1 and 2 show the three stock-level columns in both grids. Type 3 hides them and keeps
    // the campaign columns, and hides KALAN and DURUM in the basket. Type 4 also hides the
    // campaign columns but keeps DURUM in the basket. Any other type, for example 7, behaves like
    // 3 except that DURUM stays in the basket.
    void customerTypeAdjustments_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QStringList>("stokGorunur");
        QTest::addColumn<QStringList>("stokGizli");
        QTest::addColumn<bool>("kalanSepette");
        QTest::addColumn<bool>("durumSepette");
        const QStringList satici = {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"};
        QTest::newRow("salesperson 1") << 1 << satici << QStringList{} << true << true;
        QTest::newRow("salesperson 2") << 2 << satici << QStringList{} << true << true;
        QTest::newRow("dealer 3") << 3 << QStringList{"KAMPFIYAT", "K"} << satici << false << false;
        QTest::newRow("dealer 4") << 4 << QStringList{} << (satici + QStringList{"KAMPFIYAT", "K"}) << false << true;
        QTest::newRow("other") << 7 << QStringList{"KAMPFIYAT", "K"} << satici << false << true;
    }
    void customerTypeAdjustments()
    {
        QFETCH(int, tip);
        QFETCH(QStringList, stokGorunur);
        QFETCH(QStringList, stokGizli);
        QFETCH(bool, kalanSepette);
        QFETCH(bool, durumSepette);

        // The tabs are built on a default connection and result info, with no server. The stock
        // tab receives the basket tab's row opener, so the basket is created first.
        wire::Connection bagc;
        TSonucBilgisi sbilgi;
        SepetSekmesi sepet(bagc, sbilgi);
        StokListesiSekmesi stok(bagc, sbilgi, sepet.SatirAcici());
        stok.MusteriTipiUygula(tip);
        sepet.MusteriTipiUygula(tip);
        // Shown and offered are checked together: an adjusted column is never left in the chooser
        // while hidden, or shown while withheld from it.
        for (const QString &alan : stokGorunur)
            QVERIFY2(stok.cxGrid1->IsColumnShown(alan) && stok.cxGrid1->IsColumnOffered(alan), qPrintable(alan));
        for (const QString &alan : stokGizli)
            QVERIFY2(!stok.cxGrid1->IsColumnShown(alan) && !stok.cxGrid1->IsColumnOffered(alan), qPrintable(alan));
        QCOMPARE(sepet.cxGrid2->IsColumnShown("KALAN"), kalanSepette);
        QCOMPARE(sepet.cxGrid2->IsColumnOffered("KALAN"), kalanSepette);
        QCOMPARE(sepet.cxGrid2->IsColumnShown("DURUM"), durumSepette);
        QCOMPARE(sepet.cxGrid2->IsColumnOffered("DURUM"), durumSepette);
    }

    // Every line ends in CRLF, including the last. Prices have two decimals and the locale's
    // grouping. The campaign line appears only for a nonzero campaign price, so it is absent for
    // row 0 (0.0) and row 2 (null). A null net price leaves its label with an empty value.
    void priceCellText_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<QLocale>("yerel");
        QTest::addColumn<QString>("metin");
        const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        const QLocale c = QLocale::c();
        QTest::newRow("three lines, tr") << 0 << tr
            << "Liste Fiyatı: 1.234,50\r\nNetFiyat: 1.000,00\r\nKDV li Fiyat: 1.200,00\r\n";
        QTest::newRow("three lines, C") << 0 << c
            << "Liste Fiyatı: 1,234.50\r\nNetFiyat: 1,000.00\r\nKDV li Fiyat: 1,200.00\r\n";
        QTest::newRow("campaign second") << 1 << tr
            << "Liste Fiyatı: 100,00\r\nKampanyalı Fiyat: 90,00\r\nNetFiyat: 81,00\r\nKDV li Fiyat: 97,20\r\n";
        QTest::newRow("empty prices") << 2 << tr
            << "Liste Fiyatı: 100,00\r\nNetFiyat: \r\nKDV li Fiyat: 12,00\r\n";
    }
    void priceCellText()
    {
        QFETCH(int, satir);
        QFETCH(QLocale, yerel);
        QFETCH(QString, metin);
        QCOMPARE(FiyatBilgisiMetni(FiyatSatirlari(), satir, yerel), metin);
    }

    // The background follows the row: Base for even rows and AlternateBase for odd rows, while a
    // selected row uses Highlight whatever its parity.
    void priceCellPainting_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("secili");
        QTest::addColumn<QPalette::ColorRole>("zemin");
        QTest::newRow("even row") << 0 << false << QPalette::Base;
        QTest::newRow("odd row") << 1 << false << QPalette::AlternateBase;
        QTest::newRow("selected odd row") << 1 << true << QPalette::Highlight;
    }
    void priceCellPainting()
    {
        QFETCH(int, satir);
        QFETCH(bool, secili);
        QFETCH(QPalette::ColorRole, zemin);

        QPalette renkler;
        renkler.setColor(QPalette::Base, Qt::white);
        renkler.setColor(QPalette::AlternateBase, QColor(0xee, 0xee, 0xff));
        renkler.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xa0));
        QStyleOptionViewItem secenek;
        secenek.rect = QRect(0, 0, 200, 100);
        secenek.palette = renkler;
        secenek.state = secili ? QStyle::State_Selected : QStyle::State_None;

        // The image starts black, so the corner checks prove the painter filled the whole
        // rectangle with the background colour.
        QImage resim(200, 100, QImage::Format_RGB32);
        resim.fill(Qt::black);
        {
            QPainter p(&resim);
            FiyatBilgisiCiz(&p, secenek, FiyatSatirlari(), satir);
        }
        QCOMPARE(resim.pixelColor(1, 1), renkler.color(zemin));
        QCOMPARE(resim.pixelColor(198, 98), renkler.color(zemin));
        // Right-aligned inside a 10 pixel margin: ink ends near x = 190, nothing beyond it.
        int sonMurekkep = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (resim.pixelColor(x, y) != renkler.color(zemin))
                    sonMurekkep = std::max(sonMurekkep, x);
        QVERIFY2(sonMurekkep >= 180 && sonMurekkep < 190, qPrintable(QString::number(sonMurekkep)));
    }
};

QTEST_MAIN(TstKolonlar)
#include "tst_kolonlar.moc"
