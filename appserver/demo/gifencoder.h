#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

// A minimal GIF89a writer for looping animations (Qt reads GIF but cannot write it).
// Frames are palette indices (row by row) into one palette of at most 128 colours.
QByteArray EncodeAnimatedGif(QSize size, const QList<QColor> &palette, const QList<QByteArray> &frames,
                             int delayCentiseconds);
