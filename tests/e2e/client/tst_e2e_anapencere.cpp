#include "tests/support/privatedisplay.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The client reaches its server at the fixed localhost:9091, over TLS with the certificate the
// build made for the demo: both run in a network namespace of their own, so that nothing else on
// the machine is in the way. The script waits for the file
// "go" (the test's set-up) before it starts the client.
const char *Betik = R"(
ip link set lo up || exit 3
"$SERVER" --db "$DIR/server.sqlite" --quiet --demo --tls-port 0 --web-port 8080 \
  --tls-cert "$TLS/demo-cert.pem" --tls-key "$TLS/demo-key.pem" > "$DIR/server.out" 2>&1 &
server=$!
trap 'kill $server $client 2>/dev/null; wait' TERM EXIT
while [ ! -f "$DIR/go" ]; do sleep 0.1; done
"$CLIENT" &
client=$!
wait $client
)";

QString SunucuSatiri(const QString &dosya, const QRegularExpression &satir)
{
    QFile cikti(dosya);
    if (!cikti.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : cikti.readAll().split('\n')) {
        const auto eslesme = satir.match(QString::fromUtf8(line));
        if (eslesme.hasMatch())
            return eslesme.captured(1);
    }
    return {};
}

} // namespace

class TstE2eAnaPencere : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The real program on a 1366 x 768 screen, logged in, with a ticker of 2,000 characters
    // from the server: the main window is no wider than the screen and can be narrower.
    void mainWindowFitsTheLaptopScreen()
    {
        QProcess deneme;
        deneme.start("unshare", {"-n", "true"});
        if (!deneme.waitForFinished(10000) || deneme.exitCode() != 0)
            QSKIP("no network namespace can be made here (unshare -n)");

        PrivateDisplay display;
        QVERIFY(display.Start());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        QProcess ikili;
        QProcessEnvironment env = display.ClientEnvironment(dir.path());
        env.insert("DIR", dir.path());
        env.insert("SERVER", ZELVAN_APPSERVER_PATH);
        env.insert("CLIENT", ZELVAN_CLIENT_PATH);
        env.insert("TLS", ZELVAN_DEMO_TLS_DIR);
        ikili.setProcessEnvironment(env);
        ikili.setProcessChannelMode(QProcess::ForwardedChannels);
        ikili.start("unshare", {"-n", "sh", "-c", QString::fromLatin1(Betik)});
        QVERIFY(ikili.waitForStarted());

        const QString cikti = dir.filePath("server.out");
        static const QRegularExpression kullanici(R"(^demo user: (\S+))");
        static const QRegularExpression sifre(R"(password: (\S+))");
        QTRY_VERIFY_WITH_TIMEOUT(!SunucuSatiri(cikti, QRegularExpression("^(listening)")).isEmpty(), 120000);

        // The remembered name and password fill the login window; the server sends a long ticker.
        QVERIFY(QDir().mkpath(dir.filePath("data/zelvanoto")));
        QFile ayar(dir.filePath("data/zelvanoto/ayar.ini"));
        QVERIFY(ayar.open(QIODevice::WriteOnly));
        ayar.write(QStringLiteral("[kullanici]\nisim=%1\nsifre=%2\nhatırla=1\n")
                       .arg(SunucuSatiri(cikti, kullanici), SunucuSatiri(cikti, sifre))
                       .toUtf8());
        ayar.close();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "e2e");
            db.setDatabaseName(dir.filePath("server.sqlite"));
            QVERIFY(db.open());
            QSqlQuery sorgu(db);
            sorgu.prepare("UPDATE ayarlar SET deger = ? WHERE anahtar = 'kayanyazi'");
            sorgu.addBindValue(QStringLiteral("Kampanya! ").repeated(200));
            QVERIFY(sorgu.exec());
        }
        QSqlDatabase::removeDatabase("e2e");
        QFile(dir.filePath("go")).open(QIODevice::WriteOnly);

        const QString giris = display.XdoTool({"search", "--sync", "--name", "^Giriş$"}).section('\n', 0, 0);
        QVERIFY2(!giris.isEmpty(), "login window not found");
        display.XdoTool({"key", "--window", giris, "Return"});
        display.XdoTool({"key", "--window", giris, "Return"});
        const QString ana =
            display.XdoTool({"search", "--sync", "--name", "^Zelvan Oto Parts B2B Programı$"}).section('\n', 0, 0);
        QVERIFY2(!ana.isEmpty(), "main window not found");
        QTest::qWait(5000); // the first status refresh writes the ticker

        const QString geometri = display.XdoTool({"getwindowgeometry", ana});
        const QRegularExpression boyut(R"(Geometry: (\d+)x(\d+))");
        const auto olcu = boyut.match(geometri);
        QVERIFY2(olcu.hasMatch(), qPrintable(geometri));
        QVERIFY2(olcu.captured(1).toInt() <= 1366, qPrintable(geometri));
        const QString ipuclari = display.Run("xprop", {"-id", ana, "WM_NORMAL_HINTS"});
        const auto enAz = QRegularExpression(R"(minimum size: (\d+) by (\d+))").match(ipuclari);
        QVERIFY2(enAz.hasMatch(), qPrintable(ipuclari));
        QVERIFY2(enAz.captured(1).toInt() < 1280, qPrintable(ipuclari));
        QVERIFY2(enAz.captured(2).toInt() < 720, qPrintable(ipuclari));

        ikili.terminate();
        QVERIFY(ikili.waitForFinished(20000));
    }
};

QTEST_GUILESS_MAIN(TstE2eAnaPencere)
#include "tst_e2e_anapencere.moc"
