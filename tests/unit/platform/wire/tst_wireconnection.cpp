/*
 * Tests wire::Connection, a blocking request/reply client, against ProtocolTestServer. In these
 * tests the server takes each call object and returns the reply fields, or sends raw bytes set
 * through SetRawReply. Failures come in three kinds. A ServerError carries the server's message
 * and leaves the connection open. A ProtocolError covers bad data and, for parameters refused
 * before sending, leaves the connection open. A ConnectionError covers transport failures and
 * leaves the connection closed. The tests also cover defaults, parameter checks, cloning and
 * moving, use on a plain thread, and a table of malformed replies.
 */
#include "platform/wire/connection.h"
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "platform/wire/values.h"
#include "tests/support/protocoltestserver.h"
#include "tests/support/rawframe.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <limits>
#include <thread>

namespace {

// Only the port is changed, so the host stays at its default; the short timeouts keep failing
// tests from waiting the default 30000 of a call.
wire::Connection connectionTo(const ProtocolTestServer &server)
{
    wire::Connection c; // default host "localhost" must reach the IPv4 loopback server
    c.SetParam(QStringLiteral("Port"), QString::number(server.Port()));
    c.SetConnectTimeout(2000);
    c.SetCallTimeout(2000);
    return c;
}

// Expect names the exception type that a malformedInput row must end in. Decoder runs a value
// reader on the reply, so that errors raised while decoding a well-framed reply also count.
enum class Expect { Protocol, Connection };
using Decoder = std::function<void(const wire::CallReply &)>;

} // namespace

