/*
 * Turns a StokAyarintiGirdisi into what the stock line dialog shows. This covers the unit price,
 * the four rates, the VAT-inclusive price, the quantity, the captions, the picture's stock number
 * and whether the price may be edited. Basket lines return early with their own stored values.
 * List rows branch on their source and on the campaign flag k.
 */
#include "client/catalogue/stokayarintigorunumu.h"

#include "protocol/yuvarla.h"

#include <cmath>

namespace {

using Kaynak = StokAyarintiGirdisi::Kaynak;

void OranlariAl(StokAyarintiGorunumu &g, const StokAyarintiGirdisi &girdi)
{
    g.ind1 = girdi.ind1;
    g.ind2 = girdi.ind2;
    g.ind3 = girdi.ind3;
    g.ind4 = girdi.ind4;
}

} // namespace

StokAyarintiGorunumu StokAyarintiGorunumuHazirla(const StokAyarintiGirdisi &girdi)
{
    StokAyarintiGorunumu g;
    g.kdvOrani = girdi.kdv;
    // Salespersons may price a line; campaign prices are never changed.
    g.fiyatYazilabilir = (girdi.musteriTipi == 1 || girdi.musteriTipi == 2) && girdi.kaynak != Kaynak::Kampanya;

    if (girdi.kaynak == Kaynak::Sepet) {
        g.resimStokNo = girdi.stokno;
        OranlariAl(g, girdi);
        g.birimFiyat = girdi.fiyat;
        // The quantity is rounded to the nearest whole number, halves away from zero: 2.5 becomes
        // 3.
        g.adet = int(std::lround(girdi.miktar));
        // The VAT-inclusive price is recomputed from the net unit price: a net price of 12.345 at
        // 8% VAT gives 13.3326, shown as 13.33.
        g.kdvliFiyat = Yuvarla2(girdi.netBirimFiyat * (girdi.kdv / 100 + 1));
        g.indirimBasligi = QStringLiteral("İndirim: %") + girdi.indirimYazi;
        return g;
    }

    g.kdvliFiyat = girdi.kdvDahil;
    // An empty k counts as 0 for the Yeni branch and the campaign test below; the Stok branch
    // checks girdi.k itself.
    const double k = girdi.k.value_or(0);
    switch (girdi.kaynak) {
    case Kaynak::Stok:
        g.resimStokNo = girdi.stokno;
        // An empty or negative campaign flag leaves the price and the rates at 0.
        if (girdi.k && k >= 0) {
            OranlariAl(g, girdi);
            g.birimFiyat = girdi.fiyat;
        }
        // This caption needs k to be exactly 0; for k above 0 the campaign block below sets a
        // different one.
        if (girdi.k && k == 0)
            g.indirimBasligi = QStringLiteral("İndirim: %") + girdi.indirimYazi;
        break;
    case Kaynak::Yeni:
        // The new-items dialog computes without the row's rates, which an add still sends.
        g.birimFiyat = girdi.fiyat;
        // An empty k also passes this test, since it counts as 0. Yeni and Kampanya rows leave
        // resimStokNo at its default.
        if (k <= 0)
            g.indirimBasligi = QStringLiteral("İndirim:  % ") + girdi.indirimYazi;
        break;
    case Kaynak::Kampanya:
    case Kaynak::Sepet:
        g.birimFiyat = girdi.fiyat;
        break;
    }
    // This overrides any caption set above. For example, a Stok row with k = 1 keeps its price and
    // rates but gets the "Kampanyalı" captions, and a Kampanya row gets them whatever k is.
    if (k > 0 || girdi.kaynak == Kaynak::Kampanya) {
        g.indirimBasligi = QStringLiteral("Kampanyalı ") + girdi.indirimYazi;
        g.fiyatBasligi = QStringLiteral("Kampanyalı Fiyat:");
    }
    return g;
}
