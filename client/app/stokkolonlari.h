#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>

// Columns of the stock list grid cxGrid1, in display order.
QList<GridColumn> StokKolonlari();
