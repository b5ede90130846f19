/*
 * Renders the demo images with QPainter and encodes them to bytes: item photos for each product
 * drawing, three advertisement designs, and banners as PNG, animated GIF and BMP. Every image
 * starts in Painted, which gives a white antialiased canvas and passes the painter to a callback.
 * The scenes are built from shared pieces such as Studio, FloorShadow, DrawAt, Headline, Button
 * and Badge. Encode saves a finished image into memory. The strip banner's frames instead go
 * through StripPalette and Indexed, which turn them into palette indices for EncodeAnimatedGif.
 */
#include "appserver/demo/demopictures.h"

#include "appserver/demo/gifencoder.h"
#include "appserver/demo/productdrawings.h"
#include "appserver/demo/strokefont.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <numbers>

namespace demopictures {
namespace {

// Serialises the image into memory in the named format. A quality of -1 leaves the choice to Qt;
// JPEG callers pass 88 or 90.
QByteArray Encode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A soft elliptic shadow on the floor, fading out from its centre as the stops say.
void FloorShadow(QPainter &painter, QPointF centre, double radiusX, double radiusY, const QGradientStops &stops)
{
    // The gradient is built on the unit circle, and the painter is scaled so that it becomes an
    // ellipse of radiusX by radiusY around centre; save and restore keep that transform from
    // leaking. Studio's shadow of width 230 has radii 115 and about 16.4.
    QRadialGradient shadow(QPointF(0, 0), 1);
    shadow.setStops(stops);
    painter.save();
    painter.translate(centre);
    painter.scale(radiusX, radiusY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(0, 0), 1, 1);
    painter.restore();
}

// Draws with the origin moved to "at" and everything scaled by "scale".
template<class Draw>
void DrawAt(QPainter &painter, QPointF at, double scale, Draw draw)
{
    // save and restore undo the transform and any pen or brush the callback sets, so later drawing
    // is unaffected.
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    draw();
    painter.restore();
}

// A white picture of the given size, drawn antialiased by draw(painter, area).
template<class Draw>
QImage Painted(QSize size, Draw draw)
{
    // RGB32 has no alpha channel, so the white fill is the background that the scenes paint over.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, image.rect());
    // Ends painting before the image is returned, so no painter is still attached to it.
    painter.end();
    return image;
}

// A light studio backdrop: soft vertical gradient, a glow behind the product and its floor shadow.
void Studio(QPainter &painter, const QRectF &area, QPointF centre, double shadowWidth, double shadowY)
{
    // The wall goes from near-white at the top to a blue-grey at the bottom, with the middle stop
    // at 62 percent of the height.
    QLinearGradient wall(area.topLeft(), area.bottomLeft());
    wall.setColorAt(0, QColor(0xFB, 0xFC, 0xFD));
    wall.setColorAt(0.62, QColor(0xEE, 0xF1, 0xF4));
    wall.setColorAt(1, QColor(0xDC, 0xE1, 0xE7));
    painter.fillRect(area, wall);
    // The glow radius is 45 percent of the width, which is 144 for a 320-wide item picture.
    QRadialGradient glow(centre, area.width() * 0.45);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(area, glow);
    // The shadow ellipse is shadowWidth wide and one seventh as tall, for example 230 by about
    // 32.9.
    FloorShadow(painter, {centre.x(), shadowY}, shadowWidth / 2, shadowWidth / 14,
                {{0, QColor(0x1C, 0x24, 0x30, 110)},
                 {0.6, QColor(0x1C, 0x24, 0x30, 40)},
                 {1, QColor(0x1C, 0x24, 0x30, 0)}});
}

void Watermark(QPainter &painter, QPointF bottomRight, double size)
{
    // The width DrawText returns places a block 0.5 size wide to the left of the word, with a 0.4
    // size gap; at size 8 the block is 4 wide with 3.2 between.
    const double width = DrawText(painter, QStringLiteral("ZELVAN"), bottomRight,
                                  {size, 0.2, QColor(0x7C, 0x88, 0x96)}, Align::Right);
    painter.fillRect(QRectF(bottomRight.x() - width - size * 0.9, bottomRight.y() - size, size * 0.5, size), Orange);
}

} // namespace

// Every item photo is 320 by 240. The product is centred at (160, 112) and scaled 1.05, the floor
// shadow lies at y 198, and the watermark sits at the bottom right. variant goes to DrawProduct,
// and FillItems passes the picture index.
QByteArray ItemJpeg(Product product, int variant)
{
    const QImage image = Painted({320, 240}, [&](QPainter &painter, const QRect &area) {
        Studio(painter, area, {160, 112}, 230, 198);
        DrawAt(painter, {160, 112}, 1.05, [&] { DrawProduct(painter, product, variant); });
        Watermark(painter, {308, 230}, 8);
    });
    return Encode(image, "JPG", 88);
}

namespace {

void Headline(QPainter &painter, const QString &text, QPointF at, double size, const QColor &colour, double maxWidth)
{
    // Drop-shadow pass: the same text offset by (1.5, 2) in translucent black, drawn before the
    // coloured text so that it sits underneath.
    DrawText(painter, text, at + QPointF(1.5, 2), {size, 0.2, QColor(0, 0, 0, 60), maxWidth, 0.12});
    DrawText(painter, text, at, {size, 0.2, colour, maxWidth, 0.12});
}

void Button(QPainter &painter, const QRectF &rect, const QString &text, const QColor &fill, const QColor &ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    // A corner radius of half the height gives rounded ends. The shadow copy is shifted down 3
    // pixels and drawn first.
    painter.drawRoundedRect(rect.translated(0, 3), rect.height() / 2, rect.height() / 2);
    painter.setBrush(Down(rect, fill, 115, 115));
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    // Text size is 0.36 of the height, and the maximum width is the width minus the height; a 210
    // by 44 button gets 15.84 and 166.
    DrawText(painter, text, {rect.center().x(), rect.center().y() + rect.height() * 0.18},
             {rect.height() * 0.36, 0.2, ink, rect.width() - rect.height()}, Align::Centre);
}

void Badge(QPainter &painter, QPointF centre, double radius, const QString &big, const QString &small)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    // Draws a shadow disc offset by (2, 4), then the orange dome, then a white ring 5 pixels
    // inside the edge.
    painter.drawEllipse(centre + QPointF(2, 4), radius, radius);
    painter.setBrush(Dome(centre, radius * 1.4, Orange));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 180), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 5, radius - 5);
    // The big text, at 0.62 of the radius, sits just below the centre; the small caption, at 0.2
    // of the radius, sits lower down.
    DrawText(painter, big, centre + QPointF(0, radius * 0.22), {radius * 0.62, 0.2, Qt::white, radius * 1.5},
             Align::Centre);
    DrawText(painter, small, centre + QPointF(0, radius * 0.56), {radius * 0.2, 0.2, DeepBlue, radius * 1.3},
             Align::Centre);
}

