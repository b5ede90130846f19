/*
 * Reads machine facts from the real system or from the values and root folder installed through
 * SystemSources. Each function takes a fresh copy of the sources and uses an installed function
 * when one is set, otherwise the real system. Sysfs and udev files are read through SystemPath, so
 * a test root can stand in for '/'. A disk serial is tried from four places in turn, and adapter
 * addresses are parsed from their colon-separated text.
 */
#include "platform/sys/machineidentity.h"

#include "platform/sys/systemsources.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// Reads at most 4096 bytes; a file that cannot be opened gives an empty array.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

QString serialText(const QByteArray &bytes)
{
    QByteArray text = bytes;
    // NUL padding becomes blanks so that trimmed() removes it.
    text.replace('\0', ' ');
    return QString::fromLatin1(text).trimmed();
}

// SCSI unit serial number page: 4 header bytes, then the serial.
QString serialFromVpdPage80(const QByteArray &page)
{
    if (page.size() < 4 || quint8(page[1]) != 0x80)
        return {};
    // Bytes 2 and 3 hold the big-endian serial length, so 00 0C gives 12 bytes from offset 4.
    // mid() clamps a length that runs past the data.
    const int length = (quint8(page[2]) << 8) | quint8(page[3]);
    return serialText(page.mid(4, length));
}

QString serialFromUdev(const SystemSources &sources, const QString &blockDir)
{
    // The dev file holds 'major:minor', for example '8:0', which names the udev record 'b8:0'.
    const QString majorMinor = QString::fromLatin1(readSmallFile(blockDir + QLatin1String("/dev"))).trimmed();
    if (majorMinor.isEmpty())
        return {};
    const QByteArray data = readSmallFile(SystemPath(sources, QLatin1String("/run/udev/data/b") + majorMinor));
    for (const QByteArray &line : data.split('\n')) {
        if (line.startsWith("E:ID_SERIAL_SHORT="))
            return serialText(line.mid(int(qstrlen("E:ID_SERIAL_SHORT="))));
    }
    return {};
}

bool isVirtualBlockDevice(const QString &name)
{
    // Matching is by prefix, so 'sr0' and 'dm-1' are skipped while 'sda' and 'nvme0n1' are not.
    static const char *const prefixes[] = {"loop", "ram", "zram", "dm-", "md", "sr", "fd"};
    for (const char *prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

std::optional<QByteArray> parseHardwareAddress(const QByteArray &text)
{
    QByteArray bytes;
    for (const QByteArray &part : text.trimmed().split(':')) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        // Each part must be exactly two hex digits: 'aa:bb:cc:dd:ee:ff' gives six bytes, while
        // 'a:bb:cc:dd:ee:ff' or an empty text is rejected.
        if (!ok || part.size() != 2 || value > 0xff)
            return std::nullopt;
        bytes.append(char(value));
    }
    // Fewer than six parts is rejected; longer addresses are kept whole.
    if (bytes.size() < 6)
        return std::nullopt;
    return bytes;
}

QString realLoginUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may report no limit (-1), and a 16384-byte buffer is used then.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // Both an error and a real user id with no password entry give an empty name.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

} // namespace

QString MachineHostName()
{
    const SystemSources sources = CurrentSystemSources();
    // An installed hostName function takes the place of the real host name.
    return sources.hostName ? sources.hostName() : QSysInfo::machineHostName();
}

QString LoginUserName()
{
    const SystemSources sources = CurrentSystemSources();
    return sources.userName ? sources.userName() : realLoginUserName();
}

std::optional<QString> FirstIPv4Of(const QString &host)
{
    if (host.isEmpty())
        return std::nullopt;
    const SystemSources sources = CurrentSystemSources();
    const QList<QHostAddress> addresses =
        sources.resolve ? sources.resolve(host) : QHostInfo::fromName(host).addresses();
    for (const QHostAddress &address : addresses) {
        // Addresses are taken in the resolver's order, and a name with only IPv6 addresses gives
        // none.
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return std::nullopt;
}

QList<QByteArray> NetworkAdapterAddresses()
{
    const SystemSources sources = CurrentSystemSources();
    QDir net(SystemPath(sources, QStringLiteral("/sys/class/net")));
    QStringList names = net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    // The names are sorted case-sensitively, which gives the adapter-name order the header
    // promises.
    names.sort();
    QList<QByteArray> addresses;
    for (const QString &name : names) {
        if (const auto address = parseHardwareAddress(readSmallFile(net.filePath(name + QLatin1String("/address")))))
            addresses.append(*address);
    }
    return addresses;
}

std::optional<QString> FirstDiskSerial()
{
    const SystemSources sources = CurrentSystemSources();
    QDir block(SystemPath(sources, QStringLiteral("/sys/block")));
    QStringList names = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    for (const QString &name : names) {
        if (isVirtualBlockDevice(name))
            continue;
        const QString dir = block.filePath(name);
        QString serial = serialText(readSmallFile(dir + QLatin1String("/device/serial")));
        if (serial.isEmpty())
            serial = serialText(readSmallFile(dir + QLatin1String("/serial")));
        if (serial.isEmpty())
            serial = serialFromVpdPage80(readSmallFile(dir + QLatin1String("/device/vpd_pg80")));
        if (serial.isEmpty())
            serial = serialFromUdev(sources, dir);
        // Only the first physical disk is tried: when it has no serial the result is none, and the
        // next disk is not tried.
        if (serial.isEmpty())
            return std::nullopt;
        return serial;
    }
    return std::nullopt;
}
