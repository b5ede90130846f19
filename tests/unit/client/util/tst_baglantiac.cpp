#include "client/util/baglantiac.h"
#include "client/util/mesajlar.h"
#include "platform/ui/mesajgoster.h"
#include "platform/wire/connection.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/protocoltestserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

wire::Connection ConnectionTo(quint16 port)
{
    wire::Connection connection;
    connection.SetParam("HostName", "127.0.0.1");
    connection.SetParam("Port", QString::number(port));
    connection.SetConnectTimeout(300);
    return connection;
}

} // namespace

class tst_baglantiac : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nothingListening_data();
    void nothingListening();
    void everyAttemptReachesTheServer();
    void opensOnALaterAttempt();
    void closesAnOpenConnectionFirst();
    void reportsOnTheUiThreadFromAWorker();

private:
    QList<int> m_pauses;
};

void tst_baglantiac::cleanup()
{
    BaglantiBeklemesiKur({});
    m_pauses.clear();
}

void tst_baglantiac::nothingListening_data()
{
    QTest::addColumn<bool>("reporting");
    QTest::newRow("reporting") << true;
    QTest::newRow("silent") << false;
}

void tst_baglantiac::nothingListening()
{
    QFETCH(bool, reporting);
    MessageRecorder messages;
    BaglantiBeklemesiKur([this](int ms) { m_pauses.append(ms); });
    wire::Connection connection = ConnectionTo(FreePort());

    QVERIFY(!BaglantiAc(connection, reporting));

    QVERIFY(!connection.IsOpen());
    QCOMPARE(m_pauses, QList<int>(11, 500));
    if (!reporting) {
        QCOMPARE(messages.Count(), 0);
        return;
    }
    QCOMPARE(messages.Count(), 1);
    const GosterilenMesaj shown = messages.Last();
    QCOMPARE(shown.text, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
    QCOMPARE(shown.text, BaglantiHatasiMesaji);
    QCOMPARE(shown.kind, MesajTuru::Hata);
    QCOMPARE(shown.buttons, MesajDugmeleri(mbOK));
    QCOMPARE(shown.focused, mbOK);
    QVERIFY(!shown.plain);
}

// A listener that accepts and hangs up: each attempt is one connection it sees.
void tst_baglantiac::everyAttemptReachesTheServer()
{
    QTcpServer hangUp;
    QVERIFY(hangUp.listen(QHostAddress::LocalHost, 0));
    int attempts = 0;
    BaglantiBeklemesiKur([&](int ms) {
        m_pauses.append(ms);
        hangUp.waitForNewConnection(1000);
        while (QTcpSocket *socket = hangUp.nextPendingConnection()) {
            ++attempts;
            delete socket;
        }
    });
    wire::Connection connection = ConnectionTo(hangUp.serverPort());

    QVERIFY(!BaglantiAc(connection, false));
    QCOMPARE(attempts, 11);
    QCOMPARE(m_pauses.size(), 11);
}

void tst_baglantiac::opensOnALaterAttempt()
{
    MessageRecorder messages;
    ProtocolTestServer server;
    server.Stop();
    BaglantiBeklemesiKur([&](int ms) {
        m_pauses.append(ms);
        if (m_pauses.size() == 3)
            server.Restart();
    });
    wire::Connection connection = ConnectionTo(server.Port());

    QVERIFY(BaglantiAc(connection, true));
    QVERIFY(connection.IsOpen());
    QCOMPARE(m_pauses.size(), 3);
    QCOMPARE(messages.Count(), 0);
}

void tst_baglantiac::closesAnOpenConnectionFirst()
{
    ProtocolTestServer server;
    wire::Connection connection = ConnectionTo(server.Port());
    connection.Open();
    server.Stop();
    BaglantiBeklemesiKur([this](int ms) { m_pauses.append(ms); });

    // The dropped socket still looks open until it is used; the opener must not trust it.
    QVERIFY(connection.IsOpen());
    QVERIFY(!BaglantiAc(connection, false));
    QVERIFY(!connection.IsOpen());
    QCOMPARE(m_pauses.size(), 11);
}

void tst_baglantiac::reportsOnTheUiThreadFromAWorker()
{
    std::atomic<QThread *> shownOn = nullptr;
    std::atomic<int> shownCount = 0;
    MesajGozlemcisiKur([&](const GosterilenMesaj &) {
        shownOn = QThread::currentThread();
        ++shownCount;
        return int(mrOk);
    });
    BaglantiBeklemesiKur([](int) {});
    const quint16 port = FreePort();
    std::atomic<bool> done = false;
    std::atomic<bool> opened = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        wire::Connection connection = ConnectionTo(port);
        opened = BaglantiAc(connection, true);
        done = true;
    }));
    worker->start();

    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    worker->wait();
    MesajGozlemcisiKur({});
    QVERIFY(!opened);
    QCOMPARE(shownCount.load(), 1);
    QCOMPARE(shownOn.load(), QCoreApplication::instance()->thread());
}

QTEST_GUILESS_MAIN(tst_baglantiac)
#include "tst_baglantiac.moc"
