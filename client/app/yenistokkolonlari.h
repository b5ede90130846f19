#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>

// Columns of the new-items grid cxGrid6, in display order.
QList<GridColumn> YeniStokKolonlari();
