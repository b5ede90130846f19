#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's pictures, drawn as vector shapes at every size they are shown in, so they
// stay sharp at 16 to 64 pixels.
class Ikonlar
{
public:
    enum class Sekme {
        StokListesi,
        Sepet,
        OncekiSiparisler,
        CariEkstre,
        YeniStoklar,
        KampanyaliStoklar,
        Duyurular,
        Bakiyeler,
        SanalPos,
    };

    static QPixmap Logo(const QSize &size);
    static QIcon SekmeIkonu(Sekme sekme);

    // Availability states: 0 none, 1 in stock, 2 call us, 3 on the way, 4 special order,
    // 5 being supplied; any other value has none. The neutral icon stands for no value.
    static QIcon Durum(int durum);
    static QHash<int, QIcon> DurumIkonlari();
    static QIcon NotrDurum();

    static QIcon Evet();
    static QIcon Hayir();
    static QIcon ResimVar();
    static QIcon Ara();
    static QIcon Temizle();
    static QIcon Barkod(); // white, for the dark search bar
    static QIcon Menu();
};
