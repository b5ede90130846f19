#pragma once

#include "protocol/tmobilsepet.h"
#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QList>

#include <tuple>

// A list of basket lines; on the wire one field, FItems, an array of TMobilSepet objects.
struct TMobilSepetler
{
    QList<TMobilSepet> FItems;

    bool operator==(const TMobilSepetler &) const = default;
};

template<>
struct RecordTraits<TMobilSepetler>
{
    static constexpr const char *Name = "TMobilSepetler";
    static const char *Unit() { return unitnames::MobilStok; }
    static constexpr auto Fields = std::tuple{Field("FItems", &TMobilSepetler::FItems)};
};
