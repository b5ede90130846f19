/*
 * Runs the main window's life. The constructor builds the widgets through TForm1Ui, centres the
 * window and prepares titles, machine identity and the program's server connection without logging
 * in. Baslat then logs in, queues the first status refresh, whose results land in DurumuUygula,
 * and opens the notification channel. bagc and sbilgi are the shared state: the tabs and
 * DurumYenileme get them at construction, and each server notification leads back to the same
 * refresh. Every close, from the frame or menu item G1, asks first and calls ProgramiBitir(0) on
 * Yes.
 */
#include "client/app/tform1.h"

#include "client/app/durumgosterimi.h"
#include "client/app/durumyenileme.h"
#include "client/app/tgeribildirim.h"
#include "client/catalogue/sepetsekmesi.h"
#include "client/catalogue/stoklistesisekmesi.h"
#include "client/endpoints.h"
#include "client/login/tgirisform.h"
#include "platform/grid/gridview.h"
#include "platform/sys/programibitir.h"
#include "platform/ui/async.h"
#include "platform/ui/badgetabwidget.h"
#include "platform/ui/mesajgoster.h"
#include "platform/wire/transportsecurity.h"
#include "protocol/kimlik.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

const QString PencereBasligi = QStringLiteral("Zelvan Oto Parts B2B Programı");
const QString UygulamaBasligi = QStringLiteral("Zelvan Oto Parts B2B");
const QString CikisSorusu = QStringLiteral("Programdan Çıkmak İstiyor musunuz ?");
constexpr int MesajFontuBoyutu = 15;

// Order-related columns that only customer types 1 and 2 get on the new-items and campaign grids.
const QStringList SiparisKolonlari = {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"};

// The program's own server: the build's host and port, over TLS with the build's authority.
wire::Connection ProgramBaglantisi()
{
    // Host, port and authority come from the build's endpoints constants; the encryption parameter
    // is set to tls.
    wire::Connection baglanti;
    baglanti.SetParam(QStringLiteral("HostName"), QString::fromUtf8(endpoints::SunucuHost));
    baglanti.SetParam(QStringLiteral("Port"), QString::fromLatin1(endpoints::SunucuPort));
    baglanti.SetParam(QString::fromLatin1(wire::EncryptionParam), QStringLiteral("tls"));
    baglanti.SetParam(QString::fromLatin1(wire::AuthorityParam),
                      QString::fromUtf8(endpoints::SunucuSertifikaOtoritesi));
    return baglanti;
}

// Sets the shown and offered flags of one column to the same value.
void KolonuAyarla(GridView *grid, const QString &field, bool gorunsun)
{
    grid->SetColumnShown(field, gorunsun);
    grid->SetColumnOffered(field, gorunsun);
}

} // namespace

