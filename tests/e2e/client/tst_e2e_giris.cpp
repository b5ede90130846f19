/*
 * Starts the client on a private display with an empty temporary home and finds its login window
 * through XdoTool. It then clicks a point inside that window and expects the client to end
 * normally with exit code 0, without creating its settings file under that home.
 */
#include "tests/support/privatedisplay.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstE2eGiris : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cancelEndsWithZeroAndWritesNothing()
    {
        PrivateDisplay display;
        QVERIFY(display.Start());
        QTemporaryDir home;
        QVERIFY(home.isValid());

        QProcess client;
        client.setProcessEnvironment(display.ClientEnvironment(home.path()));
        client.start(ZELVAN_CLIENT_PATH, {});
        QVERIFY(client.waitForStarted());

        // The login window comes first; press its "Vazgeç" button.
        const QString window = display.XdoTool({"search", "--sync", "--name", "^Giriş$"}).section('\n', 0, 0);
        QVERIFY2(!window.isEmpty(), "login window not found");
        // This times out only if the client is still running after 300 ms, which shows it stays at
        // the login window instead of exiting by itself before the click.
        QVERIFY(!client.waitForFinished(300)); // waits for the user
        display.XdoTool({"mousemove", "--window", window, "266", "367", "click", "1"});

        QVERIFY(client.waitForFinished(20000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(!QFile::exists(home.filePath("data/zelvanoto/ayar.ini")));
    }
};

QTEST_GUILESS_MAIN(TstE2eGiris)
#include "tst_e2e_giris.moc"
