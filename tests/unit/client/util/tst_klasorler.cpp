/*
 * Tests the folder helpers and the Chrome locator against a fake system root. FakeSystemRoot is
 * installed before each case and reset after it. SystemSources built on the root's path is handed
 * to SystemSourcesKur, so ChromeYolu looks for files under the fake root and uses the findOnPath
 * set here. VeriKlasoru and BelgelerKlasoru are checked through XDG_DATA_HOME, XDG_CONFIG_HOME and
 * HOME pointing into temporary folders.
 */
#include "client/util/chromeyolu.h"
#include "client/util/klasorler.h"
#include "platform/sys/systemsources.h"
#include "tests/support/fakesystemroot.h"
#include "tests/support/permissionbits.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TstKlasorler : public QObject
{
    Q_OBJECT
    FakeSystemRoot m_root;

private Q_SLOTS:
    void init() { QVERIFY(m_root.Install()); }
    void cleanup() { m_root.Reset(); }

    void chromeYolu_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("found");

        // Each row lists the installed browsers in any order, and the expected path shows which
        // one wins. For example, /opt/google/chrome/chrome beats /usr/bin/chromium-browser, and
        // /usr/bin/chromium beats /usr/bin/chromium-browser.
        QTest::newRow("google chrome first")
            << QStringList{"/snap/bin/chromium", "/usr/bin/google-chrome", "/usr/bin/chromium"} << "/usr/bin/google-chrome";
        QTest::newRow("stable package")
            << QStringList{"/usr/bin/chromium", "/usr/bin/google-chrome-stable"} << "/usr/bin/google-chrome-stable";
        QTest::newRow("opt before chromium")
            << QStringList{"/usr/bin/chromium-browser", "/opt/google/chrome/chrome"} << "/opt/google/chrome/chrome";
        QTest::newRow("chromium") << QStringList{"/usr/bin/chromium-browser", "/usr/bin/chromium"} << "/usr/bin/chromium";
        QTest::newRow("snap only") << QStringList{"/snap/bin/chromium"} << "/snap/bin/chromium";
        QTest::newRow("on the search path") << QStringList{"/usr/local/bin/chromium-browser"}
                                            << "/usr/local/bin/chromium-browser";
        QTest::newRow("none") << QStringList{} << "";
    }

    void chromeYolu()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, found);
        QVariantMap files;
        for (const QString &path : installed)
            files.insert(path, "#!/bin/sh\n");
        m_root.Write(files);
        SystemSources sources{m_root.Path()};
        const QString searchDir = m_root.Path() + "/usr/local/bin/";
        // The PATH lookup only checks the fake usr/local/bin, so only the last row can be found
        // this way.
        sources.findOnPath = [searchDir](const QString &name) {
            return QFileInfo::exists(searchDir + name) ? searchDir + name : QString();
        };
        SystemSourcesKur(sources);
        // A found path comes back prefixed with the fake root, and none found gives a null
        // QString.
        QCOMPARE(ChromeYolu(), found.isEmpty() ? QString() : m_root.Path() + found);
    }

    void veriKlasoruIsOwnerOnly()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
        const QString klasor = VeriKlasoru();
        QCOMPARE(klasor, home.path() + "/data/zelvanoto");
        QVERIFY(QFileInfo(klasor).isDir());
        // The data folder is created under XDG_DATA_HOME with owner-only permissions, 0700.
        QCOMPARE(PermissionBits(klasor), mode_t(0700));

        // After loosening the folder to 0755, asking again must return the same folder, tightened
        // back to 0700.
        QVERIFY(::chmod(QFile::encodeName(klasor).constData(), 0755) == 0);
        QCOMPARE(VeriKlasoru(), klasor);
        QCOMPARE(PermissionBits(klasor), mode_t(0700));
        qunsetenv("XDG_DATA_HOME");
    }

    void belgelerKlasoru()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
        // XDG_CONFIG_HOME points at a folder that does not exist, so the documents folder comes
        // out as HOME/Documents.
        QCOMPARE(BelgelerKlasoru(), home.path() + "/Documents");
        qputenv("HOME", oldHome);
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TstKlasorler)
#include "tst_klasorler.moc"
