/*
 * Tests for the machine identity functions. Each test writes fake sysfs and udev files into a
 * FakeSystemRoot, or installs SystemSources with stubbed host name, user name and resolver. It
 * then checks the adapter address, computer id, disk serial, names and internal IP reported. init
 * installs the fake root before each test and cleanup resets it afterwards, so files written for
 * one row do not leak into the next.
 */
#include "protocol/kimlik.h"
#include "platform/sys/systemsources.h"
#include "tests/support/fakesystemroot.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdlib>

namespace {

// Turns entries of the form "name=address" into file contents at /sys/class/net/<name>/address,
// each ending with a newline.
QVariantMap adapters(const QStringList &nameAndAddress)
{
    QVariantMap files;
    for (const QString &entry : nameAndAddress) {
        const QStringList parts = entry.split('=');
        files.insert("/sys/class/net/" + parts[0] + "/address", QString(parts[1] + "\n"));
    }
    return files;
}

} // namespace

class TstKimlik : public QObject
{
    Q_OBJECT
    FakeSystemRoot m_root;

private Q_SLOTS:
    void init() { QVERIFY(m_root.Install()); }
    void cleanup() { m_root.Reset(); }

    // Expected addresses are upper-cased and dash-separated. The first non-zero address in adapter
    // name order wins, so eth1 comes before wlan0 even though wlan0 is listed first.
    void macAdresi_data()
    {
        QTest::addColumn<QStringList>("adaptors");
        QTest::addColumn<QString>("adres");

        const QString zero = "00:00:00:00:00:00";
        QTest::newRow("first non-zero in name order")
            << QStringList{"lo=" + zero, "wlan0=aa:bb:cc:dd:ee:01", "eth1=aa:bb:cc:dd:ee:02"} << "AA-BB-CC-DD-EE-02";
        QTest::newRow("zero adapters passed over")
            << QStringList{"a0=" + zero, "b0=" + zero, "c0=02:42:ac:11:00:02", "d0=52:54:00:12:34:56"}
            << "02-42-AC-11-00-02";
        // When every adapter is all zero, the zero address is returned; only the absence of any
        // adapter gives an empty string.
        QTest::newRow("all zero") << QStringList{"lo=" + zero, "dummy0=" + zero} << "00-00-00-00-00-00";
        QTest::newRow("unreadable adapter passed over")
            << QStringList{"a0=garbage", "b0=0a:0b:0c:0d:0e:0f"} << "0A-0B-0C-0D-0E-0F";
        // An address longer than six bytes is cut to its first six.
        QTest::newRow("long address gives its first six bytes")
            << QStringList{"ib0=80:00:02:08:fe:80:00:00:00:00:00:00:00:11:22:33:44:55:66:77"} << "80-00-02-08-FE-80";
        QTest::newRow("no adapter") << QStringList{} << "";
    }

    void macAdresi()
    {
        QFETCH(QStringList, adaptors);
        QFETCH(QString, adres);
        m_root.Write(adapters(adaptors));
        QCOMPARE(MacAdresiAl(), adres);
    }

    // The id prefers the disk serial with every blank removed and upper-cased. A loop device, a
    // blank serial or no serial falls back to the adapter address, and with neither source the id
    // is empty.
    void bilgisayarId_data()
    {
        QTest::addColumn<QVariantMap>("files");
        QTest::addColumn<QString>("id");

        const QVariantMap nic = adapters({"lo=00:00:00:00:00:00", "eth0=52:54:00:ab:cd:ef"});
        auto with = [](QVariantMap files, const QVariantMap &more) {
            files.insert(more);
            return files;
        };
        QTest::newRow("disk serial without any blank")
            << with(nic, {{"/sys/block/sda/device/serial", "  wd-wx 31a1 2b3456 \n"}}) << "WD-WX31A12B3456";
        QTest::newRow("no disk serial: adapter address")
            << with(nic, {{"/sys/block/sda/dev", "8:0"}}) << "52-54-00-AB-CD-EF";
        QTest::newRow("only virtual disks: adapter address")
            << with(nic, {{"/sys/block/loop0/device/serial", "LOOP"}}) << "52-54-00-AB-CD-EF";
        QTest::newRow("blank serial: adapter address")
            << with(nic, {{"/sys/block/nvme0n1/device/serial", "   \n"}}) << "52-54-00-AB-CD-EF";
        QTest::newRow("nothing at all") << QVariantMap{} << "";
    }

