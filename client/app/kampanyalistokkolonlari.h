#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>

// Columns of the campaign grid cxkampanyali, in display order.
QList<GridColumn> KampanyaliStokKolonlari();
