/*
 * Builds the stock grid's columns and paints the combined price cell. Most columns come straight
 * from Kolon or Sunulmayan. Icon columns map a row value to an icon, with emptyIcon and otherIcon
 * where set. The price column's painter calls FiyatBilgisiCiz. That function builds its text
 * through FiyatBilgisiMetni, where Fiyat formats each number. It then shrinks the font through
 * SigdirilmisYazi until the widest text line fits the cell.
 */
#include "client/catalogue/stokkolonlari.h"

#include "client/catalogue/kolonyapici.h"
#include "client/catalogue/stokikonlari.h"
#include "client/resources/ikonlar.h"
#include "platform/data/displayformat.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// An invalid QVariant gives an empty string rather than a formatted zero, so the line keeps its
// label and shows no number.
QString Fiyat(const MemTable &stok, int satir, const QString &alan, const QLocale &yerel)
{
    const QVariant deger = stok.Value(satir, alan);
    return deger.isValid() ? FormatNumber(deger.toDouble(), DecimalDisplayFormat, yerel) : QString();
}

// The cell's font, made smaller when the longest line would not fit: a clipped price is worse
// than a small one.
QFont SigdirilmisYazi(QFont yazi, const QString &metin, int genislik)
{
    // Measures every line and keeps the widest one. Empty text gives 0 and returns the font
    // unchanged, which also keeps the division below from dividing by zero.
    int enGenis = 0;
    const QFontMetrics olcu(yazi);
    for (const QString &satir : metin.split(u'\n'))
        enGenis = std::max(enGenis, olcu.horizontalAdvance(satir));
    if (enGenis <= genislik || enGenis == 0)
        return yazi;
    // pixelSize() is -1 for a font set in points, so the size is read and written back in
    // whichever unit the font already uses.
    const qreal boy = yazi.pixelSize() > 0 ? yazi.pixelSize() : yazi.pointSizeF();
    // The size scales in proportion to the overflow, with 7 as the floor. Example: a 13-pixel
    // font, a widest line of 200 pixels and a width of 160 give 13 * 160 / 200 = 10.4, which
    // setPixelSize truncates to 10.
    const qreal yeni = std::max<qreal>(7, boy * genislik / enGenis);
    if (yazi.pixelSize() > 0)
        yazi.setPixelSize(int(yeni));
    else
        yazi.setPointSizeF(yeni);
    return yazi;
}

} // namespace

