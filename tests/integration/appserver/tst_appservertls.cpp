/*
 * Makes two demo certificate authorities, then starts the server with a certificate from the first
 * and checks the transport security of its method port and notification channel. A plain server
 * and the TLS server carry the same login and searches through CapturingProxy. The plain capture
 * must show every marker and the TLS capture none. Other slots check that a second authority's
 * trust is refused, that plain TCP is limited to loopback hosts, and which TLS versions and suites
 * complete a handshake. The last checks that a notify reaches a channel over TLS. SetPassword must
 * store a known password hash before any login.
 */
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "platform/wire/notificationchannel.h"
#include "platform/wire/transportsecurity.h"
#include "protocol/recordjson.h"
#include "protocol/tsonucbilgisi.h"
#include "tests/support/serverfixture.h"

#include <QJsonArray>
#include <QProcess>
#include <QSslCipher>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sodium.h>

namespace {

// SetPassword hashes this into the user table and logins send it; the capture test also looks for
// it as a marker.
const QString Password = QStringLiteral("GIZLI-PAROLA-2048");

// Passes bytes between clients and the server, keeping a copy of everything in both directions:
// what someone on the dealers' network would see.
class CapturingProxy : public QObject
{
public:
    // Listens on a system-chosen loopback port. For each client it opens a socket to target and
    // copies every read in either direction to the other socket and into m_captured.
    explicit CapturingProxy(quint16 target)
        : m_target(target)
    {
        m_listener.listen(QHostAddress::LocalHost, 0);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_listener.nextPendingConnection()) {
                // The upstream socket is a child of the client socket, so it is deleted with it.
                auto *server = new QTcpSocket(client);
                server->connectToHost(QHostAddress::LocalHost, m_target);
                auto pass = [this](QTcpSocket *from, QTcpSocket *to) {
                    const QByteArray bytes = from->readAll();
                    m_captured += bytes;
                    to->write(bytes);
                };
                // Client bytes that arrive before the upstream connects stay in the client's
                // buffer; the connected handler below forwards them.
                connect(client, &QTcpSocket::readyRead, server, [=] {
                    if (server->state() == QAbstractSocket::ConnectedState)
                        pass(client, server);
                });
                connect(server, &QTcpSocket::connected, client, [=] { pass(client, server); });
                connect(server, &QTcpSocket::readyRead, client, [=] { pass(server, client); });
                // Either side's disconnect closes the other.
                connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
                connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            }
        });
    }

    quint16 Port() const { return m_listener.serverPort(); }
    const QByteArray &Captured() const { return m_captured; }

private:
    quint16 m_target;
    QTcpServer m_listener;
    // Both directions are appended in arrival order and never cleared.
    QByteArray m_captured;
};

// Runs work on a thread of its own while this thread's event loop serves the proxy.
QString RunBeside(std::function<void()> work)
{
    QString failure;
    QThread *thread = QThread::create([&] {
        try {
            work();
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
    });
    thread->start();
    if (!QTest::qWaitFor([&] { return thread->isFinished(); }, 60000))
        failure = QStringLiteral("the exchange did not end within a minute");
    thread->wait();
    delete thread;
    return failure;
}

bool MakeAuthority(const QString &dir)
{
    // Runs the project's certificate script into the given directory; success is exit status 0.
    return QProcess::execute("bash", {QStringLiteral(ZELVAN_SOURCE_DIR "/scripts/make-demo-cert.sh"), dir}) == 0;
}

} // namespace

