/*
 * Runs one demo server through ServerFixture and, in a slot per case, floods it with wrong
 * passwords, pipelined calls from clients that never read, and thousands of idle connections.
 * Other slots send an oversized or unfinished web request, check which address the web site
 * listens on, and search the log for secrets. Several cases end with ExpectServedAndLogin, which
 * shows a normal user is still signed in and answered. ResidentBytes and PeakMemoryOver sample the
 * server's resident memory from /proc, while QTest::qWait keeps the test's own sockets moving.
 * initTestCase starts the shared server and binds BAYI4 to a second computer, and cleanupTestCase
 * stops it last.
 */
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "protocol/recordjson.h"
#include "protocol/tsonucbilgisi.h"
#include "tests/support/serverfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// The unit for announced sizes and for the memory ceilings the cases assert.
constexpr qint64 MiB = 1024 * 1024;

// The server's resident memory now, from /proc.
qint64 ResidentBytes(qint64 pid)
{
    // Reads the Linux per-process status file. It returns -1 when the file can't be opened or has
    // no VmRSS line, and qMax in the callers then keeps any earlier sample.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(R"(VmRSS:\s+(\d+) kB)");
    const auto match = line.match(QString::fromLatin1(status.readAll()));
    // Example: the line "VmRSS:   204800 kB" gives 204800 * 1024 = 209715200 bytes, which is 200
    // MiB.
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

// The largest resident memory of the server seen while this thread's event loop runs for ms.
qint64 PeakMemoryOver(qint64 pid, int ms)
{
    // Samples every 50 ms, so ms = 8000 gives about 160 samples. qWait runs the event loop between
    // samples, so queued connects, writes and replies keep flowing while memory is measured.
    qint64 peak = ResidentBytes(pid);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QTest::qWait(50);
        peak = qMax(peak, ResidentBytes(pid));
    }
    return peak;
}

QByteArray Call(qint64 id, const QString &method, const QJsonArray &params)
{
    // One framed call with an id, the class-qualified method name and its params. The id is what
    // tells pipelined calls on one socket apart.
    return wire::EncodeFrame({{"id", id}, {"method", "TServerMethods1." + method}, {"params", params}});
}

} // namespace

// Each case is one way of abusing the running server, bounded in time: the server keeps its
// memory, serves everybody else, and lets the right people in.
class TestAppServerAbuse : public QObject
{
    Q_OBJECT

    ServerFixture m_server{ServerFixture::Options{true, {"--demo-items", "1000"}, true, {}, true}};

    // A hello with the given connection's sign-in credentials added. A raw socket can send it
    // ahead of pipelined calls and act as that connection's user.
    QJsonObject Hello(const wire::Connection &as) const
    {
        QJsonObject hello{{"hello", "datasnap/"}, {"protocol", 1}};
        as.SignInCredentials()->AddTo(hello);
        return hello;
    }

