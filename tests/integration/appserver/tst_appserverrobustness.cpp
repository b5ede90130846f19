/*
 * Starts the application server once, then attacks it over raw TCP and through wire::Connection:
 * malformed frames, stalled or vanishing peers, fifty clients under load, pipelined calls, a peer
 * that stops reading, and channel routing. Each test must see an error frame or a closed socket,
 * and then a call on the shared signed-in bystander connection must still be answered. This
 * catches a crash or hang in the test that caused it. Raw opens unmanaged sockets, with or without
 * a signed-in handshake, and AnsweredWithErrorOrClosed judges what comes back. Qt Test runs the
 * slots in declaration order, so shutsDownCleanly runs last and needs exit status 0.
 */
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "platform/wire/notificationchannel.h"
#include "protocol/recordjson.h"
#include "protocol/tsonucbilgisi.h"
#include "tests/support/rawframe.h"
#include "tests/support/serverfixture.h"

#include <QJsonArray>
#include <QMutex>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// What the server did after the bytes: an error frame, a close, or (false) a normal answer.
bool AnsweredWithErrorOrClosed(QTcpSocket &socket, int timeoutMs)
{
    // Frames can arrive split across reads, so one FrameReader keeps partial bytes between polls.
    wire::FrameReader reader;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Bytes already buffered are read at once; otherwise the wait is at most 50 ms, so the
        // deadline and socket state are rechecked often.
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(50)) {
            reader.Feed(socket.readAll());
            try {
                // Next yields a frame only when a whole one is buffered; any frame with an error
                // member counts as the server refusing the input.
                while (auto frame = reader.Next())
                    if (frame->contains("error"))
                        return true;
            } catch (const wire::ProtocolError &) {
                // A reply the reader cannot parse is neither an error frame nor a close, so it
                // counts as a normal answer.
                return false;
            }
        }
        // The state is checked after the buffered data is drained, so an error frame sent just
        // before the close is still seen.
        if (socket.state() != QAbstractSocket::ConnectedState)
            return true;
    }
    return false;
}

} // namespace

class TestAppServerRobustness : public QObject
{
    Q_OBJECT

    // Two workers for fifty clients: most calls wait for a free worker.
    ServerFixture m_server{ServerFixture::Options{true, {"--frame-timeout-ms", "1000", "--workers", "2"}, false}};
    // Opened once in initTestCase and shared: it supplies the credentials for raw handshakes and
    // shows that other sessions are still served.
    wire::Connection m_bystander;

    // The hello of the demo dealer's session, with more members when given.
    QJsonObject SignedInHello(const QJsonObject &more = {})
    {
        QJsonObject hello{{"hello", "datasnap/"}, {"protocol", 1}};
        m_bystander.SignInCredentials()->AddTo(hello);
        // Extra members are inserted last, so a key in more replaces the same key already set.
        for (auto it = more.begin(); it != more.end(); ++it)
            hello.insert(it.key(), it.value());
        return hello;
    }

    // The socket is parented to the test object and freed with it. A failed connect still returns
    // it, and the caller's state checks catch that. With greet set, the handshake reply is read
    // and dropped, so later reads see only answers to the test's bytes.
    QTcpSocket *Raw(bool greet)
    {
        auto *socket = new QTcpSocket(this);
        socket->connectToHost(QHostAddress::LocalHost, m_server.Port());
        if (!socket->waitForConnected(5000))
            return socket;
        if (greet) {
            wire::WriteFrame(*socket, SignedInHello(), 5000);
            wire::ReadFrame(*socket, 5000);
        }
        return socket;
    }

    void BystanderStillServed()
    {
        const wire::CallReply reply = m_bystander.Call("TServerMethods1.EchoString", {"still here"});
        QCOMPARE(reply.result.toString(), QString("still here"));
    }

private slots:
    void initTestCase()
    {
        // If initTestCase fails, Qt Test skips the other slots, since all of them need the running
        // fixture and the bystander.
        QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
        m_bystander = m_server.OpenConnection();
    }

