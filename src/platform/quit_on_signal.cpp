#include "platform/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalSockets[2] = {-1, -1};
bool g_terminationRequested = false;

// Only async-signal-safe work here: one byte into the socket wakes the event loop.
void OnTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void QuitOnTerminationSignals(QCoreApplication& app, std::function<void()> lastWords)
{
    if (g_signalSockets[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0,
                         g_signalSockets) != 0)
            return;
    }
    auto* notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app,
                     [lastWords = std::move(lastWords)] {
        char buffer[16];
        while (::read(g_signalSockets[1], buffer, sizeof buffer) > 0) {
        }
        if (g_terminationRequested)
            return;
        g_terminationRequested = true;
        if (lastWords)
            lastWords();
        // quit() would ask the windows to close, which a modal dialog or a modified project
        // refuses; exit() ends every running event loop, nested ones included, and makes any
        // dialog opened afterwards return at once.
        QCoreApplication::exit(0);
    });

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

bool TerminationRequested()
{
    return g_terminationRequested;
}
