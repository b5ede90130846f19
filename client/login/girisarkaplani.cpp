/*
 * Paints the login background into a pixmap sized for the device pixel ratio, in layers where each
 * covers the one before: a vertical sky gradient, then the faint road, the wheel and the brand
 * lines, and last the light card and the dark address plate. Positions are in logical pixels,
 * fixed from the top, while the widths follow the given size.
 */
#include "client/login/girisarkaplani.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

const QColor Gece(13, 34, 55);
const QColor Gok(24, 62, 98);
const QColor Celik(207, 216, 227);
const QColor Turuncu(251, 176, 63);

// A road running from the bottom edge to a vanishing point under the wheel, kept faint so
// that the text over it stays readable.
void YoluCiz(QPainter &p, const QSizeF &size, const QPointF &kacis)
{
    QPainterPath yol;
    // The road's bottom corners lie 15% of the width outside each side, so its edges leave the
    // picture, and its top is 12 px wide at the vanishing point.
    yol.moveTo(-size.width() * 0.15, size.height());
    yol.lineTo(kacis.x() - 6, kacis.y());
    yol.lineTo(kacis.x() + 6, kacis.y());
    yol.lineTo(size.width() * 1.15, size.height());
    yol.closeSubpath();
    QLinearGradient asfalt(kacis, QPointF(kacis.x(), size.height()));
    asfalt.setColorAt(0, QColor(255, 255, 255, 0));
    asfalt.setColorAt(1, QColor(255, 255, 255, 28));
    p.fillPath(yol, asfalt);

    // Centre marks grow towards the viewer.
    for (int i = 0; i < 9; ++i) {
        // The 1.8 power crowds the far marks together: for i = 8, t1 = (8.6/9)^1.8 ≈ 0.92, which
        // puts the nearest mark's lower edge close to the bottom.
        const qreal t0 = qPow((i + 0.2) / 9.0, 1.8);
        const qreal t1 = qPow((i + 0.6) / 9.0, 1.8);
        const qreal y0 = kacis.y() + (size.height() - kacis.y()) * t0;
        const qreal y1 = kacis.y() + (size.height() - kacis.y()) * t1;
        // Half-widths grow from 0.6 px at the vanishing point to 5.6 px at the bottom edge, and
        // alpha grows from 40 to 100 (about 95 for the last mark).
        const qreal w0 = 0.6 + 5 * t0;
        const qreal w1 = 0.6 + 5 * t1;
        QPolygonF serit;
        serit << QPointF(kacis.x() - w0, y0) << QPointF(kacis.x() + w0, y0) << QPointF(kacis.x() + w1, y1)
              << QPointF(kacis.x() - w1, y1);
        QColor renk = Turuncu;
        renk.setAlpha(40 + int(60 * t1));
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawPolygon(serit);
    }
}

