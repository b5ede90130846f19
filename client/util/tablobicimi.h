#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

class MemTable;

// What a window reads of a table result: its columns, by name or by position, and their kind.
// A load checks the result against it before the result replaces what is shown, so a missing
// column or one of another type is a clear error and never a crash later.
class TabloBicimi
{
public:
    enum class Tur { Sayi, Metin };

    struct Alan
    {
        QString ad; // empty: the column at sira
        Tur tur = Tur::Sayi;
        int sira = -1;
    };

    TabloBicimi(std::initializer_list<Alan> alanlar)
        : m_alanlar(alanlar)
    {}

    static Alan Sayi(const char *ad) { return {QString::fromLatin1(ad), Tur::Sayi}; }
    static Alan Metin(const char *ad) { return {QString::fromLatin1(ad), Tur::Metin}; }
    static Alan SiradakiSayi(int sira) { return {{}, Tur::Sayi, sira}; }
    static Alan SiradakiMetin(int sira) { return {{}, Tur::Metin, sira}; }

    // Throws VeriHatasi naming the first column that is missing or of another kind.
    void Denetle(const MemTable &tablo) const;
    const QList<Alan> &Alanlar() const { return m_alanlar; }

private:
    QList<Alan> m_alanlar;
};
