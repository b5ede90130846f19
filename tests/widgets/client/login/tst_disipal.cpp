/*
 * Tests DisIpAl against a local raw HTTP page that leaves its first connections unanswered. The
 * lookup must time out on a silent connection, ask again and return the address without the
 * surrounding spaces and line end. Once its shared cancel flag is raised, it must stop retrying
 * and return an empty string. Each lookup runs on a pool thread through QtConcurrent, while the
 * QTRY_ macros spin the test thread's event loop that serves SessizYanki's sockets.
 */
#include "client/login/disipal.h"

#include <QFutureWatcher>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtConcurrent>

namespace {

// An echo page on a raw socket: the first `silent` connections get nothing back, later ones
// the address.
class SessizYanki
{
public:
    explicit SessizYanki(int silent)
        : m_silent(silent)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // Several connections can be pending at once, so all of them are taken in one pass.
            // Silent sockets are kept but never read or closed, so only the client can end them.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                if (m_connections <= m_silent) {
                    m_quiet.append(socket);
                    continue;
                }
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // Replies only once a read contains the blank line that ends the request
                    // headers, then closes the connection.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 13\r\n"
                                  "Connection: close\r\n\r\n 203.0.113.5\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
        // Port 0 lets the system choose a free port, which Base reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    int Connections() const { return m_connections; }
    // Whether the client gave up on the silent connections.
    bool SilentOnesDropped() const
    {
        for (QTcpSocket *socket : m_quiet) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                return false;
        }
        return true;
    }

private:
    QTcpServer m_server;
    QList<QTcpSocket *> m_quiet;
    int m_silent = 0;
    int m_connections = 0;
};

} // namespace

class TstDisIpAl : public QObject
{
    Q_OBJECT

private slots:
    void silentPageTimesOutAndIsAskedAgain()
    {
        // With one silent connection, the first attempt must time out and the second get the
        // answer, all within 14 seconds. The client must also close the silent socket.
        SessizYanki page(1);
        auto iptal = std::make_shared<std::atomic_bool>(false);
        QFuture<QString> lookup = QtConcurrent::run([&] { return DisIpAl(page.Base(), iptal); });
        QTRY_VERIFY_WITH_TIMEOUT(lookup.isFinished(), 14000);
        QCOMPARE(lookup.result(), QStringLiteral("203.0.113.5"));
        QCOMPARE(page.Connections(), 2);
        QTRY_VERIFY(page.SilentOnesDropped());
    }

    void raisedFlagEndsTheRetries()
    {
        // With 1000 silent connections every attempt times out, so only the flag can end the
        // lookup. The flag is raised after the first connection, and the lookup must then finish
        // within 5 seconds with an empty result.
        SessizYanki page(1000);
        auto iptal = std::make_shared<std::atomic_bool>(false);
        QFuture<QString> lookup = QtConcurrent::run([&] { return DisIpAl(page.Base(), iptal); });
        QTRY_VERIFY(page.Connections() >= 1);
        iptal->store(true);
        QTRY_VERIFY_WITH_TIMEOUT(lookup.isFinished(), 5000);
        QCOMPARE(lookup.result(), QString());
    }
};

QTEST_GUILESS_MAIN(TstDisIpAl)
#include "tst_disipal.moc"
