/*
 * Draws the icons and the logo with QPainter. Each picture is a lambda that paints on a 100 by 100
 * canvas, and Ikon renders it at seven square sizes into one QIcon. Tab icons lay a white sign
 * over the rounded Karo tile, and status icons lay one over the Disk circle. Evet, Hayir,
 * ResimVar, Ara, Temizle and Barkod paint on the bare transparent canvas. Logo has its own 160 by
 * 120 canvas, which is scaled to fit and centred in the requested size.
 */
#include "client/resources/ikonlar.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

namespace {

// Every picture is drawn on a 100 x 100 canvas and scaled to the pixel size asked for.
using Cizim = std::function<void(QPainter &)>;

// Seven sizes from 16 to 64 pixels. QIcon chooses among them for each requested size.
constexpr int IkonBoyutlari[] = {16, 20, 24, 28, 32, 48, 64};

QPixmap Resimle(const Cizim &cizim, int boyut)
{
    QPixmap pixmap(boyut, boyut);
    // Filled transparent first so the area outside a tile or disc stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // This maps the 100-unit canvas onto the pixmap. At 16 pixels the factor is 0.16, so a pen
    // width of 11 becomes about 1.8 pixels.
    painter.scale(boyut / 100.0, boyut / 100.0);
    cizim(painter);
    return pixmap;
}

QIcon Ikon(const Cizim &cizim)
{
    QIcon icon;
    for (const int boyut : IkonBoyutlari)
        icon.addPixmap(Resimle(cizim, boyut));
    return icon;
}

QPen Kalem(const QColor &renk, qreal kalinlik)
{
    // Round caps and joins soften line ends, which matters most at the small sizes.
    return QPen(renk, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QLinearGradient Dolgu(const QColor &renk, qreal ust, qreal alt)
{
    QLinearGradient gradient(0, ust, 0, alt);
    // The top is made lighter by factor 125 and the bottom darker by factor 115, so the shape
    // looks lit from above.
    gradient.setColorAt(0, renk.lighter(125));
    gradient.setColorAt(1, renk.darker(115));
    return gradient;
}

// Tab pictures: a rounded tile in the tab's own colour with a white sign on it.
void Karo(QPainter &p, const QColor &renk)
{
    // A half-transparent white rim sets the tile apart from the background.
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    // The gradient runs from y 4 to 96, just outside the tile's 5 to 95, so both ends of the
    // shading stay visible.
    p.setBrush(Dolgu(renk, 4, 96));
    p.drawRoundedRect(QRectF(5, 5, 90, 90), 20, 20);
}

// Availability and state pictures: a disc in the state's colour with a white sign on it.
void Disk(QPainter &p, const QColor &renk)
{
    // The rim is the disc colour darkened by factor 140, meaning its value is divided by 1.4.
    p.setPen(QPen(renk.darker(140), 3));
    p.setBrush(Dolgu(renk, 6, 94));
    p.drawEllipse(QRectF(6, 6, 88, 88));
}

const QColor Beyaz(Qt::white);

void Disli(QPainter &p)
{
    QPainterPath disli;
    // A hub of radius 24 gets eight teeth, one every 45 degrees. Each tooth spans 19 to 35 units
    // from the centre, so it overlaps the hub.
    disli.addEllipse(QPointF(50, 50), 24, 24);
    for (int i = 0; i < 8; ++i) {
        QTransform donus;
        donus.translate(50, 50);
        donus.rotate(i * 45);
        QPainterPath dis;
        dis.addRoundedRect(QRectF(-7, -35, 14, 16), 3, 3);
        // united merges the outlines, so overlapping parts form one shape and are filled once.
        disli = disli.united(donus.map(dis));
    }
    QPainterPath delik;
    delik.addEllipse(QPointF(50, 50), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    // Subtracting the hole leaves a real gap where the tile colour shows through.
    p.drawPath(disli.subtracted(delik));
}

void Araba(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 7));
    p.setBrush(Qt::NoBrush);
    // The polyline runs from the handle at top left down the basket's bottom, up its far side and
    // back along the top edge.
    const QPointF sepet[] = {{16, 26}, {27, 26}, {36, 62}, {74, 62}, {82, 36}, {31, 36}};
    p.drawPolyline(sepet, 6);
    p.drawLine(QPointF(34, 49), QPointF(78, 49));
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    p.drawEllipse(QPointF(40, 75), 7, 7);
    p.drawEllipse(QPointF(70, 75), 7, 7);
}

void Pano(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(24, 20, 52, 64), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    p.drawRoundedRect(QRectF(38, 13, 24, 14), 4, 4);
    p.setPen(Kalem(Beyaz, 5));
    for (const qreal y : {42.0, 55.0, 68.0}) {
        p.drawPoint(QPointF(36, y));
        p.drawLine(QPointF(45, y), QPointF(65, y));
    }
}

void Cizelge(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 22, 64, 58), 5, 5);
    p.setPen(Kalem(Beyaz, 4));
    for (const qreal y : {38.0, 52.0, 66.0})
        p.drawLine(QPointF(22, y), QPointF(78, y));
    p.drawLine(QPointF(58, 24), QPointF(58, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    // A filled band over the top 14 units of the frame forms the table header.
    p.drawRect(QRectF(18, 22, 64, 14));
}

QPainterPath Yildiz(QPointF merkez, qreal dis, qreal ic)
{
    QPainterPath yildiz;
    // Ten points alternate between the outer and inner radius every 36 degrees from -90, so the
    // first tip points straight up. For example, i = 1 lies at -54 degrees on the inner radius.
    for (int i = 0; i < 10; ++i) {
        const qreal yaricap = i % 2 == 0 ? dis : ic;
        const qreal aci = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF nokta(merkez.x() + yaricap * qCos(aci), merkez.y() + yaricap * qSin(aci));
        if (i == 0)
            yildiz.moveTo(nokta);
        else
            yildiz.lineTo(nokta);
    }
    yildiz.closeSubpath();
    return yildiz;
}

void YeniYildiz(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 3));
    p.setBrush(Beyaz);
    p.drawPath(Yildiz(QPointF(47, 53), 33, 14));
    p.setPen(Kalem(Beyaz, 5));
    // A small plus sign at the top right.
    p.drawLine(QPointF(79, 16), QPointF(79, 30));
    p.drawLine(QPointF(72, 23), QPointF(86, 23));
}

