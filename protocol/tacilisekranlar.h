#pragma once

#include "protocol/tacilisekran.h"
#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QList>

#include <tuple>

// A list of opening screens; on the wire one field, FItems, an array of TAcilisEkran objects.
struct TAcilisEkranlar
{
    QList<TAcilisEkran> FItems;

    bool operator==(const TAcilisEkranlar &) const = default;
};

template<>
struct RecordTraits<TAcilisEkranlar>
{
    static constexpr const char *Name = "TAcilisEkranlar";
    static const char *Unit() { return unitnames::MobilStok; }
    static constexpr auto Fields = std::tuple{Field("FItems", &TAcilisEkranlar::FItems)};
};
