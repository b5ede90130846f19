/*
 * Tests the table helpers TabloDoluMu, SeciliVarMi and OndalikFormatUygula on a MemTable.
 * SeciliVarMi scans SEC from the first row and leaves the cursor where the scan stopped, so the
 * rows check both the answer and the resulting RecNo. OndalikFormatUygula gives each Float field
 * the decimal display format and leaves the other fields without one. FormatNumber then renders
 * values in that format for each locale.
 */
#include "client/util/tablokontrolleri.h"
#include "platform/data/displayformat.h"
#include "platform/data/memtable.h"

#include <QTest>

using T = MemTable::FieldType;

namespace {

MemTable sepet(const QVariantList &secimler)
{
    // Builds a basket with rows numbered from 1 and one SEC value for each entry in secimler; an
    // entry may be null or any number.
    MemTable t;
    t.SetFields({{"SIRANO", T::Integer}, {"ADI", T::Text, 50}, {"SEC", T::Integer}});
    for (int i = 0; i < secimler.size(); ++i) {
        const int row = t.AppendRow();
        t.SetValue(row, 0, i + 1);
        t.SetValue(row, 1, QStringLiteral("KALEM %1").arg(i + 1));
        t.SetValue(row, 2, secimler[i]);
    }
    return t;
}

} // namespace

class TstTabloKontrolleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closedAndEmptyTables()
    {
        MemTable closed;
        QVERIFY(!TabloDoluMu(closed));
        QVERIFY(!SeciliVarMi(closed));

        MemTable empty = sepet({});
        QVERIFY(empty.IsOpen());
        QVERIFY(!TabloDoluMu(empty));
        QVERIFY(!SeciliVarMi(empty));
        // An open but empty table keeps its cursor at 0.
        QCOMPARE(empty.RecNo(), 0);

        MemTable emptied = sepet({1, 1});
        emptied.EmptyDataSet();
        QVERIFY(!SeciliVarMi(emptied));
    }

    void seciliVarMi_data()
    {
        QTest::addColumn<QVariantList>("secimler");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("secili");
        QTest::addColumn<int>("recNo");

        // The start row is ignored because the scan begins at row 0. It stops on the first SEC
        // equal to 1; with none, it ends at RecordCount, which is 3 here.
        QTest::newRow("none selected: past the last row") << QVariantList{0, 0, 0} << 1 << false << 3;
        QTest::newRow("first selected row") << QVariantList{0, 1, 1} << 2 << true << 1;
        QTest::newRow("walks from the first row") << QVariantList{1, 0} << 2 << true << 0;
        QTest::newRow("null is not selected") << QVariantList{QVariant(), 1} << 0 << true << 1;
        // Null, 2 and -1 do not count as selected; only 1 does.
        QTest::newRow("other values are not selected") << QVariantList{2, -1, 0} << 0 << false << 3;
    }

    void seciliVarMi()
    {
        QFETCH(QVariantList, secimler);
        QFETCH(int, start);
        QFETCH(bool, secili);
        QFETCH(int, recNo);
        MemTable t = sepet(secimler);
        t.MoveTo(start);
        QVERIFY(TabloDoluMu(t));
        QCOMPARE(SeciliVarMi(t), secili);
        QCOMPARE(t.RecNo(), recNo);
    }

    void ondalikFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tr_TR") << "tr_TR" << "1.234.567,89";
        QTest::newRow("C") << "C" << "1,234,567.89";
    }

    void ondalikFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        MemTable t;
        t.SetFields({{"STOKNO", T::Integer}, {"FIYAT", T::Float}, {"ADET", T::LargeInt}, {"ADI", T::Text, 20},
                     {"TUTAR", T::Float}, {"TARIH", T::Date}});
        const int row = t.AppendRow();
        // Only the FIYAT cell gets a value. The loop still expects both Float fields, FIYAT and
        // TUTAR, to get the format, which is chosen by field type.
        t.SetValue(row, 1, 1234567.891);
        OndalikFormatUygula(t);

        for (int c = 0; c < t.FieldCount(); ++c) {
            const bool isFloat = t.FieldAt(c).type == T::Float;
            QCOMPARE(t.FieldAt(c).displayFormat, isFloat ? QString(DecimalDisplayFormat) : QString());
        }
        // 1234567.891 is shown with two decimals and grouping: tr_TR groups with dots and uses a
        // comma for decimals.
        QCOMPARE(FormatNumber(t.FloatAt(row, 1), t.FieldAt(1).displayFormat, QLocale(locale)), shown);
    }
};

QTEST_GUILESS_MAIN(TstTabloKontrolleri)
#include "tst_tablokontrolleri.moc"
