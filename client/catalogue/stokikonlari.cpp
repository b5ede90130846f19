/*
 * Draws the list cell icons at 32 by 32 pixels on a transparent pixmap. The tick and the cross are
 * paths stroked through one shared helper, and the picture icon is built from filled rounded and
 * plain rectangles and a white circle.
 */
#include "client/catalogue/stokikonlari.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int Boy = 32;

// The whole path is stroked with one 5-pixel pen with round caps and joins. A path with two moveTo
// pieces, as in the cross, therefore draws as two separate strokes.
QIcon Cizgili(const QColor &renk, const QPainterPath &yol)
{
    QPixmap resim(Boy, Boy);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(renk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(yol);
    return QIcon(resim);
}

} // namespace

QIcon EvetIkonu()
{
    QPainterPath yol;
    yol.moveTo(6, 17);
    yol.lineTo(13, 24);
    yol.lineTo(26, 8);
    return Cizgili(QColor(0x2e, 0x7d, 0x32), yol);
}

QIcon HayirIkonu()
{
    QPainterPath yol;
    yol.moveTo(9, 9);
    yol.lineTo(23, 23);
    yol.moveTo(23, 9);
    yol.lineTo(9, 23);
    return Cizgili(QColor(0xb0, 0xb0, 0xb0), yol);
}

QIcon ResimVarIkonu()
{
    QPixmap resim(Boy, Boy);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 2));
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRoundedRect(QRectF(3, 8, 26, 19), 3, 3);
    p.drawRect(QRectF(10, 5, 10, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 17.5), 5.5, 5.5);
    return QIcon(resim);
}
