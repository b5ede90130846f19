#pragma once

#include "client/app/sayacbasliklari.h"
#include "client/util/cagrisonucu.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What one status refresh read from the server: each item's answer or why there is none, in
// the order the window applies them. The user header has no item here: it comes from the
// login record the window holds.
struct DurumVerisi
{
    // A banner's bytes; empty for "no banner", nullopt for an answer of another length than it
    // announced, which is ignored.
    using Banner = std::optional<QByteArray>;

    CagriSonucu<QString> kayanYazi;
    CagriSonucu<Banner> ustBanner;
    CagriSonucu<Banner> seritBanner;
    CagriSonucu<Banner> altBanner;
    CagriSonucu<qint32> acilisAdet;
    CagriSonucu<QList<SayacBasliklari>> sayaclar; // one set of tab captions per counter row
};
