#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Raw machine facts read through the installed SystemSources; no formatting rules here.

QString MachineHostName();                // empty when unknown
QString LoginUserName();                  // empty when unknown
std::optional<QString> FirstIPv4Of(const QString &host); // none when the name does not resolve

// Hardware addresses of the network adapters, ordered by adapter name; adapters whose
// address cannot be read are left out. Each entry holds at least six bytes.
QList<QByteArray> NetworkAdapterAddresses();

// Serial number of the first physical disk (first non-virtual entry of /sys/block in name
// order), or none when that disk reports no serial or there is no such disk.
std::optional<QString> FirstDiskSerial();
