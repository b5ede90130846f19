/*
 * Loads Qt's Turkish qtbase catalogue from the Qt installation's translations folder and installs
 * it on app, which owns the translator as its parent.
 */
#include "client/app/qtcevirileri.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtCevirileriniYukle(QCoreApplication &app)
{
    auto *ceviri = new QTranslator(&app);
    // The program speaks Turkish whatever the system's language is.
    if (!ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is never installed, so it is freed here.
        delete ceviri;
        return false;
    }
    return app.installTranslator(ceviri);
}
