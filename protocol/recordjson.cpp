/*
 * Implements the non-template checks behind the record JSON reader and writer: scalar conversion
 * with range checks, splitting a record object into its type, id and fields or into a reference,
 * and the id bookkeeping that lets a "ref" resolve to an earlier object. Every failure goes
 * through Fail, which throws wire::ProtocolError with the path to the value as its prefix.
 * ReadContext::Begin runs before a record's fields are read and Finish after them, so a ref to an
 * object still being read is caught.
 */
#include "protocol/recordjson.h"

#include "platform/wire/errors.h"

#include <cmath>
#include <limits>

namespace recordjson {

namespace {

// Names the JSON kind for error messages; Undefined, which QJsonObject::value returns for a
// missing key, reads "nothing".
QString Describe(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

// Accepts only a whole number from 1 to the qint32 maximum, so 3 passes while 0, 2.5 or the string
// "3" fail; the value is then widened to qint64.
qint64 IdOf(const QJsonValue &value, const QString &path, const char *member)
{
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::trunc(number) || number < 1
        || number > double(std::numeric_limits<qint32>::max()))
        Fail(path, QStringLiteral("\"%1\" must be a positive integer, got %2")
                       .arg(QLatin1String(member), Describe(value)));
    return qint64(number);
}

} // namespace

void Fail(const QString &path, const QString &problem, const QString &field)
{
    throw wire::ProtocolError(path + QStringLiteral(": ") + problem, field);
}

// Stores the id with an empty std::any as a marker that the object is still open; Lookup then uses
// has_value to tell an unknown id from an open one.
void ReadContext::Begin(qint64 id, const QString &path)
{
    if (m_seen.contains(id))
        Fail(path, QStringLiteral("object id %1 appears twice").arg(id));
    m_seen.insert(id, std::any());
}

const std::any &ReadContext::Lookup(qint64 id, const QString &path) const
{
    const auto found = m_seen.constFind(id);
    if (found == m_seen.constEnd())
        Fail(path, QStringLiteral("\"ref\" %1 names no earlier object").arg(id));
    if (!found->has_value())
        Fail(path, QStringLiteral("\"ref\" %1 names an object that contains this one").arg(id));
    return *found;
}

void ReadContext::FailRefType(qint64 id, const QString &path)
{
    Fail(path, QStringLiteral("\"ref\" %1 names an object of another type").arg(id));
}

QJsonValue WriteScalar(const QString &value, const QString &)
{
    return value;
}

QJsonValue WriteScalar(qint32 value, const QString &)
{
    return value;
}

QJsonValue WriteScalar(double value, const QString &path)
{
    if (!std::isfinite(value))
        Fail(path, QStringLiteral("a number that is not finite cannot be sent"));
    return value;
}

QJsonValue WriteScalar(bool value, const QString &)
{
    return value;
}

void ReadScalar(const QJsonValue &value, QString &target, const QString &path)
{
    if (!value.isString())
        Fail(path, QStringLiteral("expected a string, got %1").arg(Describe(value)));
    target = value.toString();
}

void ReadScalar(const QJsonValue &value, qint32 &target, const QString &path)
{
    // The isDouble test rejects non-numbers before the range checks matter; the message prints the
    // number with 17 significant digits, so 2147483648 or 1.5 shows exactly.
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::trunc(number)
        || number < double(std::numeric_limits<qint32>::min())
        || number > double(std::numeric_limits<qint32>::max()))
        Fail(path, QStringLiteral("expected a 32-bit integer, got %1")
                       .arg(value.isDouble() ? QString::number(number, 'g', 17) : Describe(value)));
    target = qint32(number);
}

void ReadScalar(const QJsonValue &value, double &target, const QString &path)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        Fail(path, QStringLiteral("expected a number, got %1").arg(Describe(value)));
    target = value.toDouble();
}

void ReadScalar(const QJsonValue &value, bool &target, const QString &path)
{
    if (!value.isBool())
        Fail(path, QStringLiteral("expected true or false, got %1").arg(Describe(value)));
    target = value.toBool();
}

ObjectParts SplitObject(const QJsonValue &value, const QString &expectedType, const QString &path)
{
    if (!value.isObject())
        Fail(path, QStringLiteral("expected a %1 object, got %2").arg(expectedType, Describe(value)));
    const QJsonObject object = value.toObject();
    const QJsonValue type = object.value(QLatin1String("type"));
    // A missing "type" reads as an empty string, which does not match the dotted type name, and
    // the message then describes it as "nothing".
    if (type.toString() != expectedType)
        Fail(path, QStringLiteral("expected \"type\" %1, got %2")
                       .arg(expectedType, type.isString() ? type.toString() : Describe(type)));
    ObjectParts parts;
    // A reference carries only its id; its fields are not read, and the caller resolves the id
    // through ReadContext.
    if (object.contains(QLatin1String("ref"))) {
        parts.isRef = true;
        parts.id = IdOf(object.value(QLatin1String("ref")), path, "ref");
        return parts;
    }
    parts.id = IdOf(object.value(QLatin1String("id")), path, "id");
    const QJsonValue fields = object.value(QLatin1String("fields"));
    if (!fields.isObject())
        Fail(path, QStringLiteral("\"fields\" must be an object, got %1").arg(Describe(fields)));
    parts.fields = fields.toObject();
    return parts;
}

QJsonValue FieldValue(const QJsonObject &fields, const char *name, const QString &path)
{
    // The name is also passed to ProtocolError as its field argument, so a catcher can tell which
    // field was missing.
    const auto found = fields.constFind(QLatin1String(name));
    if (found == fields.constEnd())
        Fail(path, QStringLiteral("field %1 is missing").arg(QLatin1String(name)), QLatin1String(name));
    return found.value();
}

QJsonArray ArrayValue(const QJsonValue &value, const QString &path)
{
    if (!value.isArray())
        Fail(path, QStringLiteral("expected an array, got %1").arg(Describe(value)));
    return value.toArray();
}

} // namespace recordjson
