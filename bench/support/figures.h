#pragma once
// A figure a benchmark states is a counter with its bound beside it, which
// `scripts/bench.sh --figures` checks over three runs: "<name>_limit" is a ceiling (the figure holds
// when it is at most that), "<name>_floor" a floor (it holds when it is at least that). A timing
// figure never fails a run itself: one iteration, as CI runs each benchmark, measures nothing.
// A figure's own name therefore never ends in "_limit" or "_floor".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <source_location>
#include <string>

namespace figures {

inline void Limit(benchmark::State& state, const std::string& name, double measured, double limit)
{
    state.counters[name] = measured;
    state.counters[name + "_limit"] = limit;
}

inline void Floor(benchmark::State& state, const std::string& name, double measured, double floor)
{
    state.counters[name] = measured;
    state.counters[name + "_floor"] = floor;
}

// The growth of a benchmark over its sizes, its first argument, run in turn in one process as the
// figures command runs them: the seconds of this run against those of the same benchmark's (the
// calling source's `benchmark`) last run at the next smaller size, from the second size on.
// google-benchmark runs a benchmark several times while it finds its number of iterations, and
// reports the last run.
inline void GrowthLimit(benchmark::State& state, const std::string& benchmark, double seconds, double limit,
                        const std::string& name = "x_tenfold",
                        std::source_location caller = std::source_location::current())
{
    static std::map<std::string, std::map<int64_t, double>> runs;
    std::map<int64_t, double>& sizes = runs[caller.file_name() + (":" + benchmark)];
    const int64_t size = state.range(0);
    sizes[size] = seconds;
    const auto at = sizes.find(size);
    if (at != sizes.begin())
        Limit(state, name, seconds / std::prev(at)->second, limit);
}

} // namespace figures
