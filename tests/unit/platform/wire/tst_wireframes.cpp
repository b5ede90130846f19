/*
 * Tests the frame codec. EncodeFrame writes a 4-byte big-endian length followed by compact JSON.
 * FrameReader keeps the bytes it is fed, and each Next returns one complete object, returns
 * nothing while a frame is incomplete, or throws a ProtocolError on a bad header or body.
 * DecodeFrameBody parses a single body and limits nesting to 1024 levels.
 */
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "tests/support/rawframe.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// The outer object counts as one level, so depth - 1 arrays are placed inside it; for example,
// nested(3) gives {"a":[[]]} at depth 3.
QByteArray nested(int depth)
{
    return "{\"a\":" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + "}";
}

} // namespace

class TestWireFrames : public QObject
{
    Q_OBJECT

private slots:
    void encodeWritesBigEndianLengthAndCompactJson()
    {
        const QByteArray frame = wire::EncodeFrame({{"id", 7}});
        // {"id":7} is 8 bytes, so the header holds 8.
        QCOMPARE(frame, FrameHeader(8) + QByteArray(R"({"id":7})"));
    }

    void severalFramesInOneChunk()
    {
        wire::FrameReader reader;
        // The third frame is cut after 6 bytes, the 4-byte header and 2 body bytes, so Next yields
        // nothing until the rest arrives; afterwards Buffered drops to 0.
        reader.Feed(wire::EncodeFrame({{"id", 1}}) + wire::EncodeFrame({{"id", 2}}) + wire::EncodeFrame({{"id", 3}}).left(6));
        QCOMPARE(reader.Next()->value("id").toInt(), 1);
        QCOMPARE(reader.Next()->value("id").toInt(), 2);
        QVERIFY(!reader.Next());
        reader.Feed(wire::EncodeFrame({{"id", 3}}).mid(6));
        QCOMPARE(reader.Next()->value("id").toInt(), 3);
        QVERIFY(!reader.Next());
        QCOMPARE(reader.Buffered(), 0);
    }

    void oneByteAtATime()
    {
        const QJsonObject object{{"method", "TServerMethods1.EchoString"}, {"params", QJsonArray{"çığ"}}};
        const QByteArray frames = wire::EncodeFrame(object) + wire::EncodeFrame(object);
        wire::FrameReader reader;
        int complete = 0;
        for (char byte : frames) {
            // Feeding one byte at a time also splits the multi-byte UTF-8 characters in "çığ"
            // across Feed calls.
            reader.Feed(QByteArrayView(&byte, 1));
            while (auto frame = reader.Next()) {
                QCOMPARE(*frame, object);
                ++complete;
            }
        }
        QCOMPARE(complete, 2);
    }

    void depthLimitIsExactly1024()
    {
        QCOMPARE(wire::DecodeFrameBody(nested(1024)).size(), 1);
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::DecodeFrameBody(nested(1025)));
    }

    void hostileLengthsAreRejectedBeforeTheBodyArrives_data()
    {
        QTest::addColumn<quint32>("length");
        QTest::newRow("zero") << 0u;
        QTest::newRow("cap + 1") << wire::MaxFrameSize + 1;
        QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu;
    }

    void hostileLengthsAreRejectedBeforeTheBodyArrives()
    {
        QFETCH(quint32, length);
        wire::FrameReader reader;
        reader.Feed(FrameHeader(length) + "{}");
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, reader.Next());
        // The bad header is rejected without consuming anything, so all 6 bytes (4 header and
        // "{}") are still buffered.
        QCOMPARE(reader.Buffered(), 6);
    }

    void frameAtTheCapIsAcceptedAndAboveIsRefused()
    {
        // {"a":"xxx..."} is 8 bytes of framing around the string.
        const QJsonObject atCap{{"a", QString(qsizetype(wire::MaxFrameSize) - 8, QLatin1Char('x'))}};
        const QByteArray frame = wire::EncodeFrame(atCap);
        // The frame is the 4-byte header plus a body of exactly MaxFrameSize bytes.
        QCOMPARE(frame.size(), qsizetype(wire::MaxFrameSize) + 4);
        wire::FrameReader reader;
        reader.Feed(frame);
        QCOMPARE(reader.Next()->value("a").toString().size(), qsizetype(wire::MaxFrameSize) - 8);

        const QJsonObject aboveCap{{"a", QString(qsizetype(wire::MaxFrameSize) - 7, QLatin1Char('x'))}};
        // One more character makes the body one byte over the cap, and EncodeFrame refuses to
        // build it.
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, wire::EncodeFrame(aboveCap));
    }

    void readerRejectsBadBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\":\"\xff\xfe\"}");
        // An overlong two-byte encoding, which a strict UTF-8 decoder must reject.
        QTest::newRow("overlong UTF-8") << QByteArray("{\"a\":\"\xc0\x80\"}");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("string") << QByteArray("\"x\"");
        // The first object is valid, so the reader must check that nothing follows it.
        QTest::newRow("trailing garbage") << QByteArray("{} {}");
        QTest::newRow("not JSON") << QByteArray("hello");
        QTest::newRow("infinite number") << QByteArray("{\"a\":1e999}");
        QTest::newRow("nested 1025 deep") << nested(1025);
    }

    void readerRejectsBadBodies()
    {
        QFETCH(QByteArray, body);
        wire::FrameReader reader;
        reader.Feed(RawFrame(body));
        QVERIFY_THROWS_EXCEPTION(wire::ProtocolError, reader.Next());
    }
};

QTEST_GUILESS_MAIN(TestWireFrames)
#include "tst_wireframes.moc"
