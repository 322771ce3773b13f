#pragma once
// A command that throws (a full disk, a bad index) never ends the program: wherever the exception
// leaves a handler (a menu command, a tree item, a dialog's button, a view, a timer), the modified
// project goes to its backup as at a signal's end, the user reads which command failed and why,
// and the program goes on.

#include "platform/cstring.h"
#include "platform/types.h"

#include <QApplication>

#include <functional>

// Runs work as the user's command, named (only when it fails) by name: an exception out of it,
// or out of any event a dialog of it dispatches meanwhile, is reported under that name. FALSE when
// work threw.
BOOL RunUserCommand(const std::function<CString()>& name, const std::function<void()>& work);

// From inside a catch block: reports the exception being handled as the failure of the command
// named; an empty name says only that a command failed.
void ReportCommandFailure(const CString& name);

// A command as the user knows it from the text of its menu item or button ("另存为(&A)..."): without
// the shortcut, the access key and the trailing dots.
CString CommandWordsOf(const QString& shown);

// A modified project's unsaved work goes to its backup of the modified state, never over its file.
void KeepUnsavedWork();

// The program's application: every event a handler lets an exception out of is reported under
// the command then running, else under the words of the button or item the user acted on. An
// object whose failure was told fails silently, its work still kept, until the user acts again
// (a key, a mouse button, the wheel, a touch).
class CGuardedApplication : public QApplication {
public:
    CGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // The main event loop, entered again when an exception escaped it outside any event.
    int Run();
};
