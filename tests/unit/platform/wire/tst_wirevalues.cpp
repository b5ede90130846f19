/*
 * Tests the JSON forms of wire values. A MemTable becomes {"columns":[...],"rows":[[...]]}, with a
 * typed descriptor for each column and one array per row. The scalar readers throw a ProtocolError
 * on a wrong type, an out-of-range number or a non-finite number. The file also covers base64
 * streams and OLE day-number dates. everyTypeTable supplies three rows over the eight field types:
 * extreme values, a row of nulls, and empty or zero values that must stay distinct from null.
 */
#include "platform/data/displayformat.h"
#include "platform/data/memtable.h"
#include "platform/wire/errors.h"
#include "platform/wire/values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

using FieldType = MemTable::FieldType;

namespace {

MemTable everyTypeTable()
{
    MemTable t;
    t.SetFields({{QStringLiteral("STOKNO"), FieldType::Integer},
                 {QStringLiteral("SAYAC"), FieldType::LargeInt},
                 {QStringLiteral("FIYAT"), FieldType::Float},
                 {QStringLiteral("ADI"), FieldType::Text, 100},
                 {QStringLiteral("SEC"), FieldType::Boolean},
                 {QStringLiteral("TARIH"), FieldType::Date},
                 {QStringLiteral("ZAMAN"), FieldType::DateTime},
                 {QStringLiteral("RESIM"), FieldType::Blob}});
    int r = t.AppendRow();
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int; this is
    // the int32 minimum.
    t.SetValue(r, 0, -2147483647 - 1);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the round trip fails if a
    // LargeInt passes through a double.
    t.SetValue(r, 1, qlonglong(9007199254740993LL));
    t.SetValue(r, 2, 1234567.891);
    t.SetValue(r, 3, QStringLiteral("Fren balatası \"ön\" — ĞÜŞİÖÇ"));
    t.SetValue(r, 4, true);
    t.SetValue(r, 5, QDate(2026, 12, 11));
    t.SetValue(r, 6, QDateTime(QDate(2026, 12, 11), QTime(14, 30, 0)));
    // The explicit length 7 keeps the leading NUL byte, which would otherwise end the literal.
    t.SetValue(r, 7, QByteArray("\x00\x01\xff GIF", 7));
    // The new row is left untouched, so its cells stay null.
    r = t.AppendRow(); // every cell null
    r = t.AppendRow();
    t.SetValue(r, 0, 0);
    // An empty string and an empty byte array are set values, unlike the null cells of row 1.
    t.SetValue(r, 3, QString());
    t.SetValue(r, 4, false);
    // The OLE epoch day plus 5 milliseconds checks that fractions of a second survive.
    t.SetValue(r, 6, QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0, 5)));
    t.SetValue(r, 7, QByteArray());
    return t;
}

QJsonObject parse(const char *json) { return QJsonDocument::fromJson(json).object(); }

} // namespace

class TestWireValues : public QObject
{
    Q_OBJECT

private slots:
    void tableRoundTripKeepsTypesValuesAndNulls()
    {
        const MemTable source = everyTypeTable();
        // Through text, as on the wire.
        const QByteArray text = QJsonDocument(wire::TableToJson(source).toObject()).toJson(QJsonDocument::Compact);
        // Parsing back from compact text matches what a peer receives, not an in-memory
        // QJsonObject.
        const MemTable back = wire::TableFromJson(QJsonDocument::fromJson(text).object());

        QCOMPARE(back.FieldCount(), source.FieldCount());
        QCOMPARE(back.RecordCount(), source.RecordCount());
        for (int c = 0; c < source.FieldCount(); ++c) {
            QCOMPARE(back.FieldAt(c).name, source.FieldAt(c).name);
            QCOMPARE(back.FieldAt(c).type, source.FieldAt(c).type);
            for (int r = 0; r < source.RecordCount(); ++r) {
                QCOMPARE(back.IsNull(r, c), source.IsNull(r, c));
                QCOMPARE(back.Value(r, c), source.Value(r, c));
            }
        }
        QCOMPARE(back.FieldAt(3).size, 100);
        // The rebuilt table is expected to start on its first record.
        QCOMPARE(back.RecNo(), 0);
    }

    void tableWireForm()
    {
        const QJsonObject json = wire::TableToJson(everyTypeTable()).toObject();
        const QJsonArray columns = json.value("columns").toArray();
        // Only the text column carries "size"; the float column has no size key.
        QCOMPARE(columns.at(3).toObject(), parse(R"({"name":"ADI","type":"text","size":100})"));
        QCOMPARE(columns.at(2).toObject(), parse(R"({"name":"FIYAT","type":"float"})"));
        const QJsonArray row = json.value("rows").toArray().at(0).toArray();
        QCOMPARE(row.at(5).toString(), QStringLiteral("2026-12-11"));
        QCOMPARE(row.at(6).toString(), QStringLiteral("2026-12-11T14:30:00"));
        // Blob cells travel as base64 text.
        QCOMPARE(row.at(7).toString(), QStringLiteral("AAH/IEdJRg=="));
        // A null cell is written as JSON null.
        QVERIFY(json.value("rows").toArray().at(1).toArray().at(0).isNull());
    }

