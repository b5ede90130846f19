/*
 * Turns a number into text using a display pattern: the characters after '.' give the decimals,
 * and a ',' turns the locale's digit grouping on.
 */
#include "platform/data/displayformat.h"

QString FormatNumber(double value, const QString &format, const QLocale &locale)
{
    const qsizetype dot = format.indexOf(u'.');
    // For "#,###,##0.00" the dot is at index 9 of 12 characters, so 12 - 9 - 1 = 2.
    const int decimals = dot < 0 ? 0 : int(format.size() - dot - 1);
    QLocale shown = locale;
    shown.setNumberOptions(format.contains(u',') ? QLocale::DefaultNumberOptions
                                                 : QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', decimals);
}
