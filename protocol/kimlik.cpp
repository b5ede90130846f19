/*
 * Collects the host name, login user, IPv4 address, adapter address and disk serial from platform
 * helpers, and derives one machine id: the disk serial when it can be read and is not blank, else
 * the adapter address.
 */
#include "protocol/kimlik.h"

#include "platform/sys/machineidentity.h"

#include <QStringList>

#include <stdexcept>

namespace {

const QString BosAdaptorAdresi = QStringLiteral("00-00-00-00-00-00");

// Needs at least six bytes; each becomes two upper-case hex digits joined by dashes, so byte 10
// becomes "0A".
QString adresMetni(const QByteArray &address)
{
    QStringList groups;
    for (int i = 0; i < 6; ++i)
        groups.append(QStringLiteral("%1").arg(quint8(address[i]), 2, 16, QLatin1Char('0')).toUpper());
    return groups.join(QLatin1Char('-'));
}

} // namespace

QString BilgisayarAdiAl()
{
    return MachineHostName();
}

QString KullaniciAdiAl()
{
    return LoginUserName();
}

QString IcIpAl()
{
    return FirstIPv4Of(MachineHostName()).value_or(QStringLiteral("127.0.0.1"));
}

QString MacAdresiAl()
{
    QString adres;
    // If every adapter is all zeros, the last one's all-zero text is returned; with no adapters
    // the result is empty.
    for (const QByteArray &address : NetworkAdapterAddresses()) {
        adres = adresMetni(address);
        if (adres != BosAdaptorAdresi)
            break;
    }
    return adres;
}

QString DiskSeriNoAl()
{
    const auto serial = FirstDiskSerial();
    if (!serial)
        throw std::runtime_error("Disk seri numarası okunamadı");
    return serial->toUpper();
}

QString BilgisayarIdAl()
{
    QString id;
    try {
        id = DiskSeriNoAl().trimmed();
    } catch (const std::exception &) {
        id.clear();
    }
    if (id.trimmed().isEmpty())
        id = MacAdresiAl().trimmed();
    id.remove(QLatin1Char(' '));
    return id;
}
