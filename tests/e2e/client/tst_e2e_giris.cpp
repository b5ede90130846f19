#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// An X display of its own (Xvfb picks a free number and writes it to a pipe).
class PrivateDisplay
{
public:
    bool Start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_xvfb.setChildProcessModifier([fds] { close(fds[0]); });
        m_xvfb.start("Xvfb", {"-displayfd", QString::number(fds[1]), "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
        close(fds[1]);
        if (!m_xvfb.waitForStarted()) {
            close(fds[0]);
            return false;
        }
        char buffer[16] = {};
        QByteArray number;
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
            number.append(buffer, n);
            if (number.contains('\n'))
                break;
        }
        close(fds[0]);
        m_display = ":" + QString::fromLatin1(number.trimmed());
        return m_xvfb.state() == QProcess::Running && number.trimmed().size() > 0;
    }
    ~PrivateDisplay()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }
    QString Name() const { return m_display; }

private:
    QProcess m_xvfb;
    QString m_display;
};

QString XdoTool(const QString &display, const QStringList &args)
{
    QProcess xdo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    xdo.setProcessEnvironment(env);
    xdo.start("xdotool", args);
    xdo.waitForFinished(20000);
    return QString::fromUtf8(xdo.readAllStandardOutput()).trimmed();
}

} // namespace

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.Name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        client.setProcessEnvironment(env);
        client.start(ZELVAN_CLIENT_PATH, {});
        QVERIFY(client.waitForStarted());

        // The login window comes first; press its "Vazgeç" button.
        const QString window = XdoTool(display.Name(), {"search", "--sync", "--name", "^Giriş$"}).section('\n', 0, 0);
        QVERIFY2(!window.isEmpty(), "login window not found");
        QVERIFY(!client.waitForFinished(300)); // waits for the user
        XdoTool(display.Name(), {"mousemove", "--window", window, "266", "367", "click", "1"});

        QVERIFY(client.waitForFinished(20000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(!QFile::exists(home.filePath("data/zelvanoto/ayar.ini")));
    }
};

QTEST_GUILESS_MAIN(TstE2eGiris)
#include "tst_e2e_giris.moc"
