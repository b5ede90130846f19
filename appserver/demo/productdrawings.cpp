/*
 * Draws each demo product as shaded vector art with QPainter, centred on (0, 0) in a box of about
 * 200 x 150. DrawProduct picks one per-product routine from the Product value; DrawBattery is a
 * separate picture with no variant. Each routine first turns or scales the painter by a
 * variant-based amount, then paints back to front from shared shape helpers (Circle, Hole, Band,
 * Sector, LayFlat) and gradient helpers (Shaded, Dome). The variant also picks accent colours, so
 * the same part looks different across items. Many routines leave the painter's transform, pen and
 * brush changed, so a caller that draws anything after them must save and restore the painter
 * itself.
 */
#include "appserver/demo/productdrawings.h"

#include "appserver/demo/strokefont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace demopictures {
namespace {

// A metal-like ramp from "from" to "to": a highlight near the start, dark at both ends.
QLinearGradient Shaded(QPointF from, QPointF to, const QColor &base, int highlight = 150, int shade = 170)
{
    // Qt's darker(f) divides brightness by f/100, so with the default shade 170 the start is at
    // 1/1.7 brightness and the far end, darker(200), at half. The highlight peak sits 28% along
    // the ramp.
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, base.darker(shade));
    gradient.setColorAt(0.28, base.lighter(highlight));
    gradient.setColorAt(0.45, base.lighter(110));
    gradient.setColorAt(1, base.darker(shade + 30));
    return gradient;
}

// A horizontal cylinder shading across a rectangle (light from the upper left).
QLinearGradient Across(const QRectF &rect, const QColor &base, int highlight = 150, int shade = 170)
{
    // The ramp varies only with x, so every row is shaded the same way. For a rect from x -46 to
    // 46, the highlight falls near x -20.
    return Shaded(rect.topLeft(), rect.topRight(), base, highlight, shade);
}

} // namespace

// The vertical counterpart of Across: it varies only with y, with the highlight 28% down from the
// top. It is used for horizontal bars, pipes and plates, and is visible outside this file.
QLinearGradient Down(const QRectF &rect, const QColor &base, int highlight, int shade)
{
    return Shaded(rect.topLeft(), rect.bottomLeft(), base, highlight, shade);
}

// The focal point is offset up-left by 0.35 and 0.4 of the radius, so the brightest spot sits
// there. For radius 31 it lies 10.85 left of and 12.4 above the centre, and the rim fades to
// darker(160).
QRadialGradient Dome(QPointF centre, double radius, const QColor &base)
{
    QRadialGradient gradient(centre, radius, centre + QPointF(-radius * 0.35, -radius * 0.4));
    gradient.setColorAt(0, base.lighter(150));
    gradient.setColorAt(0.7, base);
    gradient.setColorAt(1, base.darker(160));
    return gradient;
}

