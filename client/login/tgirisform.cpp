/*
 * Runs the login in two background steps followed by a local decision. Button1Click looks up the
 * external address on an I/O worker. Devamet then sets the connection parameters and, on another
 * worker, fetches this computer's record and gathers its local identity. SunucuSonucu carries that
 * back to the user-interface thread. SunucuAdimiBitti lets GirisDenetle choose between update,
 * registration form, refusal or acceptance. The calisiyor flag and the shared iptal pointer tie
 * these steps together. Remembered credentials go through an ini file.
 */
#include "client/login/tgirisform.h"

#include "client/login/girisarkaplani.h"
#include "client/login/girisdenetimi.h"
#include "client/login/sifrestili.h"
#include "client/login/tdosyaindir.h"
#include "client/login/tformistekyeni.h"
#include "client/util/klasorler.h"
#include "client/util/sunucucagrisi.h"
#include "platform/sys/inidosyasi.h"
#include "platform/sys/programibitir.h"
#include "platform/ui/async.h"
#include "platform/ui/busyanimation.h"
#include "platform/ui/gifresim.h"
#include "platform/ui/mesajgoster.h"
#include "protocol/kimlik.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// This value is handed to GirisDenetle together with the server record.
constexpr int IstemciSurumu = 3;
const QSize PencereBoyu(368, 550);
// The card rectangle drawn into the background spans x 24 to 344 and y 184 to 394. Every control
// placed below, from x 44 to 324 and y 200 to 382, sits inside it.
const QRectF KartAlani(24, 184, 320, 210);
const QString AyarBolumu = QStringLiteral("kullanici");

const QString FirmaBilgisi = QStringLiteral(
    "Zelvan Oto Parts Yedek Parça San. ve Tic. A.Ş.\n"
    "Yeşilova Mah. Sanayi Cad. No: 42\n"
    "Oto Yedek Parçacılar Sitesi B Blok\n"
    "Nilüfer / BURSA\n"
    "Gsm: 0 555 010 42 42\n"
    "siparis@zelvanoto.example");

