#pragma once
// Timing a reference inside a benchmark: a run's milliseconds, and the median of five runs, since
// one run alone moves with the machine's state.

#include <algorithm>
#include <chrono>
#include <vector>

namespace median_timing {

inline double ElapsedMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class Run>
double MedianOfFiveMs(Run run)
{
    std::vector<double> times;
    for (int k = 0; k < 5; ++k) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(ElapsedMs(start));
    }
    std::nth_element(times.begin(), times.begin() + 2, times.end());
    return times[2];
}

} // namespace median_timing
