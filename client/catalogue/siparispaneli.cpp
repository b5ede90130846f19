/*
 * Lays out the basket tab's order panel and drives an order from it. TeslimKargoAl fills the
 * delivery and cargo-type groups. A click on a cargo type calls KargolarAl, which loads that
 * type's firms into m_kargo and the combo. A change of firm shows that firm's UYARI text.
 * Button1Click checks the choices, reloads the basket through the sepetAl callback and checks
 * again. It then asks for confirmation and sends with SiparisGonder. m_sepet refers to a table
 * owned elsewhere, and the checks read it as it is after the reload.
 */
#include "client/catalogue/siparispaneli.h"

#include "client/catalogue/secenekgrubu.h"
#include "client/catalogue/sepettoplampaneli.h"
#include "client/catalogue/siparisdenetimi.h"
#include "client/catalogue/tablobicimleri.h"
#include "client/catalogue/tonaysip.h"
#include "client/util/sunucucagrisi.h"
#include "client/util/tablokontrolleri.h"
#include "platform/ui/mesajgoster.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The delivery options and the cargo types, read on one connection.
struct Secenekler
{
    MemTable teslimler;
    MemTable kargoTurleri;
};

// Column 1 gives each option's text and column 0 its id. Temizle runs first, so a second fill
// replaces the options instead of appending to them.
void SecenekleriDoldur(SecenekGrubu &grup, const MemTable &tablo)
{
    grup.Temizle();
    for (int satir = 0; satir < tablo.RecordCount(); ++satir)
        grup.Ekle(tablo.Value(satir, 1).toString(), tablo.Value(satir, 0).toInt());
}

} // namespace

SiparisPaneli::SiparisPaneli(wire::Connection &bagc, TSonucBilgisi &sbilgi, MemTable &sepet,
                             std::function<bool()> sepetAl, QWidget *parent)
    : QWidget(parent)
    , teslimbox(new SecenekGrubu(QStringLiteral("Teslim Durumu"), this))
    , boxkargo(new SecenekGrubu(QStringLiteral("Kargo Türleri"), this))
    , kargocombo(new QComboBox(this))
    , uyarikargo(new QLabel(this))
    , aciklamagir(new QPlainTextEdit(this))
    , Toplamlar(new SepetToplamPaneli(this))
    , Button1(new QPushButton(QStringLiteral("Gönder"), this))
    , Button2(new QPushButton(QStringLiteral("Excel Kaydet"), this))
    , m_bagc(bagc)
    , m_sbilgi(sbilgi)
    , m_sepet(sepet)
    , m_sepetAl(std::move(sepetAl))
{
    setFixedHeight(131);
    teslimbox->setObjectName(QStringLiteral("teslimbox"));
    boxkargo->setObjectName(QStringLiteral("boxkargo"));
    kargocombo->setObjectName(QStringLiteral("kargocombo"));
    uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
    aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));

    // The delivery, cargo and firm texts come from the server: however long, they never
    // widen the window.
    for (QWidget *secenekler : {static_cast<QWidget *>(teslimbox), static_cast<QWidget *>(boxkargo)})
        secenekler->setMaximumWidth(260);
    // The combo's size hint is based on 18 characters rather than the longest firm name, so a long
    // name cannot widen the panel.
    kargocombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kargocombo->setMinimumContentsLength(18);
    // With a fixed size and word wrap, a long firm warning wraps inside the label instead of
    // resizing the layout.
    uyarikargo->setFixedSize(210, 59);
    uyarikargo->setWordWrap(true);
    uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont notYazisi(QStringLiteral("Tahoma"));
    notYazisi.setPixelSize(11);
    notYazisi.setBold(true);
    aciklamagir->setFont(notYazisi);
    aciklamagir->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffde7; }"));

    auto *kargoGrubu = new QGroupBox(QStringLiteral("Kargo"), this);
    auto *kargoDuzen = new QVBoxLayout(kargoGrubu);
    kargoDuzen->setContentsMargins(4, 2, 4, 2);
    kargoDuzen->addWidget(kargocombo);
    kargoDuzen->addWidget(uyarikargo);

    auto *mesajGrubu = new QGroupBox(QStringLiteral("Mesaj"), this);
    auto *mesajDuzen = new QHBoxLayout(mesajGrubu);
    mesajDuzen->setContentsMargins(4, 2, 4, 2);
    mesajDuzen->addWidget(aciklamagir, 1);
    mesajDuzen->addWidget(Toplamlar);
    Toplamlar->setMinimumWidth(230);

    auto *dugmeler = new QVBoxLayout;
    for (QPushButton *dugme : {Button1, Button2}) {
        dugme->setMinimumSize(130, 50);
        dugmeler->addWidget(dugme);
    }

    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(2, 2, 2, 2);
    duzen->addWidget(teslimbox);
    duzen->addWidget(boxkargo);
    duzen->addWidget(kargoGrubu);
    duzen->addWidget(mesajGrubu, 1);
    duzen->addLayout(dugmeler);

    // Only the cargo-type group needs a click handler: a firm list depends on the cargo type,
    // while the delivery choice is only read when sending.
    connect(boxkargo, &SecenekGrubu::Tiklandi, this, &SiparisPaneli::boxkargoClick);
    connect(kargocombo, &QComboBox::currentIndexChanged, this, &SiparisPaneli::kargocomboChange);
    connect(Button1, &QPushButton::clicked, this, &SiparisPaneli::Button1Click);
}

