#pragma once

#include <QString>

// Texts the program shows in more than one place.
inline const QString BaglantiHatasiMesaji = QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
