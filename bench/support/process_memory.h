#pragma once
// What a benchmark reads of its own process: resident memory and its peak from /proc, the
// seconds since a moment and its thread's processor seconds; and the allocator kept from handing freed memory back.

#include <malloc.h>
#include <time.h>

#include <chrono>
#include <fstream>
#include <string>

// A kB field of /proc/self/status ("VmRSS:", "VmHWM:"), 0 when it is missing.
inline long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// Starts the peak resident memory ("VmHWM:") again from the present.
inline void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline double Seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Processor seconds this thread has used, user and system: on a loaded machine, steadier than the
// clock, which also counts the time spent waiting for a processor.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Memory fresh from the system costs a page fault on its first touch, which on some virtual
// machines takes tens of microseconds, many times the work a benchmark times. Freed memory stays
// with the allocator from here on, so that two timed runs of the same size work on memory the
// process already holds and neither pays for the other's first touch.
inline void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// Undoes KeepFreedMemory: freed memory goes back to the system again, at the allocator's default
// thresholds, and what it holds freed goes now, so that a benchmark after it grows on its own.
inline void ReturnFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    malloc_trim(0);
}