void SiparisPaneli::TeslimKargoAl()
{
    // Both tables are read and checked with SecenekBicimi inside one call. A failure is shown and
    // returns before either group is touched, so the old options stay.
    const auto sonuc =
        SunucuCagir(m_bagc, CagriBaglantisi::Klon, CagriAcilisi::Bildiren, [](TServerMethods1Client &proxy) {
            Secenekler secenekler{proxy.TeslimVer(), proxy.KargoVer()};
            SecenekBicimi().Denetle(secenekler.teslimler);
            SecenekBicimi().Denetle(secenekler.kargoTurleri);
            return secenekler;
        });
    if (!sonuc) {
        sonuc.Hata().Goster();
        return;
    }
    SecenekleriDoldur(*teslimbox, sonuc->teslimler);
    // The second option is the usual one; with a single option that one is taken.
    teslimbox->SetSeciliIndeks(teslimbox->Adet() > 1 ? 1 : teslimbox->Adet() - 1);
    SecenekleriDoldur(*boxkargo, sonuc->kargoTurleri);
}

void SiparisPaneli::boxkargoClick()
{
    // The previous firm's warning is cleared before loading. If the load fails, the old firms stay
    // in the combo with an empty warning.
    uyarikargo->clear();
    if (boxkargo->SeciliIndeks() >= 0)
        KargolarAl(boxkargo->SeciliId());
}

void SiparisPaneli::KargolarAl(int kargoTuru)
{
    auto sonuc = SunucuCagir(m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren,
                             [kargoTuru](TServerMethods1Client &proxy) {
                                 MemTable firmalar = proxy.KargolarVer(kargoTuru);
                                 KargoFirmasiBicimi().Denetle(firmalar);
                                 return firmalar;
                             });
    if (!sonuc) {
        sonuc.Hata().Goster();
        return;
    }
    // m_kargo is replaced only after a successful call, so seciliKargoSatiri always searches the
    // firms that the combo was last filled from.
    m_kargo.Assign(std::move(*sonuc));
    // Without the blocker, clear and addItem would emit currentIndexChanged and run
    // kargocomboChange on a half-filled combo. The final setCurrentIndex(-1) is silent too, so the
    // warning stays empty.
    const QSignalBlocker sessiz(kargocombo);
    kargocombo->clear();
    // The blank entry shifts the combo indices one ahead of m_kargo rows; seciliKargoSatiri
    // therefore matches by text, not by index.
    kargocombo->addItem(QStringLiteral(" "));
    const int ad = m_kargo.FieldIndex("ADI");
    for (int satir = 0; satir < m_kargo.RecordCount(); ++satir)
        kargocombo->addItem(m_kargo.Value(satir, ad).toString());
    // No firm is chosen after a load, so "Gönder" fails with KargoYok until the user picks one.
    kargocombo->setCurrentIndex(-1);
}

