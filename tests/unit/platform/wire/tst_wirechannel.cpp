/*
 * Drives wire::NotificationChannel against ProtocolTestServer and against a hand-made QTcpServer.
 * It checks the hello contents, that notifications reach the handler and are acknowledged,
 * reconnection after a drop or restart, pings in both directions, and stopping while reconnecting.
 * The channel calls its handler on a thread other than the test thread, so received values are
 * collected in Received under a mutex. channelTo builds every channel the same way, with short
 * delays so that the reconnect tests finish within QTRY's default wait.
 */
#include "platform/wire/frame.h"
#include "platform/wire/notificationchannel.h"
#include "tests/support/protocoltestserver.h"

#include <QJsonArray>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Written by the handler on the channel's thread and read by the test thread, so each access to
// the lists goes through the mutex.
struct Received
{
    QMutex mutex;
    QList<QJsonValue> values;
    QList<QThread *> threads;

    int Count()
    {
        const QMutexLocker lock(&mutex);
        return int(values.size());
    }
};

// The handler captures received by reference, so received must outlive the channel; every test
// declares received before the channel so that it is destroyed after it.
std::unique_ptr<wire::NotificationChannel> channelTo(quint16 port, Received &received, QString carino = {})
{
    auto channel = std::make_unique<wire::NotificationChannel>(QStringLiteral("127.0.0.1"), port, carino);
    channel->SetReconnectDelays(20, 100);
    channel->SetConnectTimeout(1000);
    channel->SetHandler([&received](const QJsonValue &value) {
        const QMutexLocker lock(&received.mutex);
        received.values.append(value);
        received.threads.append(QThread::currentThread());
    });
    return channel;
}

} // namespace

class TestNotificationChannel : public QObject
{
    Q_OBJECT

private slots:
    void notifyReachesTheHandlerAndIsAcknowledged()
    {
        ProtocolTestServer server;
        Received received;
        // carino is passed in as the text "17", but the hello is expected to carry it as the
        // number 17.
        auto channel = channelTo(server.Port(), received, "17");
        channel->Start();
        QTRY_COMPARE(server.ChannelCount(), 1);

        const QJsonObject hello = server.ChannelHellos().at(0);
        QCOMPARE(hello.value("hello").toString(), QStringLiteral("datasnap/"));
        QCOMPARE(hello.value("protocol").toInt(), 1);
        QCOMPARE(hello.value("channel").toString(), QStringLiteral("TamsurOto"));
        QCOMPARE(hello.value("managerId").toString(), QStringLiteral("TamsurOtoId"));
        QCOMPARE(hello.value("callback").toString(), QStringLiteral("TamsurOto"));
        QCOMPARE(hello.value("carino").toInt(), 17);

        server.Notify(QJsonObject{{"siparis", 12}});
        // A null notification must still reach the handler, as a null value, and must still be
        // acknowledged.
        server.Notify(QJsonValue::Null);
        QTRY_COMPARE(server.AcksReceived(), 2);
        // Count is read right after the acknowledgements arrive, so the test expects the handler
        // to have finished before each acknowledgement goes out.
        QCOMPARE(received.Count(), 2);
        QCOMPARE(received.values.at(0), QJsonValue(QJsonObject{{"siparis", 12}}));
        QVERIFY(received.values.at(1).isNull());
        // Shows that the handler runs off the test thread.
        QVERIFY(received.threads.at(0) != QThread::currentThread());
    }

    void handlerFailureStillAcknowledges()
    {
        ProtocolTestServer server;
        wire::NotificationChannel channel(QStringLiteral("127.0.0.1"), server.Port());
        // An exception thrown by the handler must neither escape the channel nor stop the
        // acknowledgement.
        channel.SetHandler([](const QJsonValue &) { throw std::runtime_error("boom"); });
        channel.Start();
        QTRY_COMPARE(server.ChannelCount(), 1);
        server.Notify(1);
        QTRY_COMPARE(server.AcksReceived(), 1);
    }

    void reconnectsAfterTheServerComesBack()
    {
        ProtocolTestServer server;
        Received received;
        auto channel = channelTo(server.Port(), received);
        // Each successful connection or reconnection adds one Connected emission to the spy.
        QSignalSpy connected(channel.get(), &wire::NotificationChannel::Connected);
        channel->Start();
        QTRY_COMPARE(connected.size(), 1);

        // The server keeps listening while it drops its clients, so the second Connected comes
        // from the channel's own reconnect.
        server.DropClients();
        QTRY_COMPARE(connected.size(), 2);

        server.Stop();
        QTest::qWait(300); // several refused attempts while the server is away
        server.Restart();
        QTRY_COMPARE(connected.size(), 3);
        // After the restart the test expects exactly one channel, not a running total across the
        // restarts.
        QTRY_COMPARE(server.ChannelCount(), 1);
        server.Notify("geldi");
        QTRY_COMPARE(server.AcksReceived(), 1);
        QCOMPARE(received.Count(), 1);
    }

    // A server that greets but never answers pings is taken for dead; the server's own pings are answered.
    void pingsBothWays()
    {
        // This server answers the hello and sends one ping of its own, but never answers the
        // channel's pings.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> sockets;
        QList<QJsonObject> frames;
        // Each connection has its own byte stream, so each socket gets its own FrameReader; the
        // map default-constructs a reader the first time a socket is looked up.
        std::map<QTcpSocket *, wire::FrameReader> readers;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = silent.nextPendingConnection();
            sockets.append(socket);
            connect(socket, &QTcpSocket::readyRead, this, [&, socket] {
                wire::FrameReader &reader = readers[socket];
                reader.Feed(socket->readAll());
                while (auto frame = reader.Next()) {
                    frames.append(*frame);
                    if (frame->contains("hello")) {
                        socket->write(wire::EncodeFrame({{"hello", "ok"}, {"protocol", 1}, {"server", "silent"}}));
                        socket->write(wire::EncodeFrame({{"ping", 1}}));
                    }
                }
            });
        });

        Received received;
        auto channel = channelTo(silent.serverPort(), received);
        // With a 50 ping interval and a 100 pong timeout, the unanswered pings make the channel
        // treat the server as dead and reconnect, so a second socket proves that the timeout
        // fired.
        channel->SetPingInterval(50);
        channel->SetPongTimeout(100);
        channel->Start();
        QTRY_VERIFY(sockets.size() >= 2);
        const auto count = [&](const char *key) {
            return std::count_if(frames.begin(), frames.end(), [key](const QJsonObject &f) { return f.contains(key); });
        };
        // A "pong" frame from the client answers the server's ping, and a "ping" frame is the
        // channel's own probe.
        QVERIFY(count("pong") >= 1);
        QVERIFY(count("ping") >= 1);
        // The channel goes first so it stops writing, and the sockets are deleted next so their
        // readyRead lambdas, which hold the locals by reference, can no longer run.
        channel.reset();
        qDeleteAll(sockets);
    }

    void stopsCleanlyWhileReconnecting()
    {
        Received received;
        // The probe takes a free port and releases it at the end of the block, so nothing listens
        // there and every connect attempt from the channel fails.
        quint16 deadPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            deadPort = probe.serverPort();
        }
        auto channel = channelTo(deadPort, received);
        channel->Start();
        QTest::qWait(100);
        // Stop, a new Start and destruction all happen while attempts are failing; the test
        // expects no hang and no handler calls.
        channel->Stop();
        channel->Start();
        channel.reset();
        QCOMPARE(received.Count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNotificationChannel)
#include "tst_wirechannel.moc"
