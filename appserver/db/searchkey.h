#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Kinds of the search keys of an item (table stokanahtarlari): the codes are 1 code, 2-5 OEM
// numbers 1-4, 6 manufacturer code, 7 barcode, 8 finish code; then the words of the name.
inline constexpr int FirstCodeKind = 1;
inline constexpr int LastCodeKind = 8;
inline constexpr int NameWordKind = 10;

// The form in which codes and names are compared: upper case, Turkish letters folded to
// plain Latin as the client's search box folds them, blanks, dashes, dots and slashes dropped.
QString SearchKey(QStringView text);

// The normalised words of a text, split at white space, each once and in order.
QStringList WordKeys(QStringView text);

// The words of a name that are stored as keys (two characters or more), so that a search finds
// an item by any word of its name, not only by the name's start.
QStringList NameWordKeys(QStringView name);