QFont FormYazisi(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Every typed letter becomes upper case, so the name and password compared are upper case.
void BuyukHarfYap(QLineEdit *edit)
{
    // textEdited fires only for user edits, not for the setText below, so the handler does not
    // call itself again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // Upper-casing can lengthen the text. For "aß" with the cursor at 2, the result "ASS" is
        // one longer, so the cursor moves to 3 and stays after the typed letter.
        const int cursor = edit->cursorPosition() + int(upper.size() - text.size());
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

} // namespace

// What the server step hands back to the user-interface thread.
struct Tgirisform::SunucuSonucu
{
    // The four strings below stay empty unless this call succeeded.
    CagriSonucu<TSonucBilgisi> kayit;
    QString bilgisayarAdi;
    QString bilgisayarKullanici;
    QString icip;
    QString disip;
};

Tgirisform::Tgirisform(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("girisform"));
    setWindowTitle(QStringLiteral("Giriş"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(PencereBoyu);
    setFont(FormYazisi(13, true));
    KontrolleriKur();
    FormCreate();
}

Tgirisform::~Tgirisform()
{
    // An address lookup still retrying on a worker gives up.
    iptal->store(true);
}

QString Tgirisform::AyarDosyasi()
{
    return VeriKlasoru() + QStringLiteral("/ayar.ini");
}

void Tgirisform::KontrolleriKur()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(0, 0), PencereBoyu));
    // The background is rendered at the window's device pixel ratio so it stays sharp on scaled
    // screens.
    Image1->setPixmap(GirisArkaPlani(PencereBoyu, KartAlani, devicePixelRatioF()));

    const QString turuncuEtiket = QStringLiteral(
        "background-color: rgb(251, 176, 63); color: white; border-radius: 3px; padding-left: 2px;");
    const QString kutuStili = QStringLiteral(
        "QLineEdit { background: white; color: rgb(20, 36, 54); border: 1px solid rgb(176, 188, 201);"
        " border-radius: 4px; padding: 0 6px; }"
        "QLineEdit:focus { border: 2px solid rgb(251, 176, 63); }");

    Label1 = new QLabel(QStringLiteral(" Kullanıcı Adı:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(44, 200, 280, 22);
    Label1->setStyleSheet(turuncuEtiket);

    adi = new QLineEdit(this);
    adi->setObjectName(QStringLiteral("adi"));
    adi->setGeometry(44, 224, 280, 30);
    BuyukHarfYap(adi);
    adi->setStyleSheet(kutuStili);
    Label1->setBuddy(adi);

    Label2 = new QLabel(QStringLiteral(" Şifre:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(44, 264, 280, 22);
    Label2->setStyleSheet(turuncuEtiket);

    sifre = new QLineEdit(this);
    sifre->setObjectName(QStringLiteral("sifre"));
    sifre->setGeometry(44, 288, 280, 30);
    BuyukHarfYap(sifre);
    sifre->setStyle(new SifreStili(sifre));
    sifre->setEchoMode(QLineEdit::Password);
    sifre->setStyleSheet(kutuStili);
    Label2->setBuddy(sifre);

    benihatirla = new QCheckBox(QStringLiteral("Beni hatırla"), this);
    benihatirla->setObjectName(QStringLiteral("benihatirla"));
    benihatirla->setGeometry(44, 324, 200, 22);
    // A stored choice read in AyarlariYukle overrides this default.
    benihatirla->setChecked(true);
    benihatirla->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(251, 176, 63); spacing: 6px; }"));

    Button1 = new QPushButton(QStringLiteral("Giriş"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(44, 352, 116, 30);
    Button1->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(22, 58, 92); color: white; border: none; border-radius: 4px; }"
        "QPushButton:hover { background: rgb(32, 78, 120); }"
        "QPushButton:focus { border: 2px solid rgb(251, 176, 63); }"
        "QPushButton:disabled { background: rgb(120, 138, 156); color: rgb(230, 234, 238); }"));

    RxGIFAnimator1 = MesgulAnimasyonu(this, QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(170, 353, 28, 28);

    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(208, 352, 116, 30);
    Button2->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(228, 232, 237); color: rgb(22, 58, 92); border: none; border-radius: 4px; }"
        "QPushButton:hover { background: rgb(238, 241, 245); }"
        "QPushButton:focus { border: 2px solid rgb(251, 176, 63); }"));

    // Enter belongs to the edits' own handlers, never to a default button.
    for (QPushButton *button : {Button1, Button2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    RxLabel1 = new QLabel(FirmaBilgisi, this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setGeometry(24, 426, 320, 114);
    RxLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    RxLabel1->setFont(FormYazisi(12, false));
    RxLabel1->setStyleSheet(QStringLiteral("color: rgb(226, 233, 240); background: transparent;"));

    // Tab order runs from the buttons to the checkbox to the name and password, while first focus
    // still goes to the name edit below.
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, benihatirla);
    QWidget::setTabOrder(benihatirla, adi);
    QWidget::setTabOrder(adi, sifre);

    // The filter sees Return and Enter before the edits do, so the field checks in adiKeyDown and
    // sifreKeyDown run in their place.
    adi->installEventFilter(this);
    sifre->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);
    adi->setFocus();
}

void Tgirisform::FormCreate()
{
    // The id is read once here. It is then reused for the connection parameter, the server query
    // and the registration form.
    idsi = BilgisayarIdAl();
    AyarlariYukle();
}

void Tgirisform::AyarlariYukle()
{
    const QString yol = AyarDosyasi();
    if (!QFile::exists(yol))
        return;
    // The file holds a password: an older, readable file is tightened.
    QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    IniDosyasi ini(yol);
    ini.Load();
    // A missing key reads as true, matching the checkbox default. When the box is unticked, the
    // fields stay empty even if the file still holds a name and password.
    benihatirla->setChecked(ini.ReadBool(AyarBolumu, QStringLiteral("hatırla"), true));
    if (benihatirla->isChecked()) {
        // The fields only ever hold upper case, also when the file was edited by hand.
        adi->setText(ini.ReadString(AyarBolumu, QStringLiteral("isim")).toUpper());
        sifre->setText(ini.ReadString(AyarBolumu, QStringLiteral("sifre")).toUpper());
    }
}

