/*
 * Sends time queries and waits to one replaceable clock, or to the standard library when none is
 * installed.
 */
#include "platform/tick_clock.h"

#include <chrono>
#include <thread>

namespace {

CTickClock* g_pTickClock = nullptr;

} // namespace

DWORD GetTickCount()
{
    if (g_pTickClock)
        return g_pTickClock->TickCount();
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count returns to 0 after about 49.7 days.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Sleep(DWORD milliseconds)
{
    if (g_pTickClock)
        g_pTickClock->Sleep(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

CTickClock* SetTickClock(CTickClock* clock)
{
    CTickClock* previous = g_pTickClock;
    g_pTickClock = clock;
    return previous;
}
