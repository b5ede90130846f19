/*
 * The update dialog. On its first activation it runs an IndirmeIsi on its own thread and shows
 * that worker's progress. After a success (once the setup has been started detached with /silent),
 * after an error, or when the window is closed, ProgramiBitir(0) is called.
 */
#include "client/login/tdosyaindir.h"

#include "client/login/indirmeisi.h"
#include "platform/sys/programibitir.h"
#include "platform/ui/busyanimation.h"
#include "platform/ui/gifresim.h"
#include "platform/ui/mesajgoster.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Shown after the server's version number in the label, as "<server>-3".
constexpr int IstemciSurumu = 3;

QFont Tahoma(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

bool AyriBaslat(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace

Tdosyaindir::Tdosyaindir(QWidget *parent, int _y, const QString &guncellemeSitesi)
    : QDialog(parent)
    , adres(guncellemeSitesi + QStringLiteral("/exe/TorvexSetup.exe"))
    , baslatici(AyriBaslat)
{
    setObjectName(QStringLiteral("dosyaindir"));
    setWindowTitle(QStringLiteral("Dosya İndir"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(543, 309);
    setFont(Tahoma(11, false));

    sLabel1 = new QLabel(this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setAlignment(Qt::AlignCenter);
    sLabel1->setWordWrap(true);
    sLabel1->setFont(Tahoma(27, false));
    sLabel1->setStyleSheet(QStringLiteral("color: rgb(67, 76, 88); background: transparent;"));
    sLabel1->setText(QStringLiteral("Zelvan Oto B2B Programı Programının\r\nYeni versiyonu indirilecektir\r\n"
                                    "Lütfen Bekleyiniz...!\r\nVersion: ")
                     + QString::number(_y) + QStringLiteral("-") + QString::number(IstemciSurumu));

    ActivityIndicator1 = MesgulAnimasyonu(this, QStringLiteral("ActivityIndicator1"));

    bilgi = new QLabel(QStringLiteral("bilgi"), this);
    bilgi->setObjectName(QStringLiteral("bilgi"));
    bilgi->setFont(Tahoma(13, true));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);

    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(58);
    auto *panelDuzeni = new QVBoxLayout(Panel1);
    panelDuzeni->setContentsMargins(6, 2, 6, 6);
    panelDuzeni->addWidget(bilgi);
    panelDuzeni->addWidget(ProgressBar1, 1);

    auto *mesajDuzeni = new QVBoxLayout;
    mesajDuzeni->setContentsMargins(3, 3, 3, 3);
    mesajDuzeni->addWidget(sLabel1, 1);
    mesajDuzeni->addWidget(ActivityIndicator1, 0, Qt::AlignHCenter);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addLayout(mesajDuzeni, 1);
    duzen->addWidget(Panel1);
}

Tdosyaindir::~Tdosyaindir()
{
    // The flag is raised first so that the blocking download returns. Then quit() lets the
    // thread's finished signal delete the worker, and wait() keeps the thread from outliving the
    // dialog.
    iptal->store(true);
    indirmeThread.quit();
    indirmeThread.wait();
}

QString Tdosyaindir::KurulumDosyasi()
{
    // The download target is a fixed file name under the generic writable data folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/TorvexSetup.exe");
}

QString Tdosyaindir::IlerlemeMetni(qint64 okunan, qint64 toplam, const QLocale &locale)
{
    QLocale yerel(locale);
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto sayi = [&](double value) { return yerel.toString(value, 'f', 2); };
    // For example, 5 MiB read of 20 MiB gives "Bilgi: %25.00  İndirilen: 5.00/20.00 Mb". The
    // caller never passes a toplam of 0 or less, because NetHTTPClient1ReceiveData returns before
    // calling this.
    const double yuzde = double(okunan) / double(toplam) * 100.0;
    const double mb = 1024.0 * 1024.0;
    return QStringLiteral("Bilgi: %") + sayi(yuzde) + QStringLiteral("  İndirilen: ") + sayi(okunan / mb)
        + QStringLiteral("/") + sayi(toplam / mb) + QStringLiteral(" Mb");
}

bool Tdosyaindir::event(QEvent *event)
{
    // Every activation restarts the busy animation, but only the first one starts the download.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void Tdosyaindir::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Activating the window on show makes WindowActivate arrive, and with it the start of the
    // download.
    activateWindow();
}

void Tdosyaindir::FormActivate()
{
    ActivityIndicator1->GosterAnim();
    // Activated again after switching windows: the download already runs.
    if (basladi)
        return;
    basladi = true;

    auto *is = new IndirmeIsi(QUrl(adres), KurulumDosyasi(), imzaAnahtari, iptal);
    is->moveToThread(&indirmeThread);
    // The worker lives on indirmeThread, so it is deleted there once the thread finishes.
    connect(&indirmeThread, &QThread::finished, is, &QObject::deleteLater);
    connect(is, &IndirmeIsi::Ilerleme, this, &Tdosyaindir::NetHTTPClient1ReceiveData);
    connect(is, &IndirmeIsi::Hata, this, &Tdosyaindir::NetHTTPClient1RequestError);
    connect(is, &IndirmeIsi::Tamamlandi, this, &Tdosyaindir::IndirmeBitti);
    indirmeThread.start();
    // The call is queued so that Baslat runs on indirmeThread and blocks that thread, not the GUI.
    QMetaObject::invokeMethod(is, &IndirmeIsi::Baslat, Qt::QueuedConnection);
}

void Tdosyaindir::NetHTTPClient1ReceiveData(qint64 okunan, qint64 toplam)
{
    if (toplam <= 0)
        return;
    bilgi->setText(IlerlemeMetni(okunan, toplam, QLocale::system()));
    // The bar counts in ints: very large files are counted in KiB.
    const qint64 birim = toplam > std::numeric_limits<int>::max() ? 1024 : 1;
    ProgressBar1->setMaximum(int(toplam / birim));
    ProgressBar1->setValue(int(okunan / birim));
}

void Tdosyaindir::NetHTTPClient1RequestError(const QString &hata)
{
    DuzMesaj(QStringLiteral("Hata Oluştu !\r\nHata: ") + hata, MesajTuru::Hata);
    ProgramiBitir(0);
}

void Tdosyaindir::IndirmeBitti(const QString &yol)
{
    // A failed start is reported, and the program then ends either way.
    if (!baslatici(yol, {QStringLiteral("/silent")}))
        DuzMesaj(QStringLiteral("Hata Oluştu !\r\nHata: ") + yol + QStringLiteral(" başlatılamadı."), MesajTuru::Hata);
    ProgramiBitir(0);
}

void Tdosyaindir::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program rather than just hiding the dialog.
    ProgramiBitir(0);
    QDialog::closeEvent(event);
}

void Tdosyaindir::keyPressEvent(QKeyEvent *event)
{
    // Escape would hide the window without closing it; it closes like the close box.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
