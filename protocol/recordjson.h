#pragma once

#include "protocol/recordfield.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <any>
#include <optional>
#include <tuple>

// JSON form of a transfer record:
//   {"type":"<unit>.<class>","id":<n>,"fields":{"F...":value,...}}
// null stands for no object; a later appearance of an object already read in the same value may
// be written {"type":"<unit>.<class>","ref":<id of the first appearance>}.
//
// Field order: the field tables keep declaration order and the writer inserts in that order, but
// a JSON object's member order carries no meaning (QJsonObject even sorts its keys, and so does
// the frame encoder). Readers therefore look every field up by name and never rely on order.
//
// Records are values here, so the writer never emits "ref": every element of a list is written in
// full with its own id. The reader accepts "ref" and resolves it to the first appearance.
//
// Errors: a malformed value throws wire::ProtocolError naming the record, field and problem.
// A missing field is an error (the marshaller writes every field); unknown extra fields are
// ignored so that a newer server can add fields.

namespace recordjson {

template<class R>
QString TypeName()
{
    return QString::fromLatin1(RecordTraits<R>::Unit()) + u'.' + QLatin1String(RecordTraits<R>::Name);
}

class WriteContext
{
public:
    int NextId() { return ++m_lastId; }

private:
    int m_lastId = 0;
};

class ReadContext
{
public:
    void Begin(qint64 id, const QString &path);
    void Finish(qint64 id, std::any value) { m_seen[id] = std::move(value); }

    template<class R>
    R Resolve(qint64 id, const QString &path) const
    {
        const R *found = std::any_cast<R>(&Lookup(id, path));
        if (!found)
            FailRefType(id, path);
        return *found;
    }

private:
    const std::any &Lookup(qint64 id, const QString &path) const;
    [[noreturn]] static void FailRefType(qint64 id, const QString &path);

    QHash<qint64, std::any> m_seen; // empty while the object is still being read
};

[[noreturn]] void Fail(const QString &path, const QString &problem, const QString &field = {});

QJsonValue WriteScalar(const QString &value, const QString &path);
QJsonValue WriteScalar(qint32 value, const QString &path);
QJsonValue WriteScalar(double value, const QString &path);
QJsonValue WriteScalar(bool value, const QString &path);

void ReadScalar(const QJsonValue &value, QString &target, const QString &path);
void ReadScalar(const QJsonValue &value, qint32 &target, const QString &path);
void ReadScalar(const QJsonValue &value, double &target, const QString &path);
void ReadScalar(const QJsonValue &value, bool &target, const QString &path);

// The parts of a record object, checked: its "type" must be expectedType.
struct ObjectParts
{
    bool isRef = false;
    qint64 id = 0;
    QJsonObject fields;
};
ObjectParts SplitObject(const QJsonValue &value, const QString &expectedType, const QString &path);
QJsonValue FieldValue(const QJsonObject &fields, const char *name, const QString &path);
QJsonArray ArrayValue(const QJsonValue &value, const QString &path);

template<class R>
QJsonObject Write(const R &record, WriteContext &context, const QString &path);
template<class R>
R Read(const QJsonValue &value, ReadContext &context, const QString &path);

template<class T>
QJsonValue WriteMember(const T &value, WriteContext &, const QString &path)
{
    return WriteScalar(value, path);
}

template<class E>
QJsonValue WriteMember(const QList<E> &items, WriteContext &context, const QString &path)
{
    QJsonArray array;
    for (qsizetype i = 0; i < items.size(); ++i)
        array.append(Write(items[i], context, path + u'[' + QString::number(i) + u']'));
    return array;
}

template<class T>
void ReadMember(const QJsonValue &value, T &target, ReadContext &, const QString &path)
{
    ReadScalar(value, target, path);
}

template<class E>
void ReadMember(const QJsonValue &value, QList<E> &target, ReadContext &context, const QString &path)
{
    const QJsonArray array = ArrayValue(value, path);
    target.clear();
    target.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        target.append(Read<E>(array[i], context, path + u'[' + QString::number(i) + u']'));
}

template<class R>
QJsonObject Write(const R &record, WriteContext &context, const QString &path)
{
    const int id = context.NextId();
    QJsonObject fields;
    std::apply(
        [&](const auto &...field) {
            (fields.insert(QLatin1String(field.name),
                           WriteMember(record.*(field.member), context,
                                       path + u'.' + QLatin1String(field.name))),
             ...);
        },
        RecordTraits<R>::Fields);
    return QJsonObject{{QStringLiteral("type"), TypeName<R>()},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("fields"), fields}};
}

template<class R>
R Read(const QJsonValue &value, ReadContext &context, const QString &path)
{
    const ObjectParts parts = SplitObject(value, TypeName<R>(), path);
    if (parts.isRef)
        return context.template Resolve<R>(parts.id, path);
    context.Begin(parts.id, path);
    R record;
    std::apply(
        [&](const auto &...field) {
            (ReadMember(FieldValue(parts.fields, field.name, path), record.*(field.member), context,
                        path + u'.' + QLatin1String(field.name)),
             ...);
        },
        RecordTraits<R>::Fields);
    context.Finish(parts.id, record);
    return record;
}

} // namespace recordjson

template<class R>
QJsonValue RecordToJson(const R &record)
{
    recordjson::WriteContext context;
    return recordjson::Write(record, context, QLatin1String(RecordTraits<R>::Name));
}

template<class R>
QJsonValue RecordToJson(const std::optional<R> &record)
{
    return record ? RecordToJson(*record) : QJsonValue(QJsonValue::Null);
}

// Throws wire::ProtocolError for null as well: use OptionalRecordFromJson where null is allowed.
template<class R>
R RecordFromJson(const QJsonValue &value)
{
    recordjson::ReadContext context;
    return recordjson::Read<R>(value, context, QLatin1String(RecordTraits<R>::Name));
}

template<class R>
std::optional<R> OptionalRecordFromJson(const QJsonValue &value)
{
    if (value.isNull())
        return std::nullopt;
    return RecordFromJson<R>(value);
}
