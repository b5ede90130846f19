/*
 * Draws text as stroked centre lines from a glyph table built into the program, with no font
 * engine. The command strings of each glyph are parsed into painter paths once, on first use. Each
 * accented capital is made by adding its mark to a copy of its base glyph. ShapeText lays the
 * glyphs out in 10-unit glyph space and then scales, condenses and slants the whole run to the
 * style. DrawText moves the result for the alignment and strokes it with a round pen of the
 * computed width.
 */
#include "appserver/demo/strokefont.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace demopictures {
namespace {

// A stroke font: capitals on a 10-unit cap height, drawn as centre lines with a round pen.

struct GlyphSource
{
    char16_t character;
    double width;
    const char *strokes; // M/L/Q commands with absolute coordinates, y down, baseline at 10
};

// Keys are looked up by character. A repeated character would be overwritten by its later row when
// Glyphs builds the hash.
const GlyphSource GlyphSources[] = {
    {u'A', 7, "M0 10 L3.5 0 L7 10 M1.3 6.6 L5.7 6.6"},
    {u'B', 6.3, "M0 5 L3.6 5 Q6.3 5 6.3 7.5 Q6.3 10 3.6 10 L0 10 L0 0 L3.3 0 Q5.9 0 5.9 2.5 Q5.9 5 3.3 5"},
    {u'C', 6.4, "M6.4 1.6 Q5.4 0 3.6 0 Q0 0 0 5 Q0 10 3.6 10 Q5.4 10 6.4 8.4"},
    {u'D', 6.6, "M0 0 L0 10 L2.8 10 Q6.6 10 6.6 5 Q6.6 0 2.8 0 Z"},
    {u'E', 5.6, "M5.6 0 L0 0 L0 10 L5.6 10 M0 5 L4.8 5"},
    {u'F', 5.6, "M5.6 0 L0 0 L0 10 M0 5 L4.8 5"},
    {u'G', 6.6, "M6.4 1.6 Q5.4 0 3.6 0 Q0 0 0 5 Q0 10 3.6 10 Q6.6 10 6.6 6.4 L6.6 5.4 L3.8 5.4"},
    {u'H', 6.2, "M0 0 L0 10 M6.2 0 L6.2 10 M0 5 L6.2 5"},
    {u'I', 0, "M0 0 L0 10"},
    {u'J', 5, "M5 0 L5 7 Q5 10 2.5 10 Q0 10 0 7.6"},
    {u'K', 6.2, "M0 0 L0 10 M6.2 0 L0 6.4 M2.3 4.1 L6.4 10"},
    {u'L', 5.4, "M0 0 L0 10 L5.4 10"},
    {u'M', 8, "M0 10 L0 0 L4 7.2 L8 0 L8 10"},
    {u'N', 6.4, "M0 10 L0 0 L6.4 10 L6.4 0"},
    {u'O', 7.2, "M3.6 0 Q7.2 0 7.2 5 Q7.2 10 3.6 10 Q0 10 0 5 Q0 0 3.6 0 Z"},
    {u'P', 6.2, "M0 10 L0 0 L3.4 0 Q6.2 0 6.2 2.8 Q6.2 5.6 3.4 5.6 L0 5.6"},
    {u'Q', 7.2, "M3.6 0 Q7.2 0 7.2 5 Q7.2 10 3.6 10 Q0 10 0 5 Q0 0 3.6 0 Z M4.4 7.2 L7.3 10.4"},
    {u'R', 6.3, "M0 10 L0 0 L3.4 0 Q6.2 0 6.2 2.8 Q6.2 5.6 3.4 5.6 L0 5.6 M3.4 5.6 L6.4 10"},
    {u'S', 6.2, "M6 1.5 Q5 0 3.1 0 Q0.2 0 0.2 2.6 Q0.2 5 3.1 5 Q6.2 5 6.2 7.5 Q6.2 10 3.1 10 Q1 10 0 8.5"},
    {u'T', 6.8, "M0 0 L6.8 0 M3.4 0 L3.4 10"},
    {u'U', 6.4, "M0 0 L0 6.6 Q0 10 3.2 10 Q6.4 10 6.4 6.6 L6.4 0"},
    {u'V', 7, "M0 0 L3.5 10 L7 0"},
    {u'W', 9.4, "M0 0 L2.3 10 L4.7 1.8 L7.1 10 L9.4 0"},
    {u'X', 6.6, "M0 0 L6.6 10 M6.6 0 L0 10"},
    {u'Y', 7, "M0 0 L3.5 5.2 L7 0 M3.5 5.2 L3.5 10"},
    {u'Z', 6.4, "M0 0 L6.4 0 L0 10 L6.4 10"},
    {u'0', 6.2, "M3.1 0 Q6.2 0 6.2 5 Q6.2 10 3.1 10 Q0 10 0 5 Q0 0 3.1 0 Z"},
    {u'1', 3.2, "M0 2.2 L3 0 L3 10"},
    {u'2', 6.2, "M0.2 2 Q0.9 0 3.1 0 Q6 0 6 2.8 Q6 4.7 3.6 6.4 L0 10 L6.2 10"},
    {u'3', 6.2, "M0.2 1.2 Q1.2 0 3 0 Q5.9 0 5.9 2.5 Q5.9 5 3 5 Q6.2 5 6.2 7.5 Q6.2 10 3 10 Q0.9 10 0 8.7"},
    {u'4', 6.6, "M5 10 L5 0 L0 7 L6.6 7"},
    {u'5', 6.2, "M5.8 0 L0.8 0 L0.3 4.7 Q1.5 3.9 3.1 3.9 Q6.2 3.9 6.2 6.9 Q6.2 10 3.1 10 Q1 10 0 8.7"},
    {u'6', 6.2, "M5.6 0.7 Q4.6 0 3.3 0 Q0 0 0 5.5 L0 6.7 M0 6.9 Q0 3.8 3.1 3.8 Q6.2 3.8 6.2 6.9 Q6.2 10 3.1 10 "
                "Q0 10 0 6.9"},
    {u'7', 6.2, "M0 0 L6.2 0 L2.2 10"},
    {u'8', 6.2, "M3.1 5 Q0.3 5 0.3 2.5 Q0.3 0 3.1 0 Q5.9 0 5.9 2.5 Q5.9 5 3.1 5 Q0 5 0 7.5 Q0 10 3.1 10 "
                "Q6.2 10 6.2 7.5 Q6.2 5 3.1 5 Z"},
    {u'9', 6.2, "M0.6 9.3 Q1.6 10 2.9 10 Q6.2 10 6.2 4.5 L6.2 3.3 M6.2 3.1 Q6.2 6.2 3.1 6.2 Q0 6.2 0 3.1 "
                "Q0 0 3.1 0 Q6.2 0 6.2 3.1"},
    {u'%', 7.4, "M0.6 10 L6.8 0 M1.6 0 Q3.2 0 3.2 1.8 Q3.2 3.6 1.6 3.6 Q0 3.6 0 1.8 Q0 0 1.6 0 Z "
                "M5.8 6.4 Q7.4 6.4 7.4 8.2 Q7.4 10 5.8 10 Q4.2 10 4.2 8.2 Q4.2 6.4 5.8 6.4 Z"},
    {u'-', 3.6, "M0 6 L3.6 6"},
    {u'\u2014', 8, "M0 6 L8 6"},
    {u'.', 0, "M0 10 L0.01 10"},
    {u',', 0.6, "M0.6 9.8 L0 11.6"},
    {u':', 0, "M0 3.6 L0.01 3.6 M0 10 L0.01 10"},
    {u'!', 0, "M0 0 L0 6.6 M0 10 L0.01 10"},
    {u'\'', 0, "M0 0 L0 2.8"},
    {u'+', 6, "M0 5.4 L6 5.4 M3 2.4 L3 8.4"},
    {u'/', 5, "M0 10.6 L5 -0.6"},
    {u'(', 2.2, "M2.2 -0.6 Q0 2 0 5 Q0 8 2.2 10.6"},
    {u')', 2.2, "M0 -0.6 Q2.2 2 2.2 5 Q2.2 8 0 10.6"},
    {u'&', 7, "M7 10 L1.4 3.6 Q0.6 2.6 0.6 2 Q0.6 0 2.8 0 Q5 0 5 2 Q5 3.4 2.8 4.8 Q0 6.6 0 7.8 Q0 10 3 10 "
              "Q5.6 10 7 6"},
};

// Turkish capitals: a base glyph with a mark above or below.
struct Accented
{
    char16_t character;
    char16_t base;
    const char *mark;
};

// The base must already be in GlyphSources. If it is not, built.value returns an empty Glyph, and
// the accented letter would get width 0 and only its mark.
const Accented AccentedSources[] = {
    {u'Ç', u'C', "M3.6 10 L3.6 10.8 Q4.8 11 4.6 12 Q4.3 12.9 2.9 12.6"},
    {u'Ş', u'S', "M3.1 10 L3.1 10.8 Q4.3 11 4.1 12 Q3.8 12.9 2.4 12.6"},
    {u'Ğ', u'G', "M2 -2.8 Q3.3 -0.6 4.6 -2.8"},
    {u'Ö', u'O', "M2.2 -2 L2.21 -2 M5 -2 L5.01 -2"},
    {u'Ü', u'U', "M1.8 -2 L1.81 -2 M4.6 -2 L4.61 -2"},
    {u'İ', u'I', "M0 -2.2 L0.01 -2.2"},
};

// Reads the tokens left to right. A number is kept until the current command has all it needs, so
// "M0 10" gives moveTo(0, 10). Numbers after a complete command reuse that command, so "L1 2 3 4"
// draws two lines.
QPainterPath ParseStrokes(const char *source)
{
    QPainterPath path;
    const QStringList tokens = QString::fromLatin1(source).split(u' ', Qt::SkipEmptyParts);
    QChar command = u'M';
    QList<double> numbers;
    // Emits a segment only once enough numbers are gathered: 2 for M and L, 4 for Q. Otherwise it
    // returns early and leaves the numbers in place for the next token.
    auto flush = [&] {
        if (command == u'M' && numbers.size() == 2)
            path.moveTo(numbers[0], numbers[1]);
        else if (command == u'L' && numbers.size() == 2)
            path.lineTo(numbers[0], numbers[1]);
        else if (command == u'Q' && numbers.size() == 4)
            path.quadTo(numbers[0], numbers[1], numbers[2], numbers[3]);
        else
            return;
        numbers.clear();
    };
    for (QString token : tokens) {
        // SkipEmptyParts guarantees token[0] exists. A letter glued to its first number ("L3.5")
        // is split off here, and the rest is read as a number below.
        if (token[0].isLetter()) {
            command = token[0];
            token.remove(0, 1);
            if (command == u'Z') {
                path.closeSubpath();
                continue;
            }
        }
        if (!token.isEmpty())
            numbers.append(token.toDouble());
        flush();
    }
    return path;
}

struct Glyph
{
    double width = 0;
    QPainterPath strokes;
};

// The hash is built on the first call and shared by all later calls. C++ runs the initialiser of a
// function-local static only once, even when several threads call at the same time.
const QHash<char16_t, Glyph> &Glyphs()
{
    static const QHash<char16_t, Glyph> glyphs = [] {
        QHash<char16_t, Glyph> built;
        for (const GlyphSource &source : GlyphSources)
            built.insert(source.character, {source.width, ParseStrokes(source.strokes)});
        for (const Accented &accented : AccentedSources) {
            // value returns a copy, so adding the mark leaves the base glyph unchanged. The
            // accented glyph keeps the base width.
            Glyph glyph = built.value(accented.base);
            glyph.strokes.addPath(ParseStrokes(accented.mark));
            built.insert(accented.character, glyph);
        }
        return built;
    }();
    return glyphs;
}

// Lower case is drawn as capitals, with the Turkish dotted and dotless i kept apart.
char16_t Capital(QChar character)
{
    // toUpper would map both dotted and dotless i to I. In Turkish, i capitalises to İ and ı to I.
    if (character == u'i')
        return u'İ';
    if (character == u'ı')
        return u'I';
    return character.toUpper().unicode();
}

struct TextShape
{
    QPainterPath centreLines; // baseline at y = 0, starting at x = 0
    double width = 0;
    double pen = 0;
};

TextShape ShapeText(const QString &text, const TextStyle &style)
{
    // The space between glyphs grows with the pen so thick strokes do not touch. With the default
    // weight 0.16 the gap is 1.8 + 1.6 = 3.4 glyph units.
    const double gap = 1.8 + style.weight * 10;
    QPainterPath path;
    double x = 0;
    for (QChar character : text) {
        if (character == u' ') {
            // A space adds only 4.2 units. The gap after the previous glyph has already been
            // added.
            x += 4.2;
            continue;
        }
        const auto found = Glyphs().constFind(Capital(character));
        // A character with no glyph is skipped without any advance.
        if (found == Glyphs().cend())
            continue;
        path.addPath(found->strokes.translated(x, 0));
        x += found->width + gap;
    }
    const double scale = style.capHeight / 10.0;
    TextShape shape;
    shape.pen = style.capHeight * style.weight;
    // The trailing gap is removed, and the pen is added because a round pen sticks out by half its
    // width on each side. For "AB" at cap height 12 and weight 0.16: x = 7 + 3.4 + 6.3 + 3.4 =
    // 20.1, so the width is (20.1 - 3.4) × 1.2 + 1.92 = 21.96.
    shape.width = std::max(0.0, x - gap) * scale + shape.pen;
    // Too wide text is first condensed a little, then made smaller, so that it stays readable.
    double squeeze = 1;
    double shrink = 1;
    // Condensing stops at 86 %, and shrinking covers the rest. For width 100 and limit 90: squeeze
    // 0.9, shrink 1. For limit 50: squeeze 0.86, shrink 50 / 86 ≈ 0.58.
    if (style.maxWidth > 0 && shape.width > style.maxWidth) {
        squeeze = std::max(0.86, style.maxWidth / shape.width);
        shrink = style.maxWidth / (shape.width * squeeze);
        shape.width = style.maxWidth;
        shape.pen *= shrink;
    }
    QTransform transform;
    // QTransform applies the later calls to points first. The translate moves the baseline from y
    // = 10 to y = 0, and shifts right by half the pen in glyph units. That shift is divided by
    // squeeze so it ends up as exactly half of shape.pen after scaling. The shear then moves each
    // point right by slant times its height above the baseline.
    transform.scale(scale * squeeze * shrink, scale * shrink);
    transform.shear(-style.slant, 0);
    transform.translate(style.weight * 5 / squeeze, -10);
    shape.centreLines = transform.map(path);
    return shape;
}

} // namespace

double DrawText(QPainter &painter, const QString &text, QPointF baseline, const TextStyle &style, Align align)
{
    const TextShape shape = ShapeText(text, style);
    // Left draws from baseline.x(); Centre and Right move the text back by half or all of its
    // width.
    const double shift = align == Align::Left ? 0 : align == Align::Centre ? -shape.width / 2 : -shape.width;
    painter.save();
    // Closed glyphs such as O and D must not be filled. save and restore keep the caller's pen and
    // brush.
    painter.setBrush(Qt::NoBrush);
    // A round cap makes the near-zero segments of '.', ':', '!' and the accent dots show as round
    // dots.
    painter.setPen(QPen(style.colour, shape.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape.centreLines.translated(baseline.x() + shift, baseline.y()));
    painter.restore();
    return shape.width;
}

} // namespace demopictures