namespace {

// Shared material colours. Edge is black at alpha 90, so outlines darken whatever lies under them
// instead of drawing solid black.
const QColor Steel(0xB4, 0xBA, 0xC1);
const QColor DarkSteel(0x5C, 0x62, 0x69);
const QColor Rubber(0x2A, 0x2C, 0x30);
const QColor Brass(0xC8, 0x9B, 0x3C);
const QColor Edge(0, 0, 0, 90);

QPen Outline(double width = 1.2)
{
    return QPen(Edge, width);
}

// Gives the square bounding box that ellipse and arc calls need; centre (0, 140) with radius 92
// gives the rect (-92, 48, 184, 184).
QRectF Around(QPointF centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

// The pen and brush stay set on the painter after the call, so any later drawing that does not
// reset them inherits them.
void Circle(QPainter &painter, QPointF centre, double radius, const QBrush &brush, const QPen &pen = Outline())
{
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

// A dark hole with a light lower lip, as drilled metal looks under a top light.
void Hole(QPainter &painter, QPointF centre, double radius)
{
    // The inner disc is shifted up by 12% of the radius and drawn without a pen, so a crescent of
    // the slightly lighter outer fill shows only along the bottom. Radius 5 gives an inner disc of
    // 4.3 centred 0.6 higher. The painter is left with no pen, which is why callers set Outline
    // again before their next part.
    Circle(painter, centre, radius, QColor(0x22, 0x24, 0x28), QPen(QColor(255, 255, 255, 120), 1));
    Circle(painter, centre - QPointF(0, radius * 0.12), radius * 0.86, QColor(0x1A, 0x1C, 0x1F), Qt::NoPen);
}

// A round boss, cap or bearing, shaded as a dome.
void Domed(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    // Draws with the default Outline pen.
    Circle(painter, centre, radius, Dome(centre, radius, colour));
}

// The point at radius from (0, 0) in direction angle (radians, clockwise from the x axis as y is down).
QPointF Polar(double radius, double angle)
{
    // Radius 72 at angle -pi/2 gives (0, -72), straight up on screen.
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Evenly spaced holes on a circle around (0, 0), the first at firstAngle.
void BoltCircle(QPainter &painter, int count, double radius, double firstAngle, double holeRadius)
{
    // Holes are 2*pi/count apart. Five holes starting at -pi/2 put one at the top and the rest
    // every 72 degrees.
    for (int i = 0; i < count; ++i)
        Hole(painter, Polar(radius, i * 2 * std::numbers::pi / count + firstAngle), holeRadius);
}

// Concentric turned grooves around (0, 0).
void Grooves(QPainter &painter, const QPen &pen, double from, double to, double step)
{
    // Rings run from "from" up to, but not including, "to", and step must be positive for the loop
    // to end. With from 10, to 32 and step 5 it draws radii 10, 15, 20, 25 and 30.
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (double r = from; r < to; r += step)
        painter.drawEllipse(QPointF(0, 0), r, r);
}

QPainterPath Sector(QPointF centre, double inner, double outer, double fromDegrees, double spanDegrees)
{
    // Qt arc angles are in degrees, counterclockwise from the 3 o'clock direction. The path starts
    // on the outer arc and sweeps forward. The inner arc is then walked backwards, and arcTo adds
    // the straight radial edge to its start. closeSubpath adds the other radial edge, which leaves
    // an annular sector.
    QPainterPath path;
    path.arcMoveTo(Around(centre, outer), fromDegrees);
    path.arcTo(Around(centre, outer), fromDegrees, spanDegrees);
    path.arcTo(Around(centre, inner), fromDegrees + spanDegrees, -spanDegrees);
    path.closeSubpath();
    return path;
}

QPainterPath RoundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath Polyline(const QList<QPointF> &points)
{
    // The list must hold at least one point, since first() is read unconditionally.
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

QPainterPath ClosedPath(const QList<QPointF> &corners)
{
    QPainterPath path = Polyline(corners);
    path.closeSubpath();
    return path;
}

// A thick rounded band along a polyline, for forged and stamped parts.
QPainterPath Band(const QList<QPointF> &points, double width)
{
    // The stroke turns the line into a filled area "width" wide with round ends and corners.
    // simplified() merges parts that overlap themselves, such as a closed loop or a band united
    // with other shapes, into one outline, so an Outline pen draws no seams inside it.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(Polyline(points)).simplified();
}

void Threads(QPainter &painter, const QRectF &rect, double pitch)
{
    // save/restore drops the clip rect again afterwards. Each line rises a quarter of the rect
    // width across it; for a 12-wide stud that is 3, one pitch. The loop runs a full width past
    // the bottom so the sloped lines also reach the lower corner, and the clip cuts off the
    // overshoot.
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 1.2));
    for (double y = rect.top(); y < rect.bottom() + rect.width(); y += pitch)
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y - rect.width() * 0.25));
    painter.restore();
}

// Lays a flat part down in perspective, tilted back by tiltDegrees and turned by turnDegrees, and draws its
// side as a slab "thickness" deep under the outline; the painter is left drawing on the top face.
void LayFlat(QPainter &painter, double tiltDegrees, double turnDegrees, const QPainterPath &outline,
             double thickness, const QColor &side)
{
    QTransform tilt;
    // QTransform::rotate applies the new rotation to points first, so the part is turned in its
    // own plane before being tilted back around the x axis, which uses Qt's perspective
    // projection. For the side, the tilted outline is then moved down by "thickness" before the
    // base transform. That copy shows below the top face that the caller paints next at the same
    // tilt. The tilt stays on the painter, so callers wrap LayFlat in save/restore.
    tilt.rotate(tiltDegrees, Qt::XAxis);
    tilt.rotate(turnDegrees);
    const QTransform base = painter.transform();
    painter.setTransform(tilt * QTransform::fromTranslate(0, thickness) * base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(side);
    painter.drawPath(outline);
    painter.setTransform(tilt * base);
}

// Paint colours that tell the variants of one product apart.
QColor Accent(int variant)
{
    // Six colours cycle by variant % 6; variant 8, for example, gets index 2, the blue. Callers
    // add offsets such as variant + 1 or + 2 so that two parts of one picture do not get the same
    // accent.
    static const QColor accents[] = {QColor(0xD6, 0x45, 0x41), Orange, QColor(0x2E, 0x6F, 0xC4),
                                     QColor(0x2E, 0x9E, 0x5B), QColor(0xE8, 0xC2, 0x1A), QColor(0x1F, 0x4E, 0x8C)};
    return accents[variant % 6];
}

// Each product is drawn around (0, 0) in a box of about 200 x 150.
void DrawBrakeDisc(QPainter &painter, int variant, double radius = 72)
{
    // The sheen's start angle moves 17 degrees per variant. All sizes are written for radius 72
    // and scaled by k, so the caliper's 64 gives k of about 0.89 and a hat radius of about 27.6.
    QConicalGradient machined(0, 0, 30 + variant * 17);
    machined.setColorAt(0, QColor(0xDD, 0xE1, 0xE5));
    machined.setColorAt(0.2, QColor(0x98, 0x9F, 0xA6));
    machined.setColorAt(0.45, QColor(0xEE, 0xF0, 0xF2));
    machined.setColorAt(0.7, QColor(0x8C, 0x93, 0x9A));
    machined.setColorAt(1, QColor(0xDD, 0xE1, 0xE5));
    const double k = radius / 72;
    Circle(painter, {0, 0}, radius, machined, QPen(QColor(0x55, 0x5B, 0x62), 1.6));
    Grooves(painter, QPen(QColor(0, 0, 0, 25), 0.8), 36 * k, radius - 2, 3.1 * k);
    // Only odd variants are drilled: 24 holes 15 degrees apart, with even-numbered ones on radius
    // 60 and odd-numbered ones on radius 50, giving two staggered rings.
    if (variant % 2 == 1) {
        for (int i = 0; i < 24; ++i) {
            const double angle = i * std::numbers::pi / 12;
            const double r = (i % 2 ? 50 : 60) * k;
            Hole(painter, Polar(r, angle), 3 * k);
        }
    }
    // The shadow disc is 3k wider than the hat drawn over it, which leaves a dark ring around the
    // hat. The hat is dark only when variant % 3 is 0.
    Circle(painter, {0, 0}, 34 * k, QColor(0, 0, 0, 40), Qt::NoPen);
    const QColor hat = variant % 3 == 0 ? QColor(0x3A, 0x3D, 0x42) : QColor(0xA4, 0xAA, 0xB1);
    Circle(painter, {0, 0}, 31 * k, Dome({0, 0}, 31 * k, hat), QPen(QColor(0, 0, 0, 110), 1.2));
    // Five lug holes, the first straight up, and a centre bore.
    BoltCircle(painter, 5, 19 * k, -std::numbers::pi / 2, 4 * k);
    Hole(painter, {0, 0}, 10 * k);
}

QPainterPath PadShape(double grow)
{
    // grow pushes the outer radius out and the inner radius in, and widens the angle by grow/3
    // degrees on each side. The span is always centred on 90 degrees, straight up from (0, 140):
    // grow 0 covers 64 to 116 degrees between radii 92 and 140, so the top edge touches y 0. grow
    // 4 covers about 62.7 to 117.3 degrees between radii 88 and 144.
    return Sector({0, 140}, 92 - grow, 140 + grow, 64 - grow / 3, 52 + grow / 1.5);
}

void DrawOnePad(QPainter &painter, const QColor &plate)
{
    // The backing plate is the grown pad plus two round ears at x 56 to 70 on each side. Its
    // gradient is sized to the backing without the ears.
    const QPainterPath backing = PadShape(4);
    QPainterPath plateShape = backing;
    for (double side : {-1.0, 1.0})
        plateShape = plateShape.united(Band({{side * 56, 30}, {side * 70, 34}}, 14));
    painter.setPen(Outline());
    painter.setBrush(Down(backing.boundingRect(), plate, 140, 150));
    painter.drawPath(plateShape);
    // The lining is the ungrown pad moved down 5, so more of the backing shows above it than
    // below.
    const QPainterPath lining = PadShape(0).translated(0, 5);
    QLinearGradient friction(0, 0, 0, 55);
    friction.setColorAt(0, QColor(0x5A, 0x54, 0x4F));
    friction.setColorAt(1, QColor(0x2E, 0x2A, 0x27));
    painter.setBrush(friction);
    painter.drawPath(lining);
    // A dark centre groove down the lining, then a faint highlight line near its left end.
    painter.setPen(QPen(QColor(0x1A, 0x18, 0x16), 3));
    painter.drawLine(QPointF(0, 8), QPointF(0, 52));
    painter.setPen(QPen(QColor(255, 255, 255, 35), 1));
    painter.drawLine(QPointF(-40, 18), QPointF(-34, 50));
}

void DrawBrakePads(QPainter &painter, int variant)
{
    // Odd variants get an accent-coloured backing. The two pads are offset and tilted in opposite
    // directions, and the wire clip is drawn in the second pad's frame before its restore.
    const QColor plate = variant % 2 ? Accent(variant) : QColor(0x4A, 0x4E, 0x55);
    painter.save();
    painter.translate(-22, -52);
    painter.rotate(-6);
    DrawOnePad(painter, plate);
    painter.restore();
    painter.save();
    painter.translate(18, -14);
    painter.rotate(4);
    DrawOnePad(painter, plate);
    painter.setPen(QPen(QColor(0xC9, 0xCE, 0xD4), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{42, 18}, {52, 8}, {60, 14}, {56, 24}}));
    painter.restore();
}

void DrawBrakeCaliper(QPainter &painter, int variant)
{
    // The disc is drawn at radius 64 inside the shifted frame. The caliper body is a sector from
    // 42 to 82 over 8 to 86 degrees counterclockwise, so it sits over the disc's upper right edge.
    // The body is yellow when variant % 3 is 2 and red otherwise.
    painter.save();
    painter.translate(-18, 6);
    DrawBrakeDisc(painter, variant, 64);
    const QColor colour = variant % 3 == 2 ? QColor(0xE8, 0xC2, 0x1A) : QColor(0xC8, 0x2A, 0x2A);
    const QPainterPath body = Sector({0, 0}, 42, 82, 8, 78);
    painter.setPen(QPen(colour.darker(200), 1.4));
    painter.setBrush(Dome({40, -40}, 70, colour));
    painter.drawPath(body);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.setPen(Qt::NoPen);
    // A darker inner band from radius 44 to 50 suggests the body's inner face over the disc.
    painter.drawPath(Sector({0, 0}, 44, 50, 8, 78));
    Domed(painter, {16, -86}, 4, Steel);
    // Turning 43 degrees clockwise moves the label point (0, -58) to the middle of the body, since
    // 90 minus 43 is 47 degrees, the centre of the 8 to 86 degree span.
    painter.rotate(43);
    DrawText(painter, QStringLiteral("ZELVAN"), {0, -58}, {9, 0.2, QColor(255, 255, 255, 230), 44}, Align::Centre);
    painter.restore();
}

void DrawCanisterFilter(QPainter &painter, int variant)
{
    // The body uses the accent two places on from the variant. The light band from y -14 to 26
    // carries the two labels, and ten ribs are drawn near the bottom.
    const QColor colour = Accent(variant + 2);
    const QRectF body(-46, -56, 92, 124);
    painter.setPen(Outline());
    painter.setBrush(Across(body, colour));
    painter.drawPath(RoundedRect(body, 14));
    painter.setBrush(Across(body, QColor(0xF4, 0xF4, 0xF2), 115, 135));
    painter.drawRect(QRectF(-46, -14, 92, 40));
    DrawText(painter, QStringLiteral("ZELVAN"), {0, 3}, {12, 0.2, colour.darker(130), 78}, Align::Centre);
    DrawText(painter, QStringLiteral("YAĞ FİLTRESİ"), {0, 18}, {6, 0.2, QColor(0x44, 0x48, 0x4E), 70}, Align::Centre);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1.5));
    for (int i = 0; i < 10; ++i)
        painter.drawLine(QPointF(-40 + i * 9, 40), QPointF(-40 + i * 9, 62));
    // The top is built in layers, each later ellipse covering part of the earlier ones: a steel
    // plate, a domed lid, a rubber gasket ring and an inner steel face. On that face, eight holes
    // sit on an ellipse 24 wide and 4.4 tall, a flattened circle, around a dark centre thread.
    const QRectF top(-48, -68, 96, 24);
    painter.setPen(Outline());
    painter.setBrush(Across(top, Steel));
    painter.drawRect(QRectF(-48, -58, 96, 8));
    painter.setBrush(Dome({0, -58}, 50, Steel));
    painter.drawEllipse(top.translated(0, -2));
    painter.setBrush(Rubber);
    painter.drawEllipse(QRectF(-42, -66, 84, 18));
    painter.setBrush(Dome({0, -58}, 40, Steel));
    painter.drawEllipse(QRectF(-36, -64, 72, 14));
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        painter.setBrush(QColor(0x22, 0x24, 0x28));
        painter.drawEllipse(QPointF(24 * std::cos(angle), -57 + 4.4 * std::sin(angle)), 3, 1.5);
    }
    painter.setBrush(QColor(0x30, 0x33, 0x37));
    painter.drawEllipse(QRectF(-11, -60, 22, 6));
}