int SiparisPaneli::seciliKargoSatiri() const
{
    // The lookup returns the first row whose ADI equals the combo text, so two firms with the same
    // name both resolve to the first. The blank entry matches no row unless a firm has that name.
    const int ad = m_kargo.FieldIndex("ADI");
    const QString metin = kargocombo->currentText();
    for (int satir = 0; ad >= 0 && satir < m_kargo.RecordCount(); ++satir)
        if (m_kargo.Value(satir, ad).toString() == metin)
            return satir;
    return -1;
}

void SiparisPaneli::kargocomboChange()
{
    const int satir = seciliKargoSatiri();
    uyarikargo->setText(satir < 0 ? QString() : m_kargo.Value(satir, "UYARI").toString());
}

bool SiparisPaneli::denetimdenGecer()
{
    // The arguments follow the field order of SiparisSecimleri: selected lines, delivery index,
    // cargo-type index, firm combo index.
    const SiparisEngeli engel = SiparisDenetle(
        {SeciliVarMi(m_sepet), teslimbox->SeciliIndeks(), boxkargo->SeciliIndeks(), kargocombo->currentIndex()});
    if (engel == SiparisEngeli::Yok)
        return true;
    MesajGoster(SiparisEngeliMesaji(engel), MesajTuru::Uyari, mbOK, 0, mbOK);
    // Only the firm failure moves the focus, to the combo the user must change.
    if (engel == SiparisEngeli::KargoYok)
        kargocombo->setFocus();
    return false;
}

void SiparisPaneli::Button1Click()
{
    // This first check avoids a server round-trip when the choices are incomplete. The second
    // check runs on the reloaded basket, which may no longer have a selected line.
    if (!denetimdenGecer())
        return;
    // The amount confirmed must be that of the lines the server will order: its basket as it
    // is now, which may differ from the lines on screen.
    if (!m_sepetAl() || !denetimdenGecer())
        return;
    const int kargoSatiri = seciliKargoSatiri();
    // The firm's SIRANO is sent, or 0 when the combo text matches no row of m_kargo.
    const int kargoSirano = kargoSatiri < 0 ? 0 : m_kargo.Value(kargoSatiri, "SIRANO").toInt();

    TONAYSIP onay(window());
    // The summary shows the cargo type before the amount and the firm after it, and takes the
    // amount from the totals panel's displayed text.
    onay.SetOzet(SiparisOzeti({m_sbilgi.FADI, m_sbilgi.FCariAdi, teslimbox->SeciliMetin(), boxkargo->SeciliMetin(),
                               Toplamlar->GenelToplamMetni(), kargocombo->currentText(),
                               aciklamagir->toPlainText()}));
    if (onay.exec() != QDialog::Accepted)
        return;
    // The ids sent come from the selected entries of the two groups, not from their indices.
    if (SiparisGonder(kargoSirano, boxkargo->SeciliId(), teslimbox->SeciliId())) {
        MesajGoster(QStringLiteral("Siparişiniz Gönderildi !"), MesajTuru::Bilgi, mbOK, 0, mbOK);
        // The reload's result is not checked. The note is cleared only after a successful send, so
        // a failed send keeps what the user typed.
        m_sepetAl();
        aciklamagir->clear();
    } else {
        MesajGoster(QStringLiteral("Sipariş Göndermede Hata"), MesajTuru::Hata, mbOK, 0, mbOK);
    }
}

bool SiparisPaneli::SiparisGonder(int kargoSirano, int kargoTuru, int teslim)
{
    // The lambda captures copies of m_sbilgi and the note text, so the call uses the values at the
    // moment of sending. FCARINO and FSirano are taken from that copy.
    const auto sonuc = SunucuCagir(
        m_bagc, CagriBaglantisi::Ortak, CagriAcilisi::Bildiren,
        [kopya = m_sbilgi, aciklama = aciklamagir->toPlainText(), kargoSirano, kargoTuru,
         teslim](TServerMethods1Client &proxy) {
            return proxy.SiparisKaydet(kopya, kopya.FCARINO, teslim, kargoTuru, aciklama, kopya.FSirano, kargoSirano);
        });
    if (!sonuc) {
        sonuc.Hata().Goster();
        return false;
    }
    // When the call itself fails, its error is shown here and false is returned, so Button1Click
    // then shows its own error message as well.
    return *sonuc;
}
