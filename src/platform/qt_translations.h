#pragma once
// Qt's own dialogs (file dialogs, their questions, standard buttons) speak the interface's
// language: Qt's Simplified Chinese catalogue is installed into the application when the
// system has it.

class QCoreApplication;

// TRUE when the catalogue was found and installed.
bool InstallQtChineseTranslations(QCoreApplication& app);
