/*
 * Builds the campaign stock grid's columns in display order: the shared stock columns from
 * OrtakStokKolonlari(true), then the campaign prices, the yes/no flags, the discount, the net and
 * tax-included prices and the status. The icons are fetched once and shared by both flag columns.
 */
#include "client/app/kampanyalistokkolonlari.h"

#include "client/app/ortakstokkolonlari.h"
#include "client/resources/ikonlar.h"

QList<GridColumn> KampanyaliStokKolonlari()
{
    const QIcon evet = Ikonlar::Evet();
    const QIcon hayir = Ikonlar::Hayir();
    // Y shows any value other than 1 or 0 with the no icon; K sets no such fallback. INDIRIM is
    // hidden and not offered, while INDIRIMYAZI shows under the same caption.
    return OrtakStokKolonlari(true) + QList<GridColumn>{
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