void DrawFuelFilter(QPainter &painter, int variant)
{
    // The tilt is -14, -10 or -6 degrees, from variant % 3. Pipes and collars go first so the body
    // covers their inner ends.
    painter.rotate(-14 + variant % 3 * 4);
    for (double side : {-1.0, 1.0}) {
        const QRectF pipe(side < 0 ? -108 : 72, -8, 36, 16);
        painter.setPen(Outline());
        painter.setBrush(Down(pipe, Steel));
        painter.drawRect(pipe);
        painter.drawRect(QRectF(side < 0 ? -100 : 86, -10, 6, 20));
    }
    // A steel body, then an accent band 68 wide across its middle for the labels, and two crimp
    // lines near the ends.
    const QRectF body(-76, -38, 152, 76);
    painter.setBrush(Down(body, Steel, 160, 190));
    painter.drawPath(RoundedRect(body, 18));
    const QColor colour = Accent(variant);
    painter.setBrush(Down(body, colour));
    painter.drawRect(QRectF(-34, -38, 68, 76));
    DrawText(painter, QStringLiteral("ZELVAN"), {0, 4}, {11, 0.2, Qt::white, 60}, Align::Centre);
    DrawText(painter, QStringLiteral("YAKIT"), {0, 18}, {6, 0.2, QColor(255, 255, 255, 200)}, Align::Centre);
    painter.setPen(QPen(QColor(0, 0, 0, 50), 2));
    painter.drawLine(QPointF(-58, -34), QPointF(-58, 34));
    painter.drawLine(QPointF(58, -34), QPointF(58, 34));
}

void DrawPanelFilter(QPainter &painter, int variant, bool cabin)
{
    // A cabin filter gets a light frame, white media and a green mark; otherwise the frame is dark
    // and odd variants get the yellower media.
    const QColor frame = cabin ? QColor(0xD8, 0xDA, 0xDC) : QColor(0x30, 0x33, 0x38);
    const QColor media = cabin ? QColor(0xF6, 0xF6, 0xF1) : (variant % 2 ? QColor(0xF2, 0xD2, 0x80)
                                                                         : QColor(0xF0, 0xE6, 0xC8));
    const QRectF outer(-98, -74, 196, 148);
    painter.save();
    // The filter is tilted 54 degrees and turned -10, -4, 2 or 8 degrees (variant % 4), with a
    // slab 14 deep in a darker frame colour.
    LayFlat(painter, 54, -10 + variant % 4 * 6, RoundedRect(outer, 8), 14, frame.darker(170));
    painter.setPen(Outline());
    painter.setBrush(frame);
    painter.drawPath(RoundedRect(outer, 8));
    const QRectF inner = outer.adjusted(9, 9, -9, -9);
    const double pleat = 9;
    // Each pleat is a vertical strip with its own gradient across its 9 units. The inner area is
    // 178 wide, so it takes 19 full pleats plus a last one clipped by min to 7. The -0.1 keeps a
    // rounding sliver from starting one more strip at the right edge.
    for (double x = inner.left(); x < inner.right() - 0.1; x += pleat) {
        QLinearGradient fold(x, 0, x + pleat, 0);
        fold.setColorAt(0, media.darker(135));
        fold.setColorAt(0.5, media.lighter(108));
        fold.setColorAt(1, media.darker(118));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fold);
        painter.drawRect(QRectF(x, inner.top(), std::min(pleat, inner.right() - x), inner.height()));
    }
    painter.setPen(QPen(frame.darker(130), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner);
    if (cabin) {
        painter.setPen(QPen(QColor(0x3A, 0x8F, 0x4E), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-20, -64), QPointF(20, -64));
    }
    // Undoes LayFlat's tilt and turn.
    painter.restore();
}

