#pragma once

#include <QString>

// What "Gönder" checks before it asks for confirmation, in this order.
enum class SiparisEngeli { Yok, ParcaYok, TeslimYok, KargoTuruYok, KargoYok };

struct SiparisSecimleri
{
    bool seciliSatirVar = false;
    int teslimIndeksi = -1;    // selected delivery option, -1 for none
    int kargoTuruIndeksi = -1; // selected cargo type, -1 for none
    int kargoIndeksi = -1;     // cargo firm list; 0 is the blank entry
};

SiparisEngeli SiparisDenetle(const SiparisSecimleri &secimler);

// The warning for a failed check; empty for SiparisEngeli::Yok.
QString SiparisEngeliMesaji(SiparisEngeli engel);

struct SiparisOzetBilgisi
{
    QString kullanici;
    QString cari;
    QString teslim;
    QString kargoTuru;
    QString tutar; // the grand total as displayed
    QString kargo;
    QString aciklama;
};

// Seven lines joined by CR LF, captions eleven characters wide so that the values line up in
// a fixed-pitch font.
QString SiparisOzeti(const SiparisOzetBilgisi &bilgi);
