#pragma once
// The two figures a table benchmark over 1,000 and 10,000 rows reports: ten times the rows against
// at most fifteen times the time, and the 10,000-row pass against at most three times a plain pass
// over the same table.

#include "figures.h"

#include <benchmark/benchmark.h>

// time(rows, &seconds, &plainSeconds) times one pass of the work and one of its plain reference.
template <class TimePass>
void ReportRowScaling(benchmark::State& state, TimePass time)
{
    double small = 0.0;
    double large = 0.0;
    double plainSmall = 0.0;
    double plainLarge = 0.0;
    for (auto _ : state) {
        time(1000, &small, &plainSmall);
        time(10000, &large, &plainLarge);
        state.SetIterationTime(small + large);
    }
    state.counters["ms_1k"] = 1e3 * small;
    state.counters["ms_10k"] = 1e3 * large;
    figures::Limit(state, "10k_vs_1k", large / small, 15);
    figures::Limit(state, "10k_vs_plain", large / plainLarge, 3);
}
