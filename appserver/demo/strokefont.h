#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

// A built-in stroke font for the demo pictures: the server has no QGuiApplication, so Qt cannot draw
// text from system fonts. It covers capitals (Turkish ones included), digits and some punctuation;
// lower case is drawn as capitals.
namespace demopictures {

struct TextStyle
{
    double capHeight = 12;
    double weight = 0.16; // pen width as a share of the cap height
    QColor colour = Qt::white;
    double maxWidth = 0;  // condensed to fit when wider; 0 for no limit
    double slant = 0;     // shear to the right, e.g. 0.15 for a sporty italic
};

enum class Align { Left, Centre, Right };

// Draws text with its baseline at baseline.y(); returns the width drawn.
double DrawText(QPainter &painter, const QString &text, QPointF baseline, const TextStyle &style,
                Align align = Align::Left);

} // namespace demopictures