void TekerlekCiz(QPainter &p, const QPointF &merkez, qreal yaricap)
{
    // The soft glow reaches 1.6 times the tyre's radius and fades to fully transparent at its
    // edge.
    QRadialGradient parilti(merkez, yaricap * 1.6);
    parilti.setColorAt(0, QColor(255, 255, 255, 40));
    parilti.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(parilti);
    p.drawEllipse(merkez, yaricap * 1.6, yaricap * 1.6);

    p.setBrush(QColor(22, 26, 31));
    p.drawEllipse(merkez, yaricap, yaricap);
    p.setPen(QPen(QColor(60, 68, 78), yaricap * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(merkez, yaricap * 0.9, yaricap * 0.9);

    const qreal jant = yaricap * 0.68;
    // The gradient's centre is moved up and to the left of the hub, which makes the rim look lit
    // from that side.
    QRadialGradient metal(merkez - QPointF(jant * 0.3, jant * 0.3), jant * 1.4);
    metal.setColorAt(0, QColor(245, 247, 250));
    metal.setColorAt(1, QColor(132, 145, 160));
    p.setPen(QPen(Celik, 1.2));
    p.setBrush(metal);
    p.drawEllipse(merkez, jant, jant);

    // Five spokes with the gaps between them cut out in the tyre's colour.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 36, 44));
    for (int i = 0; i < 5; ++i) {
        // The gaps sit at −54° plus multiples of 72°, so the spokes between them point at −90°,
        // straight up (Qt's y axis points down), and every 72° from there.
        const qreal aci = qDegreesToRadians(-90.0 + 36.0 + i * 72.0);
        const QPointF yon(qCos(aci), qSin(aci));
        const QPointF dik(-yon.y(), yon.x());
        QPainterPath bosluk;
        // Each gap is 0.16 rim radii wide near the hub (at 0.42 of the radius) and 0.6 wide near
        // the rim, with a curved outer edge.
        bosluk.moveTo(merkez + yon * jant * 0.42 + dik * jant * 0.08);
        bosluk.lineTo(merkez + yon * jant * 0.86 + dik * jant * 0.30);
        bosluk.quadTo(merkez + yon * jant * 0.95, merkez + yon * jant * 0.86 - dik * jant * 0.30);
        bosluk.lineTo(merkez + yon * jant * 0.42 - dik * jant * 0.08);
        bosluk.closeSubpath();
        p.drawPath(bosluk);
    }
    p.setBrush(QColor(70, 80, 92));
    p.drawEllipse(merkez, jant * 0.2, jant * 0.2);
    p.setBrush(Turuncu);
    p.drawEllipse(merkez, jant * 0.08, jant * 0.08);
}

void MarkaYaz(QPainter &p, qreal genislik, qreal y)
{
    QFont baslik(QStringLiteral("Tahoma"));
    baslik.setPixelSize(22);
    baslik.setBold(true);
    baslik.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(baslik);
    p.setPen(Qt::white);
    // The title fills a 28 px band from y down, and the subtitle takes the 16 px just below it.
    p.drawText(QRectF(0, y, genislik, 28), Qt::AlignCenter, QStringLiteral("ZELVAN OTO PARTS"));

    QFont alt(QStringLiteral("Tahoma"));
    alt.setPixelSize(11);
    alt.setBold(true);
    alt.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(alt);
    p.setPen(Turuncu);
    p.drawText(QRectF(0, y + 28, genislik, 16), Qt::AlignCenter, QStringLiteral("B2B SİPARİŞ SİSTEMİ"));
}

} // namespace

QPixmap GirisArkaPlani(const QSize &size, const QRectF &kart, qreal devicePixelRatio)
{
    // The pixmap holds device pixels, for example 800×600 for a 400×300 size at ratio 2. Setting
    // the ratio lets all drawing below use logical units. It is never cleared, because the sky
    // gradient covers the whole area.
    QPixmap resim(size * devicePixelRatio);
    resim.setDevicePixelRatio(devicePixelRatio);
    const QSizeF alan(size);

    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gok(0, 0, 0, alan.height());
    gok.setColorAt(0, Gece);
    gok.setColorAt(0.55, Gok);
    gok.setColorAt(1, Gece);
    p.fillRect(QRectF(QPointF(0, 0), alan), gok);

    // The wheel's centre is 74 px down with a radius of 50, so it spans 24 to 124 px. The
    // vanishing point at 132 and the brand text at 130 sit just below it.
    const QPointF tekerlek(alan.width() / 2, 74);
    YoluCiz(p, alan, QPointF(tekerlek.x(), 132));
    TekerlekCiz(p, tekerlek, 50);
    MarkaYaz(p, alan.width(), 130);

    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(QColor(244, 246, 249));
    p.drawRoundedRect(kart, 10, 10);

    // A dark plate under the firm's address keeps the small text readable over the road.
    const QRectF levha(kart.left(), alan.height() - 124, kart.width(), 114);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.setBrush(QColor(8, 20, 34, 236));
    p.drawRoundedRect(levha, 8, 8);
    return resim;
}
