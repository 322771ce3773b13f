/*
 * Loads Qt's Chinese catalogue from Qt's own translations folder and installs it at most once per
 * process.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtChineseTranslations(QCoreApplication& app)
{
    // One catalogue for the process; it must outlive every dialog.
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* candidate = new QTranslator(&app);
    if (!candidate->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The static pointer is still null here, so a later call tries the load again.
        delete candidate;
        return false;
    }
    app.installTranslator(candidate);
    translator = candidate;
    return true;
}