void Tgirisform::AyarlariKaydet()
{
    // The existing file is loaded first, so keys this method does not write are carried over into
    // the save.
    IniDosyasi ini(AyarDosyasi());
    ini.Load();
    ini.WriteString(AyarBolumu, QStringLiteral("isim"), adi->text());
    ini.WriteString(AyarBolumu, QStringLiteral("sifre"), sifre->text());
    // The name and password are written whether or not the box is ticked. Only loading looks at
    // the flag.
    ini.WriteBool(AyarBolumu, QStringLiteral("hatırla"), benihatirla->isChecked());
    QString hata;
    if (!ini.Save(&hata))
        DuzMesaj(QStringLiteral("Ayarlar kaydedilemedi: ") + ini.Path() + QStringLiteral("\r\n") + hata, MesajTuru::Hata);
}

bool Tgirisform::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == adi || watched == sifre)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == adi)
                adiKeyDown();
            else
                sifreKeyDown();
            // Returning true consumes the key, so neither the edit nor the dialog acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tgirisform::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the window: only the buttons and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tgirisform::adiKeyDown()
{
    // A name made only of blanks counts as empty, but the text that is sent is not trimmed.
    if (adi->text().trimmed().isEmpty()) {
        QApplication::beep();
        DuzMesaj(QStringLiteral("Lütfen kullanıcı adını giriniz !"), MesajTuru::Uyari);
        adi->selectAll();
        adi->setFocus();
        return;
    }
    sifre->selectAll();
    sifre->setFocus();
}

void Tgirisform::sifreKeyDown()
{
    if (sifre->text().trimmed().isEmpty()) {
        QApplication::beep();
        DuzMesaj(QStringLiteral("Lütfen kullanıcı şifresini giriniz !"), MesajTuru::Uyari);
        sifre->selectAll();
        sifre->setFocus();
        return;
    }
    // Reaching here needs a non-empty password, but the button's own click checks neither field.
    Button1Click();
}

void Tgirisform::Button1Click()
{
    // Enter in the password field while a login runs must not start a second one: both
    // would fill the same login record.
    if (calisiyor)
        return;
    calisiyor = true;
    Button1->setText(QStringLiteral("Bağlanıyor..."));
    Button1->setEnabled(false);
    RxGIFAnimator1->GosterAnim();

    // The worker gets copies of the echo-site address and of the cancel-flag pointer, never this.
    // Only the reply lambda, which is given this as its context, touches the form.
    AsyncRun(IoPool(), this, [site = adresler.adresYankiSitesi, iptal = iptal] { return DisIpAl(site, iptal); },
             [this](const QString &adres) {
                 // The animation keeps playing through the server step: the user waits for both.
                 Button1->setText(QStringLiteral("Giriş!"));
                 Devamet(adres);
             });
}

void Tgirisform::Button2Click()
{
    ProgramiBitir(0);
}

