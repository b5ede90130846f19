#include "client/app/kampanyalistokkolonlari.h"

#include "client/resources/ikonlar.h"

QList<GridColumn> KampanyaliStokKolonlari()
{
    const QIcon evet = Ikonlar::Evet();
    const QIcon hayir = Ikonlar::Hayir();
    return {
        {.field = "OEM1", .caption = "Oem1", .shown = false, .weight = 2},
        {.field = "OEM2", .caption = "Oem2", .shown = false, .weight = 2},
        {.field = "OEM3", .caption = "Oem3", .shown = false, .weight = 2},
        {.field = "BARKOD", .caption = "Barkod", .weight = 2},
        {.field = "ADI", .caption = "Açıklama", .weight = 3},
        {.field = "OEM4", .caption = "Oem4", .shown = false, .weight = 2},
        {.field = "STOK_STOKNO", .shown = false, .offered = false, .weight = 1},
        {.field = "RESIM", .caption = "Resim", .weight = 1, .kind = CellKind::Icon,
         .icons = {{1, Ikonlar::ResimVar()}}},
        {.field = "FINISHKOD", .caption = "Finish Kod", .weight = 2},
        {.field = "URETICIKODU", .caption = "Üretici Kod", .shown = false, .weight = 2},
        {.field = "BARKOD_BARKODNO", .shown = false, .offered = false, .weight = 1},
        {.field = "DIGERADI", .caption = "Diğer Adı", .shown = false, .weight = 3},
        {.field = "DPKOD", .shown = false, .offered = false, .weight = 2},
        {.field = "OEMNO", .caption = "Oem No", .shown = false, .weight = 2},
        {.field = "BIRIM", .caption = "Birim", .weight = 1},
        {.field = "MARKA", .caption = "Marka", .weight = 2},
        {.field = "MODEL", .caption = "Model", .weight = 2},
        {.field = "ANAGRUP", .caption = "Ana Grup", .shown = false, .weight = 2},
        {.field = "OZELKOD", .caption = "Özel Kod", .shown = false, .weight = 2},
        {.field = "KALAN", .shown = false, .offered = false, .weight = 1},
        {.field = "PKOD", .shown = false, .offered = false, .weight = 1},
        {.field = "KDV", .shown = false, .weight = 1},
        {.field = "ALINANSIPARIS", .shown = false, .offered = false, .weight = 1},
        {.field = "VERILENSIPARIS", .shown = false, .offered = false, .weight = 1},
        {.field = "ESKIFIYAT", .caption = "Liste Fiyatı", .weight = 2, .kind = CellKind::Number},
        {.field = "FIYAT", .caption = "Kampanyalı Fiyatı", .weight = 2, .kind = CellKind::Number},
        {.field = "Y", .caption = "Yeni", .weight = 1, .kind = CellKind::Icon,
         .icons = {{1, evet}, {0, hayir}}, .otherIcon = hayir},
        {.field = "K", .caption = "Kampanyalı", .weight = 1, .kind = CellKind::Icon,
         .icons = {{1, evet}, {0, hayir}}},
        {.field = "INDIRIM", .caption = "İndirim Oran", .shown = false, .offered = false,
         .weight = 1},
        {.field = "INDIRIMYAZI", .caption = "İndirim Oran", .weight = 2, .kind = CellKind::Centered},
        {.field = "NETFIYAT", .caption = "Net Fiyatı", .weight = 2, .kind = CellKind::Number},
        {.field = "KDVDAHIL", .caption = "KDV Dahil Fiyat", .weight = 2, .kind = CellKind::Number},
        {.field = "DURUM", .caption = "Durum", .weight = 1, .kind = CellKind::Icon,
         .icons = Ikonlar::DurumIkonlari(), .emptyIcon = Ikonlar::NotrDurum()},
    };
}
