#pragma once

#include "platform/data/memtable.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>

// The JSON form of each value kind of the server method catalogue. Every reader throws
// wire::ProtocolError when the value is not of the kind it reads.
namespace wire {

// table and packet: {"columns":[{"name":..,"type":..,"size":..}],"rows":[[...],...]}.
QJsonValue TableToJson(const MemTable &table);
// Columns in the order of the result; float columns get the display format "#,###,##0.00".
MemTable TableFromJson(const QJsonValue &value);

// stream: base64 text; null reads as an empty stream.
QJsonValue StreamToJson(const QByteArray &bytes);
QByteArray StreamFromJson(const QJsonValue &value);

qint32 ToInt32(const QJsonValue &value);
qint64 ToInt64(const QJsonValue &value);
double ToDouble(const QJsonValue &value); // finite numbers only
bool ToBool(const QJsonValue &value);
QString ToText(const QJsonValue &value);

// A double for the wire; NaN and infinities have no JSON form and throw.
QJsonValue FromDouble(double value);

// OLE Automation dates: days since 1899-12-30 00:00, the fraction being the time of day.
double ToOleDate(const QDateTime &dateTime);
QDateTime FromOleDate(double oleDate);

} // namespace wire
