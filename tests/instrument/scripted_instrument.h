#pragma once
// An instrument at the far end of a pseudo-terminal pair: the port under test opens the slave
// side by its path, the instrument reads and writes the master side. It records every byte it
// receives with the time it came and answers scripted requests in turn. It is served, and the
// application's events run, while a test waits in Pump.

#include "platform/cstring.h"

#include <QElapsedTimer>

#include <deque>
#include <functional>
#include <string>
#include <termios.h>
#include <utility>
#include <vector>

class CScriptedInstrument {
public:
    CScriptedInstrument();
    ~CScriptedInstrument();
    CScriptedInstrument(const CScriptedInstrument&) = delete;
    CScriptedInstrument& operator=(const CScriptedInstrument&) = delete;

    CString Path() const { return m_path; }
    // The line settings as the device holds them.
    termios LineSettings() const;
    // Whether the device refuses every further opening but root's.
    bool IsExclusive() const;

    // Once the bytes received since the last answer hold request, reply is sent.
    void Answer(std::string request, std::string reply);
    void Send(std::string bytes);
    // The instrument goes away.
    void Hangup();

    // Runs the application's events and serves the line until done holds or ms have passed;
    // true when done held.
    bool Pump(int ms, const std::function<bool()>& done = {});
    // Pumps until at least n bytes came.
    bool WaitForBytes(size_t n, int ms = 3000);

    const std::string& Received() const { return m_received; }
    // When the byte at offset came, in ms since the instrument was made; -1 when it has not.
    qint64 ArrivalOf(size_t offset) const;

private:
    void Serve();

    int m_master = -1;
    int m_slave = -1;
    CString m_path;
    QElapsedTimer m_clock;
    std::string m_received;
    // The received size after each read, with its time.
    std::vector<std::pair<size_t, qint64>> m_arrivals;
    std::string m_outbox;
    std::deque<std::pair<std::string, std::string>> m_answers;
    size_t m_answeredUpTo = 0;
};