QList<GridColumn> StokListesiKolonlari()
{
    // The availability column takes its icons from the shared Ikonlar set, and an empty value gets
    // the neutral icon.
    GridColumn durum = Kolon("DURUM", "Durum", true, 1, CellKind::Icon);
    durum.icons = Ikonlar::DurumIkonlari();
    durum.emptyIcon = Ikonlar::NotrDurum();

    GridColumn oem1 = Kolon("OEM1", "Oem1", true, 2);
    oem1.summary = SummaryKind::Count;

    GridColumn resim = Kolon("RESIM", "Resim", true, 1, CellKind::Icon);
    resim.icons = {{1, ResimVarIkonu()}};

    // "Yeni": 1 shows the tick, while an empty value and any other value show the cross.
    // "Kampanyalı" below maps only 1 and 0 and sets no icon for the other cases.
    GridColumn yeni = Kolon("Y", "Yeni", true, 1, CellKind::Icon);
    yeni.icons = {{1, EvetIkonu()}};
    yeni.emptyIcon = HayirIkonu();
    yeni.otherIcon = HayirIkonu();

    GridColumn kampanyali = Kolon("K", "Kampanyalı", true, 1, CellKind::Icon);
    kampanyali.icons = {{1, EvetIkonu()}, {0, HayirIkonu()}};

    // The unbound price column uses the default kampanyaFiyati of true.
    // StokListesiSekmesi::MusteriTipiUygula swaps this painter for customer type 4.
    GridColumn fiyatBilgisi = Kolon(FiyatBilgisiAlani, "Fiyat Bilgisi", false, 2, CellKind::Custom);
    fiyatBilgisi.painter = [](QPainter *painter, const QStyleOptionViewItem &secenek, const MemTable &stok,
                              int satir) { FiyatBilgisiCiz(painter, secenek, stok, satir); };

    // This is the display order. LISTEFIYAT1 and FIYAT share the caption "Liste Fiyatı". KALAN,
    // ALINANSIPARIS and VERILENSIPARIS are shown and offered later for customer types 1 and 2.
    return {
        durum,
        oem1,
        Kolon("OEM2", "Oem2", true, 2),
        Kolon("OEM3", "Oem3", true, 2),
        Kolon("BARKOD", "Barkod", false, 2),
        Kolon("ADI", "Açıklama", true, 3),
        Kolon("OEM4", "Oem4", false, 2),
        Sunulmayan("STOK_STOKNO", {}, 1),
        Kolon("FINISHKOD", "Finish Kod", true, 2),
        Kolon("URETICIKODU", "Üretici Kod", false, 2),
        resim,
        Sunulmayan("BARKOD_BARKODNO", {}, 1),
        Kolon("DIGERADI", "Diğer Adı", false, 3),
        Sunulmayan("DPKOD", {}, 2),
        Kolon("OEMNO", "Oem No", false, 2),
        Kolon("BIRIM", "Birim", false, 1),
        Kolon("MARKA", "Marka", true, 2),
        Kolon("MODEL", "Model", true, 2),
        Kolon("ANAGRUP", "Ana Grup", false, 2),
        Kolon("OZELKOD", "Özel Kod", true, 2),
        Sunulmayan("KALAN", {}, 1),
        Sunulmayan("PKOD", {}, 1),
        Kolon("KDV", {}, false, 1),
        Sunulmayan("ALINANSIPARIS", {}, 1),
        Sunulmayan("VERILENSIPARIS", {}, 1),
        Kolon("LISTEFIYAT1", "Liste Fiyatı", true, 2, CellKind::Number),
        Kolon("KAMPFIYAT", "Kampanyalı Fiyat", true, 2, CellKind::Number),
        Kolon("FIYAT", "Liste Fiyatı", false, 2, CellKind::Number),
        yeni,
        kampanyali,
        Kolon("INDIRIMYAZI", "İndirim Oran", true, 2, CellKind::Centered),
        Kolon("NETFIYAT", "Net Fiyatı", true, 2, CellKind::Number),
        Kolon("KDVDAHIL", "KDV Dahil Fiyat", true, 3, CellKind::Number),
        fiyatBilgisi,
    };
}

QString FiyatBilgisiMetni(const MemTable &stok, int satir, const QLocale &yerel, bool kampanyaFiyati)
{
    const QString satirSonu = QStringLiteral("\r\n");
    QString metin = QStringLiteral("Liste Fiyatı: ") + Fiyat(stok, satir, "LISTEFIYAT1", yerel) + satirSonu;
    // An invalid KAMPFIYAT converts to 0, so a row without a campaign price drops that line as
    // well.
    if (kampanyaFiyati && stok.Value(satir, "KAMPFIYAT").toDouble() > 0)
        metin += QStringLiteral("Kampanyalı Fiyat: ") + Fiyat(stok, satir, "KAMPFIYAT", yerel) + satirSonu;
    metin += QStringLiteral("NetFiyat: ") + Fiyat(stok, satir, "NETFIYAT", yerel) + satirSonu;
    metin += QStringLiteral("KDV li Fiyat: ") + Fiyat(stok, satir, "KDVDAHIL", yerel) + satirSonu;
    return metin;
}

void FiyatBilgisiCiz(QPainter *painter, const QStyleOptionViewItem &secenek, const MemTable &stok, int satir,
                     bool kampanyaFiyati)
{
    // The painter fills the whole cell itself: the highlight when the row is selected, the
    // alternate base on odd rows, and the plain base otherwise.
    const bool secili = secenek.state & QStyle::State_Selected;
    const QPalette &renkler = secenek.palette;
    const QPalette::ColorRole zemin = secili            ? QPalette::Highlight
                                      : satir % 2 == 1 ? QPalette::AlternateBase
                                                       : QPalette::Base;
    painter->fillRect(secenek.rect, renkler.brush(zemin));
    painter->setPen(renkler.color(secili ? QPalette::HighlightedText : QPalette::Text));
    // The trailing line break would only add an empty line to the centring.
    const QString metin = FiyatBilgisiMetni(stok, satir, QLocale(), kampanyaFiyati).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).chopped(1);
    // The 10-pixel margin on each side is removed before the font is fitted. The fitting then
    // measures against the narrowed width, so the right-aligned text stays inside the margins.
    const QRect alan = secenek.rect.adjusted(10, 0, -10, 0);
    painter->setFont(SigdirilmisYazi(secenek.font, metin, alan.width()));
    painter->drawText(alan, Qt::AlignRight | Qt::AlignVCenter, metin);
}
