#pragma once
// The seconds one run of a piece of work takes, for benchmarks that time a reference or a step
// beside what google-benchmark times.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

template <class Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds of one run of a figure's reference, timed in the benchmark's loop right after the
// pass it is compared with, outside the benchmark's own time. A core of a shared machine changes
// its speed for seconds at a time: run in turn, both sides of the ratio meet the same speed.
template <class Work>
double ReferenceSecondsOf(benchmark::State& state, Work&& work)
{
    state.PauseTiming();
    const double seconds = SecondsOf(work);
    state.ResumeTiming();
    return seconds;
}

// The same for a smaller size of the benchmark's work, timed in turn with the larger for its
// growth: run once untimed first, so that it runs warm on its own data, as in a run of its own.
template <class Work>
double WarmReferenceSecondsOf(benchmark::State& state, Work&& work)
{
    state.PauseTiming();
    work();
    const double seconds = SecondsOf(work);
    state.ResumeTiming();
    return seconds;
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
