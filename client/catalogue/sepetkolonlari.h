#pragma once

#include "platform/grid/gridcolumn.h"

#include <QList>

// The basket grid's columns, in display order.
QList<GridColumn> SepetListesiKolonlari();
