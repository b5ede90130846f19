/*
 * Declares the stock-item record and its wire binding. RecordTraits gives the type name
 * "TMobilStok" under unit MobilStok and lists every member in declaration order under a key
 * spelled like the member. TMobilStoklar holds a QList of these, so its defaulted == relies on the
 * one here. Most members start at zero or empty, but FBirim starts at "ADET" and FKDV at 20.0.
 */
#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// One stock item.
struct TMobilStok
{
    qint32 FStokNo = 0;
    qint32 FResimVar = 0;
    QString FResim;
    qint32 FYeni = 0;
    QString FDepartman;
    double FVerilenSiparis = 0.0;
    QString FAltGrup;
    qint32 FDurum = 0;
    QString FRenk;
    // A fresh item carries "ADET" and an FKDV of 20.0 rather than empty and zero, so under == it
    // is unequal to an item whose members were all cleared.
    QString FBirim = QStringLiteral("ADET");
    double FKDV = 20.0;
    double FAlinanSiparis = 0.0;
    double FIsk2 = 0.0;
    QString FAnaGrup;
    QString FKod;
    double FIsk3 = 0.0;
    double FListeFiyati = 0.0;
    QString FBeden;
    double FNetFiyat = 0.0;
    // FIsk1 to FIsk4 are four doubles declared apart, each with its own key. Nothing in this
    // struct ties them to FIndirimOran or FNetFiyat.
    double FIsk1 = 0.0;
    double FKDVliFiyat = 0.0;
    double FIsk4 = 0.0;
    QString FOzelKod;
    // The key string in Fields is spelled exactly like this member, FKampnayali. A renamed member
    // must keep that string.
    qint32 FKampnayali = 0;
    QString FBarkod;
    double FIndirimOran = 0.0;
    double FKalan = 0.0;
    QString FUreticiKod;
    double FKampanyaliFiyat = 0.0;
    QString FOemNo;
    qint32 FBarkodNo = 0;
    QString FPKod;
    QString FDpKod;
    QString FAdi;
    double FFiyat = 0.0;

    // Copy-assigns the whole object, so from's values replace the defaults of FBirim and FKDV,
    // even when those values are empty or zero.
    void Kopyala(const TMobilStok &from) { *this = from; }

    bool operator==(const TMobilStok &) const = default;
};

template<>
struct RecordTraits<TMobilStok>
{
    static constexpr const char *Name = "TMobilStok";
    // This is a function because unitnames::MobilStok is an extern pointer defined in
    // unitnames.cpp, so it cannot be constexpr like Name.
    static const char *Unit() { return unitnames::MobilStok; }
    static constexpr auto Fields = std::tuple{
        Field("FStokNo", &TMobilStok::FStokNo),
        Field("FResimVar", &TMobilStok::FResimVar),
        Field("FResim", &TMobilStok::FResim),
        Field("FYeni", &TMobilStok::FYeni),
        Field("FDepartman", &TMobilStok::FDepartman),
        Field("FVerilenSiparis", &TMobilStok::FVerilenSiparis),
        Field("FAltGrup", &TMobilStok::FAltGrup),
        Field("FDurum", &TMobilStok::FDurum),
        Field("FRenk", &TMobilStok::FRenk),
        Field("FBirim", &TMobilStok::FBirim),
        Field("FKDV", &TMobilStok::FKDV),
        Field("FAlinanSiparis", &TMobilStok::FAlinanSiparis),
        Field("FIsk2", &TMobilStok::FIsk2),
        Field("FAnaGrup", &TMobilStok::FAnaGrup),
        Field("FKod", &TMobilStok::FKod),
        Field("FIsk3", &TMobilStok::FIsk3),
        Field("FListeFiyati", &TMobilStok::FListeFiyati),
        Field("FBeden", &TMobilStok::FBeden),
        Field("FNetFiyat", &TMobilStok::FNetFiyat),
        Field("FIsk1", &TMobilStok::FIsk1),
        Field("FKDVliFiyat", &TMobilStok::FKDVliFiyat),
        Field("FIsk4", &TMobilStok::FIsk4),
        Field("FOzelKod", &TMobilStok::FOzelKod),
        Field("FKampnayali", &TMobilStok::FKampnayali),
        Field("FBarkod", &TMobilStok::FBarkod),
        Field("FIndirimOran", &TMobilStok::FIndirimOran),
        Field("FKalan", &TMobilStok::FKalan),
        Field("FUreticiKod", &TMobilStok::FUreticiKod),
        Field("FKampanyaliFiyat", &TMobilStok::FKampanyaliFiyat),
        Field("FOemNo", &TMobilStok::FOemNo),
        Field("FBarkodNo", &TMobilStok::FBarkodNo),
        Field("FPKod", &TMobilStok::FPKod),
        Field("FDpKod", &TMobilStok::FDpKod),
        Field("FAdi", &TMobilStok::FAdi),
        Field("FFiyat", &TMobilStok::FFiyat)
    };
};
