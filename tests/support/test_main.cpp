// The one QApplication of a test binary, offscreen so that no test needs a display, and a scripted
// user and CAD program for every test so that no test can open a real modal window.

#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // No test may read or write the user's real profile.
    QTemporaryDir profileFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profileFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profileFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    InstallResponders();
    // Nor any CAD viewer window: a test that reaches CAD without its own script fails at once.
    CScriptedCadProgram cad;
    SetCadProgram(&cad);
    return RUN_ALL_TESTS();
}
