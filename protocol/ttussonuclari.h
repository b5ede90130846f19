/*
 * Declares the per-status order counters and their wire binding. It has six qint32 members, all
 * starting at 0 and listed in Fields under their own names, with the type name "TTusSonuclari"
 * under unit Baglanti.
 */
#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// Order counts per status, shown on the status buttons.
struct TTusSonuclari
{
    qint32 FAlindi = 0;
    qint32 FOnaylandi = 0;
    qint32 FParcaliHazirlandi = 0;
    qint32 FSevkEdildi = 0;
    qint32 FHazirlandi = 0;
    qint32 FGoruldu = 0;

    void Kopyala(const TTusSonuclari &from) { *this = from; }

    // Defaulted, so two results are equal only when all six counts match.
    bool operator==(const TTusSonuclari &) const = default;
};

template<>
struct RecordTraits<TTusSonuclari>
{
    static constexpr const char *Name = "TTusSonuclari";
    static const char *Unit() { return unitnames::Baglanti; }
    static constexpr auto Fields = std::tuple{
        Field("FAlindi", &TTusSonuclari::FAlindi),
        Field("FOnaylandi", &TTusSonuclari::FOnaylandi),
        Field("FParcaliHazirlandi", &TTusSonuclari::FParcaliHazirlandi),
        Field("FSevkEdildi", &TTusSonuclari::FSevkEdildi),
        Field("FHazirlandi", &TTusSonuclari::FHazirlandi),
        Field("FGoruldu", &TTusSonuclari::FGoruldu)
    };
};