    // Opens a fresh connection for the demo user on the fixture's own computer and round-trips
    // EchoString. A failure here means the abuse before it also shut out a user it should not
    // have.
    void ExpectServedAndLogin()
    {
        wire::Connection dealer = m_server.SignedIn(m_server.DemoUser(), m_server.ComputerId());
        dealer.Open();
        QCOMPARE(dealer.SignInStatus(), QString("ok"));
        const wire::CallReply reply = dealer.Call("TServerMethods1.EchoString", {"hâlâ burada"});
        QCOMPARE(reply.result.toString(), QString("hâlâ burada"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
        // The fixture's computer must differ from the one being flooded, so limiting PC-ATTACKED
        // cannot block ExpectServedAndLogin.
        QVERIFY(m_server.ComputerId() != "PC-ATTACKED");
        // Binds BAYI4 to PC-ATTACKED, so the wrong-password flood targets a real user and computer
        // pair.
        QVERIFY2(m_server.Bind("BAYI4", "PC-ATTACKED"), qPrintable(m_server.Error()));
    }

    void wrongPasswordsAreSlowedAndRefused()
    {
        constexpr int Attempts = 1000;
        constexpr int Parallel = 25;
        int started = 0;
        int answered = 0;
        int failed = 0;
        int limited = 0;
        qint64 quickestFailure = std::numeric_limits<qint64>::max();
        // Each call opens one socket, which sends a hello with its own numbered wrong password.
        // When that socket's reply arrives, the reply is counted, the socket is dropped and
        // attempt runs again. Parallel attempts therefore stay in flight until Attempts have
        // started. The std::function is captured by reference, so the lambda can call itself.
        std::function<void()> attempt = [&] {
            if (started >= Attempts)
                return;
            const int number = started++;
            auto *socket = new QTcpSocket(this);
            auto reader = std::make_shared<wire::FrameReader>();
            auto timer = std::make_shared<QElapsedTimer>();
            connect(socket, &QTcpSocket::connected, socket, [=] {
                timer->start();
                socket->write(wire::EncodeFrame({{"hello", "datasnap/"},
                                                 {"protocol", 1},
                                                 {"user", "BAYI4"},
                                                 {"password", QStringLiteral("YANLIS-%1").arg(number)},
                                                 {"computer", "PC-ATTACKED"}}));
            });
            // Only a complete frame is handled. Partial data stays in the shared reader until a
            // later readyRead completes it.
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket, reader, timer] {
                reader->Feed(socket->readAll());
                const std::optional<QJsonObject> reply = reader->Next();
                if (!reply)
                    return;
                const QString status = reply->value("auth").toString();
                if (status == "failed") {
                    ++failed;
                    // The time runs from connected to a "failed" reply. Limited replies do not
                    // lower the quickest failure.
                    quickestFailure = qMin(quickestFailure, timer->elapsed());
                } else if (status == "limited") {
                    ++limited;
                }
                ++answered;
                // The socket's connections are removed before abort, so no handler runs again for
                // a socket that is already counted.
                socket->disconnect();
                socket->abort();
                socket->deleteLater();
                attempt();
            });
            socket->connectToHost(QHostAddress::LocalHost, m_server.Port());
        };
        for (int i = 0; i < Parallel; ++i)
            attempt();
        // Halfway through the flood, ExpectServedAndLogin runs while the remaining attempts are
        // still being answered.
        QTRY_VERIFY_WITH_TIMEOUT(answered >= Attempts / 2, 60000);
        // The right user on another computer behind the same address gets in meanwhile.
        ExpectServedAndLogin();
        QTRY_COMPARE_WITH_TIMEOUT(answered, Attempts, 60000);

        // Every reply must be either failed or limited. Any other auth value, such as ok, makes
        // the sum fall short.
        QCOMPARE(failed + limited, Attempts);
        QVERIFY2(failed <= 10, qPrintable(QString::number(failed))); // LoginLimiter::PerComputer
        // At least one attempt must reach the real password check, so the case cannot pass just
        // because everything was limited.
        QVERIFY(failed >= 1);
        QVERIFY2(quickestFailure >= 500, qPrintable(QString::number(quickestFailure))); // answered late on purpose
        // While the attacked computer is limited, even its right password is not looked at.
        wire::Connection owner = m_server.SignedIn("BAYI4", "PC-ATTACKED");
        owner.Open();
        QCOMPARE(owner.SignInStatus(), QString("limited"));
    }