// The method port and the channel over TLS: nothing readable on the wire, only the authority
// the client names is trusted, only TLS 1.2 with AEAD suites and TLS 1.3 are spoken.
class TestAppServerTls : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in initTestCase, once the certificate files it starts with exist.
    std::unique_ptr<ServerFixture> m_server;

    QString Ca() const { return m_dir.filePath("ca/demo-ca.pem"); }

    QStringList TlsArguments() const
    {
        return {"--tls-cert", m_dir.filePath("ca/demo-cert.pem"), "--tls-key", m_dir.filePath("ca/demo-key.pem")};
    }

    // A login with the password and a search: the traffic a capture would hold.
    QByteArray CaptureLoginAndSearch(ServerFixture &server, bool tls)
    {
        CapturingProxy proxy(server.Port());
        wire::Connection connection = server.SignedIn(server.DemoUser(), server.ComputerId(), Password);
        connection.SetParam("Port", QString::number(proxy.Port()));
        connection.SetParam(wire::EncryptionParam, tls ? "tls" : "none");
        TSonucBilgisi bilgi;
        bilgi.FCARINO = 1;
        const QString failure = RunBeside([&] {
            connection.Open();
            if (connection.SignInStatus() != "ok")
                throw wire::ProtocolError("not signed in: " + connection.SignInStatus());
            connection.Call("TServerMethods1.BuyukGetir", {server.ComputerId()});
            connection.Call("TServerMethods1.StokAraGetir", {"ZL-000001", RecordToJson(bilgi)});
            connection.Close();
        });
        if (!failure.isEmpty())
            qWarning() << failure;
        return failure.isEmpty() ? proxy.Captured() : QByteArray();
    }

    // crypto_pwhash_str makes a self-describing hash string with the lowest ops and memory limits.
    // It succeeds only if sodium_init and hashing succeed and exactly one row for the demo user is
    // updated.
    bool SetPassword(ServerFixture &server)
    {
        char hash[crypto_pwhash_STRBYTES];
        const QByteArray password = Password.toUtf8();
        if (sodium_init() < 0 || crypto_pwhash_str(hash, password.constData(), quint64(password.size()),
                                                   crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
            return false;
        return 1 == server.Execute("UPDATE kullanicilar SET sifreozeti = ? WHERE adi = ?",
                              {QString::fromLatin1(hash), server.DemoUser()});
    }

private slots:
    void initTestCase()
    {
        // ca certifies the server; other is used only to show that an unrelated authority is
        // refused.
        QVERIFY(MakeAuthority(m_dir.filePath("ca")));
        QVERIFY(MakeAuthority(m_dir.filePath("other")));
        m_server = std::make_unique<ServerFixture>(
            ServerFixture::Options{true, QStringList{"--demo-items", "20"} + TlsArguments(), false, Ca()});
        QVERIFY2(m_server->Start(), qPrintable(m_server->Error()));
        QVERIFY(SetPassword(*m_server));
    }

    void captureShowsNoPasswordOrPrice()
    {
        // The same exchange over plain TCP shows everything, so the markers below are the right ones.
        ServerFixture plain(ServerFixture::Options{true, {"--demo-items", "20"}, false});
        QVERIFY2(plain.Start(), qPrintable(plain.Error()));
        QVERIFY(SetPassword(plain));
        const QByteArray readable = CaptureLoginAndSearch(plain, false);
        const QByteArray encrypted = CaptureLoginAndSearch(*m_server, true);
        QVERIFY(!encrypted.isEmpty());
        for (const QByteArray &marker : {Password.toUtf8(), QByteArray("ZL-000001"), QByteArray("NETFIYAT"),
                                         QByteArray("LISTEFIYAT1"), QByteArray("FBILGISAYARID")}) {
            QVERIFY2(readable.contains(marker), marker.constData());
            QVERIFY2(!encrypted.contains(marker), marker.constData());
        }
    }

    void serverOfAnotherAuthorityIsRefused()
    {
        // Trusting only the other authority, Open must throw SecurityError and leave the
        // connection closed, and the failure text must begin with the fixed message.
        wire::Connection connection = m_server->Connection();
        connection.SetParam(wire::AuthorityParam, m_dir.filePath("other/demo-ca.pem"));
        QVERIFY_THROWS_EXCEPTION(wire::SecurityError, connection.Open());
        QVERIFY(connection.SecurityFailure().startsWith(
            QStringLiteral("Sunucunun (127.0.0.1) güvenlik sertifikası doğrulanamadı; bağlantı kurulmadı.")));
        QVERIFY(!connection.IsOpen());
    }

    void plainTcpOnlyToThisComputer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("loopback address") << "127.0.0.1" << true;
        QTest::newRow("IPv6 loopback") << "::1" << true;
        QTest::newRow("network address") << "192.0.2.10" << false;
        QTest::newRow("host name") << "sunucu.example" << false;
    }

    void plainTcpOnlyToThisComputer()
    {
        QFETCH(QString, host);
        QFETCH(bool, allowed);
        // Loopback names must pass wire::PlainAllowed. For any other host, Open must throw, and
        // the failure text must equal wire::PlainRefusal(host).
        QCOMPARE(wire::PlainAllowed(host), allowed);
        if (allowed)
            return;
        wire::Connection connection;
        connection.SetParam("HostName", host);
        QVERIFY_THROWS_EXCEPTION(wire::SecurityError, connection.Open());
        QCOMPARE(connection.SecurityFailure(), wire::PlainRefusal(host));
    }

    // An empty cipher keeps the configuration's suites. The refused rows are a CBC suite and a
    // suite without ECDHE key exchange.
    void onlyModernProtocolsAndSuites_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("TLS 1.3") << int(QSsl::TlsV1_3) << QString() << true;
        QTest::newRow("TLS 1.2 with AES-GCM") << int(QSsl::TlsV1_2) << "ECDHE-RSA-AES128-GCM-SHA256" << true;
        QTest::newRow("TLS 1.2 with ChaCha20") << int(QSsl::TlsV1_2) << "ECDHE-RSA-CHACHA20-POLY1305" << true;
        QTest::newRow("TLS 1.2 with CBC") << int(QSsl::TlsV1_2) << "ECDHE-RSA-AES256-SHA384" << false;
        QTest::newRow("TLS 1.2 without forward secrecy") << int(QSsl::TlsV1_2) << "AES256-GCM-SHA384" << false;
    }

    void onlyModernProtocolsAndSuites()
    {
        QFETCH(int, protocol);
        QFETCH(QString, cipher);
        QFETCH(bool, accepted);
        // The client trusts Ca() and is narrowed to one protocol and, when given, one suite;
        // whether the handshake completes must equal accepted.
        QSslConfiguration configuration = wire::ClientTlsConfiguration(Ca());
        configuration.setProtocol(QSsl::SslProtocol(protocol));
        if (!cipher.isEmpty()) {
            const QSslCipher only(cipher);
            // A suite this OpenSSL build lacks gives a null QSslCipher, so the row is skipped, not
            // failed.
            if (only.isNull())
                QSKIP("this OpenSSL does not know the suite");
            configuration.setCiphers({only});
        }
        QSslSocket socket;
        socket.setSslConfiguration(configuration);
        socket.connectToHostEncrypted("127.0.0.1", m_server->Port());
        QCOMPARE(socket.waitForEncrypted(10000), accepted);
    }

    void channelOverTls()
    {
        QList<QJsonValue> heard;
        QMutex mutex;
        wire::NotificationChannel channel(m_server->Connection(), "1");
        // The handler may run off the test thread, so heard is guarded by the mutex.
        channel.SetHandler([&](const QJsonValue &value) {
            QMutexLocker lock(&mutex);
            heard.append(value);
        });
        std::atomic<bool> connected{false};
        connect(
            &channel, &wire::NotificationChannel::Connected, this, [&] { connected = true; }, Qt::DirectConnection);
        channel.Start();
        QTRY_VERIFY_WITH_TIMEOUT(connected.load(), 10000);
        QProcess notify;
        // The notify command also gets the server certificate, and must exit with 0 before the
        // channel is polled.
        notify.start(ZELVAN_APPSERVER_PATH,
                     QStringList{"notify", "--listen", QStringLiteral("127.0.0.1:%1").arg(m_server->Port()), "--carino",
                                 "1", "--text", "Merhaba", "--tls-cert"}
                         << m_dir.filePath("ca/demo-cert.pem"));
        QVERIFY(notify.waitForFinished(10000));
        QCOMPARE(notify.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                QMutexLocker lock(&mutex);
                return heard.size();
            }(),
            1, 10000);
        channel.Stop();
    }

    // The server must stop with exit status 0.
    void cleanupTestCase() { QCOMPARE(m_server->Stop(), 0); }
};

QTEST_GUILESS_MAIN(TestAppServerTls)
#include "tst_appservertls.moc"
