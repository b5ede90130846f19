#pragma once

#include <QIcon>

// Cell icons of the stock and basket lists, drawn in code. The availability icons are the
// program's one set (Ikonlar::Durum), shared with the legend under the grids.
QIcon EvetIkonu();
QIcon HayirIkonu();
QIcon ResimVarIkonu();
