#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>

// The server method catalogue of TServerMethods1 as data: what the client proxy sends and what
// the server's dispatcher accepts come from this one table.
namespace catalogue {

enum class Kind { None, Text, Int32, Int64, Double, Bool, Table, Packet, Stream, JsonArray, Callback, Object };

struct Param
{
    QString name;
    Kind kind = Kind::None;
    bool out = false;
    QString record; // for Object: the record class ("TSonucBilgisi"); empty for any object
};

struct Method
{
    int number = 0;
    QString name;
    QList<Param> params;
    Kind result = Kind::None;
    QString resultRecord; // for an Object result: the record class
};

const QList<Method> &Methods();
const Method *Find(QStringView name); // nullptr when the catalogue has no such method
QString CommandText(const Method &method);

QString KindName(Kind kind);
// "<unit>.<class>" of a record class named in the catalogue; empty when unknown.
QString RecordWireType(const QString &record);

// Throws wire::ProtocolError naming the parameter when the value does not fit its kind.
// An out parameter also accepts null (the caller sends null there).
void CheckArgument(const Param &param, const QJsonValue &value);
// Checks the count and every value; the message names the method and the parameter.
void CheckArguments(const Method &method, const QJsonArray &values);

} // namespace catalogue
