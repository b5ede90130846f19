/*
 * Converts values between their JSON wire form and Qt types. It covers scalar readers that check
 * the JSON kind and throw ProtocolError, base64 streams, OLE Automation dates and whole MemTable
 * tables. A table travels as a "columns" array of name, type and optional size, plus a "rows"
 * array of value arrays of equal length. TableFromJson builds the field list first and then
 * converts each non-null cell by its column type through cellFromJson; TableToJson walks the table
 * back out through cellToJson. Dates travel as "yyyy-MM-dd" text, and date-times as wall-clock
 * text with no zone.
 */
#include "platform/wire/values.h"

#include "platform/data/displayformat.h"
#include "platform/wire/errors.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace wire {

namespace {

using FieldType = MemTable::FieldType;

struct TypeName
{
    FieldType type;
    QLatin1StringView name;
};

// Maps field types to wire names in both directions; typeName and typeFromName both scan this
// table, so a new type needs an entry here.
constexpr TypeName TypeNames[] = {
    {FieldType::Integer, QLatin1StringView("integer")},
    {FieldType::LargeInt, QLatin1StringView("largeint")},
    {FieldType::Float, QLatin1StringView("float")},
    {FieldType::Text, QLatin1StringView("text")},
    {FieldType::Boolean, QLatin1StringView("boolean")},
    {FieldType::Date, QLatin1StringView("date")},
    {FieldType::DateTime, QLatin1StringView("datetime")},
    {FieldType::Blob, QLatin1StringView("blob")},
};

constexpr qint64 OleEpochJulianDay = 2415019; // 1899-12-30
constexpr qint64 MsecsPerDay = 86400000;

// Builds the "got" part of wrongKind messages, as in "Expected an int32, got the number 2.5".
QString describe(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("the number %1").arg(value.toDouble());
    case QJsonValue::String: return QStringLiteral("text");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

[[noreturn]] void wrongKind(const char *expected, const QJsonValue &value)
{
    throw ProtocolError(QStringLiteral("Expected %1, got %2").arg(QLatin1String(expected), describe(value)));
}

qint64 wholeNumber(const QJsonValue &value, const char *expected)
{
    // Accepts only JSON numbers that are whole and fit in qint64.
    if (!value.isDouble())
        wrongKind(expected, value);
    // toInteger answers its default for anything that is not a whole qint64.
    const qint64 a = value.toInteger(0);
    // Calling toInteger with two different defaults tells a real result from a fallback. 7 gives 7
    // both times, while 2.5 or 1e30 give 0 and then 1 and are rejected.
    const qint64 b = value.toInteger(1);
    if (a != b)
        wrongKind(expected, value);
    return a;
}

QLatin1StringView typeName(FieldType type)
{
    for (const TypeName &t : TypeNames) {
        if (t.type == type)
            return t.name;
    }
    // Types missing from TypeNames are written as "text".
    return QLatin1StringView("text");
}

FieldType typeFromName(const QString &name)
{
    for (const TypeName &t : TypeNames) {
        if (name == t.name)
            return t.type;
    }
    // An absent "type" arrives as an empty string and ends here as an unknown column type.
    throw ProtocolError(QStringLiteral("Unknown column type \"%1\"").arg(name));
}

int digits(const QString &text, int from, int count)
{
    // Reads count decimal digits starting at from. Any other character makes the result -1, which
    // QDate and QTime refuse as a month, day, hour, minute, second or millisecond.
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "2026-12-11"
QDate parseDate(const QString &text)
{
    // Only the exact ten-character form is accepted: "2026-2-11" fails the length test, and
    // "2026-02-30" fails isValid.
    if (text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-') {
        const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
        if (date.isValid())
            return date;
    }
    throw ProtocolError(QStringLiteral("Invalid date \"%1\"").arg(text.left(40)));
}

// "2026-12-11T14:30:00", optionally with ".zzz" milliseconds; wall-clock time, no zone.
QDateTime parseDateTime(const QString &text)
{
    // For "2026-12-11T14:30:00.250" the length is 23 and index 19 holds '.', so msec is 250. A
    // 23-character text without the dot sets msec to -1 and is refused.
    if ((text.size() == 19 || text.size() == 23) && text.at(10) == u'T' && text.at(13) == u':'
        && text.at(16) == u':') {
        const QDate date = parseDate(text.left(10));
        int msec = 0;
        if (text.size() == 23)
            msec = text.at(19) == u'.' ? digits(text, 20, 3) : -1;
        const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2), msec);
        if (msec >= 0 && time.isValid())
            return QDateTime(date, time);
    }
    throw ProtocolError(QStringLiteral("Invalid date and time \"%1\"").arg(text.left(40)));
}

QString dateText(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString dateTimeText(const QDateTime &stamp)
{
    // Milliseconds are written only when they are nonzero, which gives the 19- or 23-character
    // forms that parseDateTime reads back.
    return stamp.toString(stamp.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                              : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QByteArray base64(const QJsonValue &value)
{
    if (!value.isString())
        wrongKind("base64 text", value);
    const QString text = value.toString();
    // With AbortOnBase64DecodingErrors, any character outside the base64 alphabet fails. toLatin1
    // turns characters beyond Latin-1 into '?', which fails as well.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ProtocolError(QStringLiteral("Invalid base64 data"));
    return std::move(decoded.decoded);
}

QVariant cellFromJson(FieldType type, const QJsonValue &cell)
{
    // TableFromJson calls this only for non-null cells. Dates come back as QDate, date-times as
    // QDateTime and blobs as raw bytes.
    switch (type) {
    case FieldType::Integer: return ToInt32(cell);
    case FieldType::LargeInt: return qlonglong(ToInt64(cell));
    case FieldType::Float: return ToDouble(cell);
    case FieldType::Text: return ToText(cell);
    case FieldType::Boolean: return ToBool(cell);
    case FieldType::Date: return parseDate(ToText(cell));
    case FieldType::DateTime: return parseDateTime(ToText(cell));
    case FieldType::Blob: return base64(cell);
    }
    return {};
}

QJsonValue cellToJson(const MemTable &table, int row, int column)
{
    if (table.IsNull(row, column))
        return QJsonValue::Null;
    // Integer and LargeInt cells both go out through IntAt. Date cells are read through IntAt as a
    // Julian day number, and blobs go out as base64 text.
    switch (table.FieldAt(column).type) {
    case FieldType::Integer:
    case FieldType::LargeInt: return QJsonValue(table.IntAt(row, column));
    case FieldType::Float: return FromDouble(table.FloatAt(row, column));
    case FieldType::Text: return table.TextAt(row, column);
    case FieldType::Boolean: return table.IntAt(row, column) != 0;
    case FieldType::Date: return dateText(QDate::fromJulianDay(table.IntAt(row, column)));
    case FieldType::DateTime: return dateTimeText(table.Value(row, column).toDateTime());
    case FieldType::Blob: return QString::fromLatin1(table.Value(row, column).toByteArray().toBase64());
    }
    return QJsonValue::Null;
}

MemTable::Field fieldFromJson(const QJsonValue &value, qsizetype index)
{
    // index appears only in the error messages raised before the column's name is known.
    if (!value.isObject())
        throw ProtocolError(QStringLiteral("Column %1 is not an object").arg(index));
    const QJsonObject column = value.toObject();
    MemTable::Field field;
    const QJsonValue name = column.value(QLatin1StringView("name"));
    if (!name.isString() || name.toString().isEmpty())
        throw ProtocolError(QStringLiteral("Column %1 has no name").arg(index));
    field.name = name.toString();
    field.type = typeFromName(column.value(QLatin1StringView("type")).toString());
    const QJsonValue size = column.value(QLatin1StringView("size"));
    // A missing or null size leaves the Field's default; a size that is present must be a
    // non-negative int32.
    if (!size.isUndefined() && !size.isNull()) {
        const qint32 s = ToInt32(size);
        if (s < 0)
            throw ProtocolError(QStringLiteral("Column %1 has a negative size").arg(field.name));
        field.size = s;
    }
    // Float columns always get the decimal display format, whatever the wire says.
    if (field.type == FieldType::Float)
        field.displayFormat = QLatin1StringView(DecimalDisplayFormat);
    return field;
}

} // namespace

QJsonValue TableToJson(const MemTable &table)
{
    QJsonArray columns;
    for (int c = 0; c < table.FieldCount(); ++c) {
        const MemTable::Field &field = table.FieldAt(c);
        QJsonObject column{{QStringLiteral("name"), field.name}, {QStringLiteral("type"), typeName(field.type)}};
        // Only text columns send a size.
        if (field.type == FieldType::Text)
            column.insert(QStringLiteral("size"), field.size);
        columns.append(column);
    }
    QJsonArray rows;
    for (int r = 0; r < table.RecordCount(); ++r) {
        QJsonArray row;
        for (int c = 0; c < table.FieldCount(); ++c)
            row.append(cellToJson(table, r, c));
        rows.append(row);
    }
    return QJsonObject{{QStringLiteral("columns"), columns}, {QStringLiteral("rows"), rows}};
}

MemTable TableFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        wrongKind("a table object", value);
    const QJsonObject object = value.toObject();
    const QJsonValue columnsValue = object.value(QLatin1StringView("columns"));
    const QJsonValue rowsValue = object.value(QLatin1StringView("rows"));
    // Both arrays are checked before any column or row is read, so a table missing either one is
    // refused whole.
    if (!columnsValue.isArray())
        throw ProtocolError(QStringLiteral("A table needs a \"columns\" array"));
    if (!rowsValue.isArray())
        throw ProtocolError(QStringLiteral("A table needs a \"rows\" array"));

    const QJsonArray columns = columnsValue.toArray();
    QList<MemTable::Field> fields;
    fields.reserve(columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i)
        fields.append(fieldFromJson(columns.at(i), i));
    // Column types are copied once, so the cell loop indexes a plain vector.
    std::vector<FieldType> types;
    types.reserve(size_t(fields.size()));
    for (const MemTable::Field &f : fields)
        types.push_back(f.type);

    MemTable table;
    table.SetFields(fields);
    const QJsonArray rows = rowsValue.toArray();
    const qsizetype width = fields.size();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonValue rowValue = rows.at(r);
        if (!rowValue.isArray())
            throw ProtocolError(QStringLiteral("Row %1 is not an array").arg(r));
        const QJsonArray row = rowValue.toArray();
        // Each row must hold exactly one value per column; with two columns, the row [1] gives
        // "Row 0 has 1 values for 2 columns".
        if (row.size() != width)
            throw ProtocolError(QStringLiteral("Row %1 has %2 values for %3 columns").arg(r).arg(row.size()).arg(width));
        const int tableRow = table.AppendRow();
        for (qsizetype c = 0; c < width; ++c) {
            const QJsonValue cell = row.at(c);
            // Null cells are skipped and keep whatever AppendRow gave them.
            if (cell.isNull())
                continue;
            try {
                table.SetValue(tableRow, int(c), cellFromJson(types[size_t(c)], cell));
            } catch (const ProtocolError &e) {
                // The inner message is wrapped with the row number and the column name, and the
                // column name is also passed to the error on its own.
                throw ProtocolError(QStringLiteral("Row %1, column %2: %3").arg(r).arg(fields[c].name, e.Text()),
                                    fields[c].name);
            }
        }
    }
    table.First();
    return table;
}

QJsonValue StreamToJson(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray StreamFromJson(const QJsonValue &value)
{
    // Null reads as the empty stream; any other kind must be valid base64 text.
    if (value.isNull())
        return {};
    return base64(value);
}

qint32 ToInt32(const QJsonValue &value)
{
    const qint64 number = wholeNumber(value, "an int32");
    // 3000000000 passes wholeNumber but exceeds 2147483647, so it throws here.
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        throw ProtocolError(QStringLiteral("The number %1 is outside the int32 range").arg(number));
    return qint32(number);
}

qint64 ToInt64(const QJsonValue &value) { return wholeNumber(value, "an int64"); }

double ToDouble(const QJsonValue &value)
{
    if (!value.isDouble())
        wrongKind("a number", value);
    const double number = value.toDouble();
    if (!std::isfinite(number))
        throw ProtocolError(QStringLiteral("Expected a finite number"));
    return number;
}

bool ToBool(const QJsonValue &value)
{
    if (!value.isBool())
        wrongKind("a boolean", value);
    return value.toBool();
}

QString ToText(const QJsonValue &value)
{
    if (!value.isString())
        wrongKind("text", value);
    return value.toString();
}

QJsonValue FromDouble(double value)
{
    if (!std::isfinite(value))
        throw ProtocolError(QStringLiteral("%1 has no form on the wire").arg(value));
    return value;
}

double ToOleDate(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        throw ProtocolError(QStringLiteral("An invalid date has no OLE form"));
    // 1899-12-29 18:00 gives days -1 and fraction 0.75, so the result is -1.75 rather than -0.25.
    const double days = double(dateTime.date().toJulianDay() - OleEpochJulianDay);
    const double fraction = double(dateTime.time().msecsSinceStartOfDay()) / double(MsecsPerDay);
    // Before the epoch the day counts down but the time of day still counts up.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime FromOleDate(double oleDate)
{
    constexpr double Limit = 2958466.0; // 9999-12-31
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > Limit)
        throw ProtocolError(QStringLiteral("%1 is not an OLE date").arg(oleDate));
    // The whole part gives the day and the absolute fractional part gives the time, mirroring
    // ToOleDate: -1.75 gives one day before the epoch at 18:00.
    qint64 days = qint64(std::trunc(oleDate));
    qint64 msecs = qRound64(std::fabs(oleDate - double(days)) * double(MsecsPerDay));
    // Rounding can reach a full day. For example 0.999999999999 rounds to 86400000 ms, which
    // carries over to 00:00 of the next day.
    if (msecs >= MsecsPerDay) {
        ++days;
        msecs -= MsecsPerDay;
    }
    return QDateTime(QDate::fromJulianDay(OleEpochJulianDay + days), QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

} // namespace wire