// These declarations let the two types be used as QTest data columns.
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(Decoder)

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const wire::Connection c;
        QCOMPARE(c.DriverName(), QStringLiteral("DataSnap"));
        QCOMPARE(c.ConnectionName(), QStringLiteral("DataSnapCONNECTION"));
        QCOMPARE(c.Param("CommunicationProtocol"), QStringLiteral("tcp/ip"));
        QCOMPARE(c.Param("DatasnapContext"), QStringLiteral("datasnap/"));
        QCOMPARE(c.Param("Filters"), QStringLiteral("{}"));
        QCOMPARE(c.Param("HostName"), QStringLiteral("localhost"));
        QCOMPARE(c.Param("Port"), QStringLiteral("9091"));
        QCOMPARE(c.ConnectTimeout(), 2000);
        QCOMPARE(c.CallTimeout(), 30000);
        QVERIFY(!c.IsOpen());
    }

    void handshakeAndCall()
    {
        // Echoes the first parameter with "!" appended and always returns the same out array.
        ProtocolTestServer server([](const QJsonObject &call) {
            const QJsonArray params = call.value("params").toArray();
            return QJsonObject{{"result", params.at(0).toString() + "!"}, {"out", QJsonArray{42, "adi.pdf"}}};
        });
        wire::Connection c = connectionTo(server);
        c.Open();
        QVERIFY(c.IsOpen());

        // Two calls on one connection; the comparison below expects the second recorded call to
        // carry id 2.
        for (int i = 1; i <= 2; ++i) {
            const wire::CallReply reply = c.Call("TServerMethods1.EchoString", {QStringLiteral("çığ %1").arg(i), QJsonValue::Null});
            QCOMPARE(reply.result.toString(), QStringLiteral("çığ %1!").arg(i));
            QCOMPARE(reply.out, (QJsonArray{42, "adi.pdf"}));
        }
        const QList<QJsonObject> calls = server.Calls();
        QCOMPARE(calls.size(), 2);
        // Comparing the whole object pins down the exact wire form: id, method, and params with
        // the null kept and the non-ASCII text intact.
        QCOMPARE(calls.at(1), QJsonDocument::fromJson(R"({"id":2,"method":"TServerMethods1.EchoString","params":["çığ 2",null]})").object());
        c.Close();
        QVERIFY(!c.IsOpen());
        // After Close, a call throws instead of reopening the connection.
        QVERIFY_THROWS_EXCEPTION(wire::ConnectionError, c.Call("TServerMethods1.EchoString", {}));
    }

    void methodWithoutResultGivesNull()
    {
        // A reply with no "result" key gives a null result rather than an error.
        ProtocolTestServer server([](const QJsonObject &) { return QJsonObject{{"out", QJsonArray()}}; });
        wire::Connection c = connectionTo(server);
        c.Open();
        QVERIFY(c.Call("TServerMethods1.SepetSecimGuncelle", {1, 1}).result.isNull());
    }

    void wrongContextIsRefused()
    {
        ProtocolTestServer server;
        wire::Connection c = connectionTo(server);
        // The server refuses an unknown context; Open must throw a ConnectionError whose text
        // names the context problem, and must leave the connection closed.
        c.SetParam("DatasnapContext", "rest/");
        try {
            c.Open();
            QFAIL("opened");
        } catch (const wire::ConnectionError &e) {
            QVERIFY2(e.Text().contains("Unknown context"), e.what());
        }
        QVERIFY(!c.IsOpen());
    }

    void serverErrorCarriesItsMessageAndKeepsTheConnection()
    {
        // When this handler throws, the client is expected to raise a ServerError with the same
        // message and the class "EServerError"; a later call on the same connection still works.
        ProtocolTestServer server([](const QJsonObject &call) -> QJsonObject {
            if (call.value("method").toString().endsWith("SepetEkle2"))
                throw std::runtime_error("Stok kartı bulunamadı: 4711");
            return {{"result", 1}};
        });
        wire::Connection c = connectionTo(server);
        c.Open();
        try {
            c.Call("TServerMethods1.SepetEkle2", {});
            QFAIL("no error");
        } catch (const wire::ServerError &e) {
            QCOMPARE(e.Message(), QStringLiteral("Stok kartı bulunamadı: 4711"));
            QCOMPARE(e.ErrorClass(), QStringLiteral("EServerError"));
            // what() is expected to be the UTF-8 form of Message, so the non-ASCII text survives.
            QCOMPARE(QString::fromUtf8(e.what()), e.Message());
        }
        QVERIFY(c.IsOpen());
        QCOMPARE(c.Call("TServerMethods1.AcilisReklamAdet", {}).result.toInt(), 1);
    }

    void serverGoneIsAConnectionError()
    {
        ProtocolTestServer server;
        wire::Connection c = connectionTo(server);
        c.Open();
        // Once the server stops, the next call fails with a ConnectionError and closes the
        // connection. Opening again fails while the server is down and succeeds on the same object
        // after Restart.
        server.Stop();
        QVERIFY_THROWS_EXCEPTION(wire::ConnectionError, c.Call("TServerMethods1.KayanYaziGetir", {}));
        QVERIFY(!c.IsOpen());
        QVERIFY_THROWS_EXCEPTION(wire::ConnectionError, c.Open());

        server.Restart();
        c.Open();
        QVERIFY(c.Call("TServerMethods1.KayanYaziGetir", {}).result.isNull());
    }

    void silentServerTimesOutTheHandshake()
    {
        QTcpServer silent; // the kernel accepts the connection; nobody ever answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        wire::Connection c;
        c.SetParam("HostName", "127.0.0.1");
        c.SetParam("Port", QString::number(silent.serverPort()));
        // The 200 connect timeout must also bound the wait for a hello that never comes; the 5000
        // limit shows that Open gives up by itself.
        c.SetConnectTimeout(200);
        QElapsedTimer timer;
        timer.start();
        QVERIFY_THROWS_EXCEPTION(wire::ConnectionError, c.Open());
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!c.IsOpen());
    }

    void nonFiniteParameterIsRefusedBeforeSending()
    {
        ProtocolTestServer server;
        wire::Connection c = connectionTo(server);
        c.Open();
        // A NaN nested inside a record's fields is found too. The check runs before anything is
        // sent, since the server records no call, and the connection stays open; a finite 1.5 then
        // goes through.
        const QJsonObject record{{"type", "baglantiu.TSonucBilgisi"}, {"id", 1},
                                 {"fields", QJsonObject{{"FX", std::numeric_limits<double>::quiet_NaN()}}}};
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, c.Call("TServerMethods1.X", {1, record}));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, c.Call("TServerMethods1.X", {std::numeric_limits<double>::infinity()}));
        QVERIFY(c.IsOpen());
        QVERIFY(server.Calls().isEmpty());
        c.Call("TServerMethods1.X", {1.5});
        QCOMPARE(server.Calls().size(), 1);
    }

    void badConnectionParameters_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("value");
        // Each row breaks one parameter: an unsupported protocol, a ZLib filter, a port that is
        // not a number, and a name under the reserved .invalid domain, which never resolves.
        QTest::newRow("protocol") << "CommunicationProtocol" << "http";
        QTest::newRow("filters") << "Filters" << R"({"ZLibCompression":{}})";
        QTest::newRow("port") << "Port" << "90x1";
        QTest::newRow("host") << "HostName" << "no-such-host.invalid";
    }

    void badConnectionParameters()
    {
        QFETCH(QString, param);
        QFETCH(QString, value);
        ProtocolTestServer server;
        wire::Connection c = connectionTo(server);
        c.SetParam(param, value);
        QVERIFY_THROWS_EXCEPTION(wire::ConnectionError, c.Open());
        QVERIFY(!c.IsOpen());
    }

    void cloneIsIndependent()
    {
        ProtocolTestServer server([](const QJsonObject &) { return QJsonObject{{"result", 5}}; });
        wire::Connection original = connectionTo(server);
        original.SetCallTimeout(1234);
        original.Open();
        // The clone copies the params and the call timeout but not the open socket, so it starts
        // closed and needs its own Open.
        wire::Connection clone = original.Clone();
        QVERIFY(!clone.IsOpen());
        QCOMPARE(clone.Param("Port"), original.Param("Port"));
        QCOMPARE(clone.CallTimeout(), 1234);

        clone.Open();
        original.Close();
        // The clone still works after the original closes, and a change to the clone's params does
        // not reach the original.
        QCOMPARE(clone.Call("TServerMethods1.SepetSayisi", {QJsonValue::Null}).result.toInt(), 5);
        clone.SetParam("HostName", "elsewhere");
        QCOMPARE(original.Param("HostName"), QStringLiteral("localhost"));

        // Moving keeps the open connection usable under the new name.
        wire::Connection moved = std::move(clone);
        QVERIFY(moved.IsOpen());
        QCOMPARE(moved.Call("TServerMethods1.SepetSayisi", {QJsonValue::Null}).result.toInt(), 5);
    }

    void worksOnAThreadWithoutAnEventLoop()
    {
        ProtocolTestServer server([](const QJsonObject &) { return QJsonObject{{"result", "ok"}}; });
        wire::Connection c = connectionTo(server);
        QString result;
        // No QEventLoop runs on this thread, so Open and Call must work without one; result is
        // read only after join.
        std::thread worker([&] {
            c.Open();
            result = c.Call("TServerMethods1.EchoString", {"x"}).result.toString();
            c.Close();
        });
        worker.join();
        QCOMPARE(result, QStringLiteral("ok"));
    }

    // Whatever the server sends, the client ends with a clear error and never crashes.
    void malformedInput_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Decoder>("decode");
        QTest::addColumn<Expect>("expect");
        const Decoder none = [](const wire::CallReply &) {};
        const Decoder int32 = [](const wire::CallReply &r) { wire::ToInt32(r.result); };
        const Decoder table = [](const wire::CallReply &r) { wire::TableFromJson(r.result); };
        const Decoder number = [](const wire::CallReply &r) { wire::ToDouble(r.result); };

        // A length of 0 and one over MaxFrameSize are refused from the header alone, even when a
        // body follows.
        QTest::newRow("length 0") << FrameHeader(0) << none << Expect::Protocol;
        QTest::newRow("length above the cap") << FrameHeader(wire::MaxFrameSize + 1) + "{}" << none << Expect::Protocol;
        QTest::newRow("length 0xFFFFFFFF") << FrameHeader(0xFFFFFFFF) << none << Expect::Protocol;
        // The header promises 100 bytes but only 8 arrive, so the 300 call timeout expires and the
        // call ends in a ConnectionError.
        QTest::newRow("truncated body times out") << FrameHeader(100) + R"({"id":1,)" << none << Expect::Connection;
        QTest::newRow("invalid UTF-8") << RawFrame("{\"id\":1,\"result\":\"\xff\"}") << none << Expect::Protocol;
        QTest::newRow("array instead of object") << RawFrame("[1]") << none << Expect::Protocol;
        // The 1024 brackets sit inside the outer object, so the depth is 1025, one past the limit.
        QTest::newRow("nested 1025 deep") << RawFrame(R"({"id":1,"result":)" + QByteArray(1024, '[') + QByteArray(1024, ']') + "}") << none << Expect::Protocol;
        QTest::newRow("missing reply id") << RawFrame(R"({"result":1})") << none << Expect::Protocol;
        // The first call on a fresh connection is id 1, so a reply with id 2 does not match it.
        QTest::newRow("mismatched reply id") << RawFrame(R"({"id":2,"result":1})") << none << Expect::Protocol;
        QTest::newRow("error without id") << RawFrame(R"({"error":{"class":"EProtocolError","message":"x"}})") << none << Expect::Protocol;
        QTest::newRow("out is not an array") << RawFrame(R"({"id":1,"out":5})") << none << Expect::Protocol;
        // These rows are well-framed replies; each fails only when the Decoder reads the value,
        // for example 2147483648 as int32, which is 2^31, one above the largest int32.
        QTest::newRow("string where int32 is due") << RawFrame(R"({"id":1,"result":"12"})") << int32 << Expect::Protocol;
        QTest::newRow("int32 out of range") << RawFrame(R"({"id":1,"result":2147483648})") << int32 << Expect::Protocol;
        QTest::newRow("table row of the wrong width") << RawFrame(R"({"id":1,"result":{"columns":[{"name":"A","type":"integer"}],"rows":[[1,2]]}})") << table << Expect::Protocol;
        QTest::newRow("unknown column type") << RawFrame(R"({"id":1,"result":{"columns":[{"name":"A","type":"currency"}],"rows":[]}})") << table << Expect::Protocol;
        // 1e999 overflows a double to infinity; NaN is not valid JSON at all.
        QTest::newRow("infinite number") << RawFrame(R"({"id":1,"result":1e999})") << number << Expect::Protocol;
        QTest::newRow("NaN") << RawFrame(R"({"id":1,"result":NaN})") << number << Expect::Protocol;
    }

    void malformedInput()
    {
        QFETCH(QByteArray, reply);
        QFETCH(Decoder, decode);
        QFETCH(Expect, expect);
        ProtocolTestServer server;
        wire::Connection c = connectionTo(server);
        // Keeps the truncated-body row short.
        c.SetCallTimeout(300);
        c.Open();
        server.SetRawReply(reply);
        try {
            decode(c.Call("TServerMethods1.EchoString", {"x"}));
            QFAIL("accepted");
        } catch (const wire::ProtocolError &e) {
            QVERIFY2(expect == Expect::Protocol, e.what());
        } catch (const wire::ConnectionError &e) {
            QVERIFY2(expect == Expect::Connection, e.what());
            // A ConnectionError must leave the connection closed.
            QVERIFY(!c.IsOpen());
        }
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_wireconnection.moc"
