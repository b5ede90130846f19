#pragma once

#include <QString>

struct TSonucBilgisi;

// What the server's user record says about a login, in the order the checks are made.
enum class GirisKarari {
    Guncelle,        // the server expects another client version: the update runs
    KayitYok,        // this computer is not registered: the request form opens
    HataliGiris,     // the typed name or password differs from the record
    Pasif,           // right name and password, but the account is not active
    SatisTemsilcisi, // a salesperson, who picks the customer to act for
    Tamam,
};

// The login rules over the record the server returned for this computer. Name and password
// are compared whole and case-sensitively.
GirisKarari GirisDenetle(const TSonucBilgisi &kayit, const QString &adi, const QString &sifre, int istemciSurumu);