    void bilgisayarId()
    {
        QFETCH(QVariantMap, files);
        QFETCH(QString, id);
        m_root.Write(files);
        QCOMPARE(BilgisayarIdAl(), id);
    }

    void diskSeriNoIsUpperCaseOrAnError()
    {
        // The udev file is keyed by the device number from sda's dev file, b8:0 for 8:0, and its
        // ID_SERIAL_SHORT is upper-cased. After /run is removed, DiskSeriNoAl throws runtime_error
        // instead of returning empty.
        m_root.Write({{"/sys/block/sda/dev", "8:0"}, {"/run/udev/data/b8:0", "E:ID_SERIAL_SHORT=z1x2c3\n"}});
        QCOMPARE(DiskSeriNoAl(), "Z1X2C3");
        QDir(m_root.Path() + "/run").removeRecursively();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, DiskSeriNoAl());
    }

    // Long host and user names come back unchanged, with no truncation.
    void namesAreKeptWhole()
    {
        SystemSources sources{m_root.Path()};
        sources.hostName = [] { return QStringLiteral("ZELVAN-MUHASEBE-BILGISAYARI"); };
        sources.userName = [] { return QStringLiteral("muhasebe.kullanicisi.uzun"); };
        SystemSourcesKur(sources);
        QCOMPARE(BilgisayarAdiAl(), "ZELVAN-MUHASEBE-BILGISAYARI");
        QCOMPARE(KullaniciAdiAl(), "muhasebe.kullanicisi.uzun");
    }

    // The first IPv4 address from resolving the host name is used and IPv6 addresses are skipped.
    // No result, only IPv6, or an empty host name all give 127.0.0.1.
    void icIp_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("resolved");
        QTest::addColumn<QString>("ip");

        QTest::newRow("first IPv4") << "bayi-pc" << QStringList{"fe80::1", "192.168.1.5", "10.0.0.1"} << "192.168.1.5";
        QTest::newRow("does not resolve") << "bayi-pc" << QStringList{} << "127.0.0.1";
        QTest::newRow("IPv6 only") << "bayi-pc" << QStringList{"2001:db8::5"} << "127.0.0.1";
        QTest::newRow("no host name") << "" << QStringList{"10.0.0.1"} << "127.0.0.1";
    }

    void icIp()
    {
        QFETCH(QString, host);
        QFETCH(QStringList, resolved);
        QFETCH(QString, ip);
        SystemSources sources{m_root.Path()};
        sources.hostName = [host] { return host; };
        QStringList asked;
        sources.resolve = [&](const QString &name) {
            asked.append(name);
            QList<QHostAddress> addresses;
            for (const QString &a : resolved)
                addresses.append(QHostAddress(a));
            return addresses;
        };
        SystemSourcesKur(sources);
        QCOMPARE(IcIpAl(), ip);
        // With a host name, the resolver must be asked exactly once and for that name.
        if (!host.isEmpty())
            QCOMPARE(asked, QStringList{host});
    }

    void icIpOfThisMachine()
    {
        // Against this machine's own sources, IcIpAl must still return an address that parses as
        // IPv4.
        SystemSourcesKur({});
        QVERIFY(!QHostAddress(IcIpAl()).isNull());
        QCOMPARE(QHostAddress(IcIpAl()).protocol(), QAbstractSocket::IPv4Protocol);
    }
};

QTEST_GUILESS_MAIN(TstKimlik)
#include "tst_kimlik.moc"
