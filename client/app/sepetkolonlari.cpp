/*
 * Lists the basket grid's columns in display order, rebuilt on each call; two local helpers
 * shorten the many hidden entries. Three columns carry a summary: a count under VERILISTARIHI and
 * sums under MIKTAR and NETTUTAR.
 */
#include "client/app/sepetkolonlari.h"

#include "client/resources/ikonlar.h"

namespace {

// Hidden and with offered = false; weight defaults to 1, and several key fields pass 0.
GridColumn Gizli(const QString &field, int weight = 1)
{
    return {.field = field, .shown = false, .offered = false, .weight = weight};
}

// Hidden like Gizli, but offered is left to GridColumn's default and a caption may be given;
// callers pass {} for no caption.
GridColumn GizliSunulan(const QString &field, const QString &caption = {}, int weight = 1)
{
    return {.field = field, .caption = caption, .shown = false, .weight = weight};
}

} // namespace

QList<GridColumn> SepetKolonlari()
{
    // SEC is a check-box cell that stays shown while offered = false. MIKTAR, BIRIMFIYAT, TUTAR,
    // INDIRIMTUTAR, NETBIRIMFIYAT, VERGITUTARI and NETTUTAR are number cells, and INDIRIMYAZI is
    // centred. SIRANO, SIPARISNO, CARINO, AKTAR, STOKNO and INDIRIMORANI4 get weight 0. DURUM is
    // an icon column that takes the status icon set from Ikonlar::DurumIkonlari, with NotrDurum as
    // its emptyIcon.
    return {
        {.field = "SEC", .caption = "Seç", .offered = false, .weight = 1, .kind = CellKind::Check},
        {.field = "VERILISTARIHI", .caption = "Sipariş Tarihi", .weight = 1,
         .summary = SummaryKind::Count},
        Gizli("SIRANO", 0),
        GizliSunulan("SIPARISNO", "Sipariş No", 0),
        Gizli("CARINO", 0),
        GizliSunulan("TARIH", "Tarih"),
        Gizli("AKTAR", 0),
        Gizli("STOKNO", 0),
        {.field = "BARKOD", .caption = "Barkod", .weight = 2},
        {.field = "FINISHKOD", .caption = "FinishKod", .weight = 2},
        {.field = "OEMNO", .caption = "OEMNo", .weight = 2},
        {.field = "STOKADI", .caption = "Stok Açıklama", .weight = 3},
        {.field = "MIKTAR", .caption = "Miktar", .weight = 1, .kind = CellKind::Number,
         .summary = SummaryKind::Sum},
        {.field = "BIRIMFIYAT", .caption = "Birim Fiyat", .weight = 1, .kind = CellKind::Number},
        {.field = "TUTAR", .caption = "Tutar", .weight = 1, .kind = CellKind::Number},
        {.field = "INDIRIMYAZI", .caption = "İndirim Oran", .weight = 2, .kind = CellKind::Centered},
        {.field = "INDIRIMORANI1", .caption = "İndirim Oranı %", .shown = false, .offered = false,
         .weight = 1},
        Gizli("INDIRIMORANI2"),
        Gizli("INDIRIMORANI3"),
        {.field = "INDIRIMTUTAR", .caption = "İndirim Tutar", .shown = false, .offered = false,
         .weight = 1, .kind = CellKind::Number},
        {.field = "NETBIRIMFIYAT", .caption = "Net Fiyat", .weight = 1, .kind = CellKind::Number},
        GizliSunulan("KDV"),
        {.field = "VERGITUTARI", .caption = "Vergi Tutarı", .weight = 1, .kind = CellKind::Number},
        {.field = "NETTUTAR", .caption = "Net Tutar", .weight = 1, .kind = CellKind::Number,
         .summary = SummaryKind::Sum},
        GizliSunulan("KUR", "Kur"),
        Gizli("KURTL"),
        Gizli("VERENIDNO"),
        GizliSunulan("SAAT", "Saat"),
        Gizli("TESLIMID"),
        Gizli("KARGOID"),
        GizliSunulan("ACIKLAMA", "Açıklama"),
        Gizli("IDNO"),
        Gizli("VERENSIRANO"),
        {.field = "VEREN", .caption = "Veren", .weight = 1},
        {.field = "CARIKOD", .caption = "Cari Kod", .shown = false, .offered = false, .weight = 1},
        {.field = "CARIADI", .caption = "Cari Adı", .shown = false, .offered = false, .weight = 1},
        GizliSunulan("OEM1"),
        GizliSunulan("OEM2"),
        GizliSunulan("OEM3"),
        GizliSunulan("OEM4"),
        Gizli("STOK_STOKNO"),
        Gizli("URETICIKODU"),
        GizliSunulan("DIGERADI"),
        GizliSunulan("DPKOD"),
        GizliSunulan("MARKA", "Marka"),
        GizliSunulan("MODEL", "Model"),
        GizliSunulan("ANAGRUP", "Ana Grup"),
        GizliSunulan("OZELKOD", "Özel Kod"),
        GizliSunulan("PKOD"),
        {.field = "DURUM", .caption = "Durum", .weight = 1, .kind = CellKind::Icon,
         .icons = Ikonlar::DurumIkonlari(), .emptyIcon = Ikonlar::NotrDurum()},
        {.field = "KALAN", .caption = "Kalan", .shown = false, .offered = false, .weight = 1},
        GizliSunulan("INDIRIMORANI4", {}, 0),
    };
}
