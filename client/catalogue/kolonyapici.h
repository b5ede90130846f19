#pragma once

#include "platform/grid/gridcolumn.h"

#include <QString>

// A grid column by field, caption (empty: the field name), visibility, weight and kind.
GridColumn Kolon(const QString &alan, const QString &baslik, bool gorunur, int agirlik, CellKind tur = CellKind::Text);

// A hidden column that the column chooser does not offer either.
GridColumn Sunulmayan(const QString &alan, const QString &baslik, int agirlik, CellKind tur = CellKind::Text);
