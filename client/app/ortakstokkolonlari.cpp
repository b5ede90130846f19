/*
 * Builds a fresh column list on each call from two fixed blocks, with an optional picture column
 * between them, so every caller gets its own copy to extend with its price columns. Members not
 * named in an initializer keep GridColumn's own defaults.
 */
#include "client/app/ortakstokkolonlari.h"

#include "client/resources/ikonlar.h"

QList<GridColumn> OrtakStokKolonlari(bool resimli)
{
    // First block, OEM1 to STOK_STOKNO; in both blocks each column with offered = false has no
    // caption.
    QList<GridColumn> kolonlar = {
        {.field = "OEM1", .caption = "Oem1", .shown = false, .weight = 2},
        {.field = "OEM2", .caption = "Oem2", .shown = false, .weight = 2},
        {.field = "OEM3", .caption = "Oem3", .shown = false, .weight = 2},
        {.field = "BARKOD", .caption = "Barkod", .weight = 2},
        {.field = "ADI", .caption = "Açıklama", .weight = 3},
        {.field = "OEM4", .caption = "Oem4", .shown = false, .weight = 2},
        {.field = "STOK_STOKNO", .shown = false, .offered = false, .weight = 1},
    };
    // With resimli the list grows from 23 to 24 columns; the icon entry pairs cell value 1 with
    // the ResimVar picture.
    if (resimli)
        kolonlar.append({.field = "RESIM", .caption = "Resim", .weight = 1, .kind = CellKind::Icon,
                         .icons = {{1, Ikonlar::ResimVar()}}});
    // The second block is appended whether or not the picture column went in, so FINISHKOD always
    // follows.
    kolonlar += QList<GridColumn>{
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
    };
    return kolonlar;
}