void BlueBackdrop(QPainter &painter, const QRectF &area)
{
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, DeepBlue.lighter(135));
    sky.setColorAt(0.55, DeepBlue);
    sky.setColorAt(1, DeepBlue.darker(150));
    painter.fillRect(area, sky);
    // Faint diagonal stripes: each line rises one area height to the right, and lines are height /
    // 3.2 apart. They start at -height so the left edge is covered too; on 600 by 400 that gives 8
    // lines from x -400 in steps of 125.
    painter.setPen(QPen(QColor(255, 255, 255, 18), area.height() / 10));
    for (double x = -area.height(); x < area.width(); x += area.height() / 3.2)
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
}

void Snowflake(QPainter &painter, QPointF centre, double radius, int alpha)
{
    // The pen is at least 1.2 wide. Three lines through the centre, 60 degrees apart, give six
    // arms.
    painter.setPen(QPen(QColor(255, 255, 255, alpha), std::max(1.2, radius / 8), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double angle = i * std::numbers::pi / 3;
        const QPointF arm(radius * std::cos(angle), radius * std::sin(angle));
        painter.drawLine(centre - arm, centre + arm);
    }
}

void WinterAdvertisement(QPainter &painter)
{
    BlueBackdrop(painter, QRectF(0, 0, 600, 400));
    const QPointF flakes[] = {{40, 40}, {250, 30}, {560, 60}, {480, 360}, {300, 370}, {520, 170}, {130, 340}};
    int i = 0;
    // Radii cycle through 8, 14 and 20 over the flakes.
    for (QPointF flake : flakes)
        Snowflake(painter, flake, 8 + (i++ % 3) * 6, 60);
    painter.setPen(Qt::NoPen);
    QRadialGradient spot(QPointF(430, 250), 180);
    spot.setColorAt(0, QColor(255, 255, 255, 70));
    spot.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(spot);
    painter.drawEllipse(QPointF(430, 250), 180, 180);
    FloorShadow(painter, {470, 338}, 120, 16, {{0, QColor(0, 0, 0, 120)}, {1, QColor(0, 0, 0, 0)}});
    // The battery sits over the light spot and floor shadow drawn just before it.
    DrawAt(painter, {462, 270}, 1.15, [&] { DrawBattery(painter); });
    DrawText(painter, QStringLiteral("ZELVAN OTO PARÇA"), {36, 64}, {13, 0.18, Orange});
    Headline(painter, QStringLiteral("KIŞ BAKIM"), {34, 124}, 40, Qt::white, 320);
    Headline(painter, QStringLiteral("KAMPANYASI"), {34, 180}, 40, Qt::white, 320);
    DrawText(painter, QStringLiteral("AKÜLERDE %15 İNDİRİM"), {36, 232}, {19, 0.18, Orange, 290});
    DrawText(painter, QStringLiteral("ANTİFRİZ, SİLECEK VE FAR AMPULLERİNDE"), {36, 262}, {10, 0.16, QColor(0xDD, 0xE6, 0xF2), 290});
    DrawText(painter, QStringLiteral("ÖZEL BAYİ FİYATLARI"), {36, 282}, {10, 0.16, QColor(0xDD, 0xE6, 0xF2), 290});
    Button(painter, QRectF(36, 314, 210, 44), QStringLiteral("HEMEN SİPARİŞ VER"), Orange, DeepBlue);
    Badge(painter, {540, 84}, 48, QStringLiteral("%15"), QStringLiteral("İNDİRİM"));
}

void NewArrivalsAdvertisement(QPainter &painter)
{
    Studio(painter, QRectF(0, 0, 600, 400), {420, 200}, 300, 318);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DeepBlue);
    // A left panel for the text with a slanted edge, and an orange stripe following that edge.
    painter.drawPolygon(QPolygonF({{0, 0}, {300, 0}, {230, 400}, {0, 400}}));
    painter.setBrush(Orange);
    painter.drawPolygon(QPolygonF({{300, 0}, {318, 0}, {248, 400}, {230, 400}}));
    DrawAt(painter, {380, 210}, 1.2, [&] { DrawProduct(painter, Product::OilFilter, 0); });
    DrawAt(painter, {510, 190}, 1.05, [&] { DrawProduct(painter, Product::SparkPlug, 1); });
    DrawText(painter, QStringLiteral("ZELVAN OTO PARÇA"), {30, 60}, {13, 0.18, Orange});
    Headline(painter, QStringLiteral("YENİ GELEN"), {28, 124}, 36, Qt::white, 220);
    Headline(painter, QStringLiteral("ÜRÜNLER"), {28, 178}, 36, Qt::white, 220);
    DrawText(painter, QStringLiteral("NORVİK FİLTRE VE"), {30, 226}, {13, 0.17, QColor(0xDD, 0xE6, 0xF2), 210});
    DrawText(painter, QStringLiteral("ATEŞLEME ÜRÜNLERİ"), {30, 248}, {13, 0.17, QColor(0xDD, 0xE6, 0xF2), 210});
    DrawText(painter, QStringLiteral("STOKLARIMIZDA"), {30, 270}, {13, 0.17, Orange, 210});
    Button(painter, QRectF(30, 314, 180, 44), QStringLiteral("ÜRÜNLERİ GÖR"), Orange, DeepBlue);
    Badge(painter, {540, 70}, 44, QStringLiteral("YENİ"), QStringLiteral("SEZON"));
}

