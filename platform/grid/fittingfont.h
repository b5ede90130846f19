#pragma once

#include <QFont>
#include <QString>

// The font to draw a number in `room` pixels: the given font when it fits, else a smaller one,
// down to the smallest legible size. A cut number reads as another number; a smaller one
// does not.
QFont FittingFont(const QFont &font, const QString &text, int room);
