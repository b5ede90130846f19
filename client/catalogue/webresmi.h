#pragma once

#include <QByteArray>
#include <QString>

// Blocking GET of an item's picture from the web site's picture service; runs on a worker
// thread. Empty when the request fails.
QByteArray GosterYeni(const QString &webSitesi, int stokno);

// Shorter bodies are the service's "no picture" answers and are not shown.
inline constexpr qsizetype EnKisaWebResmi = 1200;