void BrakeAdvertisement(QPainter &painter)
{
    QLinearGradient dark(0, 0, 600, 400);
    dark.setColorAt(0, QColor(0x2A, 0x30, 0x38));
    dark.setColorAt(1, QColor(0x0E, 0x12, 0x18));
    painter.fillRect(QRectF(0, 0, 600, 400), dark);
    QRadialGradient light(QPointF(420, 180), 230);
    light.setColorAt(0, QColor(0x5A, 0x7C, 0xA8, 120));
    light.setColorAt(1, QColor(0x5A, 0x7C, 0xA8, 0));
    painter.fillRect(QRectF(0, 0, 600, 400), light);
    painter.fillRect(QRectF(0, 0, 600, 8), Orange);
    painter.fillRect(QRectF(0, 392, 600, 8), Orange);
    // A large caliper at scale 1.5, with small pads at 0.75 in front of it and lower down.
    DrawAt(painter, {460, 190}, 1.5, [&] { DrawProduct(painter, Product::BrakeCaliper, 1); });
    DrawAt(painter, {470, 330}, 0.75, [&] { DrawProduct(painter, Product::BrakePads, 1); });
    DrawText(painter, QStringLiteral("ZELVAN OTO PARÇA"), {32, 58}, {13, 0.18, Orange});
    Headline(painter, QStringLiteral("FREN"), {30, 112}, 36, Qt::white, 290);
    Headline(painter, QStringLiteral("BALATALARINDA"), {30, 162}, 36, Qt::white, 290);
    Headline(painter, QStringLiteral("FIRSAT"), {30, 218}, 44, Orange, 290);
    DrawText(painter, QStringLiteral("%15'E VARAN İNDİRİM"), {32, 264}, {16, 0.18, Qt::white, 260});
    DrawText(painter, QStringLiteral("DİSK, BALATA VE KALİPERDE"), {32, 290}, {11, 0.16, QColor(0xC8, 0xD2, 0xDE), 260});
    Button(painter, QRectF(32, 318, 190, 44), QStringLiteral("FIRSATI YAKALA"), Orange, QColor(0x1A, 0x1E, 0x24));
}

} // namespace

