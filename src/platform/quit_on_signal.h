#pragma once
// SIGTERM and SIGINT end the application's event loop, so the program exits through its normal
// shutdown (and with code 0) when the session or a terminal stops it.

class QCoreApplication;

void QuitOnTerminationSignals(QCoreApplication& app);
