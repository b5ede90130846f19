/*
 * Declares the customer-account firm record and ties it to the wire. RecordTraits gives the type
 * name "TMobilCariBilgisi" under unit MobilStok and lists every member, in declaration order,
 * under a key spelled exactly like the member. FCARINO is a qint32 and FTLBORC, FTLALACAK and
 * FTLBAKIYE are doubles. Every other member is a QString that starts empty.
 */
#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// The stored firm record of a customer account.
struct TMobilCariBilgisi
{
    QString FBILGISAYARID;
    QString FSEHIR;
    QString FFAX1;
    QString FSATICIMAIL;
    QString FSATICIADI;
    QString FCARIADI;
    QString FEMAIL;
    QString FVERGIDAIRESI;
    QString FYETKILI;
    QString FAltGrup;
    QString FTEL2;
    QString FSIFRE;
    QString FGSM;
    QString FTEL1;
    QString FADRES2;
    double FTLBORC = 0.0;
    double FTLALACAK = 0.0;
    QString FADRES1;
    QString FULKE;
    QString FAnaGrup;
    qint32 FCARINO = 0;
    double FTLBAKIYE = 0.0;
    QString FVERGINO;
    // FMAIL and FEMAIL are separate members with separate keys, so writing one leaves the other as
    // it was.
    QString FMAIL;
    QString FOzelKod;
    QString FKULLANICIADI;
    QString FSATICITELEFON;
    QString FCARIKOD;
    QString FFAX2;
    QString FILCE;

    // Copy-assigns the whole object, so it copies every member, FSIFRE included. Any member later
    // added to the struct is copied too, with no change needed here.
    void Kopyala(const TMobilCariBilgisi &from) { *this = from; }

    // Defaulted, so it compares every member. The doubles compare exactly, so values that differ
    // only in their last bits are unequal.
    bool operator==(const TMobilCariBilgisi &) const = default;
};

template<>
struct RecordTraits<TMobilCariBilgisi>
{
    static constexpr const char *Name = "TMobilCariBilgisi";
    // This is a function rather than constexpr because unitnames::MobilStok is an extern pointer
    // defined in unitnames.cpp, not a constant expression.
    static const char *Unit() { return unitnames::MobilStok; }
    // The strings, not the member names, are the keys. Renaming a member means updating its
    // pointer here, but its string must stay as it is so the key does not change.
    static constexpr auto Fields = std::tuple{
        Field("FBILGISAYARID", &TMobilCariBilgisi::FBILGISAYARID),
        Field("FSEHIR", &TMobilCariBilgisi::FSEHIR),
        Field("FFAX1", &TMobilCariBilgisi::FFAX1),
        Field("FSATICIMAIL", &TMobilCariBilgisi::FSATICIMAIL),
        Field("FSATICIADI", &TMobilCariBilgisi::FSATICIADI),
        Field("FCARIADI", &TMobilCariBilgisi::FCARIADI),
        Field("FEMAIL", &TMobilCariBilgisi::FEMAIL),
        Field("FVERGIDAIRESI", &TMobilCariBilgisi::FVERGIDAIRESI),
        Field("FYETKILI", &TMobilCariBilgisi::FYETKILI),
        Field("FAltGrup", &TMobilCariBilgisi::FAltGrup),
        Field("FTEL2", &TMobilCariBilgisi::FTEL2),
        Field("FSIFRE", &TMobilCariBilgisi::FSIFRE),
        Field("FGSM", &TMobilCariBilgisi::FGSM),
        Field("FTEL1", &TMobilCariBilgisi::FTEL1),
        Field("FADRES2", &TMobilCariBilgisi::FADRES2),
        Field("FTLBORC", &TMobilCariBilgisi::FTLBORC),
        Field("FTLALACAK", &TMobilCariBilgisi::FTLALACAK),
        Field("FADRES1", &TMobilCariBilgisi::FADRES1),
        Field("FULKE", &TMobilCariBilgisi::FULKE),
        Field("FAnaGrup", &TMobilCariBilgisi::FAnaGrup),
        Field("FCARINO", &TMobilCariBilgisi::FCARINO),
        Field("FTLBAKIYE", &TMobilCariBilgisi::FTLBAKIYE),
        Field("FVERGINO", &TMobilCariBilgisi::FVERGINO),
        Field("FMAIL", &TMobilCariBilgisi::FMAIL),
        Field("FOzelKod", &TMobilCariBilgisi::FOzelKod),
        Field("FKULLANICIADI", &TMobilCariBilgisi::FKULLANICIADI),
        Field("FSATICITELEFON", &TMobilCariBilgisi::FSATICITELEFON),
        Field("FCARIKOD", &TMobilCariBilgisi::FCARIKOD),
        Field("FFAX2", &TMobilCariBilgisi::FFAX2),
        Field("FILCE", &TMobilCariBilgisi::FILCE)
    };
};
