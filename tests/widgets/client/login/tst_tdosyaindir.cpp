#include "client/login/tdosyaindir.h"
#include "protocol/updatesignature.h"
#include "tests/support/exitrecorder.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/serverfixture.h"
#include "webstandin.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One recorded call of the replaced process starter.
struct Baslatilan
{
    QString program;
    QStringList arguments;
};

// A fixed, reproducible body of size bytes; the i/1024 term shifts the pattern every kilobyte. For
// example, byte 1025 is char(7175 + 1), which keeps the low byte, 8.
QByteArray KurulumGovdesi(int size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        body[i] = char(i * 7 + i / 1024);
    return body;
}

// The signer of these tests, and another one.
const QByteArray Tohum = QByteArray(32, 'z');
const QByteArray BaskaTohum = QByteArray(32, 'q');

// The public half matching Tohum, which every window under test is given to check signatures.
QByteArray AcikAnahtar()
{
    return updatesignature::PublicKey(Tohum);
}

// The site serves body with its signature by the tests' signer.
void Imzali(WebStandIn &site, const QByteArray &body, int status = 200)
{
    // The signature is set even for error statuses and empty bodies, so in those tests it is valid
    // and the reported error comes from the status or the body.
    site.SetSetup(body, status);
    site.SetSetupSignature(updatesignature::Sign(Tohum, body));
}