void DrawShock(QPainter &painter, int variant, bool spring)
{
    // The tilt is -24, -18 or -12 degrees. Odd variants get an accent body with a dark coil; even
    // ones a dark body with the next accent on the coil.
    painter.rotate(-24 + variant % 3 * 6);
    painter.scale(0.92, 0.92);
    const QColor body = variant % 2 ? Accent(variant) : QColor(0x2B, 0x2E, 0x33);
    const QColor coil = variant % 2 ? QColor(0x2B, 0x2E, 0x33) : Accent(variant + 1);
    // The coil's far halves go behind the damper, its near halves in front.
    QPainterPath farTurns;
    QPainterPath nearTurns;
    for (int turn = 0; turn < 6; ++turn) {
        const double y = -58 + turn * 13.3;
        nearTurns.moveTo(-36, y);
        nearTurns.quadTo(0, y + 10, 36, y + 6.6);
        farTurns.moveTo(36, y + 6.6);
        farTurns.quadTo(0, y + 3, -36, y + 13.3);
    }
    // Three passes per set of turns: a wide dark edge, the body colour, and a thin highlight
    // offset up-left.
    auto drawTurns = [&](const QPainterPath &turns, const QColor &colour) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour.darker(170), 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(turns);
        painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(turns);
        painter.setPen(QPen(colour.lighter(160), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(turns.translated(-1, -1.5));
    };
    // Far halves go first, in a darker colour, so the eyes, rod and tube drawn next cover them.
    if (spring)
        drawTurns(farTurns, coil.darker(140));
    for (double y : {-84.0, 84.0}) {
        Domed(painter, {0, y}, 13, Steel);
        Circle(painter, {0, y}, 8, Rubber);
        Hole(painter, {0, y}, 4);
    }
    const QRectF rod(-5, -74, 10, 66);
    painter.setPen(Outline());
    painter.setBrush(Across(rod, QColor(0xD8, 0xDC, 0xE0), 140, 190));
    painter.drawRect(rod);
    const QRectF tube(-18, -14, 36, 88);
    painter.setBrush(Across(tube, body, 150, 160));
    painter.drawPath(RoundedRect(tube, 6));
    painter.setBrush(Across(tube, Steel));
    painter.drawRect(QRectF(-20, -18, 40, 8));
    // Without a spring the label is turned a quarter turn counterclockwise, so it runs up the
    // tube; its point (-30, 4) lands at (4, 30) in the tube's frame. The early return skips the
    // spring seats and near turns, so this shock has no coil at all.
    if (!spring) {
        painter.rotate(-90);
        DrawText(painter, QStringLiteral("ZELVAN"), {-30, 4}, {8, 0.2, QColor(255, 255, 255, 210)}, Align::Centre);
        return;
    }
    // Upper and lower spring seats, then the near halves drawn over everything.
    const QRectF seat(-40, -66, 80, 8);
    painter.setBrush(Across(seat, Steel));
    painter.drawRect(seat);
    painter.drawRect(QRectF(-38, 22, 76, 8));
    drawTurns(nearTurns, coil);
}

// A ball joint housing with its stud and rubber boot, the stud pointing up.
void BallJoint(QPainter &painter, QPointF centre)
{
    // Everything is placed relative to centre. The stud runs from 48 to 18 above it, with threads
    // on its upper 18 units, then comes the nut, then the rubber boot. The housing dome at the
    // centre goes last and covers the boot's bottom.
    const QRectF stud(centre.x() - 6, centre.y() - 48, 12, 30);
    painter.setPen(Outline());
    painter.setBrush(Across(stud, Steel));
    painter.drawRect(stud);
    Threads(painter, stud.adjusted(0, 0, 0, -12), 3);
    const QRectF nut(centre.x() - 10, centre.y() - 30, 20, 9);
    painter.setBrush(Across(nut, DarkSteel.lighter(150)));
    painter.drawRect(nut);
    painter.setBrush(Dome(centre - QPointF(0, 16), 16, Rubber));
    painter.drawPath(RoundedRect(QRectF(centre.x() - 15, centre.y() - 22, 30, 18), 7));
    Domed(painter, centre, 17, DarkSteel);
}

void DrawTieRodEnd(QPainter &painter, int variant)
{
    // The tilt is -12, -7 or -2 degrees. The rod is threaded over its left 60 units under a lock
    // nut, and the forged arm bends down to the joint at (60, 14).
    painter.rotate(-12 + variant % 3 * 5);
    const QRectF rod(-100, -7, 96, 14);
    painter.setPen(Outline());
    painter.setBrush(Down(rod, Steel));
    painter.drawRect(rod);
    Threads(painter, QRectF(-100, -7, 60, 14), 3.2);
    const QRectF nut(-44, -12, 16, 24);
    painter.setBrush(Down(nut, DarkSteel.lighter(160)));
    painter.drawRect(nut);
    painter.setBrush(Down(QRectF(-10, -16, 80, 32), DarkSteel));
    painter.drawPath(Band({{-8, 0}, {40, 0}, {56, 14}}, 26));
    BallJoint(painter, {60, 14});
}

void DrawStabiliserLink(QPainter &painter, int variant)
{
    painter.rotate(-8 + variant % 3 * 5);
    // Odd variants get a dark rubber-like rod, even ones an accent colour.
    const QColor colour = variant % 2 ? Rubber.lighter(130) : Accent(variant + 4);
    const QRectF rod(-70, -7, 140, 14);
    painter.setPen(Outline());
    painter.setBrush(Down(rod, colour));
    painter.drawRect(rod);
    BallJoint(painter, {-74, 8});
    painter.save();
    // Turning 180 degrees about (74, -8) flips the right joint so its stud points down, opposite
    // the left one.
    painter.translate(74, -8);
    painter.rotate(180);
    BallJoint(painter, {0, 0});
    painter.restore();
}

void DrawControlArm(QPainter &painter, int variant)
{
    // The arm is a triangular loop band 26 wide from front to joint to rear and back, united with
    // a 40-wide band straight from front to rear. Its highlight traces only the two outer legs,
    // moved up 1.
    painter.rotate(-6 + variant % 3 * 5);
    const QPointF front(-86, 30), rear(20, 40), joint(70, -40);
    const QPainterPath arm = Band({front, joint, rear, front}, 26).united(Band({front, rear}, 40));
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1.4));
    painter.setBrush(Shaded({0, -60}, {0, 60}, QColor(0x3C, 0x40, 0x46), 170, 160));
    painter.drawPath(arm);
    painter.setPen(QPen(QColor(255, 255, 255, 50), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Band({front, joint, rear}, 12).translated(0, -1));
    // Each bush is a steel ring around rubber with a centre bolt hole.
    for (QPointF bush : {front, rear}) {
        Domed(painter, bush, 19, Steel);
        Circle(painter, bush, 13, Rubber);
        Hole(painter, bush, 6);
    }
    painter.save();
    painter.translate(joint);
    painter.scale(0.8, 0.8);
    BallJoint(painter, {0, 0});
    painter.restore();
}

