#pragma once
// The system's clock as the program asks it: milliseconds since an arbitrary start, and waiting.
// Tests install a clock of their own, so that nothing they run depends on the time or sleeps.

#include "platform/types.h"

class CTickClock {
public:
    virtual ~CTickClock() = default;
    virtual DWORD TickCount() = 0;
    virtual void Sleep(DWORD milliseconds) = 0;
};

// Milliseconds since an arbitrary start, wrapping around as a 32-bit count.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);

// Installs a clock (null for the system's) and returns the one installed before.
CTickClock* SetTickClock(CTickClock* clock);
