// Sets up a catalogue scene against the demo server and photographs the X screen with
// ImageMagick's import: run under Xvfb with DISPLAY set, e.g.
//   screens_catalogue stock-wide docs/screenshots/stock-wide.png
// Scenes: stock-wide, stock-narrow, basket, stock-dialog.
#include "tests/widgets/client/catalogue/katalogortami.h"

#include "client/app/gorunum.h"
#include "client/catalogue/secenekgrubu.h"
#include "client/catalogue/siparispaneli.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>

namespace {

// Runs the event loop for ms milliseconds, so layout, painting and animation go on during the
// wait. A sleep would block all of these.
void Bekle(int ms)
{
    QEventLoop bekleme;
    QTimer::singleShot(ms, &bekleme, &QEventLoop::quit);
    bekleme.exec();
}

// Same wait as in the search benchmark, but without a forced repaint; the callers use Bekle
// afterwards when they need painting.
void Ara(KatalogPenceresi &pencere, const QString &metin)
{
    pencere.araedit->setText(metin);
    QEventLoop bekleme;
    QObject::connect(pencere.stokSekmesi, &StokListesiSekmesi::AramaBitti, &bekleme, &QEventLoop::quit);
    pencere.stokSekmesi->Ara();
    bekleme.exec();
}

bool Cek(const QString &yol)
{
    // Captures the whole root window with ImageMagick's import. This counts as success only on
    // exit code 0; QProcess::execute returns a negative value when the program cannot start or
    // crashes.
    return QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), yol}) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    GorunumUygula(app);
    if (argc != 3) {
        qCritical("usage: screens_catalogue stock-wide|stock-narrow|basket|stock-dialog output.png");
        return 2;
    }
    const QString sahne = QString::fromLocal8Bit(argv[1]);
    const QString yol = QString::fromLocal8Bit(argv[2]);
    KatalogSunucusu demo;
    if (!demo.Baslat()) {
        qCritical("demo server: %s", qPrintable(demo.sunucu.Error()));
        return 1;
    }
    // The basket is emptied so each scene starts from an empty basket.
    demo.SepetiBosalt();
    KatalogPenceresi pencere(demo.sunucu.Connection(), demo.bayi);
    pencere.ust.setWindowFlag(Qt::FramelessWindowHint);
    // Frameless at the origin, so the window fills the top-left of the screen the capture takes.
    // stock-narrow is 1152 wide, every other scene 1366, all 768 high.
    pencere.ust.setGeometry(0, 0, sahne == QLatin1String("stock-narrow") ? 1152 : 1366, 768);
    pencere.ust.show();
    Bekle(300);

    bool tamam = true;
    if (sahne == QLatin1String("basket")) {
        demo.SepeteKoy(6);
        const MemTable sepet = demo.Sepet();
        // Reads SIRANO from row index 4, which needs at least five rows; the six put in just
        // before cover that.
        demo.SecimYaz(sepet.Value(4, "SIRANO").toInt(), 0);
        pencere.sekmeler->setCurrentWidget(pencere.sepetSekmesi);
        SiparisPaneli &panel = pencere.sepetSekmesi->Siparis();
        // Picks the first radio button in the cargo box and the second combo entry, index 1.
        panel.boxkargo->findChildren<QRadioButton *>().first()->click();
        panel.kargocombo->setCurrentIndex(1);
        panel.aciklamagir->setPlainText(QStringLiteral("Öğlene kadar teslim rica ederiz."));
        Bekle(800);
        tamam = Cek(yol);
    } else if (sahne == QLatin1String("stock-dialog")) {
        Ara(pencere, QStringLiteral("ZL-00001"));
        pencere.stokSekmesi->cxGrid1->FocusRowWhere("STOK_STOKNO", 12);
        // The timer is armed before S2Click. If S2Click runs a modal dialog's loop, the timer
        // still fires inside it after 1.5 s, shoots the screen with the dialog up, and closes the
        // dialog so S2Click can return.
        QTimer::singleShot(1500, [&] {
            tamam = Cek(yol);
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        pencere.stokSekmesi->S2Click();
    } else {
        Ara(pencere, QStringLiteral("HAVA FILTRESI"));
        Bekle(800);
        tamam = Cek(yol);
    }
    return tamam ? 0 : 1;
}