    void pipeliningClientsThatNeverReadKeepMemoryBounded()
    {
        // 100 clients each pipeline a hello and 300 StokAraGetir calls without reading. That is
        // 30000 large result sets the server would hold if it kept every unread reply.
        constexpr int Clients = 100;
        constexpr int CallsEach = 300;
        const qint64 pid = m_server.ProcessId();
        const wire::Connection dealer = m_server.Connection();
        TSonucBilgisi bilgi;
        bilgi.FCARINO = 1;
        // The signed-in hello and all the calls go out in one write, without waiting for any
        // reply.
        QByteArray calls = wire::EncodeFrame(Hello(dealer));
        for (int id = 1; id <= CallsEach; ++id)
            calls += Call(id, "StokAraGetir", {"ZL-00", RecordToJson(bilgi)}); // 500 rows each
        QList<QTcpSocket *> clients;
        for (int i = 0; i < Clients; ++i) {
            auto *socket = new QTcpSocket(this);
            socket->setReadBufferSize(1); // reads nothing: the replies stay with the server
            connect(socket, &QTcpSocket::connected, socket, [socket, calls] { socket->write(calls); });
            socket->connectToHost(QHostAddress::LocalHost, m_server.Port());
            clients.append(socket);
        }
        // Long enough for every connection to be answered as far as it ever will be.
        const qint64 peak = PeakMemoryOver(pid, 8000);
        qInfo("server memory with %d clients that never read: at most %lld MiB", Clients, peak / MiB);
        // The ceiling holds only if the server stops reading or producing replies for peers that
        // do not drain them.
        QVERIFY2(peak < 300 * MiB, qPrintable(QStringLiteral("%1 MiB").arg(peak / MiB)));
        ExpectServedAndLogin();
        // The sockets have this as parent, so without qDeleteAll they would live until the test
        // object is destroyed.
        for (QTcpSocket *socket : clients)
            socket->abort();
        qDeleteAll(clients);
    }

    void idleStrangersDoNotLockOutALogin()
    {
        // Half of the connections send a hello with no credentials, and none of them signs in. The
        // case passes if the demo user can still sign in while all of them stay open.
        constexpr int Strangers = 2000;
        QList<QTcpSocket *> strangers;
        int settled = 0; // connected, or refused
        for (int i = 0; i < Strangers; ++i) {
            auto *socket = new QTcpSocket(this);
            // every other one says hello without credentials, the rest say nothing at all
            const bool greets = i % 2 == 0;
            // Shared per socket, so each socket adds to settled once, even if both connected and
            // errorOccurred fire for it.
            auto counted = std::make_shared<bool>(false);
            auto settle = [&settled, counted] {
                if (!*counted)
                    ++settled;
                *counted = true;
            };
            connect(socket, &QTcpSocket::connected, socket, [socket, greets, settle] {
                if (greets)
                    socket->write(wire::EncodeFrame({{"hello", "datasnap/"}, {"protocol", 1}}));
                settle();
            });
            connect(socket, &QTcpSocket::errorOccurred, socket, settle);
            socket->connectToHost(QHostAddress::LocalHost, m_server.Port());
            strangers.append(socket);
        }
        // Waits until every socket has either connected or failed, so the login check runs with
        // all strangers present.
        QTRY_VERIFY_WITH_TIMEOUT(settled >= Strangers, 60000);
        ExpectServedAndLogin();
        for (QTcpSocket *socket : strangers)
            socket->abort();
        qDeleteAll(strangers);
    }