void DrawWaterPump(QPainter &painter, int variant)
{
    // The pump is turned 0, 20, 40 or 60 degrees (variant % 4). The flange is a 58-radius disc
    // with three lugs 120 degrees apart, the first straight up. Each lug, an end circle of radius
    // 14 plus a band from the centre, is united into the path on each pass.
    painter.rotate(variant % 4 * 20);
    const QColor alloy(0xC3, 0xC7, 0xCB);
    QPainterPath flange;
    flange.addEllipse(Around({0, 0}, 58));
    for (int i = 0; i < 3; ++i) {
        const double angle = i * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
        flange.addEllipse(Around(Polar(72, angle), 14));
        flange = Band({{0, 0}, Polar(72, angle)}, 26).united(flange);
    }
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.4));
    painter.setBrush(Dome({0, 0}, 90, alloy));
    painter.drawPath(flange.simplified());
    // The bolt holes use the same radius 72 and start angle as the lugs, so each hole lands in a
    // lug's end circle.
    BoltCircle(painter, 3, 72, -std::numbers::pi / 2, 5);
    Domed(painter, {0, 0}, 44, DarkSteel.lighter(130));
    Grooves(painter, QPen(QColor(0, 0, 0, 70), 1.6), 26, 43, 3.4);
    Domed(painter, {0, 0}, 20, Steel);
    BoltCircle(painter, 4, 12, std::numbers::pi / 4, 2.6);
}

void DrawThermostat(QPainter &painter, int variant)
{
    // The thermostat is turned 0, 25 or 50 degrees. Its flange is a horizontal band with a central
    // disc added; simplified() merges the two before filling.
    painter.rotate(variant % 3 * 25);
    QPainterPath flange = Band({{-64, 0}, {64, 0}}, 30);
    flange.addEllipse(Around({0, 0}, 52));
    painter.setPen(Outline());
    painter.setBrush(Dome({0, 0}, 70, Steel));
    painter.drawPath(flange.simplified());
    for (double side : {-1.0, 1.0})
        Hole(painter, {side * 62, 0}, 6);
    // A rubber seal ring shows as the 8-unit band between radius 44 and the brass dome of 36. A
    // steel bridge crosses the dome, with a brass pin at the centre.
    Circle(painter, {0, 0}, 44, Rubber);
    Domed(painter, {0, 0}, 36, Brass);
    Grooves(painter, QPen(Brass.darker(150), 2), 10, 32, 5);
    const QRectF bridge(-40, -6, 80, 12);
    painter.setPen(Outline());
    painter.setBrush(Down(bridge, Steel));
    painter.drawRect(bridge);
    Domed(painter, {0, 0}, 8, Brass.lighter(120));
}

void DrawRadiator(QPainter &painter, int variant)
{
    // A turn about the y axis gives a perspective swing of -28, -20 or -12 degrees. The base
    // transform is saved by value and set back at the end, but pen and brush are left changed.
    const QTransform base = painter.transform();
    QTransform turn;
    turn.rotate(-28 + variant % 3 * 8, Qt::YAxis);
    painter.setTransform(turn * base);
    const QRectF core(-92, -56, 184, 112);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8E, 0x95, 0x9C));
    painter.drawRect(core);
    // Light fin lines every 2.6 units and darker tube lines every 8 give the core its mesh.
    painter.setPen(QPen(QColor(0xD2, 0xD6, 0xDA), 1));
    for (double y = core.top() + 1; y < core.bottom(); y += 2.6)
        painter.drawLine(QPointF(core.left(), y), QPointF(core.right(), y));
    painter.setPen(QPen(QColor(0x6A, 0x70, 0x77), 1.4));
    for (double x = core.left() + 4; x < core.right(); x += 8)
        painter.drawLine(QPointF(x, core.top()), QPointF(x, core.bottom()));
    for (double side : {-1.0, 1.0}) {
        const QRectF tank(side < 0 ? -108 : 92, -64, 16, 128);
        painter.setPen(Outline());
        painter.setBrush(Across(tank, Rubber.lighter(140)));
        painter.drawPath(RoundedRect(tank, 5));
        // The inlet pipe sits near the top on the left, and the outlet near the bottom on the
        // right.
        const QRectF pipe(side < 0 ? -122 : 108, side < 0 ? -50 : 30, 14, 16);
        painter.setBrush(Down(pipe, Rubber.lighter(150)));
        painter.drawRect(pipe);
    }
    painter.setPen(QPen(QColor(0x55, 0x5B, 0x62), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(core);
    painter.setTransform(base);
}

void Pulley(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    Domed(painter, centre, radius, colour);
    Circle(painter, centre, radius * 0.55, QColor(0, 0, 0, 40), Qt::NoPen);
    Domed(painter, centre, radius * 0.42, Steel);
    Hole(painter, centre, radius * 0.18);
}

void DrawTimingKit(QPainter &painter, int variant)
{
    painter.rotate(-10 + variant % 3 * 6);
    const QRectF loop(-96, -58, 150, 112);
    painter.setBrush(Qt::NoBrush);
    // The belt is a 13-wide stroke around a rounded rect. The teeth are a dash pattern inside it;
    // Qt measures dashes in pen widths, so 0.8 with a 4-wide pen gives 3.2-unit teeth and gaps.
    painter.setPen(QPen(QColor(0x1E, 0x1F, 0x22), 13));
    painter.drawRoundedRect(loop, 54, 54);
    QPen teeth(QColor(0x44, 0x47, 0x4C), 4, Qt::CustomDashLine, Qt::FlatCap);
    teeth.setDashPattern({0.8, 0.8});
    painter.setPen(teeth);
    painter.drawRoundedRect(loop.adjusted(6, 6, -6, -6), 48, 48);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    painter.drawRoundedRect(loop.adjusted(-5, -5, 5, 5), 58, 58);
    // The upper pulley is always steel; the lower one takes the accent on odd variants.
    Pulley(painter, {78, -30}, 26, Steel);
    Pulley(painter, {76, 40}, 20, variant % 2 ? Accent(variant) : Steel);
    const QRectF box(-40, -22, 56, 44);
    painter.setPen(Outline());
    painter.setBrush(Down(box, QColor(0xF3, 0xF4, 0xF5), 110, 125));
    painter.drawRect(box);
    painter.setBrush(Accent(variant + 1));
    painter.drawRect(QRectF(-40, -22, 56, 10));
    DrawText(painter, QStringLiteral("TRİGER"), {-12, 8}, {7, 0.2, QColor(0x33, 0x36, 0x3B), 48}, Align::Centre);
}

void DrawClutchKit(QPainter &painter, int variant)
{
    painter.save();
    // The pressure plate sits up-left with 18 radial fingers every 20 degrees.
    painter.translate(-30, -8);
    Domed(painter, {0, 0}, 74, Steel);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 2));
    for (int i = 0; i < 18; ++i) {
        const double angle = i * std::numbers::pi / 9;
        painter.drawLine(Polar(22, angle), Polar(52, angle));
    }
    Circle(painter, {0, 0}, 20, QColor(0x30, 0x33, 0x37));
    painter.restore();
    painter.save();
    painter.translate(42, 22);
    // The friction disc turns 11 degrees per variant with no modulo, so each variant lands at a
    // new angle.
    painter.rotate(variant * 11);
    Domed(painter, {0, 0}, 58, QColor(0x6A, 0x60, 0x58));
    painter.setPen(QPen(QColor(0, 0, 0, 80), 1.4));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        painter.drawLine(Polar(38, angle), Polar(57, angle));
    }
    Domed(painter, {0, 0}, 36, Steel);
    // Six damper springs 60 degrees apart, each a rect from radius 14 to 30 inside the 36-radius
    // hub.
    for (int i = 0; i < 6; ++i) {
        painter.save();
        painter.rotate(i * 60);
        const QRectF spring(-5, -30, 10, 16);
        painter.setPen(Outline());
        painter.setBrush(Across(spring, Accent(variant + 3), 140, 150));
        painter.drawRect(spring);
        painter.restore();
    }
    Circle(painter, {0, 0}, 12, QColor(0x2A, 0x2C, 0x30));
    Hole(painter, {0, 0}, 6);
    painter.restore();
}

