#pragma once

#include "protocol/tacilisekran.h"
#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QList>

#include <tuple>

// The opening screens; on the wire FEkranlar is an array of TAcilisEkran objects.
struct TAcilisEkranlariki
{
    QList<TAcilisEkran> FEkranlar;

    bool operator==(const TAcilisEkranlariki &) const = default;
};

template<>
struct RecordTraits<TAcilisEkranlariki>
{
    static constexpr const char *Name = "TAcilisEkranlariki";
    static const char *Unit() { return unitnames::MobilStok; }
    static constexpr auto Fields = std::tuple{Field("FEkranlar", &TAcilisEkranlariki::FEkranlar)};
};
