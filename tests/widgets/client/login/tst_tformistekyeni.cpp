/*
 * Checks the request form window against the test server's web port. The first test checks that
 * the embedded web view loads the form page with this computer's id in the query and shows that id
 * on the page. The second checks that when the page's renderer process dies, the form shows a
 * reason line above a link to the same address. The web engine must be prepared in initMain. The
 * fixture server must start in initTestCase before any test builds a form.
 */
#include "client/login/tformistekyeni.h"
#include "tests/support/serverfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

class TstTformistekyeni : public QObject
{
    Q_OBJECT

    ServerFixture m_server{ServerFixture::Options{false, {}, true}};

    // Ends with a slash because the expected page address below appends the page path directly to
    // it.
    QString WebSitesi() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.WebPort()); }

public:
    // QTEST_MAIN calls initMain before it creates the application object, which is when the web
    // engine has to be set up.
    static void initMain() { Tformistekyeni::WebMotorunuHazirla(); }

private Q_SLOTS:
    // The server is started once for both tests, and its error text is printed when the start
    // fails.
    void initTestCase() { QVERIFY2(m_server.Start(), qPrintable(m_server.Error())); }

    // The web site's request form, with this computer's id in it, inside the window.
    void showsTheFormPageInside()
    {
        const QString id = QStringLiteral("ZLV-4711-TEST");
        Tformistekyeni form(nullptr, WebSitesi(), id);
        auto *sitem = form.findChild<QWebEngineView *>(QStringLiteral("sitem"));
        QVERIFY(sitem);
        QSignalSpy yuklendi(sitem, &QWebEngineView::loadFinished);
        form.show();
        // The wait ends on any finished load, successful or not, so the success flag in the
        // signal's first argument is checked separately.
        QVERIFY(yuklendi.wait(30000));
        QVERIFY(yuklendi.first().first().toBool());
        // The user parameter is a single space, which the URL carries as %20, followed directly by
        // the id.
        QCOMPARE(sitem->url(), QUrl(WebSitesi() + QStringLiteral("formmailgonder.aspx?carino=0&kullanici=%20&id=") + id));

        QString gosterilen;
        bool cevapVar = false;
        // runJavaScript answers asynchronously, so the callback only stores the text and sets a
        // flag that the timed wait below polls.
        sitem->page()->runJavaScript(QStringLiteral("document.getElementById('id').textContent"),
                                     [&](const QVariant &deger) {
                                         gosterilen = deger.toString();
                                         cevapVar = true;
                                     });
        QTRY_VERIFY_WITH_TIMEOUT(cevapVar, 10000);
        QCOMPARE(gosterilen, id);
        QVERIFY(sitem->isVisible());
        // After a good load the fallback link must not be shown.
        QVERIFY(!form.BaglantiGosteriliyor());
    }

    // When the engine's page process is gone, one line says so above the address as a link.
    void engineThatDiesLeavesTheLink()
    {
        Tformistekyeni form(nullptr, WebSitesi(), QStringLiteral("X1"));
        auto *sitem = form.findChild<QWebEngineView *>(QStringLiteral("sitem"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        sitem->load(QUrl(QStringLiteral("chrome://kill")));
        QTRY_VERIFY_WITH_TIMEOUT(form.BaglantiGosteriliyor(), 30000);

        auto *neden = form.findChild<QLabel *>(QStringLiteral("neden"));
        auto *baglanti = form.findChild<QLabel *>(QStringLiteral("baglanti"));
        QVERIFY(neden && baglanti);
        QVERIFY(neden->isVisible() && baglanti->isVisible());
        QVERIFY(neden->text().startsWith(QStringLiteral("Sayfa bu pencerede gösterilemedi")));
        QVERIFY(neden->y() < baglanti->y());
        // The link's href must hold the form's address HTML-escaped, as rich label text needs; the
        // full label text is printed on failure.
        QVERIFY2(baglanti->text().contains(QStringLiteral("href=\"") + form.Adres().toHtmlEscaped() + u'"'),
                 qPrintable(baglanti->text()));
    }
};

QTEST_MAIN(TstTformistekyeni)
#include "tst_tformistekyeni.moc"
