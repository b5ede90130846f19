/*
 * Checks that ShellOpen turns a local file path into a file URL and passes a web address through
 * unchanged. It does this by registering a recording object as the desktop handler for the file,
 * http and https schemes for the whole test case, then comparing what that object received.
 */
#include "platform/ui/shellopen.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Stands in for the desktop's handlers of the schemes the program opens.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    // QDesktopServices calls the handler method by its name through the meta-object system, so
    // open must be invokable and must match the "open" string passed at registration.
    Q_INVOKABLE void open(const QUrl &url) { urls.append(url); }
};

class TstShellOpen : public QObject
{
    Q_OBJECT
    OpenedUrls m_opened;

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &m_opened, "open");
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void opensFilesAndAddresses()
    {
        QTemporaryDir documents;
        // The file name has spaces in it, so the comparison with QUrl::fromLocalFile shows the
        // path was converted to a file URL rather than handed over raw.
        const QString pdf = documents.path() + "/Tahsilat Makbuzu 12.pdf";
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QVERIFY(ShellOpen(pdf));
        QVERIFY(ShellOpen("http://localhost:8080/"));
        QCOMPARE(m_opened.urls.size(), 2);
        QCOMPARE(m_opened.urls[0], QUrl::fromLocalFile(pdf));
        QCOMPARE(m_opened.urls[1], QUrl("http://localhost:8080/"));
    }
};

QTEST_MAIN(TstShellOpen)
#include "tst_shellopen.moc"
