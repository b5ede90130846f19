#include "client/app/yenistokkolonlari.h"

#include "client/resources/ikonlar.h"

QList<GridColumn> YeniStokKolonlari()
{
    return {
        {.field = "OEM1", .caption = "Oem1", .shown = false, .weight = 2},
        {.field = "OEM2", .caption = "Oem2", .shown = false, .weight = 2},
        {.field = "OEM3", .caption = "Oem3", .shown = false, .weight = 2},
        {.field = "BARKOD", .caption = "Barkod", .weight = 2},
        {.field = "ADI", .caption = "Açıklama", .weight = 3},
        {.field = "OEM4", .caption = "Oem4", .shown = false, .weight = 2},
        {.field = "STOK_STOKNO", .shown = false, .offered = false, .weight = 1},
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
        {.field = "FIYAT", .caption = "Liste Fiyatı2", .shown = false, .weight = 2,
         .kind = CellKind::Number},
        {.field = "K", .caption = "Kampanyalı", .weight = 1, .kind = CellKind::Icon,
         .icons = {{1, Ikonlar::Evet()}}},
        {.field = "LISTEFIYAT1", .caption = "Liste Fiyatı", .weight = 2, .kind = CellKind::Number},
        {.field = "KAMPFIYAT", .caption = "Kampanyalı Fiyatı", .weight = 2,
         .kind = CellKind::Number},
        {.field = "INDIRIMYAZI", .caption = "Indirim Oran", .weight = 2, .kind = CellKind::Centered},
        {.field = "INDIRIM", .caption = "İndirim Oran", .shown = false, .offered = false,
         .weight = 1},
        {.field = "NETFIYAT", .caption = "Net Fiyatı", .weight = 2, .kind = CellKind::Number},
        {.field = "KDVDAHIL", .caption = "KDV Dahil Fiyat", .weight = 2, .kind = CellKind::Number},
    };
}
