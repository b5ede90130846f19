#pragma once

#include <QChar>
#include <QString>

// The search box inserts plain Latin letters for the Turkish ones, so that codes typed on a
// Turkish keyboard match; every other character passes unchanged.
QChar AramaHarfi(QChar yazilan);

// What the search box holds for a typed text: mapped letters, shown in upper case.
QString AramaMetni(const QString &yazilan);
