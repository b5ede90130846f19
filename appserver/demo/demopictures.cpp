#include "appserver/demo/demopictures.h"

#include "appserver/demo/demorandom.h"
#include "appserver/demo/gifencoder.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <cmath>

namespace demopictures {
namespace {

QByteArray Encode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A diagonal gradient, a few discs and bars, and fine grain so that the picture has detail.
QImage Scene(int width, int height, int variant)
{
    DemoRandom random(0x5EED0000u + std::uint64_t(variant));
    const QColor from = QColor::fromHsv(random.Below(360), 90 + random.Below(80), 200);
    const QColor to = QColor::fromHsv(random.Below(360), 140 + random.Below(100), 90 + random.Below(80));
    struct Disc { int x, y, r; QColor colour; };
    QList<Disc> discs;
    for (int i = 0; i < 4; ++i)
        discs.append({random.Below(width), random.Below(height), 20 + random.Below(height / 3),
                      QColor::fromHsv(random.Below(360), 200, 230)});
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double t = double(x + y) / double(width + height);
            int r = int(from.red() * (1 - t) + to.red() * t);
            int g = int(from.green() * (1 - t) + to.green() * t);
            int b = int(from.blue() * (1 - t) + to.blue() * t);
            for (const Disc &disc : discs) {
                const int dx = x - disc.x;
                const int dy = y - disc.y;
                if (dx * dx + dy * dy < disc.r * disc.r) {
                    r = (r + disc.colour.red()) / 2;
                    g = (g + disc.colour.green()) / 2;
                    b = (b + disc.colour.blue()) / 2;
                }
            }
            if ((y / 12) % 5 == 0 && x % 40 < 30) {
                r = 255 - r;
                g = 255 - g;
            }
            const int grain = int(random.Below(17)) - 8;
            line[x] = qRgb(qBound(0, r + grain, 255), qBound(0, g + grain, 255), qBound(0, b + grain, 255));
        }
    }
    return image;
}

} // namespace

QByteArray ItemJpeg(int variant)
{
    return Encode(Scene(320, 240, variant), "JPG", 80);
}

QByteArray AdvertisementJpeg(int variant)
{
    return Encode(Scene(600, 400, 1000 + variant), "JPG", 85);
}

QByteArray TopRightBannerPng()
{
    return Encode(Scene(606, 110, 2000), "PNG");
}

QByteArray StripBannerGif()
{
    const QSize size(800, 40);
    QList<QColor> palette;
    for (int i = 0; i < 128; ++i)
        palette.append(QColor::fromHsv((i * 360 / 128) % 360, 170, 60 + (i % 4) * 60));
    QList<QByteArray> frames;
    for (int frame = 0; frame < 4; ++frame) {
        QByteArray pixels(size.width() * size.height(), 0);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int band = ((x + frame * 40) / 20 + y / 10) % 32;
                pixels[y * size.width() + x] = char((band * 4 + (y % 4)) & 0x7F);
            }
        frames.append(pixels);
    }
    return EncodeAnimatedGif(size, palette, frames, 25);
}

QByteArray BottomBannerBmp()
{
    return Encode(Scene(800, 50, 3000), "BMP");
}

} // namespace demopictures