void Etiket(QPainter &p, const QColor &karo)
{
    QPainterPath etiket;
    etiket.moveTo(50, 14);
    etiket.lineTo(84, 14);
    etiket.lineTo(84, 48);
    etiket.lineTo(46, 86);
    etiket.lineTo(12, 52);
    etiket.closeSubpath();
    QPainterPath delik;
    delik.addEllipse(QPointF(72, 26), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    // The hole at (72, 26) is cut out of the tag so the tile shows through it.
    p.drawPath(etiket.subtracted(delik));
    // The percent sign is drawn in the tile colour, slightly darkened, over the white tag.
    p.setPen(Kalem(karo.darker(110), 5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(36, 64), QPointF(58, 42));
    p.drawEllipse(QPointF(37, 45), 5, 5);
    p.drawEllipse(QPointF(57, 62), 5, 5);
}

void Megafon(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 3));
    p.setBrush(Beyaz);
    const QPointF huni[] = {{28, 40}, {64, 22}, {64, 78}, {28, 60}};
    p.drawPolygon(huni, 4);
    p.drawRoundedRect(QRectF(16, 39, 14, 22), 3, 3);
    p.setPen(Kalem(Beyaz, 6));
    p.drawLine(QPointF(34, 63), QPointF(40, 80));
    p.setBrush(Qt::NoBrush);
    p.setPen(Kalem(Beyaz, 5));
    // Angles here are in sixteenths of a degree, so each arc sweeps from -60 to +60 degrees on the
    // right side of its ellipse.
    p.drawArc(QRectF(62, 36, 16, 28), -60 * 16, 120 * 16);
    p.drawArc(QRectF(64, 26, 24, 48), -60 * 16, 120 * 16);
}