void DrawMount(QPainter &painter, int variant, bool gearbox)
{
    // The mount is turned -4, 0 or 4 degrees. The gearbox bracket arm is drawn first so the rubber
    // block covers its root.
    painter.rotate(-4 + variant % 3 * 4);
    if (gearbox) {
        painter.setPen(Outline());
        painter.setBrush(Down(QRectF(0, -70, 100, 40), DarkSteel.lighter(140)));
        painter.drawPath(Band({{0, -40}, {70, -60}, {96, -60}}, 22));
        Hole(painter, {92, -60}, 6);
    }
    const QRectF plate(-86, 26, 172, 16);
    painter.setPen(Outline());
    painter.setBrush(Down(plate, Steel));
    painter.drawPath(RoundedRect(plate, 4));
    // The two studs stand under the base plate at x -66 and 66.
    for (double side : {-1.0, 1.0}) {
        const QRectF stud(side * 66 - 6, 40, 12, 24);
        painter.setBrush(Across(stud, Steel));
        painter.drawRect(stud);
        Threads(painter, stud, 3);
    }
    const QRectF block(-50, -40, 100, 68);
    // A strong highlight of 200 over a mild shade of 130 makes the rubber block look glossy.
    painter.setBrush(Across(block, Rubber.lighter(130), 200, 130));
    painter.drawPath(RoundedRect(block, 16));
    const QRectF cap(-42, -54, 84, 16);
    painter.setBrush(Down(cap, variant % 2 ? Accent(variant) : Steel));
    painter.drawPath(RoundedRect(cap, 4));
    const QRectF stud(-7, -86, 14, 34);
    painter.setBrush(Across(stud, Steel));
    painter.drawRect(stud);
    Threads(painter, stud, 3);
}

void DrawSparkPlug(QPainter &painter, int variant)
{
    // The tilt is -30, -20 or -10 degrees. The translate is applied in the scaled frame, so the
    // plug's span from y -96 to 50 becomes -76 to 70 and then, times 1.25, -95 to 87.5 around the
    // centre.
    painter.rotate(-30 + variant % 3 * 10);
    painter.scale(1.25, 1.25);
    painter.translate(0, 20);
    const QRectF terminal(-6, -96, 12, 16);
    painter.setPen(Outline());
    painter.setBrush(Across(terminal, Steel));
    painter.drawPath(RoundedRect(terminal, 3));
    const QRectF ceramic(-13, -82, 26, 50);
    // The insulator tapers from 16 wide at the top to 26 at the hex. Its ribs widen by 0.6 per
    // step, so they follow the taper.
    const QPainterPath insulator = ClosedPath({{-8, -82}, {8, -82}, {13, -32}, {-13, -32}});
    painter.setBrush(Across(ceramic, QColor(0xF4, 0xF4, 0xF2), 104, 135));
    painter.drawPath(insulator);
    painter.setPen(QPen(QColor(0, 0, 0, 45), 2));
    for (int i = 0; i < 5; ++i)
        painter.drawLine(QPointF(-9 - i * 0.6, -76 + i * 7), QPointF(9 + i * 0.6, -76 + i * 7));
    DrawText(painter, QStringLiteral("ZELVAN"), {0, -45}, {4.5, 0.22, Accent(variant), 20}, Align::Centre);
    const QRectF hex(-19, -32, 38, 24);
    painter.setPen(Outline());
    painter.setBrush(Across(hex, Steel, 170, 180));
    painter.drawRect(hex);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.drawLine(QPointF(-6, -32), QPointF(-6, -8));
    painter.drawLine(QPointF(6, -32), QPointF(6, -8));
    const QRectF washer(-16, -8, 32, 5);
    painter.setPen(Outline());
    painter.setBrush(Across(washer, Steel.darker(120)));
    painter.drawRect(washer);
    const QRectF thread(-11, -3, 22, 42);
    painter.setBrush(Across(thread, Steel));
    painter.drawRect(thread);
    Threads(painter, thread, 3.4);
    // The ground electrode is an L hooked in under the centre electrode drawn after it.
    painter.setPen(QPen(DarkSteel, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{8, 39}, {8, 50}, {-3, 50}}));
    painter.setPen(QPen(QColor(0xE2, 0xE2, 0xE2), 3));
    painter.drawLine(QPointF(0, 39), QPointF(0, 45));
}

