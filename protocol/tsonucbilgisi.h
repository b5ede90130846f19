#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// The login record: who this computer and user are, the current customer account and the client version the server expects.
struct TSonucBilgisi
{
    QString FBILGISAYARID;
    QString FSaticiMail;
    qint32 FSirano = 0;
    QString FCariAdi;
    QString FSIFRE;
    qint32 FSaticiNo = 0;
    qint32 FCARINO = 0;
    qint32 FAKTIF = 0;
    QString FKullanicimail;
    QString FADI;
    QString FSaticiTelefon;
    QString Fcarikod;
    bool FVarmi = false;
    QString FSaticiAdi;
    QString FBilgiSayarAdi;
    QString FDisip;
    QString FIcip;
    QString FBilgisayarKullanici;
    qint32 FMusteriTipi = 1;
    qint32 FVersion = 1;

    void Kopyala(const TSonucBilgisi &from) { *this = from; }

    bool operator==(const TSonucBilgisi &) const = default;
};

template<>
struct RecordTraits<TSonucBilgisi>
{
    static constexpr const char *Name = "TSonucBilgisi";
    static const char *Unit() { return unitnames::Baglanti; }
    static constexpr auto Fields = std::tuple{
        Field("FBILGISAYARID", &TSonucBilgisi::FBILGISAYARID),
        Field("FSaticiMail", &TSonucBilgisi::FSaticiMail),
        Field("FSirano", &TSonucBilgisi::FSirano),
        Field("FCariAdi", &TSonucBilgisi::FCariAdi),
        Field("FSIFRE", &TSonucBilgisi::FSIFRE),
        Field("FSaticiNo", &TSonucBilgisi::FSaticiNo),
        Field("FCARINO", &TSonucBilgisi::FCARINO),
        Field("FAKTIF", &TSonucBilgisi::FAKTIF),
        Field("FKullanicimail", &TSonucBilgisi::FKullanicimail),
        Field("FADI", &TSonucBilgisi::FADI),
        Field("FSaticiTelefon", &TSonucBilgisi::FSaticiTelefon),
        Field("Fcarikod", &TSonucBilgisi::Fcarikod),
        Field("FVarmi", &TSonucBilgisi::FVarmi),
        Field("FSaticiAdi", &TSonucBilgisi::FSaticiAdi),
        Field("FBilgiSayarAdi", &TSonucBilgisi::FBilgiSayarAdi),
        Field("FDisip", &TSonucBilgisi::FDisip),
        Field("FIcip", &TSonucBilgisi::FIcip),
        Field("FBilgisayarKullanici", &TSonucBilgisi::FBilgisayarKullanici),
        Field("FMusteriTipi", &TSonucBilgisi::FMusteriTipi),
        Field("FVersion", &TSonucBilgisi::FVersion)
    };
};
