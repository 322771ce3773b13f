// The one application of a test binary, the program's own (a handler's exception is reported as in
// the program), offscreen so that no test needs a display, and a scripted user and CAD program for
// every test so that no test can open a real modal window. The document reaches the frame and
// views a test sets up as the program's does.

#include "app/command_failure.h"
#include "app/frame_document_views.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

QtMessageHandler g_nextHandler = nullptr;

// The offscreen platform's notices of the window calls it ignores say nothing of a test, and
// hundreds of them would bury a failing test's report.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_nextHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_nextHandler = qInstallMessageHandler(DropOffscreenNotices);
    CGuardedApplication app(argc, argv);
    // No test may read or write the user's real profile, data or cache.
    QTemporaryDir profileFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profileFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profileFolder.path());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(profileFolder.filePath(QStringLiteral("cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(profileFolder.filePath(QStringLiteral("data"))));
    ::testing::InitGoogleTest(&argc, argv);
    InstallResponders();
    // Nor any CAD viewer window: a test that reaches CAD without its own script fails at once.
    CScriptedCadProgram cad;
    SetCadProgram(&cad);
    CFrameDocumentViews documentViews;
    SetDocumentViews(&documentViews);
    return RUN_ALL_TESTS();
}
