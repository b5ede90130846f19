/*
 * Tests MemTableModel, a Qt item model over a MemTable, using QAbstractItemModelTester, signal
 * spies and data-driven display checks. A shared helper fills a table with one column of each
 * field type plus a row of nulls. Each test builds its own table and model, attaches the table
 * with SetTable, and checks row and column counts, display text, raw values, alignment and check
 * state. The tests expect three things: changes made between DisableControls and EnableControls
 * arrive as a single modelReset, bindings pick table columns by name and follow them across
 * reloads, and a single SetValue emits one dataChanged.
 */
#include "platform/data/displayformat.h"
#include "platform/data/memtablemodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using T = MemTable::FieldType;

// One column of every type; row 1 holds nulls only.
void fillEveryType(MemTable &table)
{
    // Column positions are ID 0, BIG 1, FIYAT 2, ADI 3, SEC 4, TARIH 5, SAAT 6 and RESIM 7, and
    // the column numbers in the tests below refer to this order; FIYAT carries
    // DecimalDisplayFormat.
    table.SetFields({{"ID", T::Integer}, {"BIG", T::LargeInt}, {"FIYAT", T::Float, 0, DecimalDisplayFormat},
                     {"ADI", T::Text, 40}, {"SEC", T::Boolean}, {"TARIH", T::Date}, {"SAAT", T::DateTime},
                     {"RESIM", T::Blob}});
    table.AppendRow();
    // Values are listed in column order; qlonglong(1) << 40 is 1099511627776, the text the "large"
    // display row expects.
    const QVariantList values{7, qlonglong(1) << 40, 1234.5, QStringLiteral("İğne"), true, QDate(2024, 3, 9),
                              QDateTime(QDate(2024, 3, 9), QTime(14, 30)), QByteArray("\x89PNG")};
    for (int c = 0; c < values.size(); ++c)
        table.SetValue(0, c, values[c]);
    // The second row gets no values, so every cell in row 1 stays null.
    table.AppendRow();
}

} // namespace

class TestMemTableModel : public QObject
{
    Q_OBJECT
private slots:
    void passesModelTesterThroughLoads();
    void loadIsOneResetWithoutRowSignals();
    void displaysLikeTheColumn_data();
    void displaysLikeTheColumn();
    void bindsColumnsByNameAtEveryReset();
    void rawValueAndRolesForSortingAndExport();
};

void TestMemTableModel::passesModelTesterThroughLoads()
{
    MemTable table;
    MemTableModel model;
    // The tester is attached before the table, so it checks the model's invariants on every signal
    // for the whole test and reports through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetTable(&table);
    fillEveryType(table);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 8);
    // Every cell is read in three roles, including null row 1; the results are not compared, only
    // that neither the tester nor the model fails.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c)
            for (int role : {int(Qt::DisplayRole), int(MemTableModel::RawValueRole), int(Qt::TextAlignmentRole)})
                model.index(r, c).data(role);
    // YOK is not a table column, FIYAT gets the header "Fiyat", and SEC's fourth field turns on
    // check-state display; the count is 4 because every binding gives a column, even one with no
    // match.
    model.SetBindings({{"ADI"}, {"YOK"}, {"FIYAT", "Fiyat"}, {"SEC", {}, {}, true}});
    QCOMPARE(model.columnCount(), 4);
    // A bound cell changes, then the table is emptied inside a Disable/Enable pair, so the tester
    // sees both kinds of update.
    table.SetValue(0, 3, QStringLiteral("Yeni"));
    table.DisableControls();
    table.EmptyDataSet();
    table.EnableControls();
    QCOMPARE(model.rowCount(), 0);
    // Detaching the table leaves a model with no rows.
    model.SetTable(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void TestMemTableModel::loadIsOneResetWithoutRowSignals()
{
    MemTable table;
    table.SetFields({{"ADI", T::Text}});
    MemTableModel model;
    model.SetTable(&table);
    // The spies are created after SetTable, so the reset from attaching the table is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // While controls are disabled the model reads nothing, so Assign, 500 SetValue calls and
    // SetDisplayFormat all happen unseen.
    table.DisableControls();
    MemTable packet;
    packet.SetFields({{"ADI", T::Text}, {"FIYAT", T::Float}});
    for (int i = 0; i < 500; ++i) {
        packet.AppendRow();
        packet.SetValue(i, 0, QString::number(i));
    }
    // Assign takes the packet's two-field layout and its 500 rows, although the table had only ADI
    // before.
    table.Assign(packet);
    for (int i = 0; i < table.RecordCount(); ++i)
        table.SetValue(i, 1, 1.5);
    table.SetDisplayFormat(1, DecimalDisplayFormat);
    QCOMPARE(model.rowCount(), 0); // nothing is read while the table is being filled
    table.EnableControls();
    // The whole batch becomes exactly one modelReset, with no row or data signals.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.rowCount(), 500);
    // The display format set while disabled still applies: 1.5 shows as "1.50".
    QCOMPARE(model.index(499, 1).data().toString(), QStringLiteral("1.50"));
}

void TestMemTableModel::displaysLikeTheColumn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    // Expected texts come from the same FormatNumber and QLocale calls, so the rows follow the
    // locale data and are not hard-coded text.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale c = QLocale::c();
    QTest::newRow("tr float") << "tr_TR" << 2 << FormatNumber(1234.5, DecimalDisplayFormat, tr);
    QTest::newRow("C float") << "C" << 2 << FormatNumber(1234.5, DecimalDisplayFormat, c);
    QTest::newRow("tr date") << "tr_TR" << 5 << tr.toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    QTest::newRow("C date") << "C" << 5 << c.toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    QTest::newRow("tr stamp") << "tr_TR" << 6
                              << tr.toString(QDateTime(QDate(2024, 3, 9), QTime(14, 30)), QLocale::ShortFormat);
    // Integer, large and text columns have fixed text, and the blob column shows an empty string.
    QTest::newRow("integer") << "tr_TR" << 0 << "7";
    QTest::newRow("large") << "tr_TR" << 1 << "1099511627776";
    QTest::newRow("text") << "tr_TR" << 3 << "İğne";
    QTest::newRow("blob") << "tr_TR" << 7 << "";
}

