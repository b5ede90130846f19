/*
 * Exercises HttpGetir, a blocking HTTP GET, against a small local web server built on QTcpServer.
 * Get runs the request on a QtConcurrent worker and spins this thread's event loop with qWaitFor.
 * The loop has to keep running because the Site's sockets live on this thread and could not answer
 * while it was blocked. The cases cover status handling with redirect following switched off,
 * streaming the body to a parcaAl taker with ilerleme progress, a taker that refuses a piece, and
 * cancelling through the shared iptal flag.
 */
#include "client/util/httpgetir.h"

#include <QFuture>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtConcurrent>

#include <memory>

namespace {

// A web server on a free loopback port that answers every request with the same raw bytes;
// with no bytes it keeps the connection and says nothing.
class Site
{
public:
    explicit Site(QByteArray answer)
        : m_answer(std::move(answer))
    {
        // A socket answers only on a read that contains the blank line ending the request headers.
        // An empty answer keeps the socket open but never writes to it, which the silent and
        // cancel cases rely on.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n") || m_answer.isEmpty())
                        return;
                    socket->write(m_answer);
                    // Hanging up after the write, together with Connection: close, marks the end
                    // of the response.
                    socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QUrl Address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/dosya").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    QByteArray m_answer;
};

QByteArray Answer(const QByteArray &statusLine, const QByteArray &body, const QByteArray &headers = {})
{
    // For example, Answer("404 Not Found", "yok") sends Content-Length: 3 and then "yok" after the
    // blank line. Any extra headers must end in \r\n themselves.
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
           "Connection: close\r\n\r\n" + body;
}

// Runs the blocking GET on a worker while this thread serves the site.
HttpCevabi Get(const HttpIstegi &istek)
{
    QFuture<HttpCevabi> cevap = QtConcurrent::run([istek] { return HttpGetir(istek); });
    // A 20 s ceiling stops a hung request from stalling the suite. When it expires, a default
    // HttpCevabi is returned and the field comparisons fail.
    if (!QTest::qWaitFor([&] { return cevap.isFinished(); }, 20000))
        return {};
    return cevap.result();
}

HttpIstegi Request(const Site &site, int waitMs = 5000)
{
    HttpIstegi istek;
    istek.adres = site.Address();
    // The connect and read time-outs take the same value. answers passes 300 ms so that the silent
    // row ends quickly.
    istek.baglanmaSuresiMs = waitMs;
    istek.okumaSuresiMs = waitMs;
    return istek;
}

} // namespace

class TstHttpGetir : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata");
        QTest::newRow("200") << Answer("200 OK", "203.0.113.7") << true << 200 << QByteArray("203.0.113.7")
                             << QString();
        QTest::newRow("404") << Answer("404 Not Found", "yok") << false << 404 << QByteArray()
                             << QStringLiteral("İstenen dosya sunucuda bulunamadı.");
        // A 302 with following switched off must come back as a failure carrying the code. The
        // request is never sent on to port 1.
        QTest::newRow("redirect not followed") << Answer("302 Found", {}, "Location: http://127.0.0.1:1/\r\n") << false
                                               << 302 << QByteArray()
                                               << QStringLiteral("Sunucu beklenmeyen bir yanıt verdi (HTTP 302).");
        // With no answer at all the status stays 0, and the read time-out gives the
        // did-not-answer-in-time sentence.
        QTest::newRow("silent") << QByteArray() << false << 0 << QByteArray()
                                << QStringLiteral("Sunucu zamanında cevap vermedi.");
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, basarili);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Site site(answer);
        HttpIstegi istek = Request(site, 300);
        istek.yonlendirmeIzlenir = false;
        const HttpCevabi cevap = Get(istek);
        QCOMPARE(cevap.basarili, basarili);
        QCOMPARE(cevap.durum, durum);
        QCOMPARE(cevap.govde, govde);
        if (basarili)
            QVERIFY(cevap.hata.isEmpty());
        else
            QVERIFY(!cevap.hata.isEmpty());
        // An empty expected text only checks the general rule: a failure carries some text and a
        // success carries none.
        if (!hata.isEmpty())
            QCOMPARE(cevap.hata, hata);
    }

    void piecesGoToTheTakerWithProgress()
    {
        const QByteArray body(200000, 'x');
        Site site(Answer("200 OK", body));
        HttpIstegi istek = Request(site);
        auto taken = std::make_shared<QByteArray>();
        auto total = std::make_shared<qint64>(0);
        istek.parcaAl = [taken](const QByteArray &parca) {
            taken->append(parca);
            return true;
        };
        istek.ilerleme = [total](qint64, qint64 toplam) { *total = toplam; };
        const HttpCevabi cevap = Get(istek);
        QVERIFY(cevap.basarili);
        // With a taker set, the body goes only to the taker and govde stays empty. The last
        // progress total equals the Content-Length of 200000.
        QVERIFY(cevap.govde.isEmpty());
        QCOMPARE(*taken, body);
        QCOMPARE(*total, qint64(body.size()));
    }

    void takerRefusingStopsTheDownload()
    {
        Site site(Answer("200 OK", QByteArray(100000, 'x')));
        HttpIstegi istek = Request(site);
        // Refusing the first piece must end the download with the write-failure sentence.
        istek.parcaAl = [](const QByteArray &) { return false; };
        const HttpCevabi cevap = Get(istek);
        QVERIFY(!cevap.basarili);
        QCOMPARE(cevap.hata, QStringLiteral("İndirilen veri yazılamadı."));
    }

    void raisedFlagEndsTheWait()
    {
        Site site({});
        // With a 60 s wait, only the raised flag can finish the request within the 5 s the test
        // allows.
        HttpIstegi istek = Request(site, 60000);
        istek.iptal = std::make_shared<std::atomic_bool>(false);
        QFuture<HttpCevabi> cevap = QtConcurrent::run([istek] { return HttpGetir(istek); });
        // The 100 ms pause gives the worker time to be waiting on the silent site before the flag
        // is raised.
        QTest::qWait(100);
        istek.iptal->store(true);
        QTRY_VERIFY_WITH_TIMEOUT(cevap.isFinished(), 5000);
        QVERIFY(!cevap.result().basarili);
        QCOMPARE(cevap.result().hata, QStringLiteral("İndirme iptal edildi."));
    }
};

QTEST_GUILESS_MAIN(TstHttpGetir)
#include "tst_httpgetir.moc"
