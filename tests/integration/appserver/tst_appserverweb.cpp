/*
 * Starts the server with its web port and an update file, then fetches pages over HTTP, and over
 * TLS if the certificate script succeeds. Get blocks on a local event loop per request. ItemWhere
 * reads item numbers straight from the server's SQLite database to build picture URLs. Checks
 * cover the address echo, item pictures, HTML escaping on the request form, the update file with
 * its sign-update signature, a 404 with no update file, and a TLS payment page with non-ASCII
 * text.
 */
#include "protocol/updatesignature.h"
#include "tests/support/serverfixture.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct Answer
{
    int status = 0;
    QByteArray body;
};

// Binding port 0 lets the system choose; the port is released when probe is destroyed, and its
// number is then passed to the server.
quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// The web-site stand-in of the running server, over plain HTTP and over TLS.
class TestAppServerWeb : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_updateFile;
    QString m_cert;
    QString m_key;
    quint16 m_tlsPort = 0;
    std::unique_ptr<ServerFixture> m_server;
    QNetworkAccessManager m_network;

    // Certificate errors are ignored so the demo certificate is accepted. The loop runs until the
    // reply finishes or 10 s pass; with no HTTP status the answer's status is 0.
    Answer Get(const QString &url)
    {
        QNetworkRequest request{QUrl(url)};
        QNetworkReply *reply = m_network.get(request);
        connect(reply, &QNetworkReply::sslErrors, reply, [reply]() { reply->ignoreSslErrors(); });
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
        reply->deleteLater();
        return answer;
    }

    QString Web(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->WebPort()).arg(path); }

    // The named connection lives in its own block, so query and db are gone before removeDatabase.
    // Returns 0 when no item matches.
    int ItemWhere(const QString &condition)
    {
        int stokno = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "web");
            db.setDatabaseName(m_server->DatabasePath());
            db.open();
            QSqlQuery query("SELECT stokno FROM stoklar WHERE " + condition + " ORDER BY stokno LIMIT 1", db);
            if (query.next())
                stokno = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase("web");
        return stokno;
    }