void DrawAlternator(QPainter &painter, int variant)
{
    // The housing is turned 0, 15 or 30 degrees. One mounting ear points lower left to (-70, 54),
    // the other upper right to (70, -54).
    painter.rotate(variant % 3 * 15);
    const QColor alloy(0xBE, 0xC3, 0xC8);
    for (double side : {-1.0, 1.0}) {
        QPainterPath ear = Band({{0, 0}, {side * 70, side * -54}}, 24);
        painter.setPen(Outline());
        painter.setBrush(Dome({0, 0}, 90, alloy));
        painter.drawPath(ear);
        Hole(painter, {side * 70, side * -54}, 6);
    }
    Domed(painter, {0, 0}, 66, alloy);
    // Ten dark vent slots, 36 degrees apart and offset by 18, run radially from radius 32 to 60.
    for (int i = 0; i < 10; ++i) {
        painter.save();
        painter.rotate(i * 36 + 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x26, 0x28, 0x2C));
        painter.drawRoundedRect(QRectF(-6, -60, 12, 28), 5, 5);
        painter.restore();
    }
    Domed(painter, {0, 0}, 30, DarkSteel.lighter(120));
    Grooves(painter, QPen(QColor(0, 0, 0, 90), 1.6), 16, 29, 3.2);
    Domed(painter, {0, 0}, 12, Steel);
    Hole(painter, {0, 0}, 4);
    const QRectF plug(52, 30, 30, 20);
    painter.setPen(Outline());
    painter.setBrush(Down(plug, Accent(variant + 2).darker(110)));
    painter.drawPath(RoundedRect(plug, 4));
}

void DrawStarterMotor(QPainter &painter, int variant)
{
    // The tilt is -8, -3 or 2 degrees. The pinion gets tooth lines at x -116, -112, -108, -104 and
    // -100.
    painter.rotate(-8 + variant % 3 * 5);
    const QRectF nose(-100, -20, 44, 42);
    painter.setPen(Outline());
    painter.setBrush(Down(nose, QColor(0xC3, 0xC7, 0xCB)));
    painter.drawPath(RoundedRect(nose, 8));
    const QRectF pinion(-118, -12, 20, 26);
    painter.setBrush(Down(pinion, Steel.darker(110)));
    painter.drawRect(pinion);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1.6));
    for (double x = -116; x < -98; x += 4)
        painter.drawLine(QPointF(x, -12), QPointF(x, 14));
    const QRectF body(-58, -34, 130, 70);
    painter.setPen(Outline());
    // Odd variants get a dark body, even ones a darkened accent.
    painter.setBrush(Down(body, variant % 2 ? Rubber.lighter(140) : Accent(variant).darker(140), 160, 160));
    painter.drawPath(RoundedRect(body, 10));
    const QRectF cap(70, -28, 20, 58);
    painter.setBrush(Down(cap, QColor(0xC3, 0xC7, 0xCB)));
    painter.drawPath(RoundedRect(cap, 6));
    // The solenoid is drawn after the body and ends at y -36, just above the body's top edge at
    // -34, so it sits on top.
    const QRectF solenoid(-52, -74, 96, 38);
    painter.setBrush(Down(solenoid, Steel, 160, 170));
    painter.drawPath(RoundedRect(solenoid, 10));
    const QRectF head(44, -70, 16, 30);
    painter.setBrush(Down(head, Rubber.lighter(160)));
    painter.drawPath(RoundedRect(head, 4));
    for (double x : {48.0, 56.0})
        Domed(painter, {x, -76}, 4, Brass);
    DrawText(painter, QStringLiteral("ZELVAN"), {6, 6}, {9, 0.2, QColor(255, 255, 255, 200)}, Align::Centre);
}

void DrawBulb(QPainter &painter, int variant)
{
    // The tilt is -16, -4 or 8 degrees. The glass gradient uses alpha values, so parts drawn
    // behind it would show through.
    painter.rotate(-16 + variant % 3 * 12);
    painter.translate(0, 12);
    const QRectF glass(-16, -96, 32, 64);
    QLinearGradient clear(glass.topLeft(), glass.topRight());
    clear.setColorAt(0, QColor(0xB8, 0xC6, 0xD4, 200));
    clear.setColorAt(0.3, QColor(0xFF, 0xFF, 0xFF, 230));
    clear.setColorAt(0.6, QColor(0xD8, 0xE2, 0xEA, 170));
    clear.setColorAt(1, QColor(0x8C, 0x9C, 0xAC, 210));
    painter.setPen(QPen(QColor(0x7C, 0x8A, 0x98), 1.2));
    painter.setBrush(clear);
    painter.drawPath(RoundedRect(glass, 15));
    painter.setBrush(QColor(0x3A, 0x3C, 0x40));
    painter.drawEllipse(QRectF(-8, -100, 16, 12));
    painter.setPen(QPen(QColor(0x7A, 0x60, 0x30), 1.6));
    painter.setBrush(Qt::NoBrush);
    // The zigzag starts at (-3, -78) and alternates sides every 3 units, ending at (3, -56). The
    // two lead wires run from exactly those end points down to the collar.
    QPainterPath coil(QPointF(-3, -78));
    for (int i = 0; i < 7; ++i)
        coil.lineTo(i % 2 ? -3 : 3, -74 + i * 3);
    painter.drawPath(coil);
    painter.drawLine(QPointF(-3, -78), QPointF(-8, -32));
    painter.drawLine(QPointF(3, -56), QPointF(8, -32));
    const QRectF collar(-20, -34, 40, 14);
    painter.setPen(Outline());
    painter.setBrush(Across(collar, Steel));
    painter.drawRect(collar);
    const QRectF flange(-34, -22, 68, 10);
    painter.setBrush(Across(flange, Steel.darker(105)));
    painter.drawPath(RoundedRect(flange, 3));
    const QRectF base(-17, -12, 34, 40);
    painter.setBrush(Across(base, Rubber.lighter(150), 170, 140));
    painter.drawPath(RoundedRect(base, 4));
    for (double x : {-8.0, 8.0}) {
        const QRectF pin(x - 2.5, 28, 5, 22);
        painter.setBrush(Across(pin, Brass.lighter(110)));
        painter.drawRect(pin);
    }
    DrawText(painter, QStringLiteral("H7"), {0, 8}, {9, 0.2, QColor(255, 255, 255, 200)}, Align::Centre);
}

void DrawTailLamp(QPainter &painter, int variant)
{
    // The tilt is -4, -1 or 2 degrees. The lens is filled red first.
    painter.rotate(-4 + variant % 3 * 3);
    QPainterPath lens;
    lens.moveTo(-100, -46);
    lens.lineTo(60, -52);
    lens.quadTo(96, -50, 100, -16);
    lens.lineTo(96, 30);
    lens.quadTo(90, 52, 60, 52);
    lens.lineTo(-92, 30);
    lens.quadTo(-104, 26, -104, 10);
    lens.closeSubpath();
    painter.setPen(QPen(QColor(0x44, 0x46, 0x4A), 4));
    painter.setBrush(Down(lens.boundingRect(), QColor(0xC0, 0x1E, 0x22), 150, 170));
    painter.drawPath(lens);
    painter.save();
    // The clip keeps the amber section, the white section and the diagonal optic lines inside the
    // lens; restore removes the clip again. The amber section ends at y -10 and the white one
    // starts at -6, and the divider at y -8 covers that gap.
    painter.setClipPath(lens);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Down(QRectF(30, -60, 80, 120), QColor(0xF1, 0x8C, 0x1C)));
    painter.drawRect(QRectF(34, -60, 80, 50));
    painter.setBrush(Down(QRectF(30, 0, 80, 60), QColor(0xE8, 0xEC, 0xF0), 106, 130));
    painter.drawRect(QRectF(34, -6, 80, 70));
    painter.setPen(QPen(QColor(255, 255, 255, 45), 1));
    for (double x = -110; x < 110; x += 7)
        painter.drawLine(QPointF(x, -60), QPointF(x + 10, 60));
    painter.setPen(QPen(QColor(0x44, 0x46, 0x4A), 3));
    painter.drawLine(QPointF(34, -60), QPointF(34, 60));
    painter.drawLine(QPointF(34, -8), QPointF(110, -8));
    painter.restore();
    // The highlight is drawn after restore so it lies over everything, unclipped.
    painter.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-88, -38), QPointF(20, -42));
}