void Madeni(QPainter &p, const QColor &karo)
{
    for (int i = 0; i < 4; ++i) {
        // Four coins are stacked upward from y 68 in steps of 13. Each is 16 high, so it overlaps
        // the one below by 3 units, and the last one drawn, at y 29, is on top.
        const qreal y = 68 - i * 13;
        p.setPen(QPen(karo.darker(110), 3));
        p.setBrush(Beyaz);
        p.drawRoundedRect(QRectF(24, y, 52, 16), 8, 8);
    }
    p.setPen(QPen(karo, 3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(40, 37), QPointF(60, 37));
}

void Kart(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14, 26, 72, 50), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    p.drawRect(QRectF(14, 38, 72, 10));
    p.drawRoundedRect(QRectF(24, 56, 16, 11), 2, 2);
    p.drawRoundedRect(QRectF(50, 60, 26, 5), 2, 2);
}

void Onay(QPainter &p, const QColor &renk, qreal kalinlik)
{
    p.setPen(Kalem(renk, kalinlik));
    p.setBrush(Qt::NoBrush);
    const QPointF isaret[] = {{27, 52}, {43, 68}, {73, 34}};
    p.drawPolyline(isaret, 3);
}

void Carpi(QPainter &p, const QColor &renk, qreal kalinlik, qreal kenar)
{
    p.setPen(Kalem(renk, kalinlik));
    // kenar is the inset from each side. With 32, both strokes run between 32 and 68.
    p.drawLine(QPointF(kenar, kenar), QPointF(100 - kenar, 100 - kenar));
    p.drawLine(QPointF(100 - kenar, kenar), QPointF(kenar, 100 - kenar));
}

void Telefon(QPainter &p)
{
    // A handset: two rounded ends joined by a curved grip.
    QPainterPath ahize;
    ahize.moveTo(30, 26);
    ahize.cubicTo(22, 44, 48, 76, 72, 72);
    p.setPen(Kalem(Beyaz, 11));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ahize);
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    // save and restore keep each rotation local, so the second earpiece starts from the unrotated
    // canvas.
    p.save();
    p.translate(31, 28);
    p.rotate(-30);
    p.drawRoundedRect(QRectF(-9, -8, 18, 16), 4, 4);
    p.restore();
    p.save();
    p.translate(70, 70);
    p.rotate(-60);
    p.drawRoundedRect(QRectF(-9, -8, 18, 16), 4, 4);
    p.restore();
}

void Kamyon(QPainter &p, const QColor &disk)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Beyaz);
    p.drawRoundedRect(QRectF(18, 32, 40, 30), 3, 3);
    const QPointF kabin[] = {{60, 40}, {74, 40}, {84, 52}, {84, 62}, {60, 62}};
    p.drawPolygon(kabin, 5);
    p.setPen(QPen(disk.darker(120), 4));
    p.drawEllipse(QPointF(32, 66), 7, 7);
    p.drawEllipse(QPointF(72, 66), 7, 7);
}

void Bayrak(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 6));
    p.drawLine(QPointF(32, 22), QPointF(32, 80));
    QPainterPath bez;
    bez.moveTo(34, 24);
    bez.cubicTo(48, 16, 58, 34, 74, 26);
    bez.lineTo(74, 54);
    bez.cubicTo(58, 62, 48, 44, 34, 52);
    bez.closeSubpath();
    p.setPen(Kalem(Beyaz, 3));
    p.setBrush(Beyaz);
    p.drawPath(bez);
}

void Saat(QPainter &p)
{
    p.setPen(Kalem(Beyaz, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 28, 28);
    p.drawLine(QPointF(50, 50), QPointF(50, 32));
    p.drawLine(QPointF(50, 50), QPointF(63, 58));
}

void Buyutec(QPainter &p, const QColor &renk)
{
    p.setPen(Kalem(renk, 16));
    p.drawLine(QPointF(64, 64), QPointF(88, 88));
    p.setPen(Kalem(renk, 11));
    // A light blue lens fills the inside of the thick ring.
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(QPointF(40, 40), 28, 28);
}

} // namespace