void TestMemTableModel::displaysLikeTheColumn()
{
    QFETCH(QString, locale);
    QFETCH(int, column);
    QFETCH(QString, expected);
    MemTable table;
    fillEveryType(table);
    MemTableModel model;
    // The locale is set before the table is attached.
    model.SetLocale(QLocale(locale));
    model.SetTable(&table);
    QCOMPARE(model.index(0, column).data().toString(), expected);
    QCOMPARE(model.index(1, column).data().toString(), QString()); // null row
    // This pins FormatNumber itself: in Turkish, 1234.5 gives "." grouping, a "," decimal
    // separator and two decimals, "1.234,50".
    QCOMPARE(QStringLiteral("1.234,50"), FormatNumber(1234.5, DecimalDisplayFormat, QLocale(QLocale::Turkish)));
}

void TestMemTableModel::bindsColumnsByNameAtEveryReset()
{
    MemTable table;
    fillEveryType(table);
    MemTableModel model;
    // Bindings come before any table; "adi" still matches ADI, "Açıklama" replaces its header, and
    // OEM1, which has no table column, shows its own name as the header.
    model.SetBindings({{"adi", "Açıklama"}, {"OEM1"}, {"ID"}});
    model.SetTable(&table);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Açıklama"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("OEM1"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("İğne"));
    QCOMPARE(model.index(0, 1).data().toString(), QString()); // the table lacks OEM1
    // A binding with no matching table column reports -1.
    QCOMPARE(model.TableColumn(1), -1);

    // A reload with other columns: the bindings follow the names, not the positions.
    MemTable packet;
    packet.SetFields({{"OEM1", T::Text}, {"ID", T::Integer}});
    packet.AppendRow();
    packet.SetValue(0, 0, QStringLiteral("X-1"));
    packet.SetValue(0, 1, 42);
    // After the reload ADI is gone and OEM1 and ID sit at table columns 0 and 1, yet the model
    // keeps its three columns in binding order.
    table.Assign(packet);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.index(0, 0).data().toString(), QString());
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("X-1"));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("42"));
}

void TestMemTableModel::rawValueAndRolesForSortingAndExport()
{
    MemTable table;
    fillEveryType(table);
    MemTableModel model;
    // Model columns are FIYAT 0, ADI 1, ID 2 (check state) and TARIH 3.
    model.SetBindings({{"FIYAT"}, {"ADI"}, {"ID", {}, {}, true}, {"TARIH"}});
    model.SetTable(&table);
    QCOMPARE(model.index(0, 0).data(MemTableModel::RawValueRole), QVariant(1234.5));
    // A null cell gives an invalid QVariant, not zero.
    QVERIFY(!model.index(1, 0).data(MemTableModel::RawValueRole).isValid());
    QCOMPARE(model.index(0, 3).data(MemTableModel::RawValueRole).toDate(), QDate(2024, 3, 9));
    // The float column is right-aligned and the text column left-aligned, both vertically centred.
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(model.index(0, 2).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked); // ID is 7
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Table column 0 is ID; one SetValue gives exactly one dataChanged, and in these tests 7 shows
    // Unchecked while 1 shows Checked.
    table.SetValue(0, 0, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 2).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    // Only bindings flagged for check state answer CheckStateRole.
    QVERIFY(!model.index(0, 1).data(Qt::CheckStateRole).isValid());
}

QTEST_GUILESS_MAIN(TestMemTableModel)
#include "tst_memtablemodel.moc"