    void floatColumnsGetTheDecimalDisplayFormat()
    {
        // Only float columns get DecimalDisplayFormat; the integer, text and largeint columns keep
        // an empty format, and a null in a float column stays null.
        const MemTable t = wire::TableFromJson(parse(R"({"columns":[
            {"name":"STOKNO","type":"integer"},{"name":"ADI","type":"text","size":50},
            {"name":"FIYAT","type":"float"},{"name":"ADET","type":"largeint"},{"name":"IND1","type":"float"}],
            "rows":[[1,"a",2.5,3,null]]})"));
        QCOMPARE(t.FieldAt(2).displayFormat, QString::fromLatin1(DecimalDisplayFormat));
        QCOMPARE(t.FieldAt(4).displayFormat, QString::fromLatin1(DecimalDisplayFormat));
        QVERIFY(t.FieldAt(0).displayFormat.isEmpty());
        QVERIFY(t.FieldAt(1).displayFormat.isEmpty());
        QVERIFY(t.FieldAt(3).displayFormat.isEmpty());
        QVERIFY(t.IsNull(0, 4));
        QCOMPARE(t.Value(0, "FIYAT").toDouble(), 2.5);
    }

    void zeroRowsKeepColumns()
    {
        // An empty "rows" array still gives an open table with its columns, positioned at Eof.
        const MemTable t = wire::TableFromJson(parse(R"({"columns":[{"name":"A","type":"boolean"}],"rows":[]})"));
        QVERIFY(t.IsOpen());
        QCOMPARE(t.FieldCount(), 1);
        QCOMPARE(t.RecordCount(), 0);
        QVERIFY(t.Eof());
    }

    void largeTableRoundTrip()
    {
        constexpr int Rows = 100000;
        constexpr int Columns = 35;
        QJsonArray columns;
        for (int c = 0; c < Columns; ++c) {
            // The type follows c % 3, so column 33 is integer, 34 is float and 2 is text, as the
            // checks below expect.
            const char *type = c % 3 == 0 ? "integer" : c % 3 == 1 ? "float" : "text";
            columns.append(QJsonObject{{"name", QStringLiteral("C%1").arg(c)}, {"type", type}, {"size", 20}});
        }
        QJsonArray rows;
        for (int r = 0; r < Rows; ++r) {
            QJsonArray row;
            for (int c = 0; c < Columns; ++c) {
                if (c % 3 == 0)
                    row.append(r);
                else if (c % 3 == 1)
                    row.append(r + 0.25);
                else
                    row.append(QStringLiteral("S%1").arg(r));
            }
            rows.append(row);
        }
        const MemTable t = wire::TableFromJson(QJsonObject{{"columns", columns}, {"rows", rows}});
        QCOMPARE(t.RecordCount(), Rows);
        QCOMPARE(t.FieldCount(), Columns);
        QCOMPARE(t.IntAt(Rows - 1, 33), Rows - 1);
        QCOMPARE(t.FloatAt(Rows - 1, 34), Rows - 1 + 0.25);
        QCOMPARE(t.TextAt(12345, 2), QStringLiteral("S12345"));
        // Converting back must reproduce the input rows exactly; r + 0.25 is exactly
        // representable, so no float noise appears.
        QCOMPARE(wire::TableToJson(t).toObject().value("rows").toArray(), rows);
    }

    void badTablesAreRejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("row too short") << QByteArray(R"({"columns":[{"name":"A","type":"integer"},{"name":"B","type":"text"}],"rows":[[1]]})") << "1 values for 2 columns";
        // Row numbers in the message count from 0, so the second row is "Row 1".
        QTest::newRow("row too long") << QByteArray(R"({"columns":[{"name":"A","type":"integer"}],"rows":[[1],[1,2]]})") << "Row 1 has 2 values";
        QTest::newRow("unknown column type") << QByteArray(R"({"columns":[{"name":"A","type":"money"}],"rows":[]})") << "money";
        QTest::newRow("text in an integer column") << QByteArray(R"({"columns":[{"name":"A","type":"integer"}],"rows":[["1"]]})") << "column A";
        QTest::newRow("integer out of int32 range") << QByteArray(R"({"columns":[{"name":"A","type":"integer"}],"rows":[[2147483648]]})") << "int32";
        QTest::newRow("fraction in a largeint column") << QByteArray(R"({"columns":[{"name":"A","type":"largeint"}],"rows":[[1.5]]})") << "int64";
        // 2026-02-30 is not a real day; the datetime row uses a space where "T" is expected.
        QTest::newRow("bad date") << QByteArray(R"({"columns":[{"name":"A","type":"date"}],"rows":[["2026-02-30"]]})") << "Invalid date";
        QTest::newRow("bad datetime") << QByteArray(R"({"columns":[{"name":"A","type":"datetime"}],"rows":[["2026-12-11 14:30"]]})") << "Invalid date";
        QTest::newRow("bad base64") << QByteArray(R"({"columns":[{"name":"A","type":"blob"}],"rows":[["@@@"]]})") << "base64";
        QTest::newRow("number in a boolean column") << QByteArray(R"({"columns":[{"name":"A","type":"boolean"}],"rows":[[1]]})") << "boolean";
        QTest::newRow("row not an array") << QByteArray(R"({"columns":[{"name":"A","type":"integer"}],"rows":[{"A":1}]})") << "not an array";
        QTest::newRow("no rows") << QByteArray(R"({"columns":[{"name":"A","type":"integer"}]})") << "rows";
        QTest::newRow("column without name") << QByteArray(R"({"columns":[{"type":"integer"}],"rows":[]})") << "no name";
    }

    void badTablesAreRejected()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, mentions);
        try {
            wire::TableFromJson(QJsonDocument::fromJson(json).object());
            QFAIL("accepted");
        } catch (const wire::ProtocolError &e) {
            // Only a substring of the error text is checked, so the wording around it can change.
            QVERIFY2(e.Text().contains(mentions), qPrintable(e.Text()));
        }
    }

    void scalarReaders()
    {
        // The int32 bounds are accepted and one past each bound is refused. The text "7", the
        // fraction 7.5 and an undefined QJsonValue are refused too, so there is no coercion.
        QCOMPARE(wire::ToInt32(QJsonValue(-2147483647 - 1)), std::numeric_limits<qint32>::min());
        QCOMPARE(wire::ToInt32(QJsonValue(2147483647)), 2147483647);
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToInt32(QJsonValue(qint64(2147483648LL))));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToInt32(QJsonValue(qint64(-2147483649LL))));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToInt32(QJsonValue(QStringLiteral("7"))));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToInt32(QJsonValue(7.5)));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToInt32(QJsonValue()));
        QCOMPARE(wire::ToInt64(QJsonValue(qint64(1) << 60)), qint64(1) << 60);
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToInt64(QJsonValue(true)));
        // An integer JSON value is accepted as a double, while ToBool refuses 0 and ToText refuses
        // null.
        QCOMPARE(wire::ToDouble(QJsonValue(3)), 3.0);
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToDouble(QJsonValue(std::numeric_limits<double>::quiet_NaN())));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToDouble(QJsonValue(std::numeric_limits<double>::infinity())));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::FromDouble(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::FromDouble(-std::numeric_limits<double>::infinity()));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToBool(QJsonValue(0)));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToText(QJsonValue::Null));
    }

    void nanInAFloatColumnCannotBeSent()
    {
        MemTable t;
        t.SetFields({{QStringLiteral("F"), FieldType::Float}});
        // A non-finite value stored in a Float column makes TableToJson throw rather than emit an
        // invalid number.
        t.SetValue(t.AppendRow(), 0, std::numeric_limits<double>::infinity());
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::TableToJson(t));
    }

    void streams()
    {
        const QByteArray bytes("\x89PNG\r\n\x1a\n\x00\xff", 10);
        QCOMPARE(wire::StreamFromJson(wire::StreamToJson(bytes)), bytes);
        // Null reads as an empty byte array, while a non-base64 string or a number is refused.
        QCOMPARE(wire::StreamFromJson(QJsonValue::Null), QByteArray());
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::StreamFromJson(QJsonValue(QStringLiteral("not base64!"))));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::StreamFromJson(QJsonValue(12)));
    }

    void oleDates_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<double>("ole");
        // OLE dates count days from 1899-12-30, with the fraction as the time of day; for example,
        // 1900-01-01 is 2.0 and 18:00 adds 0.75.
        QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("1900-01-01") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << 2.0;
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 11), QTime(18, 0)) << 46367.75;
        // Before the epoch the fraction still adds time to the whole day: -1.25 is day -1
        // (1899-12-29) plus 0.25 (06:00), not day -2 plus 0.75.
        QTest::newRow("before the epoch") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
    }

    void oleDates()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(double, ole);
        QCOMPARE(wire::ToOleDate(dateTime), ole);
        QCOMPARE(wire::FromOleDate(ole), dateTime);
    }

    void oleDateEdges()
    {
        // Rounding never gives 24:00; it rolls over to the next day.
        QCOMPARE(wire::FromOleDate(1.9999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        const QDateTime withSeconds(QDate(2026, 3, 1), QTime(23, 59, 59));
        // A time of 23:59:59 must survive the trip through a double without drifting a second.
        QCOMPARE(wire::FromOleDate(wire::ToOleDate(withSeconds)), withSeconds);
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::FromOleDate(std::numeric_limits<double>::quiet_NaN()));
        // A day count of 1e12 is out of range, and an invalid QDateTime cannot be converted.
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::FromOleDate(1e12));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::ToOleDate(QDateTime()));
    }
};

QTEST_GUILESS_MAIN(TestWireValues)
#include "tst_wirevalues.moc"
