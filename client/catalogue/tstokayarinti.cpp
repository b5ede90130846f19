/*
 * The stock line dialog. m_gorunum is prepared once from the input and fixes the captions,
 * discounts, VAT rate, starting quantity and whether the price can be edited. Hesapla recomputes
 * the totals from the price and quantity boxes on activation, on quantity text changes and on key
 * releases in the money boxes. The picture starts as a placeholder and is then replaced by any
 * server picture passed in. The web picture fetched in the background on activation replaces it
 * again. accept checks the quantity and records Degisti for a basket line or Eklendi otherwise,
 * and the caller reads that result through Sonuc.
 */
#include "client/catalogue/tstokayarinti.h"

#include "client/catalogue/adetalani.h"
#include "client/catalogue/satirhesabi.h"
#include "client/catalogue/stokikonlari.h"
#include "client/catalogue/webresmi.h"
#include "client/endpoints.h"
#include "platform/ui/async.h"
#include "platform/ui/mesajgoster.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont Yazi(int piksel, bool kalin = false)
{
    QFont yazi;
    yazi.setPixelSize(piksel);
    yazi.setBold(kalin);
    return yazi;
}

QLabel *Etiket(const QString &metin, QWidget *ust, const QString &ad = {})
{
    auto *etiket = new QLabel(metin, ust);
    if (!ad.isEmpty())
        etiket->setObjectName(ad);
    return etiket;
}

// Money boxes show 2 decimals with group separators and have no buttons. They are read-only by
// default, and only birimfiyat is made editable later, when fiyatYazilabilir is true.
QDoubleSpinBox *ParaAlani(const QString &ad, QWidget *ust)
{
    auto *alan = new QDoubleSpinBox(ust);
    alan->setObjectName(ad);
    alan->setDecimals(2);
    alan->setRange(-1e12, 1e12);
    alan->setGroupSeparatorShown(true);
    alan->setButtonSymbols(QAbstractSpinBox::NoButtons);
    alan->setAlignment(Qt::AlignRight);
    alan->setReadOnly(true);
    alan->setFont(Yazi(20));
    return alan;
}

// The placeholder is a 256 by 192 light-grey pixmap with the picture icon drawn 96 pixels square
// and centred. (256 - 96) / 2 = 80 and (192 - 96) / 2 = 48.
QPixmap YerTutucu()
{
    QPixmap resim(256, 192);
    resim.fill(QColor(0xf2, 0xf2, 0xf2));
    QPainter p(&resim);
    ResimVarIkonu().paint(&p, QRect(80, 48, 96, 96));
    return resim;
}

} // namespace

