#include "client/login/girisdenetimi.h"

#include "protocol/tsonucbilgisi.h"

// The first check that fails decides the result, in this order: client version, registration,
// exact name and password, active flag of 1, and then customer type 1 or 2, which marks a
// salesperson.
GirisKarari GirisDenetle(const TSonucBilgisi &kayit, const QString &adi, const QString &sifre, int istemciSurumu)
{
    if (kayit.FVersion != istemciSurumu)
        return GirisKarari::Guncelle;
    if (!kayit.FVarmi)
        return GirisKarari::KayitYok;
    if (kayit.FADI != adi || kayit.FSIFRE != sifre)
        return GirisKarari::HataliGiris;
    if (kayit.FAKTIF != 1)
        return GirisKarari::Pasif;
    if (kayit.FMusteriTipi == 1 || kayit.FMusteriTipi == 2)
        return GirisKarari::SatisTemsilcisi;
    return GirisKarari::Tamam;
}
