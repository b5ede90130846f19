/*
 * Drives the stock detail dialog Tstokayarinti through its public calls and through child widgets
 * found by object name. It checks the dialog's totals, who may type the price, what Enter does in
 * each field, and how it loads an item picture over HTTP. Dialog builds each dialog from a plain
 * input record, and Goster shows it and waits until it is active. Para, Adet and Gorunen read
 * fields through Alan. ResimSitesi is a local HTTP server that records each request path and can
 * hold its answers until Release, so a test can destroy the dialog while a download is still
 * pending.
 */
#include "client/catalogue/adetalani.h"
#include "client/catalogue/tstokayarinti.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

// The picture service of the web site, answering every request with one body; optionally
// holding the answer until Release().
class ResimSitesi : public QObject
{
public:
    explicit ResimSitesi(QByteArray govde, bool beklet = false) : m_govde(std::move(govde)), m_beklet(beklet)
    {
        // Port 0 lets the system choose a free port, so each instance gets its own; Adres reads
        // the chosen port back.
        m_sunucu.listen(QHostAddress::LocalHost, 0);
        connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            // Several connections may queue before this slot runs, so all pending ones are taken,
            // and each socket is then served from its own readyRead.
            while (QTcpSocket *soket = m_sunucu.nextPendingConnection())
                connect(soket, &QTcpSocket::readyRead, this, [this, soket] { oku(soket); });
        });
    }

    QString Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_sunucu.serverPort()); }
    QStringList Yollar() const { return m_yollar; }
    int Cevaplanan() const { return m_cevaplanan; }

    // The hold is cleared first so later requests are answered at once; std::exchange empties the
    // queue before the loop, so each held socket is answered once.
    void Release()
    {
        m_beklet = false;
        for (QTcpSocket *soket : std::exchange(m_bekleyenler, {}))
            cevapla(soket);
    }

private:
    // Bytes may arrive in pieces, so they are appended per socket and nothing happens until the
    // blank line that ends the headers is seen. The path is the second space-separated token of
    // the request line: "GET /resimgoster.ashx?id=42 HTTP/1.1" gives "/resimgoster.ashx?id=42".
    void oku(QTcpSocket *soket)
    {
        m_istekler[soket] += soket->readAll();
        const QByteArray &istek = m_istekler[soket];
        if (!istek.contains("\r\n\r\n"))
            return;
        m_yollar << QString::fromLatin1(istek.split(' ').value(1));
        if (m_beklet)
            m_bekleyenler << soket;
        else
            cevapla(soket);
    }

    // Content-Length and Connection: close mark where the body ends. Cevaplanan counts every
    // answer written, so a test can tell the server answered even when the dialog is already gone.
    void cevapla(QTcpSocket *soket)
    {
        soket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(m_govde.size()) + "\r\n\r\n" + m_govde);
        soket->disconnectFromHost();
        ++m_cevaplanan;
    }

    QTcpServer m_sunucu;
    QByteArray m_govde;
    bool m_beklet;
    // Partial request bytes per socket, kept until the headers are complete.
    QHash<QTcpSocket *, QByteArray> m_istekler;
    // Sockets whose requests arrived while answers were held; Release answers them.
    QList<QTcpSocket *> m_bekleyenler;
    QStringList m_yollar;
    int m_cevaplanan = 0;
};

// A small red PNG padded with zero bytes to the wanted size; decoders stop at its end.
QByteArray Resim(qsizetype boy)
{
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray png;
    QBuffer yazici(&png);
    yazici.open(QIODevice::WriteOnly);
    resim.save(&yazici, "PNG");
    // resize pads with zero bytes past the PNG's end, or cuts the data if boy is smaller, so only
    // the body size differs between data rows.
    png.resize(boy, '\0');
    return png;
}

// A stock list row without campaign; customer type 1 (a salesperson) may type the unit price.
std::unique_ptr<Tstokayarinti> Dialog(double fiyat, double ind1, double ind2, double kdv, int musteriTipi = 3,
                                      int stokno = 0)
{
    StokAyarintiGirdisi girdi;
    girdi.musteriTipi = musteriTipi;
    girdi.stokno = stokno;
    girdi.fiyat = fiyat;
    girdi.ind1 = ind1;
    girdi.ind2 = ind2;
    girdi.kdv = kdv;
    girdi.k = 0;
    auto dialog = std::make_unique<Tstokayarinti>(girdi);
    // Points picture downloads at a fixed local address; the picture tests replace it with their
    // ResimSitesi address.
    dialog->SetWebSitesi(QStringLiteral("http://127.0.0.1:1/"));
    return dialog;
}

template<class T>
T *Alan(const Tstokayarinti &dialog, const char *ad)
{
    // qFatal stops the whole run when a field is missing, instead of failing later on a null
    // pointer.
    T *alan = dialog.findChild<T *>(QLatin1String(ad));
    if (!alan)
        qFatal("no field %s", ad);
    return alan;
}

QDoubleSpinBox *Para(const Tstokayarinti &dialog, const char *ad)
{
    return Alan<QDoubleSpinBox>(dialog, ad);
}

AdetAlani *Adet(const Tstokayarinti &dialog)
{
    return Alan<AdetAlani>(dialog, "adet");
}

bool Goster(Tstokayarinti &dialog)
{
    dialog.show();
    // Returns false when the window is not activated in time; the tests that type keys need the
    // active window to get focus.
    return QTest::qWaitForWindowActive(&dialog);
}

QImage Gorunen(const Tstokayarinti &dialog)
{
    // The label's current pixmap as an image, so a test can compare it with the placeholder shown
    // before any download.
    return Alan<QLabel>(dialog, "Image1")->pixmap().toImage();
}

} // namespace