QPixmap Ikonlar::Logo(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Laid out on a 160 x 120 canvas, scaled to fit and centred.
    const qreal olcek = qMin(size.width() / 160.0, size.height() / 120.0);
    p.translate((size.width() - 160 * olcek) / 2, (size.height() - 120 * olcek) / 2);
    p.scale(olcek, olcek);

    const QColor safir(22, 70, 150);
    // A hexagon nut carrying the firm's "Z".
    QPainterPath somun;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees with radius 36 puts corners at the top and bottom, and the nut
        // spans y 4 to 76.
        const qreal aci = qDegreesToRadians(30.0 + i * 60.0);
        const QPointF nokta(80 + 36 * qCos(aci), 40 + 36 * qSin(aci));
        if (i == 0)
            somun.moveTo(nokta);
        else
            somun.lineTo(nokta);
    }
    somun.closeSubpath();
    // The gradient's range matches the nut's height, 4 to 76.
    QLinearGradient dolgu(0, 4, 0, 76);
    dolgu.setColorAt(0, QColor(64, 132, 222));
    dolgu.setColorAt(1, safir);
    p.setPen(QPen(QColor(12, 44, 102), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(dolgu);
    p.drawPath(somun);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(80, 40), 25, 25);

    QPainterPath zet;
    zet.moveTo(66, 27);
    zet.lineTo(94, 27);
    zet.lineTo(68, 54);
    zet.lineTo(95, 54);
    // Square caps and a miter join keep the letter's corners sharp.
    p.setPen(QPen(Qt::white, 7.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(zet);
    p.setPen(QPen(QColor(255, 190, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(73, 41), QPointF(88, 41));

    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setBold(true);
    yazi.setPixelSize(21);
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(yazi);
    p.setPen(safir);
    p.drawText(QRectF(0, 80, 160, 24), Qt::AlignCenter, QStringLiteral("ZELVAN"));
    yazi.setPixelSize(11);
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(yazi);
    p.setPen(QColor(232, 140, 20));
    p.drawText(QRectF(0, 103, 160, 14), Qt::AlignCenter, QStringLiteral("OTO PARTS"));
    return pixmap;
}

QIcon Ikonlar::SekmeIkonu(Sekme sekme)
{
    switch (sekme) {
    case Sekme::StokListesi:
        return Ikon([](QPainter &p) { Karo(p, QColor(47, 111, 214)); Disli(p); });
    case Sekme::Sepet:
        return Ikon([](QPainter &p) { Karo(p, QColor(236, 132, 22)); Araba(p); });
    case Sekme::OncekiSiparisler:
        return Ikon([](QPainter &p) { Karo(p, QColor(104, 90, 205)); Pano(p); });
    case Sekme::CariEkstre:
        return Ikon([](QPainter &p) { Karo(p, QColor(26, 150, 136)); Cizelge(p); });
    case Sekme::YeniStoklar:
        return Ikon([](QPainter &p) { Karo(p, QColor(44, 160, 76)); YeniYildiz(p); });
    case Sekme::KampanyaliStoklar: {
        const QColor renk(216, 58, 74);
        return Ikon([renk](QPainter &p) { Karo(p, renk); Etiket(p, renk); });
    }
    case Sekme::Duyurular:
        return Ikon([](QPainter &p) { Karo(p, QColor(214, 156, 20)); Megafon(p); });
    case Sekme::Bakiyeler: {
        const QColor renk(190, 70, 126);
        return Ikon([renk](QPainter &p) { Karo(p, renk); Madeni(p, renk); });
    }
    case Sekme::SanalPos:
        return Ikon([](QPainter &p) { Karo(p, QColor(18, 150, 190)); Kart(p); });
    }
    // This is reached only for a value outside the listed cases and returns a null icon.
    return {};
}

QIcon Ikonlar::Durum(int durum)
{
    // Only the codes 0 to 5 have pictures; any other value returns a null icon.
    switch (durum) {
    case 0:
        return Ikon([](QPainter &p) { Disk(p, QColor(214, 69, 65)); Carpi(p, Beyaz, 11, 32); });
    case 1:
        return Ikon([](QPainter &p) { Disk(p, QColor(40, 167, 69)); Onay(p, Beyaz, 11); });
    case 2:
        return Ikon([](QPainter &p) { Disk(p, QColor(243, 146, 18)); Telefon(p); });
    case 3: {
        const QColor renk(47, 128, 237);
        return Ikon([renk](QPainter &p) { Disk(p, renk); Kamyon(p, renk); });
    }
    case 4:
        return Ikon([](QPainter &p) { Disk(p, QColor(142, 68, 173)); Bayrak(p); });
    case 5:
        return Ikon([](QPainter &p) { Disk(p, QColor(23, 162, 184)); Saat(p); });
    default:
        return {};
    }
}

QHash<int, QIcon> Ikonlar::DurumIkonlari()
{
    QHash<int, QIcon> ikonlar;
    // Keys 0 to 5 match the cases of Durum, so the hash holds six entries and none of them is
    // null.
    for (int durum = 0; durum <= 5; ++durum)
        ikonlar.insert(durum, Durum(durum));
    return ikonlar;
}

QIcon Ikonlar::NotrDurum()
{
    return Ikon([](QPainter &p) {
        Disk(p, QColor(154, 165, 177));
        p.setPen(Kalem(Beyaz, 11));
        p.drawLine(QPointF(32, 50), QPointF(68, 50));
    });
}

QIcon Ikonlar::Evet()
{
    return Ikon([](QPainter &p) { Onay(p, QColor(30, 150, 60), 15); });
}

QIcon Ikonlar::Hayir()
{
    return Ikon([](QPainter &p) { Carpi(p, QColor(200, 60, 60), 14, 28); });
}

QIcon Ikonlar::ResimVar()
{
    return Ikon([](QPainter &p) {
        const QColor mavi(47, 111, 214);
        p.setPen(Kalem(mavi, 7));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(12, 20, 76, 60), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(44, 160, 76));
        const QPointF dag[] = {{18, 74}, {42, 44}, {58, 62}, {68, 52}, {82, 74}};
        p.drawPolygon(dag, 5);
        p.setBrush(QColor(243, 170, 30));
        p.drawEllipse(QPointF(68, 36), 7, 7);
    });
}

QIcon Ikonlar::Ara()
{
    return Ikon([](QPainter &p) { Buyutec(p, QColor(22, 70, 150)); });
}

QIcon Ikonlar::Temizle()
{
    return Ikon([](QPainter &p) {
        // The eraser is drawn around the canvas centre and tilted 40 degrees counter-clockwise.
        p.translate(50, 50);
        p.rotate(-40);
        p.setPen(QPen(QColor(90, 40, 50), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(236, 96, 110));
        p.drawRoundedRect(QRectF(-38, -18, 38, 36), 6, 6);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0, -18, 36, 36), 6, 6);
    });
}

QIcon Ikonlar::Barkod()
{
    return Ikon([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Each pair is an x position and a bar width. The bars are white and run from y 18 to 82,
        // so they show only on a dark background.
        const qreal cubuklar[][2] = {{10, 6}, {20, 3}, {27, 8}, {39, 3}, {46, 5},
                                     {55, 3}, {62, 8}, {74, 3}, {81, 5}, {90, 3}};
        for (const auto &cubuk : cubuklar)
            p.drawRect(QRectF(cubuk[0], 18, cubuk[1], 64));
    });
}

QIcon Ikonlar::Menu()
{
    return Ikon([](QPainter &p) {
        Karo(p, QColor(30, 84, 170));
        p.setPen(Kalem(Beyaz, 9));
        for (const qreal y : {32.0, 50.0, 68.0})
            p.drawLine(QPointF(28, y), QPointF(72, y));
    });
}
