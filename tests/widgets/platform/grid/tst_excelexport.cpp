/*
 * Tests ExportToExcel, ExcelDosyaAdi and ExcelKaydet by writing workbooks from a GridView over an
 * in-memory orders table and reading them back with an openpyxl script run through python3.
 * fillOrders, orderColumns and OrdersGrid build the shared fixture: six fields, a hidden column, a
 * caption-less column and a column with no table field. The save-dialog tests queue a
 * ModalAnswerer callback before ExcelKaydet opens its modal, and a MessageRecorder captures any
 * message box it would show.
 */
#include "platform/data/displayformat.h"
#include "platform/grid/excelexport.h"
#include "platform/grid/gridview.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modalanswerer.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using T = MemTable::FieldType;

// Reads a workbook back with openpyxl: captions, row count, and some rows as [type, value, format].
const char *ReaderScript = R"(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
def cell(c):
    v = c.value
    if v is None: return ['none', None, c.number_format]
    if isinstance(v, bool): return ['bool', v, c.number_format]
    if isinstance(v, (int, float)): return ['number', v, c.number_format]
    if isinstance(v, datetime.datetime): return ['date', v.isoformat(), c.number_format]
    return ['string', str(v), c.number_format]
rows = [[cell(c) for c in r] for r in ws.iter_rows(min_row=2, max_row=4)]
last = [cell(c) for c in ws[ws.max_row]]
before = [cell(c) for c in ws[ws.max_row - 1]]
print(json.dumps({'header': [c.value for c in ws[1]], 'maxRow': ws.max_row, 'rows': rows, 'last': last,
                  'beforeLast': before}))
)";

// Types the name into the save dialog and accepts it; a dialog that stays open is
// cancelled so that a failing test does not hang.
void answerSaveDialog(QWidget *window, const QString &folder, const QString &name, QStringList *filters = nullptr)
{
    // The cast is null if the next modal window is not a QFileDialog. QVERIFY then returns only
    // from this helper, and the test records the failure.
    auto *dialog = qobject_cast<QFileDialog *>(window);
    QVERIFY(dialog);
    if (filters)
        *filters = dialog->nameFilters();
    dialog->setDirectory(folder);
    // The lookup uses the object name of the widget-based dialog's name field, so it needs the
    // dialog to be Qt's own widget dialog, not a native one.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    static_cast<QDialog *>(dialog)->accept();
    // A dialog still visible after accept has refused the name.
    if (dialog->isVisible()) {
        dialog->reject();
        QFAIL("the save dialog did not take the name");
    }
}