// m_gorunum is read by the initialisers of Label2 and indirimoran. Members are initialised in
// declaration order, so m_gorunum must stay declared before those two.
Tstokayarinti::Tstokayarinti(const StokAyarintiGirdisi &girdi, QWidget *parent)
    : QDialog(parent)
    , m_kaynak(girdi.kaynak)
    , m_gorunum(StokAyarintiGorunumuHazirla(girdi))
    , barkod(Etiket(girdi.barkod, this, "barkod"))
    , adi(Etiket(girdi.adi, this, "adi"))
    , finishkod(Etiket(girdi.finishkod, this, "finishkod"))
    , marka(Etiket(girdi.marka, this, "marka"))
    , model(Etiket(girdi.model, this, "model"))
    , Image1(Etiket({}, this, "Image1"))
    , adet(new AdetAlani(this))
    , Label2(Etiket(m_gorunum.fiyatBasligi, this, "Label2"))
    , birimfiyat(ParaAlani("birimfiyat", this))
    , indirimoran(Etiket(m_gorunum.indirimBasligi, this, "indirimoran"))
    , indtutar(ParaAlani("indtutar", this))
    , kdvdahiltutar(ParaAlani("kdvdahiltutar", this))
    , geneltutar(ParaAlani("geneltutar", this))
    , ParcaliTus1(new QPushButton(QStringLiteral("Sipariş ekle"), this))
    , ParcaliTus2(new QPushButton(QStringLiteral("Vazgeç"), this))
    , m_webSitesi(QString::fromUtf8(endpoints::WebSitesi))
{
    setObjectName(QStringLiteral("stokayarinti"));
    setWindowTitle(QStringLiteral("Sepete Ekle"));
    setFixedSize(550, 631);

    auto *ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("Panel1"));
    ust->setFixedHeight(97);
    auto *ustDuzen = new QGridLayout(ust);
    ustDuzen->setVerticalSpacing(2);
    const QList<std::pair<QString, QLabel *>> ciftler = {{"Barkod:", barkod},       {"Açıklama:", adi},
                                                         {"Finish Kod:", finishkod}, {"Marka:", marka},
                                                         {"Model:", model}};
    for (int i = 0; i < ciftler.size(); ++i) {
        QLabel *baslik = Etiket(ciftler[i].first, ust);
        baslik->setFont(Yazi(13, true));
        ciftler[i].second->setFont(Yazi(13));
        ustDuzen->addWidget(baslik, i, 0);
        ustDuzen->addWidget(ciftler[i].second, i, 1);
    }
    ustDuzen->setColumnStretch(1, 1);

    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(1, 1);
    // The Ignored policy and the 1 by 1 minimum keep the label's size from following its pixmap.
    // The picture is then scaled to the space the layout gives it, not the other way round.
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Image1->installEventFilter(this);
    // A server picture that does not decode makes ResimYukle return false and leaves the
    // placeholder in place.
    m_resim = YerTutucu();
    if (!girdi.sunucuResmi.isEmpty())
        ResimYukle(girdi.sunucuResmi);

    adet->setValue(m_gorunum.adet);
    birimfiyat->setValue(m_gorunum.birimFiyat);
    birimfiyat->setReadOnly(!m_gorunum.fiyatYazilabilir);
    adet->setFont(Yazi(20));
    adet->setAlignment(Qt::AlignRight);
    adet->setObjectName(QStringLiteral("adet"));

    auto *alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("Panel2"));
    alt->setFixedHeight(190);
    auto *altDuzen = new QGridLayout(alt);
    altDuzen->setVerticalSpacing(3);
    const QList<std::pair<QLabel *, QWidget *>> satirlar = {
        {Etiket(QStringLiteral("Adet:"), alt), adet},
        {Label2, birimfiyat},
        {indirimoran, indtutar},
        {Etiket(QStringLiteral("KDV Dahil:"), alt), kdvdahiltutar},
        {Etiket(QStringLiteral("Tutar:"), alt), geneltutar}};
    for (int i = 0; i < satirlar.size(); ++i) {
        satirlar[i].first->setFont(Yazi(20));
        altDuzen->addWidget(satirlar[i].first, i, 0);
        altDuzen->addWidget(satirlar[i].second, i, 1);
    }
    // Auto-default is off so Enter does not press a button. Enter is handled in eventFilter
    // instead.
    for (QPushButton *dugme : {ParcaliTus1, ParcaliTus2}) {
        dugme->setAutoDefault(false);
        dugme->setFont(Yazi(16, true));
        dugme->setMinimumHeight(60);
    }
    ParcaliTus1->setObjectName(QStringLiteral("ParcaliTus1"));
    ParcaliTus2->setObjectName(QStringLiteral("ParcaliTus2"));
    auto *dugmeler = new QVBoxLayout;
    dugmeler->addWidget(ParcaliTus1);
    dugmeler->addWidget(ParcaliTus2);
    dugmeler->addStretch();
    // The button column sits in column 2 and spans all five value rows.
    altDuzen->addLayout(dugmeler, 0, 2, 5, 1);
    altDuzen->setColumnStretch(1, 1);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(6, 6, 6, 6);
    duzen->addWidget(ust);
    duzen->addWidget(Image1, 1);
    duzen->addWidget(alt);

    connect(ParcaliTus1, &QPushButton::clicked, this, &Tstokayarinti::accept);
    connect(ParcaliTus2, &QPushButton::clicked, this, &Tstokayarinti::reject);
    connect(adet, &AdetAlani::MetinDegisti, this, &Tstokayarinti::adetDegisti);
    for (QWidget *alan : {static_cast<QWidget *>(adet), static_cast<QWidget *>(birimfiyat),
                          static_cast<QWidget *>(indtutar), static_cast<QWidget *>(kdvdahiltutar),
                          static_cast<QWidget *>(geneltutar)})
        alan->installEventFilter(this);
    setTabOrder(adet, birimfiyat);
    adet->setFocus();
}

