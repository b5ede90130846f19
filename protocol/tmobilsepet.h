/*
 * Declares the basket-line record and its wire binding. RecordTraits gives the type name
 * "TMobilSepet" under unit MobilStok and lists all members in declaration order, each keyed by its
 * own name. The members are qint32s, doubles and QStrings, and each starts at zero or empty, so a
 * default-constructed line holds no nonzero value. Kopyala and the defaulted == act on every
 * member at once.
 */
#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// One basket line; FTARIH and FVERILISTARIHI are dates as days since 1899-12-30.
struct TMobilSepet
{
    qint32 FKARGOID = 0;
    // FStokNo and FSTOK_STOKNO are two independent members with two keys, and nothing in this
    // struct ties them together.
    qint32 FStokNo = 0;
    double FTARIH = 0.0;
    qint32 FSIRANO = 0;
    QString FCARIADI;
    double FVERILISTARIHI = 0.0;
    qint32 FDurum = 0;
    double FMIKTAR = 0.0;
    qint32 FVERENIDNO = 0;
    double FNETTUTAR = 0.0;
    double FKDVLITUTAR = 0.0;
    double FKDV = 0.0;
    qint32 FAKTAR = 0;
    QString FSAAT;
    double FVERGITUTARI = 0.0;
    QString FPKod;
    QString FMODEL;
    double FINDIRIMTUTAR = 0.0;
    qint32 FSTOK_STOKNO = 0;
    double FBIRIMFIYAT = 0.0;
    qint32 FSEC = 0;
    QString FOEM2;
    QString FOEM3;
    QString FAnaGrup;
    QString FMARKA;
    QString FVEREN;
    QString FSTOKADI;
    // FOEM1 to FOEM4 and FOemNo are five separate text members with their own keys. Their order
    // here is also their order in Fields.
    QString FOEM1;
    qint32 FCARINO = 0;
    qint32 FVERENSIRANO = 0;
    qint32 FACIKLAMA = 0;
    double FINDIRIMORANI2 = 0.0;
    QString FOEM4;
    QString FKUR;
    double FINDIRIMORANI3 = 0.0;
    qint32 FSIPARISNO = 0;
    // A double, unlike the qint32 members such as FSIPARISNO. A whole number stored here stays
    // exact only up to 2^53.
    double FIDNO = 0.0;
    QString FOzelKod;
    QString FDpKod;
    double FKURTL = 0.0;
    double FINDIRIMORANI1 = 0.0;
    QString FDIGERADI;
    QString FBarkod;
    double FTUTAR = 0.0;
    QString FURETICIKODU;
    double FKalan = 0.0;
    QString FFINISHKOD;
    QString FCARIKOD;
    double FNETBIRIMFIYAT = 0.0;
    QString FOemNo;
    qint32 FTESLIMID = 0;
    qint32 FResimVar = 0;
    QString FResim;

    // Copy-assigns the whole line, FResim included. Through QString's implicit sharing, a large
    // FResim is shared between the two lines until either of them changes it.
    void Kopyala(const TMobilSepet &from) { *this = from; }

    // Defaulted, so it compares members in declaration order and stops at the first difference.
    // The doubles compare exactly.
    bool operator==(const TMobilSepet &) const = default;
};

template<>
struct RecordTraits<TMobilSepet>
{
    static constexpr const char *Name = "TMobilSepet";
    // Uses the same unit as the stock records. It is a function because the unit name is an extern
    // pointer, not a constant expression.
    static const char *Unit() { return unitnames::MobilStok; }
    // Each entry pairs a key string with a member pointer, and the string is the name used on the
    // wire. A renamed member needs its pointer updated here while its string stays the same.
    static constexpr auto Fields = std::tuple{
        Field("FKARGOID", &TMobilSepet::FKARGOID),
        Field("FStokNo", &TMobilSepet::FStokNo),
        Field("FTARIH", &TMobilSepet::FTARIH),
        Field("FSIRANO", &TMobilSepet::FSIRANO),
        Field("FCARIADI", &TMobilSepet::FCARIADI),
        Field("FVERILISTARIHI", &TMobilSepet::FVERILISTARIHI),
        Field("FDurum", &TMobilSepet::FDurum),
        Field("FMIKTAR", &TMobilSepet::FMIKTAR),
        Field("FVERENIDNO", &TMobilSepet::FVERENIDNO),
        Field("FNETTUTAR", &TMobilSepet::FNETTUTAR),
        Field("FKDVLITUTAR", &TMobilSepet::FKDVLITUTAR),
        Field("FKDV", &TMobilSepet::FKDV),
        Field("FAKTAR", &TMobilSepet::FAKTAR),
        Field("FSAAT", &TMobilSepet::FSAAT),
        Field("FVERGITUTARI", &TMobilSepet::FVERGITUTARI),
        Field("FPKod", &TMobilSepet::FPKod),
        Field("FMODEL", &TMobilSepet::FMODEL),
        Field("FINDIRIMTUTAR", &TMobilSepet::FINDIRIMTUTAR),
        Field("FSTOK_STOKNO", &TMobilSepet::FSTOK_STOKNO),
        Field("FBIRIMFIYAT", &TMobilSepet::FBIRIMFIYAT),
        Field("FSEC", &TMobilSepet::FSEC),
        Field("FOEM2", &TMobilSepet::FOEM2),
        Field("FOEM3", &TMobilSepet::FOEM3),
        Field("FAnaGrup", &TMobilSepet::FAnaGrup),
        Field("FMARKA", &TMobilSepet::FMARKA),
        Field("FVEREN", &TMobilSepet::FVEREN),
        Field("FSTOKADI", &TMobilSepet::FSTOKADI),
        Field("FOEM1", &TMobilSepet::FOEM1),
        Field("FCARINO", &TMobilSepet::FCARINO),
        Field("FVERENSIRANO", &TMobilSepet::FVERENSIRANO),
        Field("FACIKLAMA", &TMobilSepet::FACIKLAMA),
        Field("FINDIRIMORANI2", &TMobilSepet::FINDIRIMORANI2),
        Field("FOEM4", &TMobilSepet::FOEM4),
        Field("FKUR", &TMobilSepet::FKUR),
        Field("FINDIRIMORANI3", &TMobilSepet::FINDIRIMORANI3),
        Field("FSIPARISNO", &TMobilSepet::FSIPARISNO),
        Field("FIDNO", &TMobilSepet::FIDNO),
        Field("FOzelKod", &TMobilSepet::FOzelKod),
        Field("FDpKod", &TMobilSepet::FDpKod),
        Field("FKURTL", &TMobilSepet::FKURTL),
        Field("FINDIRIMORANI1", &TMobilSepet::FINDIRIMORANI1),
        Field("FDIGERADI", &TMobilSepet::FDIGERADI),
        Field("FBarkod", &TMobilSepet::FBarkod),
        Field("FTUTAR", &TMobilSepet::FTUTAR),
        Field("FURETICIKODU", &TMobilSepet::FURETICIKODU),
        Field("FKalan", &TMobilSepet::FKalan),
        Field("FFINISHKOD", &TMobilSepet::FFINISHKOD),
        Field("FCARIKOD", &TMobilSepet::FCARIKOD),
        Field("FNETBIRIMFIYAT", &TMobilSepet::FNETBIRIMFIYAT),
        Field("FOemNo", &TMobilSepet::FOemNo),
        Field("FTESLIMID", &TMobilSepet::FTESLIMID),
        Field("FResimVar", &TMobilSepet::FResimVar),
        Field("FResim", &TMobilSepet::FResim)
    };
};
