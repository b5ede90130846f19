/*
 * Builds the normalised keys for item search. SearchKey folds a text one character at a time,
 * WordKeys splits at white space and folds each word, and NameWordKeys keeps only the words of two
 * or more characters.
 */
#include "appserver/db/searchkey.h"

QString SearchKey(QStringView text)
{
    QString key;
    key.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u' ': case u'\t': case u'-': case u'.': case u'/':
            continue;
        case u'ğ': case u'Ğ': key += u'G'; continue;
        case u'ü': case u'Ü': key += u'U'; continue;
        case u'ş': case u'Ş': key += u'S'; continue;
        case u'ö': case u'Ö': key += u'O'; continue;
        case u'ç': case u'Ç': key += u'C'; continue;
        // Both dotted and dotless i fold to I; for example "Ön-Şişe 1/2" becomes "ONSISE12".
        case u'ı': case u'İ': case u'i': key += u'I'; continue;
        default:
            key += c.toUpper();
        }
    }
    return key;
}

QStringList WordKeys(QStringView text)
{
    QStringList keys;
    qsizetype start = 0;
    // Running on to i == size closes the last word; runs of spaces give empty keys, which are
    // skipped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace())
            continue;
        const QString key = SearchKey(text.sliced(start, i - start));
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
        start = i + 1;
    }
    return keys;
}

QStringList NameWordKeys(QStringView name)
{
    QStringList keys = WordKeys(name);
    keys.removeIf([](const QString &key) { return key.size() < 2; });
    return keys;
}