void DrawHeadGasket(QPainter &painter, int variant)
{
    const QRectF plate(-112, -56, 224, 112);
    painter.save();
    // The plate is tilted 50 degrees and turned -8, -2 or 4 degrees, with a slab only 6 deep.
    LayFlat(painter, 50, -8 + variant % 3 * 6, RoundedRect(plate, 14), 6, QColor(0x50, 0x55, 0x5B));
    painter.setPen(Outline());
    QLinearGradient sheen(plate.topLeft(), plate.bottomRight());
    sheen.setColorAt(0, QColor(0xD9, 0xDC, 0xDF));
    sheen.setColorAt(0.45, QColor(0x9E, 0xA4, 0xAA));
    sheen.setColorAt(0.6, QColor(0xE6, 0xE8, 0xEA));
    sheen.setColorAt(1, QColor(0x8A, 0x90, 0x97));
    painter.setBrush(sheen);
    painter.drawPath(RoundedRect(plate, 14));
    // Four bores 52 apart, at x -78, -26, 26 and 78. Each has a light 25-radius fire ring around a
    // 22-radius opening.
    for (int i = 0; i < 4; ++i) {
        const QPointF centre(-78 + i * 52, 0);
        Circle(painter, centre, 25, Qt::NoBrush, QPen(QColor(0xF2, 0xF3, 0xF4), 3));
        Circle(painter, centre, 22, QColor(0xEE, 0xF0, 0xF2, 255), QPen(QColor(0x60, 0x66, 0x6C), 2));
    }
    // Ten bolt holes: five columns from x -104 to 104, in rows at y -44 and 44.
    for (int i = 0; i < 5; ++i)
        for (double y : {-44.0, 44.0})
            Hole(painter, {-104 + i * 52.0, y}, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x3D, 0x42));
    // Four small oil passages, one just above each bore.
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(QRectF(-86 + i * 52, -34, 14, 6));
    // Drops LayFlat's transform.
    painter.restore();
}

} // namespace

void DrawProduct(QPainter &painter, Product product, int variant)
{
    // The flag arguments tell shared routines apart. Panel filters differ by the cabin flag,
    // shocks by whether a coil is drawn, and mounts by the gearbox bracket. The painter is not
    // restored here.
    switch (product) {
    case Product::BrakeDisc: DrawBrakeDisc(painter, variant); break;
    case Product::BrakePads: DrawBrakePads(painter, variant); break;
    case Product::BrakeCaliper: DrawBrakeCaliper(painter, variant); break;
    case Product::OilFilter: DrawCanisterFilter(painter, variant); break;
    case Product::AirFilter: DrawPanelFilter(painter, variant, false); break;
    case Product::CabinFilter: DrawPanelFilter(painter, variant, true); break;
    case Product::FuelFilter: DrawFuelFilter(painter, variant); break;
    case Product::FrontShock: DrawShock(painter, variant, true); break;
    case Product::RearShock: DrawShock(painter, variant, false); break;
    case Product::TieRodEnd: DrawTieRodEnd(painter, variant); break;
    case Product::ControlArm: DrawControlArm(painter, variant); break;
    case Product::StabiliserLink: DrawStabiliserLink(painter, variant); break;
    case Product::WaterPump: DrawWaterPump(painter, variant); break;
    case Product::Thermostat: DrawThermostat(painter, variant); break;
    case Product::Radiator: DrawRadiator(painter, variant); break;
    case Product::TimingKit: DrawTimingKit(painter, variant); break;
    case Product::ClutchKit: DrawClutchKit(painter, variant); break;
    case Product::EngineMount: DrawMount(painter, variant, false); break;
    case Product::GearboxMount: DrawMount(painter, variant, true); break;
    case Product::SparkPlug: DrawSparkPlug(painter, variant); break;
    case Product::Alternator: DrawAlternator(painter, variant); break;
    case Product::StarterMotor: DrawStarterMotor(painter, variant); break;
    case Product::Bulb: DrawBulb(painter, variant); break;
    case Product::TailLamp: DrawTailLamp(painter, variant); break;
    case Product::HeadGasket: DrawHeadGasket(painter, variant); break;
    }
}

void DrawBattery(QPainter &painter)
{
    // A fixed box seen from above right, drawn back to front: the darkest side face, then the
    // front, then the lighter top.
    const QPainterPath top = ClosedPath({{-80, -40}, {60, -40}, {84, -58}, {-56, -58}});
    const QPainterPath side = ClosedPath({{60, -40}, {84, -58}, {84, 36}, {60, 54}});
    const QRectF front(-80, -40, 140, 94);
    painter.setPen(Outline());
    painter.setBrush(QColor(0x1C, 0x1E, 0x22));
    painter.drawPath(side);
    painter.setBrush(Down(front, QColor(0x2C, 0x2F, 0x35), 150, 140));
    painter.drawRect(front);
    painter.setBrush(Down(QRectF(-80, -58, 164, 18), DeepBlue.lighter(140), 130, 130));
    painter.drawPath(top);
    // The left terminal post gets a red cap and the right one a dark cap. Each post is a short
    // cylinder under a domed ellipse.
    for (const auto &[x, colour] : {std::pair{-40.0, QColor(0xC6, 0x28, 0x28)}, std::pair{44.0, QColor(0x30, 0x33, 0x38)}}) {
        const QRectF post(x - 8, -66, 16, 14);
        painter.setBrush(Across(post, QColor(0x9A, 0xA0, 0xA6)));
        painter.drawRect(post);
        painter.setBrush(Dome({x, -66}, 8, colour));
        painter.drawEllipse(QRectF(x - 8, -70, 16, 8));
    }
    painter.setBrush(Orange);
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(-80, -22, 140, 26));
    DrawText(painter, QStringLiteral("ZELVAN POWER"), {-10, -4}, {10, 0.2, DeepBlue, 124}, Align::Centre);
    DrawText(painter, QStringLiteral("12V 60AH 540A"), {-10, 26}, {8, 0.18, QColor(0xE8, 0xEA, 0xEE), 110},
             Align::Centre);
}

} // namespace demopictures
