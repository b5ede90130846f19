/*
 * Maps Turkish letters to Latin ones one character for one, so text length and cursor positions
 * are kept.
 */
#include "client/catalogue/harfcevirici.h"

QChar AramaHarfi(QChar yazilan)
{
    switch (yazilan.unicode()) {
    case u'ğ': return u'g';
    case u'ü': return u'u';
    case u'ş': return u's';
    case u'ö': return u'o';
    case u'ç': return u'c';
    case u'Ğ': return u'G';
    case u'Ü': return u'U';
    case u'Ş': return u'S';
    case u'İ': return u'I';
    case u'Ö': return u'O';
    case u'Ç': return u'C';
    case u'ı': return u'I';
    default: return yazilan;
    }
}

QString AramaMetni(const QString &yazilan)
{
    QString metin = yazilan;
    for (QChar &harf : metin)
        harf = AramaHarfi(harf).toUpper();
    return metin;
}
