#include "client/app/tform1.h"

#include "client/endpoints.h"
#include "client/util/kimlik.h"
#include "platform/grid/gridview.h"
#include "platform/sys/programibitir.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/mesajgoster.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

const QString PencereBasligi = QStringLiteral("Zelvan Oto Parts B2B Programı");
const QString UygulamaBasligi = QStringLiteral("Zelvan Oto Parts B2B");
const QString CikisSorusu = QStringLiteral("Programdan Çıkmak İstiyor musunuz ?");
constexpr int MesajFontuBoyutu = 15;

const QStringList SiparisKolonlari = {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"};

void KolonuAyarla(GridView *grid, const QString &field, bool gorunsun)
{
    grid->SetColumnShown(field, gorunsun);
    grid->SetColumnOffered(field, gorunsun);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    ui.Kur(this);
    connect(ui.menuler.G1, &QAction::triggered, this, &TForm1::G1Click);

    resize(TasarimBoyutu);
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        QRect alan = frameGeometry();
        alan.moveCenter(ekran->availableGeometry().center());
        move(alan.topLeft());
    }
    ui.araedit->setFocus();

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    _acilisadet = 0;
    _acilisgoruldu = false;
    BasliklariKur();
    KimlikBilgileriniAl();
    SunucuAdresiniKur();
}

void TForm1::BasliklariKur()
{
    setWindowTitle(PencereBasligi);
    MesajFontuBoyutuAyarla(MesajFontuBoyutu);
    // The application title is what message boxes carry; the window keeps the longer caption.
    QCoreApplication::setApplicationName(UygulamaBasligi);
}

void TForm1::KimlikBilgileriniAl()
{
    sbilgi = TSonucBilgisi();
    sbilgi.FBilgiSayarAdi = BilgisayarAdiAl();
    sbilgi.FBilgisayarKullanici = KullaniciAdiAl();
    sbilgi.FIcip = IcIpAl();
    sbilgi.FBILGISAYARID = BilgisayarIdAl();
}

void TForm1::SunucuAdresiniKur()
{
    const QString host = QString::fromUtf8(endpoints::SunucuHost);
    bagc.SetParam(QStringLiteral("HostName"), host);
    bagc.SetParam(QStringLiteral("Port"), QString::fromLatin1(endpoints::SunucuPort));
    ui.menuler.W1->setText(host);
}

void TForm1::MusteriTipineGoreAyarla(int tip)
{
    if (tip == 1 || tip == 2) {
        ui.musteritus->setVisible(true);
        for (GridView *grid : {ui.cxGrid1, ui.cxGrid6, ui.cxkampanyali}) {
            for (const QString &field : SiparisKolonlari)
                KolonuAyarla(grid, field, true);
        }
        KolonuAyarla(ui.cxGrid2, QStringLiteral("KALAN"), true);
        ui.menuler.R1->setVisible(true);
    }
    if (tip == 3) {
        KolonuAyarla(ui.cxGrid2, QStringLiteral("DURUM"), false);
        ui.menuler.R1->setVisible(false);
    }
    if (tip == 4) {
        ui.sPageControl1->setTabVisible(ui.sPageControl1->indexOf(ui.skampanyali), false);
        KolonuAyarla(ui.cxGrid1, QStringLiteral("KAMPFIYAT"), false);
        KolonuAyarla(ui.cxGrid1, QStringLiteral("K"), false);
        KolonuAyarla(ui.cxGrid6, QStringLiteral("K"), false);
        KolonuAyarla(ui.cxGrid6, QStringLiteral("KAMPFIYAT"), false);
        ui.menuler.R1->setVisible(false);
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TForm1::FormCloseQuery()
{
    if (MesajGoster(CikisSorusu, MesajTuru::Soru, mbYes | mbNo, 0, mbYes) != mrYes)
        return false;
    ProgramiBitir(0);
    return true;
}

void TForm1::G1Click()
{
    close();
}
