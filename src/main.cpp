#include "platform/qt_user_interaction.h"
#include "platform/quit_on_signal.h"

#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt has taken the user's locale; number text is read and written the C way.
    std::setlocale(LC_NUMERIC, "C");

    CQtUserInteraction interaction;
    SetUserInteraction(&interaction);
    QuitOnTerminationSignals(app);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tesselin"));
    window.resize(1200, 800);
    window.show();
    const int code = app.exec();

    SetUserInteraction(nullptr);
    return code;
}