QJsonObject readBack(const QString &path)
{
    QProcess python;
    // The script goes in through -c and the workbook path becomes sys.argv[1]. The interpreter is
    // called by its absolute path.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(ReaderScript), path});
    // Any timeout (60 s) or non-zero exit returns an empty object, which the callers check with
    // isEmpty. The script's stderr is logged for diagnosis.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

void fillOrders(MemTable &table, int rows)
{
    // TUTAR carries DecimalDisplayFormat. The export test expects this to arrive in the workbook
    // as the "#,##0.00" number format.
    table.SetFields({{"SIRANO", T::Integer}, {"ADI", T::Text}, {"TUTAR", T::Float, 0, DecimalDisplayFormat},
                     {"TARIH", T::Date}, {"SAAT", T::DateTime}, {"GIZLI", T::Text}});
    table.DisableControls();
    for (int i = 0; i < rows; ++i) {
        table.AppendRow();
        table.SetValue(i, 0, i + 1);
        table.SetValue(i, 1, QStringLiteral("Şanzıman %1").arg(i + 1));
        // Order 2 (index 1) gets no amount, so the export must write an empty cell rather than 0.
        if (i != 1)
            table.SetValue(i, 2, (i + 1) * 1.25);
        // The dates cycle every 300 rows. For the last row, i = 9999 and 9999 % 300 = 99, giving
        // 2024-01-01 plus 99 days.
        table.SetValue(i, 3, QDate(2024, 1, 1).addDays(i % 300));
        table.SetValue(i, 4, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        table.SetValue(i, 5, QStringLiteral("gizli"));
    }
    table.EnableControls();
}

QList<GridColumn> orderColumns()
{
    GridColumn hidden{"GIZLI", "Gizli"};
    hidden.shown = false;
    // ADI has no caption, so its header shows the field name. GIZLI is hidden and so not exported.
    // YOK names no table field and is exported with its caption over empty cells.
    return {{"SIRANO", "Sıra"}, {"ADI"}, {"TUTAR", "Tutar"}, {"TARIH", "Tarih"}, {"SAAT", "Saat"}, hidden,
            {"YOK", "Olmayan"}};
}

// The orders table bound to a grid of the order columns. An overlong row carries a name longer
// than an Excel cell holds.
struct OrdersGrid
{
    explicit OrdersGrid(int rows, int overlongRow = -1)
    {
        fillOrders(table, rows);
        if (overlongRow >= 0)
            table.SetValue(overlongRow, 1, QString(40000, QLatin1Char('x')));
        grid.SetColumns(orderColumns());
        grid.SetTable(&table);
    }
    MemTable table;
    GridView grid;
};

} // namespace

class TestExcelExport : public QObject
{
    Q_OBJECT
private slots:
    void writesAllRowsWithTypesInViewOrder();
    void failureLeavesNoFileAndKeepsTheOldOne();
    void fileNameGetsXlsx_data();
    void fileNameGetsXlsx();
    void excelKaydetSavesWhatTheDialogChose();
    void excelKaydetShowsTheError();
};

void TestExcelExport::writesAllRowsWithTypesInViewOrder()
{
    OrdersGrid orders(10000);
    GridView &grid = orders.grid;
    grid.SetSortingEnabled(true);
    // Sorting by SIRANO descending puts order 10000 in the first data row and order 1 in the last.
    grid.View()->sortByColumn(0, Qt::DescendingOrder);
    // Moved in the view: the export follows the display order.
    grid.View()->horizontalHeader()->moveSection(2, 0);
    // The filter leaves one row on screen, but the export still writes all 10000 rows.
    grid.SetFilterValues("ADI", {QStringLiteral("Şanzıman 5")});
    QCOMPARE(grid.RowCount(), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sipariş.xlsx"));
    QString error;
    QVERIFY2(ExportToExcel(grid, path, &error), qPrintable(error));
    // Hidden files are listed too, so any temporary file left beside the workbook would fail this
    // check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sipariş.xlsx")});

    const QJsonObject book = readBack(path);
    QVERIFY2(!book.isEmpty(), "openpyxl could not read the workbook");
    QCOMPARE(book["header"].toArray().toVariantList(),
             (QVariantList{"Tutar", "Sıra", "ADI", "Tarih", "Saat", "Olmayan"}));
    QCOMPARE(book["maxRow"].toInt(), 10001); // every row, the header filter notwithstanding
    const QJsonArray first = book["rows"].toArray().at(0).toArray();
    // Order 10000's amount is 10000 × 1.25 = 12500.
    QCOMPARE(first.at(0).toArray().toVariantList(), (QVariantList{"number", 12500.0, "#,##0.00"}));
    QCOMPARE(first.at(1).toArray().at(1).toInt(), 10000);
    QCOMPARE(first.at(1).toArray().at(0).toString(), QStringLiteral("number"));
    // Text cells keep the General number format.
    QCOMPARE(first.at(2).toArray().toVariantList(), (QVariantList{"string", "Şanzıman 10000", "General"}));
    QCOMPARE(first.at(3).toArray().at(0).toString(), QStringLiteral("date"));
    QCOMPARE(first.at(3).toArray().at(1).toString(), QDate(2024, 1, 1).addDays(9999 % 300).toString(Qt::ISODate) + "T00:00:00");
    QCOMPARE(first.at(4).toArray().at(1).toString(), QStringLiteral("2024-05-06T07:08:09"));
    // Sixth column is YOK, which has no table field and so no value.
    QCOMPARE(first.at(5).toArray().at(0).toString(), QStringLiteral("none"));
    const QJsonArray last = book["last"].toArray();
    QCOMPARE(last.at(1).toArray().at(1).toInt(), 1);
    QCOMPARE(book["rows"].toArray().at(1).toArray().at(1).toArray().at(1).toInt(), 9999);
    // The order with no amount: an empty cell, not 0.
    const QJsonArray beforeLast = book["beforeLast"].toArray();
    // Order 2 sits before the last row because of the descending sort. It was written without an
    // amount.
    QCOMPARE(beforeLast.at(1).toArray().at(1).toInt(), 2);
    QCOMPARE(beforeLast.at(0).toArray().at(0).toString(), QStringLiteral("none"));
}

void TestExcelExport::failureLeavesNoFileAndKeepsTheOldOne()
{
    // With three rows, row index 2 is overlong. Row 1 of the sheet holds the header, so table row
    // 2 lands on sheet row 4, which is why the error names "Satır 4".
    OrdersGrid orders(3, 2);
    GridView &grid = orders.grid;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("eski.xlsx"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older workbook");
    }
    QString error;
    // The failure must leave the old content intact and create no second file, as the checks below
    // confirm.
    QVERIFY(!ExportToExcel(grid, path, &error));
    QVERIFY(error.contains(QStringLiteral("Satır 4")));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older workbook"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // The folder "yok" does not exist, so writing fails and an error text must be set.
    QVERIFY(!ExportToExcel(grid, dir.filePath(QStringLiteral("yok/dosya.xlsx")), &error));
    QVERIFY(!error.isEmpty());
}

void TestExcelExport::fileNameGetsXlsx_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    // Whatever extension the user chose is replaced by .xlsx.
    QTest::newRow("xls") << "/tmp/a/rapor.xls" << "/tmp/a/rapor.xlsx";
    QTest::newRow("none") << "/tmp/a/rapor" << "/tmp/a/rapor.xlsx";
    QTest::newRow("other") << "/tmp/a/rapor.txt" << "/tmp/a/rapor.xlsx";
    // The dot in the folder name is not treated as an extension, so ".xlsx" is appended to the
    // file name.
    QTest::newRow("dotted folder") << "/tmp/a.b/rapor" << "/tmp/a.b/rapor.xlsx";
    QTest::newRow("xlsx") << "/tmp/rapor.xlsx" << "/tmp/rapor.xlsx";
}

void TestExcelExport::fileNameGetsXlsx()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    QCOMPARE(ExcelDosyaAdi(chosen), expected);
}

