/*
 * Tests BaglantiAc, which opens a wire::Connection with retries, against loopback ports.
 * BaglantiBeklemesiKur swaps in a callback that records each pause the opener asks for, so a case
 * can count the pauses and act between attempts. A run that never opens records eleven pauses of
 * 500 ms. cleanup resets the callback with an empty function and clears the record, so no case
 * sees another's pauses.
 */
#include "client/util/baglantiac.h"
#include "platform/wire/connection.h"
#include "tests/support/protocoltestserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Binding port 0 lets the system pick an unused port. The listener is closed at once, so a connect
// there finds nothing listening.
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
    // A 300 ms connect time-out keeps each failed attempt short.
    connection.SetConnectTimeout(300);
    return connection;
}

} // namespace

class tst_baglantiac : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nothingListening();
    void everyAttemptReachesTheServer();
    void opensOnALaterAttempt();
    void closesAnOpenConnectionFirst();

private:
    QList<int> m_pauses;
};

void tst_baglantiac::cleanup()
{
    BaglantiBeklemesiKur({});
    m_pauses.clear();
}

void tst_baglantiac::nothingListening()
{
    BaglantiBeklemesiKur([this](int ms) { m_pauses.append(ms); });
    wire::Connection connection = ConnectionTo(FreePort());

    QVERIFY(!BaglantiAc(connection));

    QVERIFY(!connection.IsOpen());
    // Eleven pauses of 500 ms each: one for each failed attempt in a run that never opens.
    QCOMPARE(m_pauses, QList<int>(11, 500));
}

// A listener that accepts and hangs up: each attempt is one connection it sees.
void tst_baglantiac::everyAttemptReachesTheServer()
{
    QTcpServer hangUp;
    QVERIFY(hangUp.listen(QHostAddress::LocalHost, 0));
    int attempts = 0;
    BaglantiBeklemesiKur([&](int ms) {
        m_pauses.append(ms);
        // The pause is where the test drains the listener. Each accepted socket counts as one
        // attempt and is deleted at once, so the opener sees a hang-up.
        hangUp.waitForNewConnection(1000);
        while (QTcpSocket *socket = hangUp.nextPendingConnection()) {
            ++attempts;
            delete socket;
        }
    });
    wire::Connection connection = ConnectionTo(hangUp.serverPort());

    QVERIFY(!BaglantiAc(connection));
    QCOMPARE(attempts, 11);
    QCOMPARE(m_pauses.size(), 11);
}

void tst_baglantiac::opensOnALaterAttempt()
{
    ProtocolTestServer server;
    server.Stop();
    BaglantiBeklemesiKur([&](int ms) {
        m_pauses.append(ms);
        // The third pause brings the server back, so the next attempt opens and no further pause
        // is recorded.
        if (m_pauses.size() == 3)
            server.Restart();
    });
    wire::Connection connection = ConnectionTo(server.Port());

    QVERIFY(BaglantiAc(connection));
    QVERIFY(connection.IsOpen());
    QCOMPARE(m_pauses.size(), 3);
}

void tst_baglantiac::closesAnOpenConnectionFirst()
{
    ProtocolTestServer server;
    wire::Connection connection = ConnectionTo(server.Port());
    // Opening and then stopping the server leaves a connection that the client still reports as
    // open.
    connection.Open();
    server.Stop();
    BaglantiBeklemesiKur([this](int ms) { m_pauses.append(ms); });

    // The dropped socket still looks open until it is used; the opener must not trust it.
    QVERIFY(connection.IsOpen());
    QVERIFY(!BaglantiAc(connection));
    QVERIFY(!connection.IsOpen());
    // All eleven pauses occur, so the opener dropped the stale socket and retried rather than
    // reporting success.
    QCOMPARE(m_pauses.size(), 11);
}

QTEST_GUILESS_MAIN(tst_baglantiac)
#include "tst_baglantiac.moc"
