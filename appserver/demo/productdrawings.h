#pragma once

#include "appserver/demo/demopictures.h"

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Drawings of the parts shown in item pictures, and the shading they share with the campaign pictures.
namespace demopictures {

// The firm's colours.
inline constexpr QColor DeepBlue(0x12, 0x3A, 0x6B);
inline constexpr QColor Orange(0xF5, 0xA6, 0x23);

// A metal-like ramp from the top of rect to its bottom: a highlight near the top, dark at both ends.
QLinearGradient Down(const QRectF &rect, const QColor &base, int highlight = 150, int shade = 170);
// A sphere-like shading lit from the upper left.
QRadialGradient Dome(QPointF centre, double radius, const QColor &base);

// Draws the product around (0, 0) in a box of about 200 x 150; the variant changes colours and angle.
void DrawProduct(QPainter &painter, Product product, int variant);
// A car battery in three-quarter view, for the campaign pictures.
void DrawBattery(QPainter &painter);

} // namespace demopictures
