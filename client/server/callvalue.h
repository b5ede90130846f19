#pragma once

#include "platform/data/memtable.h"
#include "platform/wire/errors.h"
#include "platform/wire/values.h"
#include "protocol/catalogue.h"
#include "protocol/recordjson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <stdexcept>
#include <utility>

// How each C++ type of the proxy travels: which catalogue kinds it stands for, how it is written
// into a call and read from a reply. The proxy checks its own signatures against the catalogue
// with Fits, so the C++ declarations and the catalogue cannot drift apart unnoticed.
namespace callvalue {

using catalogue::Kind;

// An out parameter: sent as null, filled from the reply's "out" array.
template<class T>
struct OutArg
{
    T &target;
};

template<class T>
struct CallValue; // specialised below; records use the primary definition at the end

template<>
struct CallValue<QString>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Text; }
    static QJsonValue Encode(const QString &value) { return value; }
    static QString Decode(const QJsonValue &value) { return wire::ToText(value); }
};

template<>
struct CallValue<qint32>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Int32; }
    static QJsonValue Encode(qint32 value) { return value; }
    static qint32 Decode(const QJsonValue &value) { return wire::ToInt32(value); }
};

template<>
struct CallValue<qint64>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Int64; }
    static QJsonValue Encode(qint64 value) { return value; }
    static qint64 Decode(const QJsonValue &value) { return wire::ToInt64(value); }
};

template<>
struct CallValue<double>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Double; }
    // Not wire::FromDouble: a non-finite value is reported by the argument check with its name.
    static QJsonValue Encode(double value) { return value; }
    static double Decode(const QJsonValue &value) { return wire::ToDouble(value); }
};

template<>
struct CallValue<bool>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Bool; }
    static QJsonValue Encode(bool value) { return value; }
    static bool Decode(const QJsonValue &value) { return wire::ToBool(value); }
};

template<>
struct CallValue<MemTable>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Table || p.kind == Kind::Packet; }
    static QJsonValue Encode(const MemTable &value) { return wire::TableToJson(value); }
    static MemTable Decode(const QJsonValue &value) { return wire::TableFromJson(value); }
};

template<>
struct CallValue<QByteArray>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::Stream; }
    static QJsonValue Encode(const QByteArray &value) { return wire::StreamToJson(value); }
    static QByteArray Decode(const QJsonValue &value) { return wire::StreamFromJson(value); }
};

template<>
struct CallValue<QJsonArray>
{
    static bool Fits(const catalogue::Param &p) { return p.kind == Kind::JsonArray; }
    static QJsonValue Encode(const QJsonArray &value) { return value; }
    static QJsonArray Decode(const QJsonValue &value)
    {
        if (!value.isArray())
            throw wire::ProtocolError(QStringLiteral("expected a JSON array"));
        return value.toArray();
    }
};

// An untyped object argument (the server module's Sender) or a callback's name.
template<>
struct CallValue<QJsonValue>
{
    static bool Fits(const catalogue::Param &p)
    {
        return p.kind == Kind::Callback || (p.kind == Kind::Object && p.record.isEmpty());
    }
    static QJsonValue Encode(const QJsonValue &value) { return value; }
};

// Transfer records.
template<class R>
struct CallValue
{
    static bool Fits(const catalogue::Param &p)
    {
        return p.kind == Kind::Object && p.record == QLatin1String(RecordTraits<R>::Name);
    }
    static QJsonValue Encode(const R &value) { return RecordToJson(value); }
    static R Decode(const QJsonValue &value)
    {
        // The caller would copy the record at once, so no object cannot be handed on.
        if (value.isNull())
            throw wire::ProtocolError(QStringLiteral("the server returned no %1 object")
                                          .arg(QLatin1String(RecordTraits<R>::Name)));
        return RecordFromJson<R>(value);
    }
};

template<class A>
struct ArgTraits
{
    using Type = A;
    static constexpr bool out = false;
};

template<class T>
struct ArgTraits<OutArg<T>>
{
    using Type = T;
    static constexpr bool out = true;
};

template<class A>
void VerifyParam(const catalogue::Method &method, qsizetype index)
{
    const catalogue::Param &param = method.params[index];
    if (ArgTraits<A>::out != param.out || !CallValue<typename ArgTraits<A>::Type>::Fits(param))
        throw std::logic_error(QStringLiteral("proxy method %1 does not match the catalogue at parameter %2")
                                   .arg(method.name, param.name)
                                   .toStdString());
}

template<class R, class... A, std::size_t... I>
void VerifySignature(const catalogue::Method &method, std::index_sequence<I...>)
{
    if (qsizetype(sizeof...(A)) != method.params.size())
        throw std::logic_error(QStringLiteral("proxy method %1 has %2 parameters, the catalogue %3")
                                   .arg(method.name)
                                   .arg(sizeof...(A))
                                   .arg(method.params.size())
                                   .toStdString());
    (VerifyParam<A>(method, qsizetype(I)), ...);
    bool resultFits = method.result == Kind::None;
    if constexpr (!std::is_void_v<R>)
        resultFits = CallValue<R>::Fits({QString(), method.result, false, method.resultRecord});
    if (!resultFits)
        throw std::logic_error(QStringLiteral("proxy method %1 returns another kind than the catalogue")
                                   .arg(method.name)
                                   .toStdString());
}

template<class A>
QJsonValue EncodeArg(const A &value)
{
    return CallValue<A>::Encode(value);
}

template<class T>
QJsonValue EncodeArg(const OutArg<T> &)
{
    return QJsonValue::Null;
}

template<class A>
void DecodeOut(const A &, const QJsonArray &, qsizetype &)
{
}

template<class T>
void DecodeOut(const OutArg<T> &arg, const QJsonArray &out, qsizetype &index)
{
    arg.target = CallValue<T>::Decode(out[index++]);
}

// Fills the out arguments from the reply's "out" array, which must hold exactly one value per out.
template<class... A>
void DecodeOuts(const QJsonArray &out, const A &...args)
{
    const qsizetype expected = (qsizetype(0) + ... + qsizetype(ArgTraits<A>::out));
    if (out.size() != expected)
        throw wire::ProtocolError(QStringLiteral("expected %1 out values, got %2").arg(expected).arg(out.size()));
    [[maybe_unused]] qsizetype index = 0;
    (DecodeOut(args, out, index), ...);
}

} // namespace callvalue
