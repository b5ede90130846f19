/*
 * Tests the two grid variants. GroupedGridView groups orders by salesperson, sorts the groups
 * ascending with the null key first, and shows a footer row after each group plus grand totals.
 * Its collapsed look and its regrouping after the table is reloaded are checked too.
 * PictureListView decodes each row's image from raw bytes by content, keeps titles and links as
 * given, and reports clicks with the table row and link.
 */
#include "platform/data/displayformat.h"
#include "platform/grid/groupedgridview.h"
#include "platform/grid/groupedtablemodel.h"
#include "platform/grid/picturelistview.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeView>

namespace {

using T = MemTable::FieldType;

// Orders of three salespersons, listed out of order; one without a salesperson.
void fillOrders(MemTable &table)
{
    table.SetFields({{"SATICIADI", T::Text}, {"TARIH", T::Date}, {"TUTAR", T::Float, 0, DecimalDisplayFormat},
                     {"CARIADI", T::Text}});
    // The last order's seller is a null QVariant, which forms its own group.
    const QList<std::tuple<QVariant, int, double, QString>> rows{
        {"Zeynep", 1, 100.0, "Arda Oto"}, {"Ahmet", 2, 50.5, "Bosfor"}, {"Zeynep", 3, 25.25, "Ceviz"},
        {"Mehmet", 4, 10.0, "Derya"},     {"Ahmet", 5, 4.5, "Ege"},     {QVariant(), 6, 1.0, "Fırat"},
    };
    for (const auto &[seller, day, amount, customer] : rows) {
        const int r = table.AppendRow();
        table.SetValue(r, 0, seller);
        table.SetValue(r, 1, QDate(2024, 6, day));
        table.SetValue(r, 2, amount);
        table.SetValue(r, 3, customer);
    }
}

QList<GridColumn> orderColumns()
{
    GridColumn date{"TARIH"};
    date.summary = SummaryKind::Count;
    GridColumn amount{"TUTAR"};
    amount.kind = CellKind::Number;
    amount.summary = SummaryKind::Sum;
    return {date, amount, {"CARIADI"}};
}

// Despite the name, the image is encoded in the given format, so the list must recognise JPG and
// BMP bytes as well as PNG.
QByteArray pngOf(const QSize &size, const QColor &colour, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

class TestGridVariants : public QObject
{
    Q_OBJECT
private slots:
    void groupsAscendingWithFootersAndTotals();
    void collapsedGroupsKeepTheirFooters();
    void pictureRowsDecodeByContent();
    void pictureRowClickGivesTheLink();
};

void TestGridVariants::groupsAscendingWithFootersAndTotals()
{
    MemTable table;
    GroupedGridView grid;
    // The tester watches the model from before any data arrives, so the bulk fill below is checked
    // as a live change.
    QAbstractItemModelTester tester(grid.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColumns(orderColumns());
    grid.SetGroupField("SATICIADI");
    grid.SetTable(&table);
    table.DisableControls();
    fillOrders(table);
    table.EnableControls();

    // Four groups: the null key, then Ahmet, Mehmet and Zeynep in ascending order.
    QCOMPARE(grid.GroupCount(), 4);
    QCOMPARE(grid.GroupKey(0), QVariant()); // no salesperson sorts first
    QCOMPARE(grid.GroupKey(1).toString(), QStringLiteral("Ahmet"));
    QCOMPARE(grid.GroupKey(2).toString(), QStringLiteral("Mehmet"));
    QCOMPARE(grid.GroupKey(3).toString(), QStringLiteral("Zeynep"));
    const QLocale locale = QLocale::system();
    // Ahmet's orders: 50.5 + 4.5 = 55.
    QCOMPARE(grid.GroupFooterText(1, "TUTAR"), FormatNumber(55.0, DecimalDisplayFormat, locale));
    // TARIH counts rows, and Ahmet has 2 orders.
    QCOMPARE(grid.GroupFooterText(1, "TARIH"), QStringLiteral("2"));
    // Zeynep's orders: 100 + 25.25 = 125.25.
    QCOMPARE(grid.GroupFooterText(3, "TUTAR"), FormatNumber(125.25, DecimalDisplayFormat, locale));
    // CARIADI has no summary, so its footer is empty.
    QCOMPARE(grid.GroupFooterText(3, "CARIADI"), QString());
    // All six amounts: 100 + 50.5 + 25.25 + 10 + 4.5 + 1 = 191.25.
    QCOMPARE(grid.FooterText("TUTAR"), FormatNumber(191.25, DecimalDisplayFormat, locale));
    QCOMPARE(grid.FooterText("TARIH"), QStringLiteral("6"));

    // Rows keep the table's order inside their group.
    QAbstractItemModel *model = grid.View()->model();
    // Top-level rows alternate group and footer, so group g sits at row 2g. Zeynep is group 3, at
    // row 6.
    const QModelIndex zeynep = model->index(6, 0);
    QCOMPARE(model->rowCount(zeynep), 2);
    // Column 2 is CARIADI. Day 1 (Arda Oto) stays before day 3 (Ceviz), the table order.
    QCOMPARE(model->index(0, 2, zeynep).data().toString(), QStringLiteral("Arda Oto"));
    QCOMPARE(model->index(1, 2, zeynep).data().toString(), QStringLiteral("Ceviz"));
    QVERIFY(model->index(6, 0).data().toString().contains(QStringLiteral("Zeynep")));
}

void TestGridVariants::collapsedGroupsKeepTheirFooters()
{
    MemTable table;
    fillOrders(table);
    GroupedGridView grid;
    grid.SetColumns(orderColumns());
    grid.SetGroupField("SATICIADI", "Satıcı");
    grid.SetTable(&table);
    grid.SetRowHeight(30);
    grid.resize(700, 500);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.ExpandAll();
    grid.CollapseAll();
    QTreeView *view = grid.View();
    QAbstractItemModel *model = view->model();
    for (int g = 0; g < grid.GroupCount(); ++g) {
        // Row 2g is the group row and row 2g + 1 is its footer.
        QVERIFY(!view->isExpanded(model->index(2 * g, 0)));
        QVERIFY(view->visualRect(model->index(2 * g + 1, 1)).isValid()); // the group footer shows
        QCOMPARE(model->index(2 * g + 1, 0).data(GroupedTableModel::RowKindRole).toInt(),
                 int(GroupedTableModel::GroupFooterRow));
    }
    // The caption given to SetGroupField prefixes the group text. Group 1 is Ahmet.
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("Satıcı : Ahmet"));
    // Footer rows take the row height set on the grid.
    QCOMPARE(view->visualRect(model->index(1, 1)).height(), 30);
    // A reload regroups and the collapsed look holds after CollapseAll again.
    MemTable more;
    fillOrders(more);
    // Only the first Zeynep order is renamed. Zeynep keeps her second order, so Bora adds a fifth
    // group.
    more.SetValue(0, 0, QStringLiteral("Bora"));
    table.Assign(more);
    grid.CollapseAll();
    // Row 2 (the second group) stays collapsed after regrouping.
    QCOMPARE(grid.GroupCount(), 5);
    QVERIFY(!view->isExpanded(model->index(2, 0)));
}

void TestGridVariants::pictureRowsDecodeByContent()
{
    PictureListView list;
    list.BeginUpdate();
    list.AppendRow(pngOf({64, 40}, Qt::red, "PNG"), "Kampanya", "#KAMPANYA#");
    // JPG and BMP bytes must decode just as PNG does.
    list.AppendRow(pngOf({30, 30}, Qt::blue, "JPG"), "Yeni", "#YENİ#");
    list.AppendRow(pngOf({10, 10}, Qt::green, "BMP"), "Bmp", "FREN");
    // Empty bytes and undecodable bytes both give a row without a picture, and the row is still
    // counted.
    list.AppendRow({}, "Resimsiz", " #KAMPANYA# ");
    list.AppendRow("not a picture", "Bozuk", "X");
    list.EndUpdate();
    QCOMPARE(list.RowCount(), 5);
    QCOMPARE(list.Picture(0).size(), QSize(64, 40));
    QVERIFY(list.HasPicture(1));
    QVERIFY(list.HasPicture(2));
    QVERIFY(!list.HasPicture(3));
    QVERIFY(!list.HasPicture(4));
    // The link is kept verbatim, surrounding spaces included.
    QCOMPARE(list.Link(3), QStringLiteral(" #KAMPANYA# "));
    QCOMPARE(list.Title(1), QStringLiteral("Yeni"));
    QTableView *view = list.View();
    QVERIFY(view->horizontalHeader()->isHidden());
    QVERIFY(view->verticalHeader()->isHidden());
    QVERIFY(view->isColumnHidden(1) && view->isColumnHidden(2));
    QCOMPARE(view->rowHeight(0), 405);
    QCOMPARE(view->columnWidth(0), 605);
    QCOMPARE(view->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QVERIFY(!view->isSortingEnabled());
    // Clear also drops the focused row.
    list.Clear();
    QCOMPARE(list.RowCount(), 0);
    QVERIFY(!list.HasFocusedRow());
}

void TestGridVariants::pictureRowClickGivesTheLink()
{
    PictureListView list;
    list.AppendRow(pngOf({64, 40}, Qt::red, "PNG"), "Kampanya", "#KAMPANYA#");
    list.AppendRow({}, "Yeni", "#YENİ#");
    list.resize(640, 500);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy doubles(&list, &PictureListView::RowDoubleClicked);
    QSignalSpy clicks(&list, &PictureListView::RowClicked);
    QTableView *view = list.View();
    // Rows are tall, so the list is scrolled to the bottom to bring row 1 into view.
    view->scrollToBottom();
    const QPoint inSecond = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inSecond);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, inSecond);
    QCOMPARE(clicks.count(), 1);
    // RowClicked carries the link as argument 1. RowDoubleClicked carries the table row as
    // argument 0.
    QCOMPARE(clicks.first().at(1).toString(), QStringLiteral("#YENİ#"));
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(doubles.first().at(0).toInt(), 1);
    QCOMPARE(list.FocusedLink(), QStringLiteral("#YENİ#"));
}

QTEST_MAIN(TestGridVariants)
#include "tst_gridvariants.moc"
