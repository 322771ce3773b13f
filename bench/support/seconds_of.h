#pragma once
// The seconds one run of a piece of work takes, for benchmarks that time a reference or a step
// beside what google-benchmark times.

#include <algorithm>
#include <chrono>

template <class Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of several runs, time() timing one and giving its seconds: a pause of the machine
// lengthens a run and never shortens it.
template <class Time>
double FastestOf(int runs, Time time)
{
    double best = time();
    for (int k = 1; k < runs; ++k)
        best = std::min(best, time());
    return best;
}
