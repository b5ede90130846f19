/*
 * Builds a five-row grid of caption and value labels, all made by Etiket in 13-pixel Tahoma, and
 * writes a SepetToplami into the value labels with Yaz. The constructor calls Yaz with an empty
 * SepetToplami, so every value starts as a formatted zero and the discount and tax rows start
 * hidden. GenelToplamMetni returns the grand total label's text exactly as it is shown.
 */
#include "client/catalogue/sepettoplampaneli.h"

#include "client/catalogue/sepettoplami.h"
#include "platform/data/displayformat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>

namespace {

QLabel *Etiket(const QString &metin, const QString &ad, QWidget *ust, Qt::Alignment hiza, bool kalin)
{
    auto *etiket = new QLabel(metin, ust);
    etiket->setObjectName(ad);
    // Vertical centring is always added to the horizontal alignment the caller passes.
    etiket->setAlignment(hiza | Qt::AlignVCenter);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(13);
    yazi.setBold(kalin);
    etiket->setFont(yazi);
    return etiket;
}

QString Tutar(double deger)
{
    // Uses a default-constructed QLocale, so the separators follow the application's current
    // locale.
    return FormatNumber(deger, DecimalDisplayFormat, QLocale());
}

} // namespace

SepetToplamPaneli::SepetToplamPaneli(QWidget *parent)
    : QWidget(parent)
{
    auto *duzen = new QGridLayout(this);
    duzen->setContentsMargins(4, 0, 4, 0);
    duzen->setVerticalSpacing(1);
    const auto satir = [&](int sira, QLabel *baslik, QLabel *deger) {
        duzen->addWidget(baslik, sira, 0);
        duzen->addWidget(deger, sira, 1);
    };
    const Qt::Alignment sol = Qt::AlignLeft;
    const Qt::Alignment sag = Qt::AlignRight;

    // Only labels that Yaz changes or hides are kept as members; the Toplam, Ara Toplam and Genel
    // Toplam captions are never touched again.
    m_aratoplaml = Etiket({}, "aratoplaml", this, sag, false);
    m_label4 = Etiket("İndirim Toplam:", "Label4", this, sol, false);
    m_indiriml = Etiket({}, "indiriml", this, sag, false);
    m_nettutarl = Etiket({}, "nettutarl", this, sag, false);
    m_label6 = Etiket("Vergi:", "Label6", this, sol, false);
    m_vergil = Etiket({}, "vergil", this, sag, false);
    m_geneltoplaml = Etiket({}, "geneltoplaml", this, sag, true);

    satir(0, Etiket("Toplam:", "Label3", this, sol, false), m_aratoplaml);
    satir(1, m_label4, m_indiriml);
    satir(2, Etiket("Ara Toplam:", "Label5", this, sol, false), m_nettutarl);
    satir(3, m_label6, m_vergil);
    satir(4, Etiket("Genel Toplam:", "Label7", this, sol, true), m_geneltoplaml);
    // The value column takes all the extra width, so the right-aligned amounts sit at the panel's
    // right edge.
    duzen->setColumnStretch(1, 1);
    Yaz(SepetToplami{});
}

void SepetToplamPaneli::Yaz(const SepetToplami &toplam)
{
    m_aratoplaml->setText(Tutar(toplam.toplam));
    m_indiriml->setText(Tutar(toplam.indirim));
    // Each caption is hidden together with its value, so the whole row disappears.
    m_label4->setVisible(toplam.indirimGorunur);
    m_indiriml->setVisible(toplam.indirimGorunur);
    m_label6->setVisible(toplam.vergiGorunur);
    m_vergil->setVisible(toplam.vergiGorunur);
    m_vergil->setText(Tutar(toplam.vergi));
    m_nettutarl->setText(Tutar(toplam.araToplam));
    m_geneltoplaml->setText(Tutar(toplam.genelToplam));
}

QString SepetToplamPaneli::GenelToplamMetni() const
{
    return m_geneltoplaml->text();
}
