#pragma once

#include "protocol/tmobilstok.h"
#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QList>

#include <tuple>

// A list of stock items; on the wire one field, FItems, an array of TMobilStok objects.
struct TMobilStoklar
{
    QList<TMobilStok> FItems;

    bool operator==(const TMobilStoklar &) const = default;
};

template<>
struct RecordTraits<TMobilStoklar>
{
    static constexpr const char *Name = "TMobilStoklar";
    static const char *Unit() { return unitnames::MobilStok; }
    static constexpr auto Fields = std::tuple{Field("FItems", &TMobilStoklar::FItems)};
};
