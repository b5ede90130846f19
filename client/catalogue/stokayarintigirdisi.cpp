/*
 * Copies the current row of a list or of the basket into a StokAyarintiGirdisi, reading every
 * field by name through FieldByName. KimlikOku reads the fields both sources share, with the name
 * column passed in. OranlariOku reads the four rates from columns named by a prefix plus 1 to 4:
 * IND1 to IND4 for lists, INDIRIMORANI1 to INDIRIMORANI4 for the basket.
 */
#include "client/catalogue/stokayarintigirdisi.h"

#include "platform/data/memtable.h"

namespace {

QString Metin(const MemTable &tablo, const char *alan)
{
    // An invalid QVariant reads as empty text here and as 0 in Sayi.
    return tablo.FieldByName(QString::fromLatin1(alan)).toString();
}

double Sayi(const MemTable &tablo, const char *alan)
{
    return tablo.FieldByName(QString::fromLatin1(alan)).toDouble();
}

// The four discount rates: the columns named onek followed by 1 to 4.
void OranlariOku(StokAyarintiGirdisi &g, const MemTable &tablo, const char *onek)
{
    double *const oranlar[] = {&g.ind1, &g.ind2, &g.ind3, &g.ind4};
    for (int i = 0; i < 4; ++i)
        *oranlar[i] = tablo.FieldByName(QString::fromLatin1(onek) + QString::number(i + 1)).toDouble();
}

void KimlikOku(StokAyarintiGirdisi &g, const MemTable &tablo, const char *adAlani)
{
    g.barkod = Metin(tablo, "BARKOD");
    g.adi = Metin(tablo, adAlani);
    g.finishkod = Metin(tablo, "FINISHKOD");
    g.marka = Metin(tablo, "MARKA");
    g.model = Metin(tablo, "MODEL");
    g.indirimYazi = Metin(tablo, "INDIRIMYAZI");
    g.kdv = Sayi(tablo, "KDV");
}

} // namespace

StokAyarintiGirdisi ListeSatiriOku(const MemTable &liste, StokAyarintiGirdisi::Kaynak kaynak, int musteriTipi)
{
    StokAyarintiGirdisi g;
    g.kaynak = kaynak;
    g.musteriTipi = musteriTipi;
    KimlikOku(g, liste, "ADI");
    // The stock number is read as a 64-bit integer and narrowed to int.
    g.stokno = int(liste.FieldByName(QStringLiteral("STOK_STOKNO")).toLongLong());
    g.fiyat = Sayi(liste, "FIYAT");
    g.kdvDahil = Sayi(liste, "KDVDAHIL");
    OranlariOku(g, liste, "IND");
    // k is set only for a valid cell. An empty K therefore stays distinct from 0, and
    // StokAyarintiGorunumuHazirla treats the two differently.
    if (const QVariant k = liste.FieldByName(QStringLiteral("K")); k.isValid())
        g.k = k.toDouble();
    return g;
}

// A basket line leaves kdvDahil at 0 and k empty; it is the only source that fills sirano, miktar
// and netBirimFiyat.
StokAyarintiGirdisi SepetSatiriOku(const MemTable &sepet, int musteriTipi)
{
    StokAyarintiGirdisi g;
    g.kaynak = StokAyarintiGirdisi::Kaynak::Sepet;
    g.musteriTipi = musteriTipi;
    KimlikOku(g, sepet, "STOKADI");
    g.stokno = int(sepet.FieldByName(QStringLiteral("STOKNO")).toLongLong());
    g.sirano = int(sepet.FieldByName(QStringLiteral("SIRANO")).toLongLong());
    g.fiyat = Sayi(sepet, "BIRIMFIYAT");
    OranlariOku(g, sepet, "INDIRIMORANI");
    g.miktar = Sayi(sepet, "MIKTAR");
    g.netBirimFiyat = Sayi(sepet, "NETBIRIMFIYAT");
    return g;
}
