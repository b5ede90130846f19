/*
 * Builds an eight-row parts grid styled as a user would see it, with state icons, weighted
 * columns, summaries, a footer, row indicator and tall rows. It then opens the brand filter popup,
 * checks the popup's check states and the footer count, and composes the grid and popup into one
 * picture. The picture is saved only when the ZELVAN_SCREENSHOT environment variable names a
 * target file.
 */
#include "platform/data/displayformat.h"
#include "platform/grid/gridview.h"
#include "platform/grid/headerfilterpopup.h"

#include <QListWidget>
#include <QPainter>
#include <QTableView>
#include <QTest>

namespace {

using T = MemTable::FieldType;

QIcon dotIcon(const QColor &colour)
{
    // A 20-pixel transparent square with a 16-pixel circle inset by 2 pixels, outlined in a darker
    // shade of the fill.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker());
    p.drawEllipse(QRectF(2, 2, 16, 16));
    return QIcon(pixmap);
}

} // namespace

// The grid as a user sees it: icons, a header filter popup and the footer, composed into
// one picture. ZELVAN_SCREENSHOT names a PNG file to write it to.
class TestGridLook : public QObject
{
    Q_OBJECT
private slots:
    void iconsFilterPopupAndFooter();
};

void TestGridLook::iconsFilterPopupAndFooter()
{
    MemTable table;
    table.SetFields({{"DURUM", T::Integer}, {"OEM1", T::Text}, {"ADI", T::Text}, {"MARKA", T::Text},
                     {"NETFIYAT", T::Float, 0, DecimalDisplayFormat}, {"STOK_STOKNO", T::Integer}});
    const QStringList names{"Fren balatası ön takım", "İnce conta", "Yağ filtresi", "Işık ampulü H7",
                            "Amortisör arka sağ", "Debriyaj seti", "Silecek süpürgesi 60 cm", "Hava filtresi"};
    const QStringList brands{"Bosfor", "Arda", "Ceviz", "Arda", "Bosfor", "Derya", "Ceviz", "Arda"};
    for (int i = 0; i < names.size(); ++i) {
        table.AppendRow();
        // Row 6 has no state and is drawn with emptyIcon.
        if (i != 6)
            table.SetValue(i, 0, i % 6);
        table.SetValue(i, 1, QStringLiteral("OE-%1").arg(4711 + i * 37));
        table.SetValue(i, 2, names[i]);
        table.SetValue(i, 3, brands[i]);
        table.SetValue(i, 4, 125.5 * (i + 1) + 0.25);
        table.SetValue(i, 5, 1000 + i);
    }
    GridColumn state{"DURUM", "Durum"};
    state.kind = CellKind::Icon;
    const QList<QColor> colours{Qt::red, QColor(0x2e, 0xa0, 0x43), QColor(0xff, 0x9f, 0x1a), QColor(0x1d, 0x5f, 0xc4),
                                Qt::darkMagenta, Qt::darkCyan};
    for (int s = 0; s < colours.size(); ++s)
        state.icons.insert(s, dotIcon(colours[s]));
    state.emptyIcon = dotIcon(Qt::lightGray);
    GridColumn oem{"OEM1", "Oem1"};
    oem.weight = 2;
    oem.summary = SummaryKind::Count;
    GridColumn name{"ADI", "Açıklama"};
    name.weight = 3;
    GridColumn brand{"MARKA", "Marka"};
    brand.weight = 2;
    GridColumn price{"NETFIYAT", "Net Fiyatı"};
    price.kind = CellKind::Number;
    price.weight = 2;
    price.summary = SummaryKind::Sum;
    GridColumn stockNo{"STOK_STOKNO"};
    stockNo.shown = false;
    // Neither shown nor offered, so the stock number is carried but the user cannot choose it.
    stockNo.offered = false;

    GridView grid;
    grid.SetColumns({state, oem, name, brand, price, stockNo});
    grid.SetTable(&table);
    grid.SetFooterVisible(true);
    grid.SetRowIndicator(true);
    grid.SetHeaderHeight(40);
    grid.SetRowHeight(40);
    grid.resize(760, 470);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Weights 2 + 3 + 2 + 2 share the width left after the 30-pixel margin. The state column has
    // no weight set here.
    grid.ApplyWeightLayout(30);
    grid.View()->setCurrentIndex(grid.View()->model()->index(2, 2));
    // Derya is left out, so its row drops and the footer count falls from 8 to 7.
    grid.SetFilterValues("MARKA", {"Arda", "Bosfor", "Ceviz"});
    HeaderFilterPopup *popup = grid.OpenFilterPopup("MARKA");
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // The popup lists "(Tümü)" first, then the brands sorted, so item 4 is Derya.
    QCOMPARE(popup->List()->item(4)->checkState(), Qt::Unchecked); // Derya
    QCOMPARE(grid.FooterText("OEM1"), QStringLiteral("7"));

    QPixmap shot = grid.grab();
    {
        QPainter p(&shot);
        // The popup is a separate window that grid.grab() does not capture. It is painted over the
        // shot at its global position mapped into grid coordinates.
        p.drawPixmap(grid.mapFromGlobal(popup->pos()), popup->grab());
    }
    if (const QByteArray target = qgetenv("ZELVAN_SCREENSHOT"); !target.isEmpty())
        QVERIFY(shot.save(QString::fromLocal8Bit(target), "PNG"));
}

QTEST_MAIN(TestGridLook)
#include "tst_gridlook.moc"