    void webBodyAboveTheLimitIsRefusedWithFlatMemory()
    {
        // Announces a 300 MiB body in the header while sending it 1 MiB at a time.
        constexpr qint64 Announced = 300 * MiB;
        const qint64 pid = m_server.ProcessId();
        const qint64 before = ResidentBytes(pid);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server.WebPort());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("POST /ip.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                     "Content-Length: " +
                     QByteArray::number(Announced) + "\r\n\r\n");
        const QByteArray chunk(MiB, 'x');
        QByteArray answer;
        qint64 sent = 0;
        qint64 peak = before;
        // The whole body goes on after the answer for as long as the server lets it.
        while (sent < Announced && socket.state() == QAbstractSocket::ConnectedState) {
            // At most 4 MiB stays queued in the socket, so the test's own memory stays small and
            // the pace is set by how fast the server reads. The loop ends when the whole body is
            // sent or the server closes.
            if (socket.bytesToWrite() < 4 * MiB) {
                socket.write(chunk);
                sent += chunk.size();
            }
            socket.waitForBytesWritten(50);
            // The answer is read while sending, since the server may answer 413 and close long
            // before the body is finished.
            if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(1))
                answer += socket.readAll();
            peak = qMax(peak, ResidentBytes(pid));
        }
        // Picks up whatever arrived after the last pass of the loop.
        answer += socket.readAll();
        qInfo("web body: %lld MiB sent, server memory %lld MiB before, at most %lld MiB during", sent / MiB,
              before / MiB, peak / MiB);
        QVERIFY2(answer.startsWith("HTTP/1.1 413 "), answer.left(200).constData());
        // The server may grow by less than 32 MiB, about a tenth of the announced body, so it
        // cannot have buffered the body whole.
        QVERIFY2(peak - before < 32 * MiB, qPrintable(QStringLiteral("%1 MiB more").arg((peak - before) / MiB)));
    }

    void slowWebRequestIsCutOff()
    {
        // A request must arrive whole within the time-out (here at most 10 s).
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_server.WebPort());
        QVERIFY(socket.waitForConnected(5000));
        // The header block never ends with a blank line, so the request is never complete. The 15
        // s wait leaves a margin above the server's time-out for its 408 answer.
        socket.write("GET /ip.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        QVERIFY(socket.waitForReadyRead(15000));
        QVERIFY(socket.readAll().startsWith("HTTP/1.1 408 "));
        // The server must close the connection after answering, either already or within 5 s.
        QVERIFY(socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(5000));
    }

    void webSiteListensOnLoopbackByDefault()
    {
        // 127.0.0.2 is this computer too, but not the address the site listens on.
        QTcpSocket elsewhere;
        elsewhere.connectToHost(QHostAddress("127.0.0.2"), m_server.WebPort());
        QVERIFY(!elsewhere.waitForConnected(3000));

        ServerFixture everywhere(ServerFixture::Options{false, {"--web-listen", "0.0.0.0"}, true});
        QVERIFY2(everywhere.Start(), qPrintable(everywhere.Error()));
        QTcpSocket reached;
        reached.connectToHost(QHostAddress("127.0.0.2"), everywhere.WebPort());
        QVERIFY(reached.waitForConnected(3000));
    }

    void logsHoldNoSecrets()
    {
        const qsizetype start = m_server.Log().size(); // the demo's start-up line names its password
        wire::Connection dealer = m_server.SignedIn(m_server.DemoUser(), m_server.ComputerId());
        dealer.Open();
        dealer.Call("TServerMethods1.BuyukGetir", {m_server.ComputerId()});
        const QString token = dealer.Param(wire::Credentials::TokenParam);
        QVERIFY(!token.isEmpty());
        wire::Connection wrong = m_server.SignedIn(m_server.DemoUser(), m_server.ComputerId(), "SIFRE-YANLIS-77");
        wrong.Open();
        QCOMPARE(wrong.SignInStatus(), QString("failed"));

        QString log;
        // QTRY re-runs the assignment on each try, so log always holds the newest tail. Waiting
        // for the failed sign-in line shows the log has caught up with every call before it.
        QTRY_VERIFY_WITH_TIMEOUT((log = m_server.Log().mid(start))
                                     .contains("sign-in failed: user " + m_server.DemoUser() + " from 127.0.0.1\n"),
                                 5000);
        QVERIFY(log.contains("BuyukGetir"));
        // The demo password, the wrong password, the session token and the computer id must not
        // appear anywhere in the log written after start.
        for (const QString &secret :
             {m_server.DemoPassword(), QString("SIFRE-YANLIS-77"), token, m_server.ComputerId()})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    // Stop returns the server's exit code, and 0 is expected after all the abuse.
    void cleanupTestCase() { QCOMPARE(m_server.Stop(), 0); }
};

QTEST_GUILESS_MAIN(TestAppServerAbuse)
#include "tst_appserverabuse.moc"
