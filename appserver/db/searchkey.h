#pragma once

#include <QString>
#include <QStringView>

// The form in which codes and names are compared: upper case, Turkish letters folded to
// plain Latin as the client's search box folds them, blanks, dashes, dots and slashes dropped.
QString SearchKey(QStringView text);
