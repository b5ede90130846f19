#pragma once

#include "protocol/recordfield.h"
#include "protocol/unitnames.h"

#include <QString>

#include <tuple>

// The login record: this computer and its user, the current customer account and its salesperson,
// the customer type and the client version the server expects.
struct TSonucBilgisi
{
    QString FBILGISAYARID; // the key under which the server finds this installation
    QString FSaticiMail;
    qint32 FSirano = 0; // the user's record number; sent as the placing user (verenid)
    QString FCariAdi;
    QString FSIFRE; // the password as stored on the server
    qint32 FSaticiNo = 0;
    qint32 FCARINO = 0; // the current customer account of every customer-scoped call
    qint32 FAKTIF = 0; // 1 when the account may log in
    QString FKullanicimail;
    QString FADI;
    QString FSaticiTelefon;
    QString Fcarikod;
    bool FVarmi = false; // the server knows this computer
    QString FSaticiAdi;
    QString FBilgiSayarAdi;
    QString FDisip; // external address as the internet sees it
    QString FIcip; // local IP address
    QString FBilgisayarKullanici; // operating-system user name
    qint32 FMusteriTipi = 1; // 1 to 4; 1 and 2 are the salesperson kinds
    qint32 FVersion = 1; // client version the server expects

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
