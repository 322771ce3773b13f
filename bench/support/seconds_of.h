#pragma once
// The seconds one run of a piece of work takes, for benchmarks that time a reference or a step
// beside what google-benchmark times.

#include <chrono>

template <class Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