class TstStokAyarinti : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void quantitySpinUpdatesAtOnce()
    {
        // 100 less 10 % is 90, less 5 % is 85.50, and with 20 % VAT it is 102.60 per item. At the
        // starting quantity the total is 102.60. Stepping by 2 makes 3 items: the discount is
        // 14.50 × 3 = 43.50 and the total is 102.60 × 3 = 307.80, while the per-item VAT-inclusive
        // amount stays 102.60. The last check expects the locale's format with two decimals.
        auto dialog = Dialog(100, 10, 5, 20);
        QVERIFY(Goster(*dialog));
        QCOMPARE(Para(*dialog, "geneltutar")->value(), 85.5 * 1.2);
        Adet(*dialog)->stepBy(2);
        QCOMPARE(Para(*dialog, "indtutar")->value(), 43.5);
        QCOMPARE(Para(*dialog, "kdvdahiltutar")->value(), 102.6);
        QCOMPARE(Para(*dialog, "geneltutar")->value(), 307.8);
        QCOMPARE(Para(*dialog, "indtutar")->text(), QLocale().toString(43.5, 'f', 2));
    }

    void typedUnitPriceUpdatesAtOnce()
    {
        // 200 less 10 % and then 5 % is 171, and with 20 % VAT it is 205.20, for one item.
        auto dialog = Dialog(100, 10, 5, 20, 1);
        QVERIFY(Goster(*dialog));
        Para(*dialog, "birimfiyat")->setFocus();
        Para(*dialog, "birimfiyat")->selectAll();
        QTest::keyClicks(Para(*dialog, "birimfiyat"), QStringLiteral("200"));
        QCOMPARE(Para(*dialog, "birimfiyat")->value(), 200.0);
        QCOMPARE(Para(*dialog, "kdvdahiltutar")->value(), 205.2);
        QCOMPARE(Para(*dialog, "geneltutar")->value(), 205.2);
    }

    void readOnlyPriceWithoutPermission()
    {
        // With type 3 the price and total are read-only from construction, so the dialog need not
        // be shown.
        auto dialog = Dialog(100, 0, 0, 20);
        QVERIFY(Para(*dialog, "birimfiyat")->isReadOnly());
        QVERIFY(Para(*dialog, "geneltutar")->isReadOnly());
    }

    void enterInQuantityConfirms()
    {
        auto dialog = Dialog(100, 0, 0, 20);
        QVERIFY(Goster(*dialog));
        Adet(*dialog)->setValue(4);
        // The dialog is shown modelessly, so result() and Sonuc() can be read after Enter accepts
        // it with the quantity last set.
        QTest::keyClick(Adet(*dialog), Qt::Key_Return);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->Sonuc().tur, StokAyarintiSonucu::Tur::Eklendi);
        QCOMPARE(dialog->Sonuc().miktar, 4);
    }

    void enterInUnitPriceDoesNothing()
    {
        auto dialog = Dialog(100, 0, 0, 20, 1);
        QVERIFY(Goster(*dialog));
        Para(*dialog, "birimfiyat")->setFocus();
        // Enter here neither closes the dialog nor records an addition; Rejected is QDialog's
        // result before any close.
        QTest::keyClick(Para(*dialog, "birimfiyat"), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->Sonuc().tur, StokAyarintiSonucu::Tur::Vazgecildi);
    }

    void webPictureBySize_data()
    {
        QTest::addColumn<int>("boy");
        QTest::addColumn<bool>("gosterilir");
        // A download of 1200 bytes or more is shown and a smaller one is ignored, though both hold
        // the same valid PNG.
        QTest::newRow("1199 bytes ignored") << 1199 << false;
        QTest::newRow("1200 bytes shown") << 1200 << true;
    }
    void webPictureBySize()
    {
        QFETCH(int, boy);
        QFETCH(bool, gosterilir);
        ResimSitesi site(Resim(boy));
        // Stock number 42 becomes the id in the requested picture path.
        auto dialog = Dialog(100, 0, 0, 20, 3, 42);
        dialog->SetWebSitesi(site.Adres());
        QVERIFY(Goster(*dialog));
        // Captured before the answer arrives, so the later comparison tells a loaded picture from
        // the placeholder.
        const QImage yerTutucu = Gorunen(*dialog);
        QTRY_VERIFY(site.Cevaplanan() >= 1);
        QCOMPARE(site.Yollar().first(), QStringLiteral("/resimgoster.ashx?id=42"));
        if (gosterilir) {
            QTRY_VERIFY(Gorunen(*dialog) != yerTutucu);
            QCOMPARE(Gorunen(*dialog).pixelColor(Gorunen(*dialog).rect().center()), QColor(Qt::red));
        } else {
            // Nothing signals an ignored download, so the test waits a while after the answer and
            // then checks the label is unchanged.
            QTest::qWait(300);
            QCOMPARE(Gorunen(*dialog), yerTutucu);
        }
    }

    void pictureAfterCloseIsDropped()
    {
        // The site holds its answer, so the download is still open when the dialog is destroyed
        // below.
        ResimSitesi site(Resim(5000), true);
        auto dialog = Dialog(100, 0, 0, 20);
        dialog->SetWebSitesi(site.Adres());
        QVERIFY(Goster(*dialog));
        // Waits until the request reaches the site, so a download is really pending when the
        // dialog goes.
        QTRY_VERIFY(!site.Yollar().isEmpty());
        dialog.reset();
        site.Release();
        QTest::qWait(300); // the completion, if any, would run here
        // The count confirms the answer went out only after the dialog had been destroyed.
        QCOMPARE(site.Cevaplanan(), 1);
    }
};

QTEST_MAIN(TstStokAyarinti)
#include "tst_stokayarinti.moc"
