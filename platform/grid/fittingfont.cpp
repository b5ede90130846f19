/*
 * Chooses a font whose width fits a text into a pixel room. When it does not fit, the pixel size
 * is scaled by room over needed width, with 8 pixels as the floor.
 */
#include "platform/grid/fittingfont.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

QFont FittingFont(const QFont &font, const QString &text, int room)
{
    constexpr int SmallestPixels = 8;
    if (room <= 0 || text.isEmpty())
        return font;
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed <= room)
        return font;
    QFont smaller = font;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Example: a 12-pixel font needing 120 pixels in a room of 80 gives 12*80/120 = 8. Integer
    // division rounds down, so the result errs toward fitting.
    smaller.setPixelSize(std::max(SmallestPixels, pixels * room / needed));
    return smaller;
}
