#include "app/command_failure.h"
#include "app/frame_document_views.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/startup_objects.h"
#include "app/vaza_interaction.h"
#include "platform/qt_translations.h"
#include "platform/quit_on_signal.h"

#include <clocale>

namespace {

// Built before the application starts and destroyed after it has ended.
CProcessObjects g_processObjects;

} // namespace

int main(int argc, char** argv)
{
    CGuardedApplication app(argc, argv);
    // Qt has taken the user's locale; number text is read and written the C way.
    std::setlocale(LC_NUMERIC, "C");
    InstallQtChineseTranslations(app);

    CVazaInteraction interaction;
    SetUserInteraction(&interaction);
    CFrameDocumentViews documentViews;
    SetDocumentViews(&documentViews);
    // A signal ends the program without a question, the user's unsaved work kept.
    QuitOnTerminationSignals(app, KeepUnsavedWork);

    CVazaApp& theApp = g_processObjects.theApp;
    theApp.m_arguments = QCoreApplication::arguments().mid(1);
    BOOL started = FALSE;
    // A start-up that throws goes on when the frame is up, the user told.
    if (!RunUserCommand({}, [&] { started = theApp.InitInstance(); }))
        started = theApp.m_pMainWnd != nullptr;
    // A start-up that fails (a file argument that cannot be opened) ends the program at once, as
    // does one that has done the command line's work (printing a file); a signal during the
    // start-up ends it too, as a normal end.
    const int code = TerminationRequested() ? 0 : started ? app.Run() : theApp.m_nExitCode;
    theApp.ExitInstance();

    SetDocumentViews(nullptr);
    SetUserInteraction(nullptr);
    return code;
}
