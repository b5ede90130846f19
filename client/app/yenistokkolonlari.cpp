/*
 * Builds the new-items grid's columns by appending price, campaign and discount columns to the
 * shared stock columns from OrtakStokKolonlari(false).
 */
#include "client/app/yenistokkolonlari.h"

#include "client/app/ortakstokkolonlari.h"
#include "client/resources/ikonlar.h"

QList<GridColumn> YeniStokKolonlari()
{
    // FIYAT is hidden but left in the column chooser, while INDIRIM is hidden and also withheld
    // from it. K draws the Evet icon where the value is 1.
    return OrtakStokKolonlari(false) + QList<GridColumn>{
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
