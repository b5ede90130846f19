/*
 * Finds an installed Chrome or Chromium by fixed locations and program names.
 */
#include "client/util/chromeyolu.h"

#include "platform/sys/browserlookup.h"

QString ChromeYolu()
{
    static const QStringList yerler = {
        QStringLiteral("/usr/bin/google-chrome"),   QStringLiteral("/usr/bin/google-chrome-stable"),
        QStringLiteral("/opt/google/chrome/chrome"), QStringLiteral("/usr/bin/chromium"),
        QStringLiteral("/usr/bin/chromium-browser"), QStringLiteral("/snap/bin/chromium"),
    };
    static const QStringList adlar = {
        QStringLiteral("google-chrome"), QStringLiteral("google-chrome-stable"),
        QStringLiteral("chromium"), QStringLiteral("chromium-browser"),
    };
    // Both lists go to the platform lookup, and that lookup's search and preference order decide
    // the path.
    return FindInstalledProgram(yerler, adlar);
}
