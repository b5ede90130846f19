/*
 * Declares the order-footer record and its wire binding. It has eight QString members, each
 * starting empty and listed in Fields under its own name. Its type name is "TSiparisDipAyrinti"
 * under unit Baglanti, not the MobilStok unit of the stock and basket records.
 */
#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// The footer of one order.
struct TSiparisDipAyrinti
{
    QString FSizinMesaj;
    QString FDurumu;
    QString FVeren;
    QString FKargo;
    QString FBizimMesaj;
    QString FTeslimCinsi;
    QString FKargoCinsi;
    QString FSaticiNotu;

    // Copy-assigns all eight strings. QString's implicit sharing keeps this cheap until either
    // copy changes.
    void Kopyala(const TSiparisDipAyrinti &from) { *this = from; }

    bool operator==(const TSiparisDipAyrinti &) const = default;
};

template<>
struct RecordTraits<TSiparisDipAyrinti>
{
    static constexpr const char *Name = "TSiparisDipAyrinti";
    static const char *Unit() { return unitnames::Baglanti; }
    static constexpr auto Fields = std::tuple{
        Field("FSizinMesaj", &TSiparisDipAyrinti::FSizinMesaj),
        Field("FDurumu", &TSiparisDipAyrinti::FDurumu),
        Field("FVeren", &TSiparisDipAyrinti::FVeren),
        Field("FKargo", &TSiparisDipAyrinti::FKargo),
        Field("FBizimMesaj", &TSiparisDipAyrinti::FBizimMesaj),
        Field("FTeslimCinsi", &TSiparisDipAyrinti::FTeslimCinsi),
        Field("FKargoCinsi", &TSiparisDipAyrinti::FKargoCinsi),
        Field("FSaticiNotu", &TSiparisDipAyrinti::FSaticiNotu)
    };
};
