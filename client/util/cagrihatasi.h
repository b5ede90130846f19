#pragma once

#include <QString>

// Why a server call gave no result, and what the user is told about it.
struct CagriHatasi
{
    enum class Tur {
        Baglanamadi,   // the connection could not be opened
        BaglantiKoptu, // it dropped or timed out during the call
        Sunucu,        // the server answered with its own error
        Protokol,      // the answer could not be read
        Veri,          // the answer lacks a field the caller reads, or has it in another type
        Beklenmeyen,   // any other error of the caller's step
    };

    Tur tur = Tur::Beklenmeyen;
    QString metin = QStringLiteral("Beklenmeyen bir hata oluştu.");
    // False for a silent opener that gave up: the caller tells the user in its own words.
    bool bildirilir = true;

    // The connection could not be opened or dropped: what the user can do about it is the same.
    bool BaglantiSorunu() const { return tur == Tur::Baglanamadi || tur == Tur::BaglantiKoptu; }
    // The answer arrived but does not hold what the caller reads.
    bool CevapSorunu() const { return tur == Tur::Protokol || tur == Tur::Veri; }

    // Shows metin in an error message dialog, unless the caller tells its own.
    void Goster() const;
};