void TestExcelExport::excelKaydetSavesWhatTheDialogChose()
{
    OrdersGrid orders(5);
    GridView &grid = orders.grid;
    QTemporaryDir dir;
    ModalAnswerer answerer;
    QStringList filters;
    // Queued before ExcelKaydet, because the dialog is modal and the callback has to run inside
    // its event loop.
    answerer.AnswerNextModal(
        [&](QWidget *window) { answerSaveDialog(window, dir.path(), QStringLiteral("sepet.xls"), &filters); });
    MessageRecorder messages;
    ExcelKaydet(grid, &grid);
    QVERIFY(answerer.AllAnswered());
    // The filters are read from the dialog itself, before it is accepted.
    QCOMPARE(filters, QStringList{QStringLiteral("Excel (*.xls*)")});
    QCOMPARE(messages.Count(), 0);
    // "sepet.xls" was typed, but only the .xlsx name is written.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sepet.xlsx"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("sepet.xls"))));
    // Five orders plus the header row give 6 rows.
    QCOMPARE(readBack(dir.filePath(QStringLiteral("sepet.xlsx")))["maxRow"].toInt(), 6);
}

void TestExcelExport::excelKaydetShowsTheError()
{
    // Row 0 is overlong, so the message names sheet row 2, the first row below the header.
    OrdersGrid orders(2, 0);
    GridView &grid = orders.grid;
    QTemporaryDir dir;
    ModalAnswerer answerer;
    // A name without an extension is also turned into .xlsx.
    answerer.AnswerNextModal([&](QWidget *window) { answerSaveDialog(window, dir.path(), QStringLiteral("uzun")); });
    MessageRecorder messages;
    ExcelKaydet(grid, &grid);
    // Exactly one error box with an OK button is expected, and no file is left behind.
    QCOMPARE(messages.Count(), 1);
    QCOMPARE(messages.Last().kind, MesajTuru::Hata);
    QCOMPARE(messages.Last().buttons, MesajDugmeleri(mbOK));
    QVERIFY(messages.Last().text.contains(QStringLiteral("Satır 2")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("uzun.xlsx"))));
}

QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
