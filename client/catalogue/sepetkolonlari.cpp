/*
 * Lists the basket grid's columns: shown ones, hidden ones the chooser offers, and hidden ones
 * Sunulmayan withholds from it. It also sets footer summaries and the status icons.
 */
#include "client/catalogue/sepetkolonlari.h"

#include "client/catalogue/kolonyapici.h"
#include "client/resources/ikonlar.h"

QList<GridColumn> SepetListesiKolonlari()
{
    // SEC is the selection check box, shown but kept out of the chooser. SepetSekmesi recognises
    // it by its caption Seç, so a caption change would stop the toggling.
    GridColumn sec = Kolon("SEC", "Seç", true, 1, CellKind::Check);
    sec.offered = false;

    GridColumn tarih = Kolon("VERILISTARIHI", "Sipariş Tarihi", true, 1);
    // The order date footer counts rows, while the quantity and net total footers sum them.
    tarih.summary = SummaryKind::Count;

    GridColumn miktar = Kolon("MIKTAR", "Miktar", true, 1, CellKind::Number);
    miktar.summary = SummaryKind::Sum;

    GridColumn netTutar = Kolon("NETTUTAR", "Net Tutar", true, 1, CellKind::Number);
    netTutar.summary = SummaryKind::Sum;

    // DURUM maps values to status icons and uses NotrDurum for an empty value.
    GridColumn durum = Kolon("DURUM", "Durum", true, 1, CellKind::Icon);
    durum.icons = Ikonlar::DurumIkonlari();
    durum.emptyIcon = Ikonlar::NotrDurum();

    // Columns built with Sunulmayan cannot be picked in the chooser, though MusteriTipiUygula
    // later offers KALAN and can withdraw DURUM. An empty caption falls back to the field name.
    // Weight 0 (SIRANO, SIPARISNO and the others) keeps a column out of the weighted widths, so it
    // keeps its own width.
    return {
        sec,
        tarih,
        Sunulmayan("SIRANO", {}, 0),
        Kolon("SIPARISNO", "Sipariş No", false, 0),
        Sunulmayan("CARINO", {}, 0),
        Kolon("TARIH", "Tarih", false, 1),
        Sunulmayan("AKTAR", {}, 0),
        Sunulmayan("STOKNO", {}, 0),
        Kolon("BARKOD", "Barkod", true, 2),
        Kolon("FINISHKOD", "FinishKod", true, 2),
        Kolon("OEMNO", "OEMNo", true, 2),
        Kolon("STOKADI", "Stok Açıklama", true, 3),
        miktar,
        Kolon("BIRIMFIYAT", "Birim Fiyat", true, 1, CellKind::Number),
        Kolon("TUTAR", "Tutar", true, 1, CellKind::Number),
        Kolon("INDIRIMYAZI", "İndirim Oran", true, 2, CellKind::Centered),
        Sunulmayan("INDIRIMORANI1", "İndirim Oranı %", 1, CellKind::Number),
        Sunulmayan("INDIRIMORANI2", {}, 1, CellKind::Number),
        Sunulmayan("INDIRIMORANI3", {}, 1, CellKind::Number),
        Sunulmayan("INDIRIMTUTAR", "İndirim Tutar", 1, CellKind::Number),
        Kolon("NETBIRIMFIYAT", "Net Fiyat", true, 1, CellKind::Number),
        Kolon("KDV", {}, false, 1),
        Kolon("VERGITUTARI", "Vergi Tutarı", true, 1, CellKind::Number),
        netTutar,
        Kolon("KUR", "Kur", false, 1),
        Sunulmayan("KURTL", {}, 1),
        Sunulmayan("VERENIDNO", {}, 1),
        Kolon("SAAT", "Saat", false, 1),
        Sunulmayan("TESLIMID", {}, 1),
        Sunulmayan("KARGOID", {}, 1),
        Kolon("ACIKLAMA", "Açıklama", false, 1),
        Sunulmayan("IDNO", {}, 1),
        Sunulmayan("VERENSIRANO", {}, 1),
        Kolon("VEREN", "Veren", true, 1),
        Sunulmayan("CARIKOD", "Cari Kod", 1),
        Sunulmayan("CARIADI", "Cari Adı", 1),
        Kolon("OEM1", {}, false, 1),
        Kolon("OEM2", {}, false, 1),
        Kolon("OEM3", {}, false, 1),
        Kolon("OEM4", {}, false, 1),
        Sunulmayan("STOK_STOKNO", {}, 1),
        Sunulmayan("URETICIKODU", {}, 1),
        Kolon("DIGERADI", {}, false, 1),
        Kolon("DPKOD", {}, false, 1),
        Kolon("MARKA", "Marka", false, 1),
        Kolon("MODEL", "Model", false, 1),
        Kolon("ANAGRUP", "Ana Grup", false, 1),
        Kolon("OZELKOD", "Özel Kod", false, 1),
        Kolon("PKOD", {}, false, 1),
        durum,
        Sunulmayan("KALAN", "Kalan", 1),
        Kolon("INDIRIMORANI4", {}, false, 0),
    };
}
