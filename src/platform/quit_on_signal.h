#pragma once
// SIGTERM and SIGINT end the program also while a modal dialog or message box runs its own event
// loop: the program's last words run first (a modified project goes to its backup), then every
// event loop ends and no question is asked. The program exits with code 0.

#include <functional>

class QCoreApplication;

void QuitOnTerminationSignals(QCoreApplication& app, std::function<void()> lastWords);
// TRUE once a termination signal has been handled; the main event loop must not start then.
bool TerminationRequested();
