#pragma once

#include <QString>

class QApplication;

inline const QString SapphireKamriKaynagi = QStringLiteral(":/styles/sapphire-kamri.qss");
// The widget style under the style sheet.
inline const QString TemelStilAdi = QStringLiteral("Fusion");

// Puts on the program's look "Sapphire Kamri". When the style sheet cannot be read, the error
// box tells so and the default look stays; returns whether the look was applied.
bool GorunumUygula(QApplication &app, const QString &kaynak = SapphireKamriKaynagi);
