// Stations per second evaluated along a 100 km line at 1 m spacing: 200 curves (spiral, arc,
// spiral, turning right and left in turn) and a grade point every 500 m with a vertical curve.
// The whole evaluation (plan, elevation, plate widths and levels of the default cross-section)
// and the plan step alone; the counters give the chain's size and the memory of the process.

#include "bench_line.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using bench_line::kStart;
constexpr double kLength = 100000.0;
constexpr double kSpacing = 1.0;

CPmZdView& View()
{
    return bench_line::View("bench_station_evaluation");
}

CPmZdView& Line()
{
    static bool built = false;
    CPmZdView& view = View();
    if (!built) {
        // 200 pieces of 500 m: a straight of 190 m and a curve of 80 + 150 + 80 m; 100 km with
        // a last straight that runs past the end so every evaluated station lies on the line.
        bench_line::BuildPlan(view, {200, 190.0, 800.0, 10.0, 0.0});
        bench_line::BuildProfile(view, kLength);
        built = true;
    }
    return view;
}

void ReportCounters(benchmark::State& state, long long stations, int complete)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetItemsProcessed(stations);
    state.counters["elements"] = Line().m_arrPmElement.GetSize();
    state.counters["complete"] = complete;
    state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
    state.counters["record_bytes"] =
        sizeof(CZh) + (View().m_BzhHdm.m_nLeftCount + View().m_BzhHdm.m_nRightCount) *
                          sizeof(CZh::CBk);
}

void BM_EvaluateStation(benchmark::State& state)
{
    CPmZdView& view = Line();
    const int count = static_cast<int>(kLength / kSpacing) + 1;
    CZh zh;
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (int i = 0; i < count; ++i) {
            zh.station = kStart + i * kSpacing;
            complete += view.EvaluateStation(zh, false, false);
        }
        benchmark::DoNotOptimize(zh.elevation);
    }
    ReportCounters(state, state.iterations() * count, complete);
}
BENCHMARK(BM_EvaluateStation)->Unit(benchmark::kMillisecond);

void BM_EvaluatePlan(benchmark::State& state)
{
    CPmZdView& view = Line();
    const int count = static_cast<int>(kLength / kSpacing) + 1;
    CZh zh;
    int placed = 0;
    for (auto _ : state) {
        placed = 0;
        for (int i = 0; i < count; ++i) {
            zh.station = kStart + i * kSpacing;
            placed += view.EvaluatePlan(zh, false);
        }
        benchmark::DoNotOptimize(zh.x);
    }
    ReportCounters(state, state.iterations() * count, placed);
}
BENCHMARK(BM_EvaluatePlan)->Unit(benchmark::kMillisecond);

} // namespace
