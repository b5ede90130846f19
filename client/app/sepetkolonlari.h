#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>

// Columns of the basket grid cxGrid2, in display order.
QList<GridColumn> SepetKolonlari();