    // Each row says whether the socket first completes the signed-in handshake, and gives the
    // exact bytes to send. Rows with greet false test what the server accepts before a handshake,
    // or in place of one.
    void malformedFrames_data()
    {
        QTest::addColumn<bool>("greet");
        QTest::addColumn<QByteArray>("bytes");
        // 1100 opening and 1100 closing brackets make valid JSON whose nesting depth the "nested
        // too deep" row expects the server to refuse.
        const QByteArray deep = "{\"a\":" + QByteArray(1100, '[') + QByteArray(1100, ']') + "}";
        QTest::newRow("length 0") << true << FrameHeader(0);
        // One byte over wire::MaxFrameSize is announced, and only two body bytes follow.
        QTest::newRow("length above the cap") << true << FrameHeader(wire::MaxFrameSize + 1) + "{}";
        QTest::newRow("length 0xFFFFFFFF") << true << FrameHeader(0xFFFFFFFF);
        QTest::newRow("not JSON") << true << RawFrame("hello");
        QTest::newRow("invalid UTF-8") << true << RawFrame("{\"id\":1,\"method\":\"\xff\"}");
        QTest::newRow("array instead of object") << true << RawFrame("[1]");
        QTest::newRow("nested too deep") << true << RawFrame(deep);
        QTest::newRow("wrong handshake context") << false << RawFrame(R"({"hello":"other/","protocol":1})");
        QTest::newRow("wrong protocol") << false << RawFrame(R"({"hello":"datasnap/","protocol":7})");
        QTest::newRow("call before the handshake")
            << false << RawFrame(R"({"id":1,"method":"TServerMethods1.EchoString","params":["x"]})");
        QTest::newRow("call without id") << true << RawFrame(R"({"method":"TServerMethods1.EchoString","params":["x"]})");
        QTest::newRow("id is text") << true << RawFrame(R"({"id":"1","method":"TServerMethods1.EchoString","params":["x"]})");
        QTest::newRow("params not an array") << true << RawFrame(R"({"id":1,"method":"TServerMethods1.EchoString","params":{}})");
        QTest::newRow("int where text is due") << true << RawFrame(R"({"id":1,"method":"TServerMethods1.EchoString","params":[5]})");
        QTest::newRow("too few params") << true << RawFrame(R"({"id":1,"method":"TServerMethods1.SepetVer2","params":[]})");
        // 4294967296 is 2^32, outside any 32-bit integer range.
        QTest::newRow("int32 out of range") << true << RawFrame(R"({"id":1,"method":"TServerMethods1.SepetVer2","params":[4294967296]})");
        QTest::newRow("record of the wrong type")
            << true << RawFrame(R"({"id":1,"method":"TServerMethods1.BalonGetir","params":[{"type":"x.Y","id":1,"fields":{}}]})");
        QTest::newRow("unknown method") << true << RawFrame(R"({"id":1,"method":"TServerMethods1.Yok","params":[]})");
        QTest::newRow("admin verb unknown") << true << RawFrame(R"({"admin":"drop tables"})");
        // Two frames in one write: a channel handshake, then an ordinary call on that channel
        // connection.
        QTest::newRow("channel sends a call")
            << false << RawFrame(R"({"hello":"datasnap/","protocol":1,"channel":"TamsurOto"})")
                            + RawFrame(R"({"id":1,"method":"TServerMethods1.EchoString","params":["x"]})");
    }

    void malformedFrames()
    {
        QFETCH(bool, greet);
        QFETCH(QByteArray, bytes);
        QTcpSocket *socket = Raw(greet);
        socket->write(bytes);
        socket->flush();
        // Every row must end in an error frame or a close within 5 s. The bystander call then
        // shows the bad peer did not disturb other sessions.
        QVERIFY(AnsweredWithErrorOrClosed(*socket, 5000));
        BystanderStillServed();
    }

    // Fifty threads each open their own connection and make 200 calls. Every 25th call (0, 25, …,
    // 175: eight per client) is a StokAraGetir search, and the other 192 echo a text unique to
    // client and call, so a reply sent to the wrong caller shows up as a wrong echo.
    void concurrentClients()
    {
        constexpr int Clients = 50;
        constexpr int Calls = 200;
        std::atomic<int> failures{0};
        QMutex mutex;
        QString firstFailure;
        // The lambda is called at once so the record can be const. It is encoded once and shared
        // read-only by every thread.
        const TSonucBilgisi bilgi = [] {
            TSonucBilgisi b;
            b.FSirano = 1;
            b.FCARINO = 1;
            return b;
        }();
        const QJsonValue record = RecordToJson(bilgi);
        QList<QThread *> threads;
        for (int client = 0; client < Clients; ++client) {
            // Captures by reference; every capture outlives the threads because each thread is
            // joined below before the function returns.
            threads.append(QThread::create([&, client]() {
                try {
                    wire::Connection connection = m_server.OpenConnection();
                    for (int call = 0; call < Calls; ++call) {
                        const QString text = QStringLiteral("c%1-%2").arg(client).arg(call);
                        if (call % 25 == 0) {
                            const wire::CallReply reply = connection.Call("TServerMethods1.StokAraGetir", {"ZL-0000", record});
                            if (!reply.result.isObject())
                                throw wire::ProtocolError("no table");
                        } else if (connection.Call("TServerMethods1.EchoString", {text}).result.toString() != text) {
                            throw wire::ProtocolError("wrong echo " + text);
                        }
                    }
                } catch (const std::exception &error) {
                    // The post-increment returns the old count, so only the first failing thread
                    // stores its message, under the mutex.
                    QMutexLocker lock(&mutex);
                    if (failures++ == 0)
                        firstFailure = QString::fromUtf8(error.what());
                }
            }));
            threads.last()->start();
        }
        // Join before delete, and before the captured locals go out of scope.
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        QVERIFY2(failures == 0, qPrintable(firstFailure));
    }

