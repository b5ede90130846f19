#pragma once

#include <QLocale>
#include <QString>

// Number display formats of the "#,###,##0.00" kind: ',' asks for digit grouping,
// the digits after '.' give the decimals; separators come from the locale.
QString FormatNumber(double value, const QString &format, const QLocale &locale = QLocale::system());

inline constexpr const char *DecimalDisplayFormat = "#,###,##0.00";