void Tgirisform::Devamet(const QString &ip)
{
    // An empty external address ends the sequence before any server contact. calisiyor is cleared
    // so the button can start a new attempt.
    if (ip.trimmed().isEmpty()) {
        RxGIFAnimator1->GizleDurdur();
        MesajGoster(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !"), MesajTuru::Hata, mbOK, 0, mbOK);
        Button1->setEnabled(true);
        calisiyor = false;
        return;
    }
    // This value is replaced by the second lookup made after the server replies.
    bilgim.FDisip = ip;
    bagim.SetParam(QStringLiteral("HostName"), adresler.sunucuHost);
    // The connection signs in with what was typed; the caller's connection and every clone share
    // the session that follows.
    bagim.SetParam(QString::fromLatin1(wire::Credentials::UserParam), adi->text());
    bagim.SetParam(QString::fromLatin1(wire::Credentials::PasswordParam), sifre->text());
    bagim.SetParam(QString::fromLatin1(wire::Credentials::ComputerParam), idsi);

    // The server call is built here but runs only when kayitAl() is invoked on the worker.
    auto kayitAl = SunucuIsi(bagim, CagriAcilisi::Sessiz,
                             [id = idsi](TServerMethods1Client &proxy) { return proxy.BuyukGetir(id); });
    AsyncRun(
        IoPool(), this,
        [kayitAl, site = adresler.adresYankiSitesi, iptal = iptal]() mutable {
            SunucuSonucu sonuc;
            sonuc.kayit = kayitAl();
            // The local name, user and both addresses are gathered only when the record arrived.
            // The external address is looked up a second time here.
            if (sonuc.kayit) {
                sonuc.bilgisayarAdi = BilgisayarAdiAl();
                sonuc.bilgisayarKullanici = KullaniciAdiAl();
                sonuc.icip = IcIpAl();
                sonuc.disip = DisIpAl(site, iptal);
            }
            return sonuc;
        },
        [this](SunucuSonucu sonuc) { SunucuAdimiBitti(std::move(sonuc)); });
}

void Tgirisform::SunucuAdimiBitti(SunucuSonucu sonuc)
{
    RxGIFAnimator1->GizleDurdur();
    if (!sonuc.kayit) {
        // The call's own error is shown as it is, and so is an unverifiable server; a connection
        // that never opened only below.
        if (sonuc.kayit.Hata().tur != CagriHatasi::Tur::Baglanamadi || sonuc.kayit.Hata().bildirilir)
            DuzMesaj(sonuc.kayit.Hata().metin);
        // Every failure ends with this general notice, shown after the specific one when that is
        // reported.
        MesajGoster(QStringLiteral("Bağlantı Kurulamadı !"), MesajTuru::Hata, mbOK, 0, mbOK);
        BostaKal();
        return;
    }

    // The server's record is copied whole, then the identity fields are overwritten with this
    // computer's own values.
    bilgim = *sonuc.kayit;
    bilgim.FBilgiSayarAdi = sonuc.bilgisayarAdi;
    bilgim.FBilgisayarKullanici = sonuc.bilgisayarKullanici;
    bilgim.FIcip = sonuc.icip;
    bilgim.FBILGISAYARID = idsi;
    bilgim.FDisip = sonuc.disip;

    switch (GirisDenetle(bilgim, adi->text(), sifre->text(), IstemciSurumu)) {
    case GirisKarari::Guncelle: {
        // This branch neither accepts nor resets the form. The download window ends the program on
        // every way out.
        Tdosyaindir indir(this, bilgim.FVersion, adresler.guncellemeSitesi);
        indir.exec();
        return;
    }
    case GirisKarari::KayitYok: {
        Tformistekyeni istek(this, adresler.webSitesi, idsi);
        istek.exec();
        // The program ends whatever the user does in the request form.
        ProgramiBitir(0);
        return;
    }
    case GirisKarari::HataliGiris:
        HataliGiris();
        return;
    case GirisKarari::Pasif:
        // The right name and password are remembered even for an account that is not active.
        AyarlariKaydet();
        HataliGiris();
        return;
    case GirisKarari::SatisTemsilcisi:
        AyarlariKaydet();
        // MusteriSecimiAc returns false after resetting the form, so a salesperson login never
        // reaches accept.
        if (!MusteriSecimiAc())
            return;
        break;
    case GirisKarari::Tamam:
        AyarlariKaydet();
        break;
    }
    // The flag is cleared before accept so the dialog could run another login if it were shown
    // again.
    calisiyor = false;
    accept();
}

// A salesperson chooses here the customer to act for. This version has no customer selection
// window yet, so such a login stops with a plain notice and the window stays open.
bool Tgirisform::MusteriSecimiAc()
{
    DuzMesaj(QStringLiteral("Satış temsilcisi girişi bu sürümde henüz kullanılamıyor."));
    BostaKal();
    return false;
}

void Tgirisform::HataliGiris()
{
    MesajGoster(QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !"), MesajTuru::Uyari, mbOK, 0,
                mbOK);
    BostaKal();
}

// This is the shared reset after any refusal or failure: the flag is cleared, the button is
// re-enabled and the name is selected for a new try.
void Tgirisform::BostaKal()
{
    calisiyor = false;
    Button1->setEnabled(true);
    adi->selectAll();
    adi->setFocus();
}
