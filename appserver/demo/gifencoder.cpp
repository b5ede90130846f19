#include "appserver/demo/gifencoder.h"

#include <algorithm>

namespace {

void PutWord(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW with a minimum code size of 7: every code is then 8 bits wide as long as the table
// never reaches 256 entries, which a clear code every 100 codes ensures. Each pixel is sent
// as its own literal code; bigger than real compression, but simple and valid.
QByteArray ImageData(const QByteArray &pixels)
{
    constexpr char Clear = char(128);
    constexpr char End = char(129);
    QByteArray codes;
    codes.reserve(pixels.size() + pixels.size() / 100 + 2);
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        if (i % 100 == 0)
            codes.append(Clear);
        codes.append(char(pixels[i] & 0x7F));
    }
    codes.append(End);

    QByteArray out;
    out.append(char(7));
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const qsizetype length = std::min<qsizetype>(255, codes.size() - i);
        out.append(char(length));
        out.append(codes.mid(i, length));
    }
    out.append(char(0));
    return out;
}

} // namespace

QByteArray EncodeAnimatedGif(QSize size, const QList<QColor> &palette, const QList<QByteArray> &frames,
                             int delayCentiseconds)
{
    QByteArray out("GIF89a");
    PutWord(out, size.width());
    PutWord(out, size.height());
    out.append(char(0xF6)); // global colour table of 128 entries, 8-bit colour resolution
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 128; ++i) {
        const QColor colour = i < palette.size() ? palette[i] : QColor(Qt::black);
        out.append(char(colour.red()));
        out.append(char(colour.green()));
        out.append(char(colour.blue()));
    }
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const QByteArray &frame : frames) {
        out.append("\x21\xF9\x04\x04", 4); // graphic control: keep the frame, no transparency
        PutWord(out, delayCentiseconds);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, size.width());
        PutWord(out, size.height());
        out.append(char(0));
        out.append(ImageData(frame));
    }
    out.append(char(0x3B));
    return out;
}
