/*
 * Declares one opening-screen record and its wire binding. RecordTraits names it "TAcilisEkran"
 * under unit MobilStok and pairs each of its four members with a key spelled like the member.
 */
#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// One opening screen (advertisement or announcement); FResim is the picture as hexadecimal text.
struct TAcilisEkran
{
    qint32 FSiraNo = 0;
    QString FResim;
    QString FBaslik;
    QString FArama;

    // TAcilisEkranlar and TAcilisEkranlariki hold QList<TAcilisEkran>, and QList's == needs this
    // operator.
    bool operator==(const TAcilisEkran &) const = default;
};

template<>
struct RecordTraits<TAcilisEkran>
{
    static constexpr const char *Name = "TAcilisEkran";
    static const char *Unit() { return unitnames::MobilStok; }
    static constexpr auto Fields = std::tuple{
        Field("FSiraNo", &TAcilisEkran::FSiraNo),
        Field("FResim", &TAcilisEkran::FResim),
        Field("FBaslik", &TAcilisEkran::FBaslik),
        Field("FArama", &TAcilisEkran::FArama)
    };
};
