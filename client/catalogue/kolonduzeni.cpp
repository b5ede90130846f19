/*
 * Computes grid layouts as plain data (visibility, widths by field, row height) that callers apply
 * to a grid. AgirlikGenislikleri gathers the visible columns and passes their weights and minimums
 * to WeightWidths. StokKolonDuzeni chooses the narrow or wide stock layout from the window width.
 * SepetKolonDuzeni only sizes the basket columns.
 */
#include "client/catalogue/kolonduzeni.h"

#include "client/catalogue/stokkolonlari.h"
#include "platform/grid/gridview.h"

#include <algorithm>

namespace {

// The four price columns that the narrow layout replaces with the single FiyatBilgisiAlani cell.
const QStringList DortFiyatKolonu = {"KDVDAHIL", "NETFIYAT", "KAMPFIYAT", "LISTEFIYAT1"};

} // namespace

QHash<QString, int> AgirlikGenislikleri(const QList<GridColumn> &kolonlar, int genislik, int pay,
                                        const QHash<QString, int> &enAzlar)
{
    QList<int> agirliklar;
    QList<int> enAz;
    QStringList alanlar;
    for (const GridColumn &k : kolonlar) {
        if (k.shown) {
            agirliklar << k.weight;
            // A field with no entry in the minimums gets 0.
            enAz << enAzlar.value(k.field);
            alanlar << k.field;
        }
    }
    const QList<int> birimli = WeightWidths(agirliklar, genislik, pay, enAz);
    QHash<QString, int> genislikler;
    for (int i = 0; i < birimli.size(); ++i)
        if (agirliklar[i] > 0) // a column without weight keeps its width
            genislikler.insert(alanlar[i], birimli[i]);
    return genislikler;
}

KolonDuzeni StokKolonDuzeni(const QList<GridColumn> &kolonlar, int pencereGenisligi, int gridGenisligi,
                            int kaydirmaCubugu, const QHash<QString, int> &enAzlar)
{
    // The limit is inclusive: a 1152-pixel window is narrow, a 1153-pixel one is wide.
    const bool dar = pencereGenisligi <= DarPencereSiniri;
    // A column the customer type withdrew from the chooser stays hidden in every layout.
    const auto sunulur = [&kolonlar](const QString &alan) {
        return std::any_of(kolonlar.cbegin(), kolonlar.cend(),
                           [&alan](const GridColumn &k) { return k.field == alan && k.offered; });
    };
    KolonDuzeni duzen;
    for (const QString &alan : DortFiyatKolonu)
        duzen.gorunurluk.insert(alan, !dar && sunulur(alan));
    duzen.gorunurluk.insert(FiyatBilgisiAlani, dar);
    duzen.satirYuksekligi = dar ? 100 : 60;

    QList<GridColumn> sonrasi = kolonlar;
    for (GridColumn &k : sonrasi)
        k.shown = duzen.gorunurluk.value(k.field, k.shown);
    // A narrow window keeps the price cell in view before whole captions.
    duzen.genislikler = AgirlikGenislikleri(sonrasi, gridGenisligi, kaydirmaCubugu + 10, dar ? QHash<QString, int>() : enAzlar);

    if (dar) {
        const QList<std::pair<QString, int>> sabitler = {
            {"OEM1", 80}, {"OEM2", 70}, {"OEM3", 70}, {"OZELKOD", 60}, {FiyatBilgisiAlani, 150 - kaydirmaCubugu}};
        for (const auto &[alan, genislik] : sabitler)
            duzen.genislikler.insert(alan, genislik);
    }
    return duzen;
}

bool SepetGenisEkranMi(int ekranGenisligi)
{
    // The same boundary as DarPencereSiniri, one pixel above it.
    return ekranGenisligi >= 1153;
}

KolonDuzeni SepetKolonDuzeni(const QList<GridColumn> &kolonlar, int gridGenisligi,
                             const QHash<QString, int> &enAzlar)
{
    KolonDuzeni duzen;
    // A fixed 30-pixel margin, with no visibility changes and no row height.
    duzen.genislikler = AgirlikGenislikleri(kolonlar, gridGenisligi, 30, enAzlar);
    return duzen;
}
