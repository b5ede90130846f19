#pragma once

#include <QString>

// Percent-encodes a whole address: its delimiters stay, blanks and non-ASCII text become
// escapes of their UTF-8 bytes.
QString UrlKodla(const QString &url);