    void silentClientTimesOut()
    {
        QTcpSocket *socket = Raw(false);
        QVERIFY(socket->state() == QAbstractSocket::ConnectedState);
        QVERIFY(AnsweredWithErrorOrClosed(*socket, 5000));
        // An error frame alone is not enough here: the connection must also end, either already or
        // within 5 s.
        QVERIFY(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(5000));
        BystanderStillServed();
    }

    void halfFrameTimesOut()
    {
        QTcpSocket *socket = Raw(true);
        // The header promises 100 bytes but only 8 follow, so the server must give up after its 1
        // s frame time-out.
        socket->write(FrameHeader(100) + R"({"id":1,)");
        socket->flush();
        QVERIFY(AnsweredWithErrorOrClosed(*socket, 5000));
        BystanderStillServed();
    }

    void disconnectInTheMiddleOfAFrame()
    {
        QTcpSocket *socket = Raw(true);
        // 100000 bytes are announced and 5000 sent before abort drops the connection. There is no
        // reply to check, only that the server keeps serving the bystander.
        socket->write(FrameHeader(100000) + QByteArray(5000, 'x'));
        socket->flush();
        socket->waitForBytesWritten(1000);
        socket->abort();
        BystanderStillServed();
    }

    void frameOf64MiB()
    {
        QTcpSocket *socket = Raw(true);
        const QByteArray chunk(1024 * 1024, ' ');
        socket->write(FrameHeader(wire::MaxFrameSize));
        // The loop sends 1 MiB chunks up to exactly wire::MaxFrameSize, and stops early if the
        // server closes the socket.
        for (quint32 sent = 0; sent < wire::MaxFrameSize && socket->state() == QAbstractSocket::ConnectedState;
             sent += quint32(chunk.size())) {
            socket->write(chunk);
            // Waits while more than four chunks (4 MiB) are queued, so the client never holds the
            // whole frame and the server's reading pace limits the sender.
            while (socket->bytesToWrite() > 4 * chunk.size())
                socket->waitForBytesWritten(1000);
        }
        // The body is spaces, not a JSON object, so an error or close is expected. The 30 s wait
        // covers transferring the whole frame.
        QVERIFY(AnsweredWithErrorOrClosed(*socket, 30000));
        BystanderStillServed();
    }

    void pipelinedCallsAreAnsweredInOrder()
    {
        QTcpSocket *socket = Raw(true);
        QByteArray bytes;
        // Twenty calls are written in one go before any read. Replies must arrive with ids 1 to 20
        // in order, each echoing m followed by its id.
        for (int id = 1; id <= 20; ++id)
            bytes += RawFrame(QStringLiteral(R"({"id":%1,"method":"TServerMethods1.EchoString","params":["m%1"]})")
                                  .arg(id)
                                  .toUtf8());
        socket->write(bytes);
        for (int id = 1; id <= 20; ++id) {
            const QJsonObject reply = wire::ReadFrame(*socket, 5000);
            QCOMPARE(reply.value("id").toInt(), id);
            QCOMPARE(reply.value("result").toString(), QStringLiteral("m%1").arg(id));
        }
    }

    void peerThatStopsReadingIsCutOff()
    {
        // Calls with large replies, none of them read: once the kernel's buffers are full the
        // reply waits in the server, which cuts the peer off after one frame time-out (1 s here).
        QTcpSocket *socket = Raw(true);
        // A one-byte read buffer stops Qt from draining the kernel buffer, so the server's replies
        // back up.
        socket->setReadBufferSize(1);
        TSonucBilgisi bilgi;
        bilgi.FCARINO = 1; // the demo dealer's own customer
        const QJsonValue record = RecordToJson(bilgi);
        QByteArray calls;
        for (int id = 1; id <= 400; ++id)
            calls += wire::EncodeFrame(
                {{"id", id}, {"method", "TServerMethods1.StokAraGetir"}, {"params", QJsonArray{"", record}}});
        socket->write(calls);
        // Five seconds is well past the 1 s frame time-out the fixture was started with.
        QTest::qWait(5000);
        // Reading now finds the replies sent before the cut, then the end of the connection.
        socket->setReadBufferSize(0);
        wire::FrameReader reader;
        int replies = 0;
        QDeadlineTimer deadline(30000);
        // Counts complete frames until the server's close arrives or 30 s pass.
        while (socket->state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            if (socket->waitForReadyRead(100) || socket->bytesAvailable() > 0)
                reader.Feed(socket->readAll());
            while (reader.Next())
                ++replies;
        }
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        // Fewer than 400 replies shows the server cut the peer off instead of delivering every
        // reply; the count is printed on failure.
        QVERIFY2(replies < 400, qPrintable(QString::number(replies)));
        BystanderStillServed();
    }

