#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The form in which codes and names are compared: upper case, Turkish letters folded to
// plain Latin as the client's search box folds them, blanks, dashes, dots and slashes dropped.
QString SearchKey(QStringView text);

// The normalised words of a name (two characters or more, each once), so that a search finds
// an item by any word of its name, not only by the name's start.
QStringList NameWordKeys(QStringView name);
