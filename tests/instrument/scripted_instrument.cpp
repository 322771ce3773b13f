/*
 * Plays the instrument without a thread of its own: the line moves only when Serve runs, called
 * from Send and from each turn of Pump. Serve first collects what has arrived, then matches it
 * against the queued requests, and finally writes as much of the outbox as the line takes. The
 * unwritten rest stays for the next turn. After Hangup it does nothing.
 */
#include "scripted_instrument.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

CScriptedInstrument::CScriptedInstrument()
{
    char name[128] = {};
    // The slave end stays open here too, which lets the settings be read while the port under test
    // is closed.
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0) {
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_path = name;
    }
    m_clock.start();
}

CScriptedInstrument::~CScriptedInstrument()
{
    Hangup();
    if (m_slave >= 0)
        ::close(m_slave);
}

termios CScriptedInstrument::LineSettings() const
{
    termios tio {};
    ::tcgetattr(m_slave, &tio);
    return tio;
}

bool CScriptedInstrument::IsExclusive() const
{
    int exclusive = 0;
    return ::ioctl(m_slave, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

void CScriptedInstrument::Answer(std::string request, std::string reply)
{
    m_answers.emplace_back(std::move(request), std::move(reply));
}

void CScriptedInstrument::Send(std::string bytes)
{
    m_outbox += bytes;
    Serve();
}

void CScriptedInstrument::Hangup()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void CScriptedInstrument::Serve()
{
    if (m_master < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        m_received.append(buffer, static_cast<size_t>(n));
        m_arrivals.emplace_back(m_received.size(), m_clock.elapsed());
    }
    while (!m_answers.empty()) {
        // The search starts behind the previous match, so one received request cannot use up two
        // answers.
        const size_t at = m_received.find(m_answers.front().first, m_answeredUpTo);
        if (at == std::string::npos)
            break;
        m_answeredUpTo = at + m_answers.front().first.size();
        m_outbox += m_answers.front().second;
        m_answers.pop_front();
    }
    while (!m_outbox.empty()) {
        const ssize_t n = ::write(m_master, m_outbox.data(), m_outbox.size());
        if (n <= 0)
            break;
        m_outbox.erase(0, static_cast<size_t>(n));
    }
}

bool CScriptedInstrument::Pump(int ms, const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents leaves deferred deletions waiting, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Serve();
        if (done && done())
            return true;
        if (waited.elapsed() >= ms)
            return false;
        // Waits up to 2 ms for input; after a hangup no descriptor is passed and it is a plain
        // pause.
        pollfd wait = {m_master, POLLIN, 0};
        ::poll(&wait, m_master >= 0 ? 1 : 0, 2);
    }
}

bool CScriptedInstrument::WaitForBytes(size_t n, int ms)
{
    return Pump(ms, [&] { return m_received.size() >= n; });
}

qint64 CScriptedInstrument::ArrivalOf(size_t offset) const
{
    // With sizes 8 and 11 recorded, offset 8 belongs to the second read.
    for (const auto& [size, ms] : m_arrivals)
        if (size > offset)
            return ms;
    return -1;
}