    void silentChannelIsDropped()
    {
        QTcpSocket *socket = Raw(false);
        // The channel member turns this handshake into a notification channel for customer 1.
        wire::WriteFrame(*socket, SignedInHello({{"channel", "TamsurOto"}, {"carino", 1}}), 5000);
        QCOMPARE(wire::ReadFrame(*socket, 5000).value("hello").toString(), QString("ok"));
        QCOMPARE(wire::ReadFrame(*socket, 5000).value("ping").toInt(), 1); // left unanswered
        // The server's ping goes unanswered, so it must disconnect this channel within 5 s.
        QVERIFY(socket->waitForDisconnected(5000));
    }

    // Channel one runs on the bystander's session and channel two on the BAYI4 session. An admin
    // notify for customer 1 must reach channel one, and an order BAYI4 saves for customer 2 must
    // reach channel two.
    void notificationsReachTheRightChannels()
    {
        QMutex mutex;
        QList<QJsonValue> first;
        QList<QJsonValue> second;
        QVERIFY2(m_server.Bind("BAYI4", "PC-BAYI4"), qPrintable(m_server.Error()));
        wire::Connection otherDealer = m_server.SignedIn("BAYI4", "PC-BAYI4");
        wire::NotificationChannel one(m_bystander, "1");
        wire::NotificationChannel two(otherDealer, "2");
        // Both lists share one mutex, since the handlers may run on another thread.
        one.SetHandler([&](const QJsonValue &v) { QMutexLocker lock(&mutex); first.append(v); });
        two.SetHandler([&](const QJsonValue &v) { QMutexLocker lock(&mutex); second.append(v); });
        std::atomic<int> connected{0};
        // DirectConnection increments the atomic in the emitting thread; QTRY_COMPARE_WITH_TIMEOUT
        // runs this thread's events while it polls.
        connect(&one, &wire::NotificationChannel::Connected, this, [&] { ++connected; }, Qt::DirectConnection);
        connect(&two, &wire::NotificationChannel::Connected, this, [&] { ++connected; }, Qt::DirectConnection);
        one.Start();
        two.Start();
        QTRY_COMPARE_WITH_TIMEOUT(connected.load(), 2, 10000);

        QProcess admin;
        // The server binary's notify command runs as a separate process against the running
        // server's port, and must exit with 0 before delivery is checked.
        admin.start(ZELVAN_APPSERVER_PATH, {"notify", "--listen", QStringLiteral("127.0.0.1:%1").arg(m_server.Port()),
                                            "--carino", "1", "--text", "Merhaba"});
        QVERIFY(admin.waitForFinished(10000));
        QCOMPARE(admin.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT([&] { QMutexLocker lock(&mutex); return first.size(); }(), 1, 5000);
        QCOMPARE(first.first().toString(), QString("Merhaba"));

        // an order of customer 2 is told to customer 2 only
        TSonucBilgisi bilgi;
        bilgi.FSirano = 2;
        bilgi.FCARINO = 2;
        const QJsonValue record = RecordToJson(bilgi);
        otherDealer.Open();
        otherDealer.Call("TServerMethods1.SepetEkle2",
                         {record, 2, 1, "", "", 1.0, 20.0, 1.0, 0.0, 2, 0, 0.0, 0.0, 0.0});
        const wire::CallReply saved = otherDealer.Call("TServerMethods1.SiparisKaydet", {record, 2, 2, 1, "", 2, 1});
        QVERIFY(saved.result.toBool());
        QTRY_COMPARE_WITH_TIMEOUT([&] { QMutexLocker lock(&mutex); return second.size(); }(), 1, 5000);
        // Once channel two has the order, channel one must still hold only the admin message.
        QMutexLocker lock(&mutex);
        QCOMPARE(first.size(), 1);
        lock.unlock();
        one.Stop();
        two.Stop();
    }

    void shutsDownCleanly()
    {
        // The bystander is closed first, and the server must then stop with exit status 0.
        m_bystander.Close();
        QCOMPARE(m_server.Stop(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAppServerRobustness)
#include "tst_appserverrobustness.moc"