void Tstokayarinti::Hesapla()
{
    const StokAyarintiGorunumu &v = m_gorunum;
    // The current value of birimfiyat is used, so an edited price counts. The discounts and the
    // VAT rate come from m_gorunum.
    const SatirGosterimi g =
        ::Hesapla({birimfiyat->value(), HesapAdedi(adet->text()), v.ind1, v.ind2, v.ind3, v.ind4, v.kdvOrani});
    indtutar->setValue(g.indTutar);
    kdvdahiltutar->setValue(g.kdvDahilTutar);
    geneltutar->setValue(g.genelTutar);
}

void Tstokayarinti::IlkToplamYaz()
{
    // The total is written from the VAT-inclusive price prepared with m_gorunum, not from the
    // boxes. In adetDegisti, Hesapla writes geneltutar again straight afterwards.
    geneltutar->setValue(IlkToplam(HesapAdedi(adet->text()), m_gorunum.kdvliFiyat));
}

void Tstokayarinti::adetDegisti()
{
    IlkToplamYaz();
    Hesapla();
}

void Tstokayarinti::ResimGoster()
{
    // Plain copies are taken so the background job needs nothing from the dialog. Only the
    // completion uses `this`.
    const QString webSitesi = m_webSitesi;
    const int stokno = m_gorunum.resimStokNo;
    AsyncRun(IoPool(), this, [webSitesi, stokno] { return GosterYeni(webSitesi, stokno); },
             [this](const QByteArray &govde) {
                 // A body shorter than EnKisaWebResmi is ignored and the current picture stays. A
                 // body that does not decode is also left unused by ResimYukle.
                 if (govde.size() >= EnKisaWebResmi)
                     ResimYukle(govde);
             });
}

bool Tstokayarinti::ResimYukle(const QByteArray &veri)
{
    QImage resim;
    if (!resim.loadFromData(veri))
        return false;
    m_resim = QPixmap::fromImage(resim);
    resmiOlcekle();
    return true;
}

void Tstokayarinti::resmiOlcekle()
{
    // Nothing is scaled while the label is under 2 pixels in either direction, as it can be before
    // the layout has sized it.
    if (m_resim.isNull() || Image1->width() < 2 || Image1->height() < 2)
        return;
    // The scaling always starts from the full-size m_resim, so repeated resizes do not blur the
    // picture further.
    Image1->setPixmap(m_resim.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Tstokayarinti::accept()
{
    // When the quantity is not acceptable, the dialog stays open with the quantity selected so it
    // can be typed again.
    const std::optional<int> miktar = OnayAdedi(adet->text());
    if (!miktar) {
        MesajGoster(QStringLiteral("Lütfen adet olarak 1 ile 10000 arasında bir sayı giriniz !"), MesajTuru::Uyari,
                    mbOK, 0, mbOK);
        adet->setFocus();
        adet->selectAll();
        return;
    }
    // The accepted number is written back to the box, so the box shows exactly what is returned.
    adet->setValue(*miktar);
    using Tur = StokAyarintiSonucu::Tur;
    // The result's kind comes from the source of the input. The quantity and the box's unit price
    // are returned with it.
    m_sonuc = {m_kaynak == StokAyarintiGirdisi::Kaynak::Sepet ? Tur::Degisti : Tur::Eklendi, *miktar,
               birimfiyat->value()};
    QDialog::accept();
}

bool Tstokayarinti::event(QEvent *olay)
{
    // WindowActivate arrives each time the dialog becomes active, so the totals are recomputed and
    // the web picture is requested again each time.
    if (olay->type() == QEvent::WindowActivate) {
        Hesapla();
        ResimGoster();
        adet->selectAll();
    }
    return QDialog::event(olay);
}

void Tstokayarinti::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // The first total is shown before any activation, and the picture is rescaled once the layout
    // has given the label a size.
    IlkToplamYaz();
    resmiOlcekle();
    adet->setFocus();
}

bool Tstokayarinti::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == Image1 && olay->type() == QEvent::Resize) {
        resmiOlcekle();
        // Returning false lets the label still receive its own resize.
        return false;
    }
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        // Enter in the quantity box confirms the dialog. Enter in the price box is consumed, so it
        // neither confirms nor reaches the dialog.
        if (enter && nesne == adet) {
            accept();
            return true;
        }
        if (enter && nesne == birimfiyat)
            return true;
    }
    // The quantity box is left out because its text changes already recompute through adetDegisti.
    if (olay->type() == QEvent::KeyRelease && nesne != adet)
        Hesapla();
    return QDialog::eventFilter(nesne, olay);
}
