/*
 * Tests GridView over an in-memory parts table. It covers icon choice by
 * GridCellDelegate::IconFor, the WeightWidths arithmetic and the weight layout, and binding
 * columns by field name when a column has no field or a field has no column. It also covers header
 * filters with their footers, mapping the focused view row back to a table row through sort and
 * filter, the column chooser, header clicks, Turkish-aware incremental search, the double-click
 * signal and custom cell painters. PartsGrid gives each test a fresh table bound to a fresh grid.
 */
#include "platform/data/displayformat.h"
#include "platform/data/memtablemodel.h"
#include "platform/grid/columnchooser.h"
#include "platform/grid/gridcelldelegate.h"
#include "platform/grid/gridview.h"
#include "platform/grid/headerfilterpopup.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

using T = MemTable::FieldType;

QIcon solidIcon(const QColor &colour)
{
    // A solid fill makes the centre pixel unique per state, which the icon test uses to count
    // distinct colours.
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Six availability states, each with its own colour.
GridColumn availabilityColumn()
{
    GridColumn c{"DURUM", "Durum"};
    c.kind = CellKind::Icon;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
    for (int state = 0; state < colours.size(); ++state)
        c.icons.insert(state, solidIcon(colours[state]));
    c.emptyIcon = solidIcon(Qt::gray);
    return c;
}

// Parts with a brand, a quantity and a price; STOKNO is carried but has no column.
void fillParts(MemTable &table)
{
    // STOKNO 10 to 15 fall on table rows 0 to 5, so a stock number also gives its table row.
    table.SetFields({{"STOKNO", T::Integer}, {"ADI", T::Text}, {"MARKA", T::Text}, {"MIKTAR", T::Integer},
                     {"FIYAT", T::Float, 0, DecimalDisplayFormat}});
    const QList<std::tuple<int, QString, QString, int, double>> rows{
        {10, "Fren balatası", "Bosfor", 4, 1250.5},   {11, "İnce conta", "Arda", 1, 20.25},
        {12, "Yağ filtresi", "Bosfor", 10, 99.75},    {13, "Işık ampulü", "Ceviz", 2, 12.0},
        {14, "ıhlamur kapağı", "Arda", 3, 7.5},       {15, "Amortisör", "Ceviz", 6, 3000.0},
    };
    for (const auto &[no, name, brand, qty, price] : rows) {
        const int r = table.AppendRow();
        table.SetValue(r, 0, no);
        table.SetValue(r, 1, name);
        table.SetValue(r, 2, brand);
        table.SetValue(r, 3, qty);
        table.SetValue(r, 4, price);
    }
}

QList<GridColumn> partColumns()
{
    GridColumn name{"ADI", "Açıklama"};
    name.weight = 3;
    name.summary = SummaryKind::Count;
    GridColumn brand{"MARKA", "Marka"};
    brand.weight = 2;
    GridColumn qty{"MIKTAR", "Miktar"};
    qty.kind = CellKind::Number;
    qty.summary = SummaryKind::Sum;
    GridColumn price{"FIYAT", "Fiyat"};
    price.kind = CellKind::Number;
    price.weight = 2;
    price.summary = SummaryKind::Sum;
    GridColumn hidden{"STOKNO"};
    hidden.shown = false;
    hidden.offered = false;
    // OEM1 is not a table field. It is hidden but still offered in the column chooser.
    GridColumn missing{"OEM1", "Oem1"};
    missing.shown = false;
    return {name, brand, qty, price, hidden, missing};
}

// The parts table bound to a grid of the part columns; the grid, declared last, is destroyed first.
struct PartsGrid
{
    // Tests that need an extra column pass their own list; the rest use partColumns().
    explicit PartsGrid(const QList<GridColumn> &columns = partColumns())
    {
        fillParts(table);
        grid.SetColumns(columns);
        grid.SetTable(&table);
    }
    MemTable table;
    GridView grid;
};

bool showExposed(GridView &grid)
{
    grid.show();
    return QTest::qWaitForWindowExposed(&grid);
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

int columnOf(const GridView &grid, const QString &field)
{
    const auto &columns = grid.Columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return i;
    // -1 means no column binds the field.
    return -1;
}

} // namespace

class TestGridView : public QObject
{
    Q_OBJECT
private slots:
    void iconMap_data();
    void iconMap();
    void weightWidths_data();
    void weightWidths();
    void weightLayoutSizesVisibleColumnsOnly();
    void bindsByNameAndCarriesUndefinedFields();
    void footerFollowsHeaderFilter();
    void focusedRowIsTheDisplayedRow();
    void columnChooserListsOfferedColumnsOnly();
    void headerFunnelFiltersAndCaptionSorts();
    void incrementalSearchFoldsTurkishCase_data();
    void incrementalSearchFoldsTurkishCase();
    void doubleClickReportsTableRowAndField();
    void customPainterGetsTableRow();
};

void TestGridView::iconMap_data()
{
    QTest::addColumn<QVariant>("value");
    // Rows with -1 expect emptyIcon, and rows with -2 expect a null icon.
    QTest::addColumn<int>("expectedState"); // -1 neutral, -2 none
    for (int state = 0; state <= 5; ++state)
        QTest::addRow("state %d", state) << QVariant(state) << state;
    QTest::newRow("null") << QVariant() << -1;
    // A null value and an empty string both get the neutral icon.
    QTest::newRow("empty text") << QVariant(QString()) << -1;
    QTest::newRow("unknown 7") << QVariant(7) << -2;
    // Text that converts to a known state picks that state's icon.
    QTest::newRow("text 3") << QVariant(QStringLiteral("3")) << 3;
}

void TestGridView::iconMap()
{
    QFETCH(QVariant, value);
    QFETCH(int, expectedState);
    const GridColumn column = availabilityColumn();
    const QIcon icon = GridCellDelegate::IconFor(column, value);
    if (expectedState == -2) {
        QVERIFY(icon.isNull());
        return;
    }
    const QIcon expected = expectedState == -1 ? column.emptyIcon : column.icons.value(expectedState);
    // Equal cache keys show that the column's own icon object was returned, not a new picture.
    QCOMPARE(icon.cacheKey(), expected.cacheKey());
    // The six states are six different pictures.
    QSet<QRgb> colours;
    for (const QIcon &i : column.icons)
        colours.insert(i.pixmap(16).toImage().pixel(8, 8));
    QCOMPARE(colours.size(), 6);
}

void TestGridView::weightWidths_data()
{
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QList<int>>("expected");
    // Weights summing to 32 in a 1300-pixel grid with M = 17: (1300 - 27) / 32 = 39.78 -> 39.
    QList<int> wide{1, 2, 2, 2, 3, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 3};
    QList<int> expected;
    for (int w : wide)
        expected.append(w * 39);
    QTest::newRow("wide layout") << wide << 1300 << 17 + 10 << expected;
    // (1300 - 27) / 4 = 318.25, truncated to a unit of 318.
    QTest::newRow("one unit") << QList<int>{3, 1} << 1300 << 27 << QList<int>{3 * 318, 318};
    QTest::newRow("no visible column") << QList<int>{} << 1300 << 30 << QList<int>{};
    // All-zero weights give an empty list rather than dividing by zero.
    QTest::newRow("zero weights") << QList<int>{0, 0} << 1300 << 30 << QList<int>{};
    // When the width is below the margin, each column gets 0.
    QTest::newRow("narrower than margin") << QList<int>{1, 2} << 20 << 30 << QList<int>{0, 0};
}

void TestGridView::weightWidths()
{
    QFETCH(QList<int>, weights);
    QFETCH(int, width);
    QFETCH(int, margin);
    QFETCH(QList<int>, expected);
    int sum = 0;
    for (int w : weights)
        sum += w;
    if (QByteArray(QTest::currentDataTag()) == "wide layout") {
        QCOMPARE(sum, 32);
        const QList<int> widths = WeightWidths(weights, width, margin);
        // With the unit of 39, weight 3 gives 117 and weight 1 gives 39.
        QCOMPARE(widths[weights.indexOf(3)], 117);
        QCOMPARE(widths[weights.indexOf(1)], 39);
    }
    QCOMPARE(WeightWidths(weights, width, margin), expected);
}

void TestGridView::weightLayoutSizesVisibleColumnsOnly()
{
    PartsGrid parts;
    GridView &grid = parts.grid;
    grid.resize(1300, 400);
    // Width is set while the column is hidden, and the layout below must leave it alone.
    grid.SetColumnWidth("OEM1", 77);
    grid.ApplyWeightLayout(17 + 10); // visible weights 3 + 2 + 1 + 2 = 8: unit 159
    QCOMPARE(grid.ColumnWidth("ADI"), 3 * 159);
    QCOMPARE(grid.ColumnWidth("MIKTAR"), 159);
    grid.SetColumnShown("OEM1", true);
    QCOMPARE(grid.ColumnWidth("OEM1"), 77); // hidden columns keep their width
    grid.SetColumnShown("OEM1", false);

    // Hides every visible column, so the next layout finds nothing to size.
    for (const QString &field : grid.VisibleFieldsInOrder())
        grid.SetColumnShown(field, false);
    grid.resize(600, 400);
    grid.ApplyWeightLayout(27);
    grid.SetColumnShown("ADI", true);
    QCOMPARE(grid.ColumnWidth("ADI"), 3 * 159); // nothing was visible: widths unchanged
}

void TestGridView::bindsByNameAndCarriesUndefinedFields()
{
    PartsGrid parts;
    GridView &grid = parts.grid;
    QTableView *view = grid.View();
    // One model column per GridColumn, in list order: STOKNO is fifth and OEM1 sixth.
    QCOMPARE(view->model()->columnCount(), 6);
    // Without a caption, the header shows the field name.
    QCOMPARE(view->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("STOKNO"));
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Açıklama"));
    // OEM1 has no table field, so its cells are empty.
    QCOMPARE(view->model()->index(0, columnOf(grid, "OEM1")).data().toString(), QString());
    QCOMPARE(view->model()->index(0, columnOf(grid, "FIYAT")).data().toString(),
             FormatNumber(1250.5, DecimalDisplayFormat, QLocale::system()));
    QCOMPARE(grid.VisibleFieldsInOrder(), (QStringList{"ADI", "MARKA", "MIKTAR", "FIYAT"}));
    QVERIFY(view->horizontalHeader()->isSectionHidden(columnOf(grid, "STOKNO")));

    // The first row is focused after a load, like the table's cursor.
    QVERIFY(grid.HasFocusedRow());
    QCOMPARE(grid.FocusedValue("STOKNO").toInt(), 10);
    MemTable empty;
    empty.SetFields({{"ADI", T::Text}});
    // Assigning a table without rows leaves no focused row, and FocusedValue becomes invalid.
    parts.table.Assign(empty);
    QVERIFY(!grid.HasFocusedRow());
    QVERIFY(!grid.FocusedValue("ADI").isValid());
}

void TestGridView::footerFollowsHeaderFilter()
{
    MemTable table;
    GridView grid;
    QAbstractItemModelTester tester(grid.View()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColumns(partColumns());
    grid.SetTable(&table);
    // Filled after binding, so the tester checks the model's change signals.
    fillParts(table);
    grid.SetFooterVisible(true);
    grid.resize(900, 400);
    grid.show();
    const QLocale locale = QLocale::system();
    QCOMPARE(grid.FooterText("ADI"), QStringLiteral("6"));
    // Quantities 4 + 1 + 10 + 2 + 3 + 6 = 26. Prices add up to 4390.
    QCOMPARE(grid.FooterText("MIKTAR"), QStringLiteral("26"));
    QCOMPARE(grid.FooterText("FIYAT"), FormatNumber(4390.0, DecimalDisplayFormat, locale));
    QCOMPARE(grid.FooterText("MARKA"), QString());

    HeaderFilterPopup *popup = grid.OpenFilterPopup("MARKA");
    QVERIFY(popup);
    QListWidget *list = popup->List();
    // "(Tümü)" comes first, then each distinct brand once, sorted.
    QCOMPARE(itemTexts(list), (QStringList{"(Tümü)", "Arda", "Bosfor", "Ceviz"}));
    // Unchecking "(Tümü)" and then checking Bosfor leaves rows 10 and 12. Their quantities give 4
    // + 10 = 14 and their prices 1250.5 + 99.75 = 1350.25.
    popup->SetChecked("(Tümü)", false);
    popup->SetChecked("Bosfor", true);
    QCOMPARE(grid.RowCount(), 2);
    QVERIFY(grid.IsFiltered());
    QCOMPARE(grid.FooterText("ADI"), QStringLiteral("2"));
    QCOMPARE(grid.FooterText("MIKTAR"), QStringLiteral("14"));
    QCOMPARE(grid.FooterText("FIYAT"), FormatNumber(1350.25, DecimalDisplayFormat, locale));

    // The other columns' popups list only what the filter leaves.
    HeaderFilterPopup *prices = grid.OpenFilterPopup("ADI");
    // "(Tümü)" plus the two names the brand filter leaves.
    QCOMPARE(prices->List()->count(), 3);
    prices->ClearButton()->setEnabled(true);
    QTest::mouseClick(grid.OpenFilterPopup("MARKA")->ClearButton(), Qt::LeftButton);
    // Clearing the brand filter brings back all six rows and the full sum.
    QCOMPARE(grid.RowCount(), 6);
    QCOMPARE(grid.FooterText("MIKTAR"), QStringLiteral("26"));
}

void TestGridView::focusedRowIsTheDisplayedRow()
{
    PartsGrid parts;
    GridView &grid = parts.grid;
    grid.SetSortingEnabled(true);
    QCOMPARE(grid.FocusedValue("STOKNO").toInt(), 10); // sorting on does not reorder by itself
    grid.View()->sortByColumn(columnOf(grid, "FIYAT"), Qt::DescendingOrder);
    grid.SetFilterValues("MARKA", {"Bosfor", "Arda"});
    QTableView *view = grid.View();
    // View row 1, which must map to a table row through both the sort and the filter.
    view->setCurrentIndex(view->model()->index(1, 0));
    // Descending price among Bosfor and Arda: 1250.5 (10), 99.75 (12), 20.25 (11), 7.5 (14).
    QCOMPARE(grid.FocusedTableRow(), 2);
    QCOMPARE(grid.FocusedValue("STOKNO").toInt(), 12);
    QCOMPARE(grid.FocusedValue("ADI").toString(), QStringLiteral("Yağ filtresi"));
    QCOMPARE(view->model()->index(1, columnOf(grid, "ADI")).data().toString(), QStringLiteral("Yağ filtresi"));

    // STOKNO 14 has the lowest price of the four, so it sits at view row 3.
    QVERIFY(grid.FocusRowWhere("STOKNO", 14));
    QCOMPARE(view->currentIndex().row(), 3);
    QVERIFY(!grid.FocusRowWhere("STOKNO", 15)); // filtered out
    QVERIFY(!grid.FocusRowWhere("STOKNO", 99));
    // Failed searches leave the previous focus in place.
    QCOMPARE(grid.FocusedValue("STOKNO").toInt(), 14);

    grid.SetSortingEnabled(false);
    grid.ClearFilter();
    // With sorting off and the filter cleared, view rows equal table rows again.
    QCOMPARE(grid.TableRowAt(5), 5);
}

void TestGridView::columnChooserListsOfferedColumnsOnly()
{
    PartsGrid parts;
    GridView &grid = parts.grid;
    grid.SetColumnOffered("MARKA", false);
    ColumnChooser *chooser = grid.ShowColumnChooser();
    QListWidget *list = chooser->List();
    // STOKNO is not offered and MARKA was just unoffered. OEM1 is offered though hidden, so it
    // shows unchecked.
    QCOMPARE(itemTexts(list), (QStringList{"Açıklama", "Miktar", "Fiyat", "Oem1"}));
    QCOMPARE(list->item(3)->checkState(), Qt::Unchecked);
    // Checking an item shows the column at once.
    list->item(3)->setCheckState(Qt::Checked);
    QVERIFY(grid.IsColumnShown("OEM1"));
    QVERIFY(!grid.View()->horizontalHeader()->isSectionHidden(columnOf(grid, "OEM1")));
    list->item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(!grid.IsColumnShown("ADI"));
}

void TestGridView::headerFunnelFiltersAndCaptionSorts()
{
    PartsGrid parts;
    GridView &grid = parts.grid;
    grid.resize(900, 400);
    QVERIFY(showExposed(grid));
    grid.ApplyWeightLayout(30);
    auto *header = grid.View()->horizontalHeader();
    auto *model = grid.View()->model();
    const int price = columnOf(grid, "FIYAT");
    // The price column's rectangle, in header viewport coordinates.
    const QRect section(header->sectionViewportPosition(price), 0, header->sectionSize(price), header->height());

    // The funnel opens the value list and leaves the order alone.
    const QPoint funnel(section.right() - 9, section.center().y());
    // The click lands 9 pixels inside the right edge.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, funnel);
    auto *popup = grid.findChild<HeaderFilterPopup *>();
    QVERIFY(popup && popup->isVisible());
    // Six distinct prices plus "(Tümü)".
    QCOMPARE(popup->List()->count(), 7);
    // The first row still holds 1250.5, so the funnel click did not sort.
    QCOMPARE(model->index(0, price).data(MemTableModel::RawValueRole).toDouble(), 1250.5);
    popup->close();

    // The caption sorts.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(section.left() + 10, section.center().y()));
    // The cheapest price, 7.5, comes first, so the caption click sorted ascending even without
    // SetSortingEnabled.
    QCOMPARE(model->index(0, price).data(MemTableModel::RawValueRole).toDouble(), 7.5);

    // The header's context menu offers the column chooser.
    emit header->customContextMenuRequested(QPoint(section.left() + 10, 5));
    // The menu is found by its object name. It holds only the chooser action.
    auto *menu = grid.findChild<QMenu *>(QStringLiteral("baslikMenusu"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Sütun Seçici"));
    menu->actions().first()->trigger();
    QVERIFY(grid.findChild<ColumnChooser *>());
}

void TestGridView::incrementalSearchFoldsTurkishCase_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stokNo");
    // The typed text must match the start of ADI under Turkish case rules: i matches İ, ı matches
    // I, and Ğ matches ğ.
    QTest::newRow("i finds İnce") << "i" << 11;
    QTest::newRow("İN finds İnce") << "İN" << 11;
    QTest::newRow("ı finds Işık") << "ış" << 13;
    QTest::newRow("I finds ıhlamur") << "IH" << 14;
    QTest::newRow("YAĞ finds Yağ") << "YAĞ" << 12;
    // A prefix that matches nothing leaves focus on the first row, STOKNO 10.
    QTest::newRow("no match keeps the row") << "x" << 10;
}

void TestGridView::incrementalSearchFoldsTurkishCase()
{
    QFETCH(QString, typed);
    QFETCH(int, stokNo);
    PartsGrid parts;
    GridView &grid = parts.grid;
    QVERIFY(showExposed(grid));
    grid.View()->setFocus();
    for (const QChar ch : typed) {
        // Only the event's text is set; the key code is Key_unknown. The search reads the typed
        // character from the text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(grid.View(), &press);
    }
    QCOMPARE(grid.FocusedValue("STOKNO").toInt(), stokNo);
}

void TestGridView::doubleClickReportsTableRowAndField()
{
    PartsGrid parts;
    GridView &grid = parts.grid;
    grid.SetSortingEnabled(true);
    grid.View()->sortByColumn(columnOf(grid, "FIYAT"), Qt::AscendingOrder);
    grid.resize(900, 400);
    QVERIFY(showExposed(grid));
    QSignalSpy clicks(&grid, &GridView::RowDoubleClicked);
    QTableView *view = grid.View();
    // View row 0 after the ascending price sort is the cheapest part.
    const QRect cell = view->visualRect(view->model()->index(0, columnOf(grid, "MARKA")));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().at(0).toInt(), 4); // cheapest: ıhlamur kapağı, table row 4
    QCOMPARE(clicks.first().at(1).toString(), QStringLiteral("MARKA"));
    // The double-clicked column also becomes the focused field.
    QCOMPARE(grid.FocusedField(), QStringLiteral("MARKA"));
}

void TestGridView::customPainterGetsTableRow()
{
    QList<int> painted;
    GridColumn info{"FIYATBILGISI", "Fiyat Bilgisi"};
    info.kind = CellKind::Custom;
    // The painter receives the table row, not the view row, so it can read any field from the
    // table.
    info.painter = [&painted](QPainter *p, const QStyleOptionViewItem &option, const MemTable &t, int row) {
        painted.append(row);
        p->drawText(option.rect, Qt::AlignRight, t.Value(row, "ADI").toString());
    };
    QList<GridColumn> columns = partColumns();
    columns.append(info);
    PartsGrid parts(columns);
    GridView &grid = parts.grid;
    grid.SetSortingEnabled(true);
    grid.View()->sortByColumn(columnOf(grid, "MIKTAR"), Qt::DescendingOrder);
    grid.resize(1200, 600);
    // grab() paints the widget without showing it, which is enough to call the painter.
    grid.grab();
    QVERIFY(!painted.isEmpty());
    QCOMPARE(painted.first(), 2); // the row with the largest quantity, by its table index
}

QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"