QStringList KurulumArtiklari()
{
    // Lists every file, hidden ones included, that starts with the setup file's name prefix in the
    // setup directory. This catches partial or temporary downloads as well as the final file.
    const QFileInfo target(Tdosyaindir::KurulumDosyasi());
    return QDir(target.absolutePath()).entryList({QStringLiteral("TorvexSetup*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TstTdosyaindir : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    void Gosterilinceye(Tdosyaindir &window)
    {
        window.show();
        // QVERIFY returns only from this helper, so a window that never becomes active fails the
        // test while the caller still carries on.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Runs the update window on the site, with the tests' key, until the program ends; how
    // often it started the setup program (-1: the program did not end).
    int Calistir(const QString &site, int serverVersion, const ExitRecorder &exits)
    {
        int starts = 0;
        Tdosyaindir window(nullptr, serverVersion, site);
        window.SetImzaAnahtari(AcikAnahtar());
        // The starter only counts calls and always reports success.
        window.SetSurecBaslatici([&](const QString &, const QStringList &) { return ++starts > 0; });
        Gosterilinceye(window);
        // qWaitFor gives up after 20 seconds without an exit, which yields -1 instead of a start
        // count.
        return QTest::qWaitFor([&] { return exits.Exited(); }, 20000) ? starts : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The check that follows confirms that the setup path now lies inside the temporary home,
        // keeping every test away from real user data.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        QVERIFY(Tdosyaindir::KurulumDosyasi().startsWith(m_home.path()));
    }

    void init()
    {
        // Each test starts with an old setup file present, so the failure tests can show it was
        // removed rather than merely left alone.
        QDir().mkpath(QFileInfo(Tdosyaindir::KurulumDosyasi()).absolutePath());
        QFile eski(Tdosyaindir::KurulumDosyasi());
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("eski kurulum");
    }

    void showsTheVersionPair_data()
    {
        QTest::addColumn<int>("serverVersion");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("newer") << 4 << "Version: 4-3";
        QTest::newRow("older") << 2 << "Version: 2-3";
    }
    void showsTheVersionPair()
    {
        QFETCH(int, serverVersion);
        QFETCH(QString, lastLine);
        // Port 9 is used and the window is never shown, so only the text built in the constructor
        // is checked.
        Tdosyaindir window(nullptr, serverVersion, QStringLiteral("http://127.0.0.1:9"));
        auto *label = window.findChild<QLabel *>(QStringLiteral("sLabel1"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Zelvan Oto B2B Programı Programının\r\nYeni versiyonu indirilecektir\r\n"
                                               "Lütfen Bekleyiniz...!\r\n") + lastLine);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dosya İndir"));
    }

    void formatsTheProgress_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("expected");
        // The C locale uses a point and tr_TR a comma, and a megabyte is 1024*1024 bytes. For
        // example, 512 KiB of 1.5 MiB gives 33.33% and 0,50/1,50. The last row makes sure no
        // thousands separator appears in 1500,00.
        const qint64 mb = 1024 * 1024;
        QTest::newRow("C half") << "C" << mb << 2 * mb << "Bilgi: %50.00  İndirilen: 1.00/2.00 Mb";
        QTest::newRow("tr half") << "tr_TR" << mb << 2 * mb << "Bilgi: %50,00  İndirilen: 1,00/2,00 Mb";
        QTest::newRow("tr third") << "tr_TR" << mb / 2 << 3 * mb / 2 << "Bilgi: %33,33  İndirilen: 0,50/1,50 Mb";
        QTest::newRow("tr large, no grouping") << "tr_TR" << 1500 * mb << 1500 * mb
                                                << "Bilgi: %100,00  İndirilen: 1500,00/1500,00 Mb";
    }
    void formatsTheProgress()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, read);
        QFETCH(qint64, total);
        QFETCH(QString, expected);
        QCOMPARE(Tdosyaindir::IlerlemeMetni(read, total, QLocale(locale)), expected);
    }

    void downloadsSavesAndStartsSilently_data()
    {
        QTest::addColumn<QString>("sitePath");
        QTest::newRow("direct") << "";
        QTest::newRow("behind a redirect") << "/tasindi";
    }
    void downloadsSavesAndStartsSilently()
    {
        QFETCH(QString, sitePath);
        WebStandIn site;
        const QByteArray body = KurulumGovdesi(3 * 1024 * 1024);
        Imzali(site, body);
        ExitRecorder exits;
        MessageRecorder messages;
        QList<Baslatilan> started;
        bool exitedBeforeStart = false;

        Tdosyaindir window(nullptr, 4, site.Base() + sitePath);
        window.SetImzaAnahtari(AcikAnahtar());
        window.SetSurecBaslatici([&](const QString &program, const QStringList &arguments) {
            started.append({program, arguments});
            // Records whether the program had already exited when the setup was started; the test
            // requires that the start happens first.
            exitedBeforeStart = exits.Exited();
            return true;
        });
        Gosterilinceye(window);
        QTRY_VERIFY_WITH_TIMEOUT(exits.Exited(), 20000);

        QCOMPARE(exits.Codes(), QList<int>{0});
        QVERIFY(!exitedBeforeStart);
        QCOMPARE(messages.Count(), 0);
        QCOMPARE(started.size(), 1);
        // The setup must be started from the fixed path with /silent only. It must be saved byte
        // for byte, be executable by its owner and be the only matching file left.
        QCOMPARE(started[0].program, Tdosyaindir::KurulumDosyasi());
        QCOMPARE(started[0].arguments, QStringList{QStringLiteral("/silent")});
        QFile saved(Tdosyaindir::KurulumDosyasi());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll() == body);
        QVERIFY(saved.permissions() & QFileDevice::ExeOwner);
        QCOMPARE(KurulumArtiklari(), QStringList{QStringLiteral("TorvexSetup.exe")});

        auto *bar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
        // The progress bar's range is the body's byte count and it ends full; 3 MiB shows as
        // 3.00/3.00.
        QCOMPARE(bar->maximum(), body.size());
        QCOMPARE(bar->value(), body.size());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("bilgi"))->text(),
                 QStringLiteral("Bilgi: %100.00  İndirilen: 3.00/3.00 Mb"));

        QCOMPARE(site.SetupHeader("User-Agent"),
                 QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                            "Chrome/60.0.3112.32 Safari/537.36"));
        QCOMPARE(site.SetupHeader("Accept"),
                 QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8"));
        QCOMPARE(site.SetupHeader("Accept-Language"), QByteArray("en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"));
        const QByteArray encodings = site.SetupHeader("Accept-Encoding");
        QVERIFY2(encodings.contains("gzip") && encodings.contains("deflate"), encodings.constData());
    }

    void failedDownloadStartsNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason"); // in Turkish, after "Hata Oluştu !\r\nHata: "
        QTest::newRow("not found") << 404 << QByteArray("<html>yok</html>")
                                   << "Dosya indirilemedi. İstenen dosya sunucuda bulunamadı.";
        QTest::newRow("server error") << 500 << QByteArray("<html>hata</html>")
                                      << "Dosya indirilemedi. Sunucuda bir hata oluştu; lütfen daha sonra tekrar deneyiniz.";
        QTest::newRow("empty body") << 200 << QByteArray() << "Dosya indirilemedi. Sunucu boş bir dosya gönderdi.";
    }
    void failedDownloadStartsNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        WebStandIn site;
        Imzali(site, body, status);
        ExitRecorder exits;
        MessageRecorder messages;

        // No start, exit code 0, and exactly one plain error whose reason comes from the status
        // code or the empty body.
        QCOMPARE(Calistir(site.Base(), 2, exits), 0);
        QCOMPARE(exits.Codes(), QList<int>{0});
        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.Last().plain);
        QCOMPARE(messages.Last().kind, MesajTuru::Hata);
        QCOMPARE(messages.Last().text, QStringLiteral("Hata Oluştu !\r\nHata: ") + reason);
        // The old file was removed first and no error page took its place.
        QCOMPARE(KurulumArtiklari(), QStringList());
    }

    void secondActivationStartsNoSecondDownload()
    {
        WebStandIn site;
        Imzali(site, KurulumGovdesi(64 * 1024));
        ExitRecorder exits;
        MessageRecorder messages;
        int starts = 0;

        Tdosyaindir window(nullptr, 4, site.Base());
        window.SetImzaAnahtari(AcikAnahtar());
        window.SetSurecBaslatici([&](const QString &, const QStringList &) { return ++starts > 0; });
        Gosterilinceye(window);
        // One WindowActivate is sent during the download and one after exit; neither may request
        // the setup again or start it a second time.
        QEvent again(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &again);
        QTRY_VERIFY_WITH_TIMEOUT(exits.Exited(), 20000);
        QCoreApplication::sendEvent(&window, &again);
        // The 300 ms wait gives a late second request or start time to show up before the counts
        // are checked.
        QTest::qWait(300);

        QCOMPARE(site.SetupRequests(), 1);
        QCOMPARE(starts, 1);
        QCOMPARE(exits.Codes(), QList<int>{0});
    }

    // The reference server's web site serves the update file named on its command line.
    void downloadsFromTheReferenceWebSite_data()
    {
        QTest::addColumn<bool>("fileGiven");
        QTest::newRow("update file given") << true;
        QTest::newRow("no update file") << false;
    }
    void downloadsFromTheReferenceWebSite()
    {
        QFETCH(bool, fileGiven);
        QTemporaryDir dir;
        const QString setup = dir.filePath("setup.sh");
        // A shell script with a base64 tail is signed with Tohum, and the signature is stored
        // beside it with a .sig suffix.
        const QByteArray body = "#!/bin/sh\necho kurulum\n" + KurulumGovdesi(200 * 1024).toBase64();
        QFile file(setup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        QFile signature(setup + ".sig");
        QVERIFY(signature.open(QIODevice::WriteOnly));
        signature.write(updatesignature::Sign(Tohum, body));
        signature.close();
        ServerFixture server(ServerFixture::Options{
            false, fileGiven ? QStringList{"--update-file", setup} : QStringList{}, true});
        QVERIFY2(server.Start(), qPrintable(server.Error()));
        ExitRecorder exits;
        MessageRecorder messages;
        QStringList started;

        Tdosyaindir window(nullptr, 4, QStringLiteral("http://127.0.0.1:%1").arg(server.WebPort()));
        window.SetImzaAnahtari(AcikAnahtar());
        window.SetSurecBaslatici([&](const QString &program, const QStringList &arguments) {
            started << program << arguments;
            return true;
        });
        Gosterilinceye(window);
        QTRY_VERIFY_WITH_TIMEOUT(exits.Exited(), 20000);

        QCOMPARE(exits.Codes(), QList<int>{0});
        if (fileGiven) {
            QCOMPARE(started, QStringList({Tdosyaindir::KurulumDosyasi(), "/silent"}));
            QFile saved(Tdosyaindir::KurulumDosyasi());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QVERIFY(saved.readAll() == body);
            QCOMPARE(messages.Count(), 0);
            QVERIFY(window.findChild<QLabel *>(QStringLiteral("bilgi"))->text().startsWith("Bilgi: %100.00"));
        } else {
            QCOMPARE(started, QStringList());
            QCOMPARE(messages.Count(), 1);
            QVERIFY(messages.Last().text.startsWith(QStringLiteral("Hata Oluştu !\r\nHata: ")));
            QCOMPARE(KurulumArtiklari(), QStringList());
        }
    }

    void unsignedOrWronglySignedSetupStartsNothing_data()
    {
        // The second body differs from the first in one bit at byte 1000, so a signature over it
        // must not verify the served body.
        const QByteArray body = KurulumGovdesi(256 * 1024);
        QByteArray otherBody = body;
        otherBody[1000] = char(otherBody[1000] ^ 1);
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QString>("reason");
        const QString alinamadi = QStringLiteral("Güncelleme dosyasının imzası alınamadı; hiçbir şey çalıştırılmadı.");
        const QString dogrulanamadi =
            QStringLiteral("Güncelleme dosyasının imzası doğrulanamadı; dosya çalıştırılmadı.");
        QTest::newRow("no signature") << QByteArray() << alinamadi;
        // A missing signature, or one cut to 40 bytes, is reported as not obtained. A full
        // signature by the other seed, or over the other bytes, is reported as not verified.
        QTest::newRow("signature cut short") << updatesignature::Sign(Tohum, body).left(40) << alinamadi;
        QTest::newRow("signed by another key") << updatesignature::Sign(BaskaTohum, body) << dogrulanamadi;
        QTest::newRow("signature of other bytes") << updatesignature::Sign(Tohum, otherBody) << dogrulanamadi;
    }
    void unsignedOrWronglySignedSetupStartsNothing()
    {
        QFETCH(QByteArray, signature);
        QFETCH(QString, reason);
        WebStandIn site;
        // Served without Imzali, so a signature exists only when the data row supplies one.
        site.SetSetup(KurulumGovdesi(256 * 1024));
        if (!signature.isEmpty())
            site.SetSetupSignature(signature);
        ExitRecorder exits;
        MessageRecorder messages;

        QCOMPARE(Calistir(site.Base(), 4, exits), 0);
        QCOMPARE(exits.Codes(), QList<int>{0});
        QCOMPARE(messages.Count(), 1);
        QVERIFY(messages.Last().plain);
        QVERIFY2(messages.Last().text.startsWith(QStringLiteral("Hata Oluştu !\r\nHata: ") + reason),
                 qPrintable(messages.Last().text));
        QCOMPARE(KurulumArtiklari(), QStringList()); // nothing is left that could be started
    }

    void closingEndsTheProgram()
    {
        ExitRecorder exits;
        MessageRecorder messages;
        // The window is closed without being shown, so no download runs; closing alone must exit
        // with code 0.
        Tdosyaindir window(nullptr, 4, QStringLiteral("http://127.0.0.1:9"));
        window.SetSurecBaslatici([](const QString &, const QStringList &) { return true; });
        window.close();
        QCOMPARE(exits.Codes(), QList<int>{0});
    }
};

QTEST_MAIN(TstTdosyaindir)
#include "tst_tdosyaindir.moc"