// m_durum is declared after bagc and sbilgi, so both are already constructed when it receives
// them; its callback forwards each refresh result to DurumuUygula.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , m_durum(new DurumYenileme(bagc, sbilgi, [this](const DurumVerisi &veri) { DurumuUygula(veri); }, this))
{
    setObjectName(QStringLiteral("TForm1"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

    // The menus are built inside ui.Kur through menuler.Kur, so G1 is connected only afterwards.
    ui.Kur(this, bagc, sbilgi);
    connect(ui.menuler.G1, &QAction::triggered, this, &TForm1::G1Click);

    // Starts at the design size and centres the frame in the primary screen's available area; with
    // no primary screen the window keeps its default position.
    resize(TasarimBoyutu);
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        QRect alan = frameGeometry();
        alan.moveCenter(ekran->availableGeometry().center());
        move(alan.topLeft());
    }
    ui.araedit->setFocus();

    // Must follow ui.Kur: the connection step writes the host into the W1 menu item.
    FormCreate();
}

TForm1::~TForm1()
{
    // The channel's thread may call into the window: stop it before anything else goes.
    m_geriBildirim.reset();
}

void TForm1::FormCreate()
{
    // Both opening-advertisement values start cleared; every status refresh rewrites _acilisadet.
    _acilisadet = 0;
    _acilisgoruldu = false;
    BasliklariKur();
    KimlikBilgileriniAl();
    SunucuBaglantisiniKur(ProgramBaglantisi());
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

void TForm1::SunucuBaglantisiniKur(const wire::Connection &baglanti)
{
    // The window keeps a clone in bagc; both this and SunucuAdresiniKur write its host into the W1
    // menu item.
    bagc = baglanti.Clone();
    ui.menuler.W1->setText(bagc.Param(QStringLiteral("HostName")));
}

void TForm1::SunucuAdresiniKur(const QString &host, const QString &port)
{
    bagc.SetParam(QStringLiteral("HostName"), host);
    bagc.SetParam(QStringLiteral("Port"), port);
    ui.menuler.W1->setText(host);
}

// Login comes first; the refresh and the notification channel are set up only for a signed-in
// session.
void TForm1::Baslat()
{
    if (!GirisYap())
        return;
    m_durum->Yenile([this] { IlkYenilemeBitti(); });
    GeriBildirimKaydet();
}

bool TForm1::GirisYap()
{
    // The dialog lives in its own scope so it is destroyed before the session opens. If it is not
    // accepted, bilgi stays default-constructed; a blank FDisip after trimming, such as "  ", ends
    // the program.
    TSonucBilgisi bilgi;
    {
        Tgirisform giris(this);
        giris.SetBagim(bagc);
        if (giris.exec() == QDialog::Accepted)
            bilgi = giris.Bilgim();
    }
    if (bilgi.FDisip.trimmed().isEmpty()) {
        ProgramiBitir(0);
        return false;
    }
    OturumuAc(bilgi);
    return true;
}

void TForm1::OturumuAc(const TSonucBilgisi &bilgi)
{
    // Copied into sbilgi, the record the tabs were built with, then the layout is adapted to the
    // customer type.
    sbilgi.Kopyala(bilgi);
    MusteriTipineGoreAyarla(sbilgi.FMusteriTipi);
}

void TForm1::IlkYenilemeBitti()
{
    // Once the first refresh is done, a minimized window is restored maximized and brought
    // forward.
    if (isMinimized()) {
        showMaximized();
        raise();
        activateWindow();
    }
    AcilisReklamAdimi();
}

void TForm1::GeriBildirimKaydet()
{
    // The channel reaches the same endpoint as the shared connection, signed in as it is.
    m_geriBildirim =
        std::make_unique<TGeriBildirim>(bagc, sbilgi.FCARINO, [this](const QString &text) { GeriBildirimAlQue(text); });
    m_geriBildirim->Kaydet();
}

void TForm1::GeriBildirimAlQue(const QString &)
{
    // May run on the channel's thread: the work is posted to the UI thread. The QPointer, checked
    // there and again after the refresh, drops the call if the window has been destroyed
    // meanwhile. The notification text is not used.
    const QPointer<TForm1> pencere(this);
    PostToUiThread([pencere] {
        if (!pencere)
            return; // the window is gone: the notification is ignored
        pencere->m_durum->Yenile([pencere] {
            if (pencere)
                pencere->AcilisReklamAdimi();
        });
    });
}

void TForm1::AcilisReklamAdimi()
{
    // The opening-advertisement window comes with the promotions work; until then the step
    // only keeps its place after every refresh.
    if (_acilisgoruldu || _acilisadet == 0)
        return;
}

void TForm1::AnaBilgiAl()
{
    // Header texts come straight from the login record; the seller line joins name, phone and
    // email with fixed labels.
    ui.kullanicilbl->setText(sbilgi.FADI);
    ui.cariadilbl->setText(sbilgi.FCariAdi);
    ui.saticilbl->setText(sbilgi.FSaticiAdi + QStringLiteral(" Telefonu: ") + sbilgi.FSaticiTelefon
                          + QStringLiteral(" email: ") + sbilgi.FSaticiMail);
}

void TForm1::DurumuUygula(const DurumVerisi &veri)
{
    AnaBilgiAl();
    DurumGoster(ui, veri);
    // A refresh without acilisAdet sets the count to 0.
    _acilisadet = veri.acilisAdet ? *veri.acilisAdet : 0;
}

// Types 1 and 2 reveal the order columns on both grids, the customer-switch button and R1; type 3
// hides R1; type 4 hides the campaign tab, the K and KAMPFIYAT columns on cxGrid6, and R1. Any
// other value only reaches the two tabs. Nothing revealed here is hidden again, so a later call
// with another type leaves it visible.
void TForm1::MusteriTipineGoreAyarla(int tip)
{
    ui.stokSekmesi->MusteriTipiUygula(tip);
    ui.sepetSekmesi->MusteriTipiUygula(tip);
    if (tip == 1 || tip == 2) {
        ui.musteritus->setVisible(true);
        for (GridView *grid : {ui.cxGrid6, ui.cxkampanyali}) {
            for (const QString &field : SiparisKolonlari)
                KolonuAyarla(grid, field, true);
        }
        ui.menuler.R1->setVisible(true);
    }
    if (tip == 3)
        ui.menuler.R1->setVisible(false);
    if (tip == 4) {
        ui.sPageControl1->setTabVisible(ui.sPageControl1->indexOf(ui.skampanyali), false);
        KolonuAyarla(ui.cxGrid6, QStringLiteral("K"), false);
        KolonuAyarla(ui.cxGrid6, QStringLiteral("KAMPFIYAT"), false);
        ui.menuler.R1->setVisible(false);
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Every close, including G1's, is accepted only when FormCloseQuery agrees.
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TForm1::FormCloseQuery()
{
    // Any answer but Yes keeps the window open; Yes is the default button.
    if (MesajGoster(CikisSorusu, MesajTuru::Soru, mbYes | mbNo, 0, mbYes) != mrYes)
        return false;
    ProgramiBitir(0);
    return true;
}

void TForm1::G1Click()
{
    // Goes through closeEvent, so the menu item asks the same question.
    close();
}
