/*
 * Tests machine-identity lookups against FakeSystemRoot, which is installed before each test and
 * reset after it; tests write files at /sys and /run paths into it. FirstDiskSerial is tried on
 * several disk layouts, NetworkAdapterAddresses on a mix of interfaces, and SystemSourcesKur with
 * injected host name, user name and resolver, or with an empty set to use the real system.
 */
#include "platform/sys/machineidentity.h"
#include "platform/sys/systemsources.h"
#include "tests/support/fakesystemroot.h"

#include <QTest>

namespace {

// Three header bytes are given with an explicit length because the literal begins with NUL; a
// fourth byte holds the serial's length, so serials are limited to 255 bytes.
QByteArray vpdPage80(const QByteArray &serial)
{
    QByteArray page("\x00\x80\x00", 3);
    page.append(char(serial.size()));
    return page + serial;
}

} // namespace

class TstMachineIdentity : public QObject
{
    Q_OBJECT
    FakeSystemRoot m_root;

private Q_SLOTS:
    void init() { QVERIFY(m_root.Install()); }
    void cleanup() { m_root.Reset(); }

    void firstDiskSerial_data()
    {
        QTest::addColumn<QVariantMap>("files");
        QTest::addColumn<QString>("serial"); // "-" for none

        // Trailing blanks and the newline are trimmed from the serial.
        QTest::newRow("device serial") << QVariantMap{{"/sys/block/nvme0n1/device/serial", "S4EWNX0R123456  \n"}}
                                       << "S4EWNX0R123456";
        QTest::newRow("virtio serial") << QVariantMap{{"/sys/block/vda/serial", "qemu-disk-1"}} << "qemu-disk-1";
        // Leading blanks inside the page are trimmed.
        QTest::newRow("unit serial page")
            << QVariantMap{{"/sys/block/sda/device/vpd_pg80", vpdPage80("  WD-WX31A12B3456")}} << "WD-WX31A12B3456";
        // The dev file's 8:0 names the udev file b8:0; ID_SERIAL_SHORT is preferred over ID_SERIAL
        // and keeps its inner space.
        QTest::newRow("udev data")
            << QVariantMap{{"/sys/block/sda/dev", "8:0\n"},
                           {"/run/udev/data/b8:0", "S:disk/by-id/x\nE:ID_SERIAL=Maker_X_1\nE:ID_SERIAL_SHORT=Z1X2 C3\n"}}
            << "Z1X2 C3";
        // The device serial wins over udev data for the same disk.
        QTest::newRow("device serial before udev")
            << QVariantMap{{"/sys/block/sda/device/serial", "FIRST"},
                           {"/sys/block/sda/dev", "8:0"},
                           {"/run/udev/data/b8:0", "E:ID_SERIAL_SHORT=SECOND\n"}}
            << "FIRST";
        // The dm, loop, md, zram and sr devices are skipped, so sdb's serial is used.
        QTest::newRow("virtual devices skipped")
            << QVariantMap{{"/sys/block/dm-0/serial", "DM"},      {"/sys/block/loop0/device/serial", "LOOP"},
                           {"/sys/block/md0/device/serial", "MD"}, {"/sys/block/zram0/device/serial", "ZRAM"},
                           {"/sys/block/sr0/device/serial", "CD"}, {"/sys/block/sdb/device/serial", "REAL"}}
            << "REAL";
        // sda is the first physical disk; it has no serial, so the result is none rather than
        // sdb's.
        QTest::newRow("only the first physical disk counts")
            << QVariantMap{{"/sys/block/sda/dev", "8:0"}, {"/sys/block/sdb/device/serial", "SECOND-DISK"}} << "-";
        QTest::newRow("blank serial is none") << QVariantMap{{"/sys/block/sda/device/serial", " \n"}} << "-";
        QTest::newRow("no disks") << QVariantMap{} << "-";
    }

    void firstDiskSerial()
    {
        QFETCH(QVariantMap, files);
        QFETCH(QString, serial);
        m_root.Write(files);
        const auto found = FirstDiskSerial();
        // value_or("-") turns "no serial" into the "-" used in the data rows.
        QCOMPARE(found.value_or("-"), serial);
    }

    void adapterAddressesInNameOrder()
    {
        m_root.Write({{"/sys/class/net/wlan0/address", "aa:bb:cc:dd:ee:01\n"},
                           {"/sys/class/net/lo/address", "00:00:00:00:00:00\n"},
                           {"/sys/class/net/eth1/address", "AA:BB:CC:DD:EE:02\n"},
                           {"/sys/class/net/broken0/address", "not an address\n"},
                           {"/sys/class/net/sit0/address", "00:00:00:00\n"},
                           {"/sys/class/net/ib0/address", "80:00:02:08:fe:80:00:00:00:00:00:00:00:00:00:00:00:00:00:01\n"}});
        // Expected: sorted by interface name, hex parsed in any case, broken0 and sit0 left out,
        // the all-zero lo kept, and the long ib0 address kept with more than six bytes.
        const QList<QByteArray> addresses = NetworkAdapterAddresses();
        QCOMPARE(addresses.size(), 4);
        QCOMPARE(addresses[0], QByteArray::fromHex("aabbccddee02"));       // eth1
        QCOMPARE(addresses[1].left(6), QByteArray::fromHex("80000208fe80")); // ib0
        QCOMPARE(addresses[2], QByteArray(6, '\0'));                        // lo
        QCOMPARE(addresses[3], QByteArray::fromHex("aabbccddee01"));       // wlan0
    }

    void injectedNamesAndResolver()
    {
        QStringList asked;
        // Sources start from the fake root path, and the lambdas replace host name, user name and
        // resolver.
        SystemSources sources{m_root.Path()};
        sources.hostName = [] { return QStringLiteral("ZELVAN-MUHASEBE-BILGISAYARI"); };
        sources.userName = [] { return QStringLiteral("muhasebe.kullanicisi.uzun"); };
        sources.resolve = [&asked](const QString &host) {
            asked.append(host);
            return QList<QHostAddress>{QHostAddress("fe80::1"), QHostAddress("192.168.1.5"), QHostAddress("10.0.0.1")};
        };
        SystemSourcesKur(sources);
        QCOMPARE(MachineHostName(), "ZELVAN-MUHASEBE-BILGISAYARI");
        QCOMPARE(LoginUserName(), "muhasebe.kullanicisi.uzun");
        QCOMPARE(FirstIPv4Of("bayi-pc").value_or("-"), "192.168.1.5");
        QCOMPARE(asked, QStringList{"bayi-pc"});
    }

    void realSystemSources()
    {
        // An empty set goes back to the real system, which must resolve localhost to 127.0.0.1.
        SystemSourcesKur({});
        QVERIFY(!MachineHostName().isEmpty());
        QVERIFY(!LoginUserName().isEmpty());
        QCOMPARE(FirstIPv4Of("localhost").value_or("-"), "127.0.0.1");
    }
};

QTEST_GUILESS_MAIN(TstMachineIdentity)
#include "tst_machineidentity.moc"