QByteArray AdvertisementJpeg(int variant)
{
    const QImage image = Painted({600, 400}, [variant](QPainter &painter, const QRect &) {
        // Only variant % 3 counts, so variants 0, 1 and 2 give the three designs and 3 repeats
        // design 0. Negative variants with a non-zero remainder fall to the default case.
        switch (variant % 3) {
        case 0: WinterAdvertisement(painter); break;
        case 1: NewArrivalsAdvertisement(painter); break;
        default: BrakeAdvertisement(painter); break;
        }
    });
    return Encode(image, "JPG", 90);
}

QByteArray TopRightBannerPng()
{
    const QImage image = Painted({606, 110}, [](QPainter &painter, const QRect &area) {
        BlueBackdrop(painter, area);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Orange);
        // An orange panel at the right with a slanted left edge and a white stripe along it; the
        // %15 text is centred over it at x 528.
        painter.drawPolygon(QPolygonF({{470, 0}, {606, 0}, {606, 110}, {440, 110}}));
        painter.setBrush(QColor(255, 255, 255, 235));
        painter.drawPolygon(QPolygonF({{458, 0}, {470, 0}, {440, 110}, {428, 110}}));
        for (QPointF flake : {QPointF(150, 18), QPointF(400, 90), QPointF(330, 16)})
            Snowflake(painter, flake, 7, 70);
        DrawAt(painter, {62, 64}, 0.52, [&] { DrawBattery(painter); });
        DrawText(painter, QStringLiteral("KIŞ BAKIM KAMPANYASI"), {128, 48}, {22, 0.19, Qt::white, 300, 0.12});
        DrawText(painter, QStringLiteral("AKÜLERDE %15 İNDİRİM"), {128, 80}, {16, 0.19, Orange, 300, 0.12});
        DrawText(painter, QStringLiteral("%15"), {528, 66}, {34, 0.2, Qt::white, 120, 0.12}, Align::Centre);
        DrawText(painter, QStringLiteral("31 OCAK'A KADAR"), {528, 88}, {8, 0.2, DeepBlue, 120}, Align::Centre);
    });
    return Encode(image, "PNG");
}

namespace {

// The strip's palette: ramps between the firm's colours, enough steps for smooth letter edges.
QList<QColor> StripPalette()
{
    // Seven ramps of 13 steps each, both ends included, give 91 colours, and endpoints shared by
    // ramps repeat. That is fewer than 128 entries, so every index fits in a non-negative char.
    const QColor white(Qt::white);
    const QColor darkBlue = DeepBlue.darker(140);
    const QList<std::pair<QColor, QColor>> ramps = {
        {darkBlue, DeepBlue}, {DeepBlue, white}, {DeepBlue, Orange}, {Orange, white}, {darkBlue, Orange},
        {darkBlue, white}, {DeepBlue, DeepBlue.lighter(150)}};
    QList<QColor> palette;
    for (const auto &[from, to] : ramps)
        for (int step = 0; step <= 12; ++step) {
            // A linear blend in RGB, so step 6 is the midpoint of its ramp.
            const double t = step / 12.0;
            palette.append(QColor::fromRgbF(from.redF() * (1 - t) + to.redF() * t,
                                            from.greenF() * (1 - t) + to.greenF() * t,
                                            from.blueF() * (1 - t) + to.blueF() * t));
        }
    return palette;
}

QByteArray Indexed(const QImage &image, const QList<QColor> &palette)
{
    // Remembers the nearest palette index for each exact colour, so the palette search runs once
    // per distinct colour rather than once per pixel.
    QHash<QRgb, char> nearest;
    QByteArray pixels(image.width() * image.height(), 0);
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb relies on the 32-bit format that Painted creates.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = line[x];
            auto found = nearest.constFind(rgb);
            if (found == nearest.cend()) {
                int best = 0;
                int bestDistance = INT_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = palette[i].red() - qRed(rgb);
                    const int dg = palette[i].green() - qGreen(rgb);
                    const int db = palette[i].blue() - qBlue(rgb);
                    // Squared distance weighting green by 4, red by 3 and blue by 2. The strict
                    // less-than keeps the lowest index on ties.
                    const int distance = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
                found = nearest.insert(rgb, char(best));
            }
            // One byte per pixel in row-major order, each holding a palette index.
            pixels[y * image.width() + x] = *found;
        }
    }
    return pixels;
}

} // namespace