private slots:
    void initTestCase()
    {
        // The update is 5000 'U' bytes, compared byte for byte when served.
        m_updateFile = m_dir.filePath("TorvexSetup.exe");
        QFile update(m_updateFile);
        QVERIFY(update.open(QIODevice::WriteOnly));
        update.write(QByteArray(5000, 'U'));
        update.close();

        QStringList extra = {"--update-file", m_updateFile};
        const int made = QProcess::execute("bash", {QStringLiteral(ZELVAN_SOURCE_DIR "/scripts/make-demo-cert.sh"), m_dir.path()});
        // TLS options are added only if the script ran; otherwise m_tlsPort stays 0 and
        // paymentPageOverTls is skipped.
        if (made == 0) {
            m_cert = m_dir.filePath("demo-cert.pem");
            m_key = m_dir.filePath("demo-key.pem");
            m_tlsPort = FreePort();
            extra << "--tls-port" << QString::number(m_tlsPort) << "--tls-cert" << m_cert << "--tls-key" << m_key;
        }
        m_server = std::make_unique<ServerFixture>(
            ServerFixture::Options{true, extra, true, m_cert.isEmpty() ? QString() : m_dir.filePath("demo-ca.pem")});
        QVERIFY2(m_server->Start(), qPrintable(m_server->Error()));
        QVERIFY(m_server->WebPort() != 0);
    }

    void addressEcho()
    {
        const Answer answer = Get(Web("/ip.php"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body.trimmed(), QByteArray("127.0.0.1"));
    }

    void itemPictures()
    {
        // An item with a picture must return at least 1200 bytes starting with the JPEG marker FF
        // D8. An item without one, id 0, and a non-numeric id must each return less.
        const Answer picture = Get(Web(QStringLiteral("/resimgoster.ashx?id=%1").arg(ItemWhere("resimno IS NOT NULL"))));
        QVERIFY(picture.body.size() >= 1200);
        QVERIFY(picture.body.startsWith("\xFF\xD8"));
        QVERIFY(Get(Web(QStringLiteral("/resimgoster.ashx?id=%1").arg(ItemWhere("resimno IS NULL")))).body.size() < 1200);
        QVERIFY(Get(Web("/resimgoster.ashx?id=0")).body.size() < 1200);
        QVERIFY(Get(Web("/resimgoster.ashx?id=abc")).body.size() < 1200);
    }

    void startPageAndRequestForm()
    {
        const Answer start = Get(Web("/"));
        QCOMPARE(start.status, 200);
        QVERIFY(start.body.contains("Zelvan Oto"));

        const Answer form = Get(Web("/formmailgonder.aspx?carino=0&kullanici= &id=ABC123"));
        QCOMPARE(form.status, 200);
        QVERIFY(form.body.contains("ABC123"));
        // The id is echoed into the page, so a percent-encoded script tag must appear
        // HTML-escaped.
        const Answer hostile = Get(Web("/formmailgonder.aspx?carino=0&kullanici= &id=%3Cscript%3Ex%3C/script%3E"));
        QVERIFY(!hostile.body.contains("<script>"));
        QVERIFY(hostile.body.contains("&lt;script&gt;"));
    }

    void updateFileAndItsSignature()
    {
        const Answer answer = Get(Web("/exe/TorvexSetup.exe"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, QByteArray(5000, 'U'));
        // Before signing there is no signature file beside the update.
        QCOMPARE(Get(Web("/exe/TorvexSetup.exe.sig")).status, 404);

        // The signer of the update site: a key as openssl makes it, the signature beside the file.
        const QString key = m_dir.filePath("update-signing.pem");
        QCOMPARE(QProcess::execute("openssl", {"genpkey", "-algorithm", "ed25519", "-out", key}), 0);
        QProcess sign;
        sign.start(ZELVAN_APPSERVER_PATH, {"sign-update", "--key", key, m_updateFile});
        QVERIFY(sign.waitForFinished(30000));
        QCOMPARE(sign.exitCode(), 0);
        const QString printed = QString::fromUtf8(sign.readAllStandardOutput());
        // The public key is read as hex after "public key: " in sign-update's output, and must
        // verify the served bytes but not the bytes with one more character.
        const QByteArray publicKey = QByteArray::fromHex(printed.section("public key: ", 1).trimmed().toLatin1());
        const Answer signature = Get(Web("/exe/TorvexSetup.exe.sig"));
        QCOMPARE(signature.status, 200);
        QVERIFY(updatesignature::Verify(publicKey, answer.body, signature.body));
        QVERIFY(!updatesignature::Verify(publicKey, answer.body + "x", signature.body));

        QProcess refused;
        // Passing the update file as the key must fail with exit code 1 and the Ed25519 message.
        refused.start(ZELVAN_APPSERVER_PATH, {"sign-update", "--key", m_updateFile, m_updateFile});
        QVERIFY(refused.waitForFinished(30000));
        QCOMPARE(refused.exitCode(), 1);
        QVERIFY(refused.readAllStandardError().contains("is not an Ed25519 private key"));
    }

    void noUpdateFileIsNotFound()
    {
        // A separate server with no update file must answer 404 for it, then stop with status 0.
        ServerFixture bare(ServerFixture::Options{false, {}, true});
        QVERIFY2(bare.Start(), qPrintable(bare.Error()));
        QCOMPARE(Get(QStringLiteral("http://127.0.0.1:%1/exe/TorvexSetup.exe").arg(bare.WebPort())).status, 404);
        QCOMPARE(bare.Stop(), 0);
    }

    void paymentPageOverTls()
    {
        if (m_tlsPort == 0)
            QSKIP("openssl could not make a certificate here");
        // The company name and balance are sent percent-encoded as UTF-8 and must come back
        // unchanged, along with carino 7 between tags.
        const Answer answer = Get(QStringLiteral("https://127.0.0.1:%1/qorvankart.html?carino=7&sube=MERKEZ&firmasi=%2&bakiye=%3")
                                      .arg(m_tlsPort)
                                      .arg(QString::fromUtf8(QUrl::toPercentEncoding("Akdere Otomotiv A.Ş.")),
                                           QString::fromUtf8(QUrl::toPercentEncoding("1.250,00 TL Borç"))));
        QCOMPARE(answer.status, 200);
        const QString page = QString::fromUtf8(answer.body);
        QVERIFY(page.contains(">7<"));
        QVERIFY(page.contains(QString::fromUtf8("Akdere Otomotiv A.Ş.")));
        QVERIFY(page.contains(QString::fromUtf8("1.250,00 TL Borç")));
    }

    void cleanupTestCase() { QCOMPARE(m_server->Stop(), 0); }
};

QTEST_GUILESS_MAIN(TestAppServerWeb)
#include "tst_appserverweb.moc"
