/*
 * Checks a table result against the columns a TabloBicimi expects. Each column is found by name,
 * or by position when unnamed, and its storage type must fit the expected kind; the first failure
 * throws VeriHatasi naming that column.
 */
#include "client/util/tablobicimi.h"

#include "client/util/verihatasi.h"
#include "platform/data/memtable.h"

namespace {

bool Uyar(MemTable::FieldType tip, TabloBicimi::Tur tur)
{
    using T = MemTable::FieldType;
    // Metin accepts only Text, while Sayi accepts the three numeric types, so Boolean, Date,
    // DateTime and Blob columns fail both kinds.
    if (tur == TabloBicimi::Tur::Metin)
        return tip == T::Text;
    return tip == T::Integer || tip == T::LargeInt || tip == T::Float;
}

QString Adi(const TabloBicimi::Alan &alan)
{
    // Unnamed fields are named by their 1-based position, so sira 0 gives "1. sütun".
    return alan.ad.isEmpty() ? QStringLiteral("%1. sütun").arg(alan.sira + 1)
                             : QStringLiteral("\"%1\" alanı").arg(alan.ad);
}

} // namespace

void TabloBicimi::Denetle(const MemTable &tablo) const
{
    for (const Alan &alan : m_alanlar) {
        // A named field is looked up case-insensitively and gives -1 when missing; an unnamed one
        // with the default sira -1 also fails the range check below.
        const int kolon = alan.ad.isEmpty() ? alan.sira : tablo.FieldIndex(alan.ad);
        if (kolon < 0 || kolon >= tablo.FieldCount())
            throw VeriHatasi(QStringLiteral("Sunucunun cevabında %1 yok.").arg(Adi(alan)));
        if (!Uyar(tablo.FieldAt(kolon).type, alan.tur))
            throw VeriHatasi(
                QStringLiteral("Sunucunun cevabında %1 %2 değil.")
                    .arg(Adi(alan), alan.tur == Tur::Sayi ? QStringLiteral("sayı") : QStringLiteral("metin")));
    }
}
