/*
 * Tests MemTable, an in-memory table with typed fields, a row cursor and observers. basket builds
 * the two-row table shared by several cases. The cases cover storing and reading each field type
 * and nulls, moving the cursor with Locate and editing with Edit and Post, emptying a table versus
 * closing it, observer notifications held back by DisableControls, and number formatting with
 * DecimalDisplayFormat.
 */
#include "platform/data/displayformat.h"
#include "platform/data/memtable.h"

#include <QTest>

using T = MemTable::FieldType;

namespace {

MemTable basket()
{
    MemTable t;
    t.SetFields({{"SIRANO", T::Integer}, {"ADI", T::Text, 50}, {"FIYAT", T::Float}, {"SEC", T::Integer}});
    const QList<QVariantList> rows = {{1, "FREN BALATASI", 100.0, 0}, {2, "YAĞ FİLTRESİ", 33.33, 1}};
    for (const auto &r : rows) {
        const int row = t.AppendRow();
        for (int c = 0; c < r.size(); ++c)
            t.SetValue(row, c, r[c]);
    }
    return t;
}

struct CountingObserver : MemTableObserver
{
    // Counts each kind of notification so that the test can see which ones were sent.
    int aboutToReset = 0, reset = 0, cells = 0;
    void memTableAboutToReset() override { ++aboutToReset; }
    void memTableReset() override { ++reset; }
    void memTableCellChanged(int, int) override { ++cells; }
};

} // namespace

class TstMemTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedValuesAndNulls()
    {
        MemTable t;
        t.SetFields({{"I", T::Integer}, {"L", T::LargeInt}, {"F", T::Float}, {"S", T::Text, 10},
                     {"B", T::Boolean}, {"D", T::Date}, {"DT", T::DateTime}, {"X", T::Blob}});
        const int row = t.AppendRow();
        // A freshly appended row starts with null cells.
        QVERIFY(t.IsNull(row, 0));
        const QVariantList values = {42, qlonglong(1) << 40, 1.5, "İzmir", true, QDate(2026, 12, 11),
                                     QDateTime(QDate(2026, 12, 11), QTime(14, 30)), QByteArray("\x00\x01", 2)};
        for (int c = 0; c < values.size(); ++c)
            t.SetValue(row, c, values[c]);
        for (int c = 0; c < values.size(); ++c)
            QCOMPARE(t.Value(row, c), values[c]);
        // Setting an invalid QVariant makes the cell null again, and reading it back gives an
        // invalid QVariant.
        t.SetValue(row, 3, QVariant());
        QVERIFY(t.IsNull(row, 3));
        QVERIFY(!t.Value(row, 3).isValid());
    }

    void cursorLocateAndEdit()
    {
        MemTable t = basket();
        QVERIFY(t.Locate("ADI", "YAĞ FİLTRESİ"));
        QCOMPARE(t.RecNo(), 1);
        // Field names match in any letter case, and FieldByName reads the row that Locate moved
        // the cursor to.
        QCOMPARE(t.FieldByName("fiyat").toDouble(), 33.33);
        t.Edit();
        t.SetFieldValue("SEC", 0);
        t.Post();
        QCOMPARE(t.Value(1, "SEC").toInt(), 0);
        // A failed Locate leaves the cursor where it was.
        QVERIFY(!t.Locate("SIRANO", 9));
        QCOMPARE(t.RecNo(), 1);
        t.First();
        t.Next();
        t.Next();
        QVERIFY(t.Eof());
        // At Eof there is no current row, so Edit throws std::logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, t.Edit());
    }

    void closeEmptyAndAssign()
    {
        MemTable t = basket();
        // EmptyDataSet drops the rows but keeps the table open with its fields. Close drops the
        // fields as well, so lookups then return -1.
        t.EmptyDataSet();
        QVERIFY(t.IsOpen());
        QCOMPARE(t.RecordCount(), 0);
        QCOMPARE(t.FieldCount(), 4);
        t.Assign(basket());
        QCOMPARE(t.RecordCount(), 2);
        t.Close();
        QVERIFY(!t.IsOpen());
        QCOMPARE(t.FieldCount(), 0);
        QCOMPARE(t.FieldIndex("ADI"), -1);
    }

    void observersFollowDisableControls()
    {
        MemTable t = basket();
        CountingObserver o;
        t.AddObserver(&o);
        // While controls are disabled, Assign still sends the about-to-reset notice, but the reset
        // itself waits for EnableControls. The cell change made in between is never delivered.
        t.DisableControls();
        t.Assign(basket());
        t.SetValue(0, 0, 5);
        QCOMPARE(o.aboutToReset, 1);
        QCOMPARE(o.reset, 0);
        QCOMPARE(o.cells, 0);
        t.EnableControls();
        QCOMPARE(o.reset, 1);
        t.SetValue(0, 0, 6);
        QCOMPARE(o.cells, 1);
        MemTable copy = t; // copies never carry observers
        copy.SetValue(0, 0, 7);
        QCOMPARE(o.cells, 1);
        t.RemoveObserver(&o);
    }

    void numberFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("tr") << "tr_TR" << 1234567.891 << "1.234.567,89";
        QTest::newRow("C") << "C" << 1234567.891 << "1,234,567.89";
        // Two decimals are always kept, so 0.5 shows as 0,50 under tr_TR.
        QTest::newRow("tr small") << "tr_TR" << 0.5 << "0,50";
        QTest::newRow("negative") << "C" << -1000.0 << "-1,000.00";
    }
    void numberFormat()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(value, DecimalDisplayFormat, QLocale(locale)), text);
    }
};

QTEST_GUILESS_MAIN(TstMemTable)
#include "tst_memtable.moc"
