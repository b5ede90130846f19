#pragma once

#include <QHash>
#include <QIcon>

// Cell icons of the stock and basket lists, drawn in code.

// Availability 0 "Yok", 1 "Var", 2 "Telefon Açınız", 3 "Yolda", 4 "Özel Sipariş",
// 5 "Tedarik Sürecinde"; other values have no icon.
QHash<int, QIcon> DurumIkonlari();
QIcon BelirsizDurumIkonu(); // an empty availability value
QIcon EvetIkonu();
QIcon HayirIkonu();
QIcon ResimVarIkonu();
