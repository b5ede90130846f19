#pragma once

#include "client/endpoints.h"

#include <QString>

// The outside addresses the login path talks to; tests point them at their own servers.
struct GirisAdresleri
{
    QString sunucuHost = QString::fromUtf8(endpoints::SunucuHost);
    QString adresYankiSitesi = QString::fromUtf8(endpoints::AdresYankiSitesi);
    QString webSitesi = QString::fromUtf8(endpoints::WebSitesi);
    QString guncellemeSitesi = QString::fromUtf8(endpoints::GuncellemeSitesi);
};
