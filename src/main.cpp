#include "app/frame_document_views.h"
#include "app/process_objects.h"
#include "app/startup_objects.h"
#include "app/vaza_interaction.h"
#include "document/vaza_doc.h"
#include "platform/qt_translations.h"
#include "platform/quit_on_signal.h"

#include <QApplication>

#include <clocale>

namespace {

// Built before the application starts and destroyed after it has ended.
CProcessObjects g_processObjects;

// A signal ends the program without a question: the user's unsaved work goes to the backup of
// the modified state, never over the project file.
void KeepUnsavedWork()
{
    if (g_pDoc && g_pDoc->IsModified())
        g_pDoc->AutoBackup(2);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt has taken the user's locale; number text is read and written the C way.
    std::setlocale(LC_NUMERIC, "C");
    InstallQtChineseTranslations(app);

    CVazaInteraction interaction;
    SetUserInteraction(&interaction);
    CFrameDocumentViews documentViews;
    SetDocumentViews(&documentViews);
    QuitOnTerminationSignals(app, KeepUnsavedWork);

    CVazaApp& theApp = g_processObjects.theApp;
    theApp.m_arguments = QCoreApplication::arguments().mid(1);
    const BOOL started = theApp.InitInstance();
    // A start-up that fails (a file argument that cannot be opened) ends the program at once, as
    // does one that has done the command line's work (printing a file); a signal during the
    // start-up ends it too, as a normal end.
    const int code = TerminationRequested() ? 0 : started ? app.exec() : theApp.m_nExitCode;
    theApp.ExitInstance();

    SetDocumentViews(nullptr);
    SetUserInteraction(nullptr);
    return code;
}
