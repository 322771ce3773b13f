#include "app/startup_objects.h"
#include "app/vaza_interaction.h"
#include "platform/quit_on_signal.h"

#include <QApplication>

#include <clocale>

namespace {

// Built before the application starts and destroyed after it has ended.
CProcessObjects g_processObjects;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt has taken the user's locale; number text is read and written the C way.
    std::setlocale(LC_NUMERIC, "C");

    CVazaInteraction interaction;
    SetUserInteraction(&interaction);
    QuitOnTerminationSignals(app);

    CVazaApp& theApp = g_processObjects.theApp;
    theApp.m_arguments = QCoreApplication::arguments().mid(1);
    // A start-up that fails (a file argument that cannot be opened) ends the program at once.
    int code = 1;
    if (theApp.InitInstance())
        code = app.exec();
    theApp.ExitInstance();

    SetUserInteraction(nullptr);
    return code;
}
