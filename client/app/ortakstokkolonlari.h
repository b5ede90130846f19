#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>

// The stock columns that the new-items and the campaign grids share, OEM1 to VERILENSIPARIS in
// display order; the picture column, when asked for, right after the stock number. Each grid
// appends its own price columns.
QList<GridColumn> OrtakStokKolonlari(bool resimli);
