#pragma once

#include <QPixmap>

#include <QRectF>

// The login window's background: a night-blue sky with a wheel over a road running into the
// distance, a light card (kart) behind the fields and a dark plate for the address lines, drawn in code so that it is sharp at any
// device pixel ratio.
QPixmap GirisArkaPlani(const QSize &size, const QRectF &kart, qreal devicePixelRatio = 1.0);
