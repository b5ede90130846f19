/*
 * Checks the order choices and returns the first failure in a fixed order: selected lines,
 * delivery, cargo type, then cargo firm. It maps each failure to its warning text and joins the
 * confirmation summary into captioned lines.
 */
#include "client/catalogue/siparisdenetimi.h"

#include <QStringList>

SiparisEngeli SiparisDenetle(const SiparisSecimleri &secimler)
{
    if (!secimler.seciliSatirVar)
        return SiparisEngeli::ParcaYok;
    if (secimler.teslimIndeksi < 0)
        return SiparisEngeli::TeslimYok;
    if (secimler.kargoTuruIndeksi < 0)
        return SiparisEngeli::KargoTuruYok;
    // The firm test is <= 0 because index 0 is the blank entry: both -1 and 0 give KargoYok, while
    // delivery and cargo type fail only at -1.
    if (secimler.kargoIndeksi <= 0)
        return SiparisEngeli::KargoYok;
    return SiparisEngeli::Yok;
}

QString SiparisEngeliMesaji(SiparisEngeli engel)
{
    switch (engel) {
    case SiparisEngeli::ParcaYok: return QStringLiteral("Gönderilecek Parça Yok ");
    case SiparisEngeli::TeslimYok: return QStringLiteral("Lütfen Teslim Durumu Seçiniz !");
    case SiparisEngeli::KargoTuruYok: return QStringLiteral("Lütfen Kargo Türünü Seçiniz !");
    case SiparisEngeli::KargoYok: return QStringLiteral("Lütfen Kargo  Seçiniz !");
    case SiparisEngeli::Yok: break;
    }
    // Reached for Yok, and for any value outside the enum; both give an empty string.
    return {};
}

QString SiparisOzeti(const SiparisOzetBilgisi &bilgi)
{
    // Two lines carry the caption "Kargo": the first holds the cargo type, the second the cargo
    // firm.
    return QStringList{
        QStringLiteral("Kullanıcı: ") + bilgi.kullanici,
        QStringLiteral("Cari     : ") + bilgi.cari,
        QStringLiteral("Teslim   : ") + bilgi.teslim,
        QStringLiteral("Kargo    : ") + bilgi.kargoTuru,
        QStringLiteral("Tutar    : ") + bilgi.tutar,
        QStringLiteral("Kargo    : ") + bilgi.kargo,
        QStringLiteral("Açıklama : ") + bilgi.aciklama,
    }.join(QStringLiteral("\r\n"));
}
