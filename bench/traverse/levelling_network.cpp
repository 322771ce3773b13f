// The whole compute of a corridor levelling net (check, registration of every point by name and
// the adjustment) for 2,000 and 20,000 points typed in line order, each loop closing over at most
// six consecutive points so that the factor's band stays narrow. Ten times the points should cost
// at most fifteen times the time; the peak memory of the process is reported.

#include "support/figures.h"
#include "support/process_memory.h"
#include "traverse/dx_model.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace levelling_network_bench {

// A line A, P1, P2, P3, P1, P4, P5, P6, P4, ... B: every three new points the line steps back
// two points and goes on, closing a loop; A and B are benchmarks.
void FillCorridor(CDxModel& model, int points)
{
    model.ResetData();
    model.m_nTraverseType = CDxModel::Network;
    auto add = [&](const CString& name, const char* height) {
        CDxModel::CUnit unit;
        unit.name = name;
        unit.textH = height;
        unit.textHeightDiff = "0.125";
        unit.textWeight = "0.4";
        model.rows.Add(unit);
    };
    model.rows.Reserve(points + points / 3 + 2);
    add("A", "100");
    CString name;
    for (int p = 1; p <= points; ++p) {
        name.Format("P%d", p);
        add(name, "");
        if (p % 3 == 0 && p >= 3) {
            name.Format("P%d", p - 2);
            add(name, "");
        }
    }
    add("B", "180");
    model.rows[model.rows.GetSize() - 1].textHeightDiff.Empty();
    model.rows[model.rows.GetSize() - 1].textWeight.Empty();
}

double TimeRun(int points)
{
    CDxModel model;
    FillCorridor(model, points);
    const auto start = std::chrono::steady_clock::now();
    const int ok = model.RunAdjustment();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok)
        return -1.0;
    return seconds;
}

void BM_CorridorLevelling(benchmark::State& state)
{
    // Summed over every iteration: one iteration's pair alone moves with the machine.
    double small = 0.0;
    double large = 0.0;
    for (auto _ : state) {
        const double smallOnce = TimeRun(2000);
        const double largeOnce = TimeRun(20000);
        small += smallOnce;
        large += largeOnce;
        state.SetIterationTime(smallOnce + largeOnce);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms_2k"] = 1e3 * small / iterations;
    state.counters["ms_20k"] = 1e3 * large / iterations;
    figures::Limit(state, "20k_vs_2k", large / small, 15);
    state.counters["peak_MiB"] = StatusKilobytes("VmHWM:") / 1024.0;
}

BENCHMARK(BM_CorridorLevelling)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace levelling_network_bench
