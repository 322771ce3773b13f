// The receive path of the total-station link as the data grow: 1 MB and 10 MB of 64-byte lines
// written by the instrument side of a pseudo-terminal, read by the port's reader thread, handed
// to the GUI thread, gathered into lines and logged by the communication dialog. Ten times the
// bytes should cost at most fifteen times the time, and the path should stay within three times
// a plain loop that reads the same pty in chunks of at most 1024 bytes and only counts them.

#include "instrument/ui/port_dlg.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace serial_link_bench {

constexpr size_t kMegabyte = 1 << 20;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The instrument's last line, which tells the receiving side that everything came.
const char* const kLastLine = "END\r\n";

// An instrument writing bytes in lines of 64 bytes on the master side, then the last line.
std::thread Writer(int master, size_t bytes)
{
    return std::thread([master, bytes] {
        std::string line(62, 'A');
        line += "\r\n";
        std::string block;
        while (block.size() < 64 * 1024)
            block += line;
        size_t left = bytes;
        while (left > 0) {
            const ssize_t n = ::write(master, block.data(), std::min(left, block.size()));
            if (n <= 0)
                return;
            left -= static_cast<size_t>(n);
        }
        [[maybe_unused]] const ssize_t n = ::write(master, kLastLine, std::strlen(kLastLine));
    });
}

struct Pty {
    Pty()
    {
        char name[128] = {};
        ::openpty(&master, &slave, name, nullptr, nullptr);
        path = name;
        termios tio {};
        ::tcgetattr(slave, &tio);
        cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    int master = -1;
    int slave = -1;
    CString path;
};

double TimeReceivePath(size_t bytes)
{
    Pty pty;
    CPortDlg dialog;
    dialog.Create(CPortDlg::IDD, nullptr);
    dialog.GetPort()->OpenPort(&dialog, pty.path, 115200, 0, 8, 0, 0);
    dialog.GetPort()->StartThread();
    const auto start = std::chrono::steady_clock::now();
    std::thread writer = Writer(pty.master, bytes);
    // The log keeps only the latest of a session, so the last line logged tells the end.
    const CString lastLogged = CString("接收：------------\r\n") + kLastLine + "\r\n------------\r\n";
    while (dialog.m_strLog.Right(lastLogged.GetLength()) != lastLogged)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = Seconds(start);
    writer.join();
    dialog.GetPort()->ClosePort();
    dialog.DestroyWindow();
    return seconds;
}

double TimePlainReads(size_t bytes)
{
    Pty pty;
    ::fcntl(pty.slave, F_SETFL, ::fcntl(pty.slave, F_GETFL) | O_NONBLOCK);
    const auto start = std::chrono::steady_clock::now();
    std::thread writer = Writer(pty.master, bytes);
    char buffer[1024];
    size_t received = 0;
    while (received < bytes) {
        pollfd wait = {pty.slave, POLLIN, 0};
        ::poll(&wait, 1, 50);
        const ssize_t n = ::read(pty.slave, buffer, sizeof buffer);
        if (n > 0)
            received += static_cast<size_t>(n);
    }
    const double seconds = Seconds(start);
    writer.join();
    return seconds;
}

void BM_SerialReceivePath(benchmark::State& state)
{
    for (auto _ : state) {
        double small = 1e30, large = 1e30, plain = 1e30;
        for (int round = 0; round < 3; ++round) {
            small = std::min(small, TimeReceivePath(kMegabyte));
            large = std::min(large, TimeReceivePath(10 * kMegabyte));
            plain = std::min(plain, TimePlainReads(10 * kMegabyte));
        }
        state.SetIterationTime(large);
        figures::Limit(state, "mb10_vs_mb1", large / small, 15);
        figures::Limit(state, "path_vs_plain_reads", large / plain, 3);
    }
}
BENCHMARK(BM_SerialReceivePath)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace serial_link_bench
