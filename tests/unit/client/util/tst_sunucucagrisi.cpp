/*
 * Tests SunucuCagir and SunucuIsi, which run one server call through a TServerMethods1Client
 * proxy. Every failure is folded into a CagriSonucu that carries a CagriHatasi kind and text.
 * ProtocolTestServer plays the server: its handler returns a table, throws an error or sends a
 * malformed cell, and SetRawReply sends half a frame. init swaps the connection pause for a
 * recorder so that retries can be counted. Each case checks that the helper shows nothing itself,
 * that the connection ends closed, and that Goster shows as many messages as the row expects.
 */
#include "client/util/baglantiac.h"
#include "client/util/mesajlar.h"
#include "client/util/sunucucagrisi.h"
#include "client/util/tablobicimi.h"
#include "client/util/verihatasi.h"
#include "platform/ui/async.h"
#include "platform/wire/values.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/protocoltestserver.h"
#include "tests/support/rawframe.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <stdexcept>

Q_DECLARE_METATYPE(CagriHatasi::Tur)
Q_DECLARE_METATYPE(CagriAcilisi)

namespace {

using Tur = CagriHatasi::Tur;

// Returns the port of a listener that is closed again at once, so a connect there finds nothing.
QString FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QString::number(probe.serverPort());
}

wire::Connection ConnectionTo(const QString &port)
{
    wire::Connection connection;
    connection.SetParam("HostName", "127.0.0.1");
    connection.SetParam("Port", port);
    connection.SetConnectTimeout(300);
    // Short connect and call time-outs keep the failing rows quick.
    connection.SetCallTimeout(300);
    return connection;
}

QJsonObject Reply(const QJsonValue &result)
{
    // The reply shape the protocol server sends back: the call's result plus an empty out list.
    return {{"result", result}, {"out", QJsonArray()}};
}

// A one-row basket table with the selection flag, as the server sends it.
MemTable Basket()
{
    MemTable table;
    table.SetFields({{"SIRANO", MemTable::FieldType::Integer}, {"SEC", MemTable::FieldType::Integer}});
    table.AppendRow();
    table.SetValue(0, 0, 7);
    table.SetValue(0, 1, 1);
    return table;
}

// How the server in a case answers: with a table, its error, a cell that does not fit its
// column, or half a frame and then nothing.
enum class Answer { Basket, ServerError, BadCell, HalfFrame, NothingListening };

} // namespace

Q_DECLARE_METATYPE(Answer)

class TstSunucuCagrisi : public QObject
{
    Q_OBJECT

    QList<int> m_pauses;

private Q_SLOTS:
    void init()
    {
        m_pauses.clear();
        BaglantiBeklemesiKur([this](int ms) { m_pauses.append(ms); });
    }
    void cleanup() { BaglantiBeklemesiKur({}); }

    void everyFailureIsOneResult_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<CagriAcilisi>("acilis");
        QTest::addColumn<Tur>("tur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("pauses");
        QTest::addColumn<int>("shownMessages");

        // Failing to connect and losing the connection both use this one message text.
        const QString baglanti = BaglantiHatasiMesaji;
        QTest::newRow("no server, reporting")
            << Answer::NothingListening << CagriAcilisi::Bildiren << Tur::Baglanamadi << baglanti << 11 << 1;
        QTest::newRow("no server, silent")
            << Answer::NothingListening << CagriAcilisi::Sessiz << Tur::Baglanamadi << baglanti << 11 << 0;
        // With Duz no pauses are recorded, unlike the eleven in the other two no-server rows. The
        // empty expected text leaves the wording unchecked.
        QTest::newRow("no server, plain open")
            << Answer::NothingListening << CagriAcilisi::Duz << Tur::Baglanamadi << QString() << 0 << 1;
        // The server's exception text reaches the client unchanged. It is shown once on Goster
        // even though the row uses Sessiz; only the silent no-server row shows nothing.
        QTest::newRow("server error") << Answer::ServerError << CagriAcilisi::Sessiz << Tur::Sunucu
                                      << "Sepet bulunamadı" << 0 << 1;
        QTest::newRow("dropped during the call")
            << Answer::HalfFrame << CagriAcilisi::Bildiren << Tur::BaglantiKoptu << baglanti << 0 << 1;
        // The cell that does not fit its column is reported as a protocol error that names the
        // field.
        QTest::newRow("cell of another type") << Answer::BadCell << CagriAcilisi::Bildiren << Tur::Protokol
                                              << "Sunucunun cevabındaki \"SEC\" alanı okunamadı." << 0 << 1;
        // The table arrives intact, but the format asks for SECILEN, so Denetle inside the step
        // throws and the result is a data error.
        QTest::newRow("missing column") << Answer::Basket << CagriAcilisi::Bildiren << Tur::Veri
                                        << "Sunucunun cevabında \"SECILEN\" alanı yok." << 0 << 1;
    }
    void everyFailureIsOneResult()
    {
        QFETCH(Answer, answer);
        QFETCH(CagriAcilisi, acilis);
        QFETCH(Tur, tur);
        QFETCH(QString, metin);
        QFETCH(int, pauses);
        QFETCH(int, shownMessages);

        // The handler runs for each call, and throwing in it makes the server answer with that
        // error.
        ProtocolTestServer server([answer](const QJsonObject &) {
            if (answer == Answer::ServerError)
                throw std::runtime_error("Sepet bulunamadı");
            QJsonObject table = wire::TableToJson(Basket()).toObject();
            if (answer == Answer::BadCell)
                table.insert("rows", QJsonArray{QJsonArray{7, "bir"}});
            return Reply(table);
        });
        if (answer == Answer::HalfFrame)
            server.SetRawReply(FrameHeader(4096) + "{\"id\"");
        wire::Connection bagc =
            ConnectionTo(answer == Answer::NothingListening ? FreePort() : QString::number(server.Port()));
        const TabloBicimi bicim = {TabloBicimi::Sayi("SIRANO"), TabloBicimi::Sayi("SECILEN")};

        MessageRecorder messages;
        const auto sonuc = SunucuCagir(bagc, CagriBaglantisi::Ortak, acilis, [&](TServerMethods1Client &proxy) {
            MemTable table = proxy.SepetVer2(1);
            bicim.Denetle(table);
            return table;
        });
        QCOMPARE(messages.Count(), 0); // the helper itself shows nothing
        QVERIFY(!sonuc);
        QCOMPARE(sonuc.Hata().tur, tur);
        if (!metin.isEmpty())
            QCOMPARE(sonuc.Hata().metin, metin);
        QVERIFY(!sonuc.Hata().metin.isEmpty());
        // Pauses are recorded only in the rows that cannot connect and use Bildiren or Sessiz. A
        // failure after the connection opened records none.
        QCOMPARE(m_pauses.size(), pauses);
        // Every failure leaves the connection closed, whatever its cause.
        QVERIFY(!bagc.IsOpen());

        // Failing and showing are separate steps: a message appears only through Goster, and the
        // recorder sees it as an error-kind message.
        sonuc.Hata().Goster();
        QCOMPARE(messages.Count(), shownMessages);
        if (shownMessages > 0) {
            QCOMPARE(messages.Last().text, sonuc.Hata().metin);
            QCOMPARE(messages.Last().kind, MesajTuru::Hata);
        }
    }