QByteArray StripBannerGif()
{
    // Four 800 by 40 frames, one per message, each mapped to the shared palette before encoding.
    const QSize size(800, 40);
    const QList<std::pair<QString, QString>> messages = {
        {QStringLiteral("KAMPANYA"), QStringLiteral("FREN GRUBUNDA %15 İNDİRİM  —  DİSK, BALATA, KALİPER")},
        {QStringLiteral("KARGO"), QStringLiteral("16:00'YA KADAR VERİLEN SİPARİŞLER AYNI GÜN KARGODA")},
        {QStringLiteral("YENİ"), QStringLiteral("NORVİK FİLTRE VE ATEŞLEME ÜRÜNLERİ STOKLARIMIZDA")},
        {QStringLiteral("KIŞ"), QStringLiteral("AKÜLERDE %15 İNDİRİM  —  KIŞ BAKIMINI ŞİMDİ YAPTIRIN")}};
    const QList<QColor> palette = StripPalette();
    QList<QByteArray> frames;
    for (const auto &[tag, text] : messages) {
        const QImage frame = Painted(size, [&](QPainter &painter, const QRect &area) {
            QLinearGradient band(0, 0, 0, area.height());
            band.setColorAt(0, DeepBlue.lighter(125));
            band.setColorAt(1, DeepBlue.darker(130));
            painter.fillRect(area, band);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Orange);
            painter.drawPolygon(QPolygonF({{0, 0}, {150, 0}, {132, 40}, {0, 40}}));
            DrawText(painter, tag, {66, 27}, {14, 0.2, DeepBlue, 110, 0.12}, Align::Centre);
            DrawText(painter, text, {166, 26}, {13, 0.18, Qt::white, 520, 0.08});
            DrawText(painter, QStringLiteral("ZELVAN"), {786, 26}, {12, 0.2, Orange}, Align::Right);
        });
        frames.append(Indexed(frame, palette));
    }
    // All frames share one palette, and that palette is the only colour table passed to the
    // encoder.
    return EncodeAnimatedGif(size, palette, frames, 300);
}

QByteArray BottomBannerBmp()
{
    struct Plate { const char *name; QColor fill; QColor ink; };
    const Plate plates[] = {{"TERVOLA", DeepBlue, Qt::white},
                            {"MARSEK", QColor(0xC6, 0x28, 0x28), Qt::white},
                            {"DORVIN", Qt::white, DeepBlue},
                            {"KALTEX", Orange, DeepBlue},
                            {"RUVENA", QColor(0x2B, 0x2E, 0x33), Orange},
                            {"NORVİK", QColor(0x2E, 0x8B, 0x57), Qt::white}};
    const QImage image = Painted({600, 40}, [&](QPainter &painter, const QRect &area) {
        painter.fillRect(area, QColor(0xF2, 0xF4, 0xF7));
        painter.fillRect(QRectF(0, 0, 600, 2), DeepBlue);
        // Six plates share 600 pixels, 100 each. Each plate is inset 8 on both sides, making it 84
        // by 26 at y 8, with text up to 68 wide.
        const double width = 600.0 / std::size(plates);
        for (int i = 0; i < int(std::size(plates)); ++i) {
            const QRectF plate(i * width + 8, 8, width - 16, 26);
            painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
            painter.setBrush(Down(plate, plates[i].fill, 112, 112));
            painter.drawRoundedRect(plate, 5, 5);
            DrawText(painter, QString::fromUtf8(plates[i].name), {plate.center().x(), plate.center().y() + 6},
                     {12, 0.2, plates[i].ink, plate.width() - 16, i % 2 ? 0.14 : 0.0}, Align::Centre);
        }
    });
    return Encode(image, "BMP");
}

} // namespace demopictures
