/*
 * Sums the selected basket lines into a SepetToplami. Sayi reads a cell as 0 when its column is
 * missing (index -1) or the cell is null. The sub-total, grand total and the two visibility flags
 * are derived after the loop from the rounded sums.
 */
#include "client/catalogue/sepettoplami.h"

#include "protocol/yuvarla.h"
#include "platform/data/memtable.h"

namespace {

double Sayi(const MemTable &tablo, int satir, int kolon)
{
    return kolon < 0 || tablo.IsNull(satir, kolon) ? 0.0 : tablo.Value(satir, kolon).toDouble();
}

} // namespace

SepetToplami SepetToplamHesapla(const MemTable &sepet)
{
    SepetToplami t;
    if (sepet.IsOpen()) {
        const int sec = sepet.FieldIndex("SEC");
        const int tutar = sepet.FieldIndex("TUTAR");
        const int indirim = sepet.FieldIndex("INDIRIMTUTAR");
        const int vergi = sepet.FieldIndex("VERGITUTARI");
        // Without a SEC column the loop never runs, so every total stays 0.
        for (int satir = 0; sec >= 0 && satir < sepet.RecordCount(); ++satir) {
            if (Sayi(sepet, satir, sec) != 1)
                continue;
            // Rounding after each addition can differ from rounding once at the end: two lines of
            // 10.004 give 10.00, then 20.00, where a single final rounding of 20.008 would give
            // 20.01.
            t.toplam = Yuvarla2(t.toplam + Sayi(sepet, satir, tutar));
            t.indirim = Yuvarla2(t.indirim + Sayi(sepet, satir, indirim));
            t.vergi = Yuvarla2(t.vergi + Sayi(sepet, satir, vergi));
        }
    }
    t.araToplam = Yuvarla2(t.toplam - t.indirim);
    t.genelToplam = Yuvarla2(t.araToplam + t.vergi);
    // The test is strict, so a discount of exactly 1.00 is hidden as well.
    t.indirimGorunur = t.indirim > 1;
    t.vergiGorunur = t.vergi > 1;
    return t;
}