    void aStepThatThrowsIsAResultToo_data()
    {
        QTest::addColumn<bool>("dataError");
        QTest::newRow("data error") << true;
        QTest::newRow("any other error") << false;
    }
    void aStepThatThrowsIsAResultToo()
    {
        QFETCH(bool, dataError);
        ProtocolTestServer server;
        wire::Connection bagc = ConnectionTo(QString::number(server.Port()));
        const auto sonuc =
            SunucuCagir(bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren, [&](TServerMethods1Client &) {
                if (dataError)
                    throw VeriHatasi("Sunucunun cevabında \"ADI\" alanı yok.");
                // Any exception other than VeriHatasi becomes Beklenmeyen, and its own text is
                // kept in the message.
                throw std::logic_error("bozuk");
            });
        QVERIFY(!sonuc);
        QCOMPARE(sonuc.Hata().tur, dataError ? Tur::Veri : Tur::Beklenmeyen);
        QVERIFY(sonuc.Hata().metin.contains(dataError ? "ADI" : "bozuk"));
        QVERIFY(!bagc.IsOpen());
    }

    void sharedConnectionIsClosedAfterwardsAndCloneLeavesItAlone_data()
    {
        QTest::addColumn<CagriBaglantisi>("baglanti");
        QTest::newRow("shared") << CagriBaglantisi::Ortak;
        QTest::newRow("clone") << CagriBaglantisi::Klon;
    }
    void sharedConnectionIsClosedAfterwardsAndCloneLeavesItAlone()
    {
        QFETCH(CagriBaglantisi, baglanti);
        ProtocolTestServer server([](const QJsonObject &) { return Reply(wire::TableToJson(Basket())); });
        wire::Connection bagc = ConnectionTo(QString::number(server.Port()));
        QThread *callThread = nullptr;
        bool openDuringCall = false;
        const auto sonuc = SunucuCagir(bagc, baglanti, CagriAcilisi::Bildiren, [&](TServerMethods1Client &proxy) {
            // Records which thread runs the step and whether bagc is open during it.
            callThread = QThread::currentThread();
            openDuringCall = bagc.IsOpen();
            return proxy.SepetVer2(3).RecordCount();
        });
        QVERIFY(sonuc);
        QCOMPARE(*sonuc, 1);
        QCOMPARE(server.Calls().size(), 1);
        QCOMPARE(server.Calls().first().value("params").toArray(), QJsonArray{3});
        // The window waits while the call runs beside it.
        QVERIFY(callThread != QThread::currentThread());
        // With Ortak the call uses bagc itself, so bagc is open during the step. With Klon the
        // call succeeds while bagc stays unopened.
        QCOMPARE(openDuringCall, baglanti == CagriBaglantisi::Ortak);
        // Either way bagc ends closed, so the shared connection is closed after the call.
        QVERIFY(!bagc.IsOpen());
    }

    void workForAWorkerTakesItsCloneWhenMade()
    {
        ProtocolTestServer server([](const QJsonObject &) { return Reply(5); });
        wire::Connection bagc = ConnectionTo(QString::number(server.Port()));
        auto is = SunucuIsi(bagc, CagriAcilisi::Sessiz,
                            [](TServerMethods1Client &proxy) { return proxy.AcilisReklamAdet(); });
        // Changing the port after SunucuIsi returns must not affect the job, because the call
        // still has to reach the original server.
        bagc.SetParam("Port", FreePort()); // a later change of the window's connection
        QObject context;
        std::optional<CagriSonucu<qint32>> sonuc;
        // AsyncRun runs the job on the IO pool and hands the result to the callback tied to
        // context. QTRY_VERIFY keeps the event loop turning until the result arrives.
        AsyncRun(IoPool(), &context, is, [&](CagriSonucu<qint32> value) { sonuc = std::move(value); });
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(*sonuc);
        QCOMPARE(**sonuc, 5);
        QCOMPARE(server.Calls().size(), 1);
        // No pauses were recorded, so the job's connection opened on its first try.
        QCOMPARE(m_pauses.size(), 0);
    }
};

QTEST_MAIN(TstSunucuCagrisi)
#include "tst_sunucucagrisi.moc"
