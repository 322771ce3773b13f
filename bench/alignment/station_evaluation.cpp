// Stations per second evaluated along a 100 km line at 1 m spacing: 200 curves (spiral, arc,
// spiral, turning right and left in turn) and a grade point every 500 m with a vertical curve.
// The whole evaluation (plan, elevation, plate widths and levels of the default cross-section)
// and the plan step alone; the counters give the chain's size and the memory of the process.
// Then random stations on a line of 20 curves (10 km) and on one of 2,000 curves (1,000 km,
// 8,002 elements) in the same run: the cost of a station must not grow with the line.

#include "bench_line.h"

#include "geometry/random_in_range.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <vector>

namespace station_evaluation_bench {

using bench_line::kStart;
constexpr double kLength = 100000.0;
constexpr double kSpacing = 1.0;
constexpr int kRandomStations = 10000;

CPmZdView& View()
{
    return bench_line::View("bench_station_evaluation");
}

// The random stations lay other lines into the same view.
CPmZdView& Line()
{
    CPmZdView& view = View();
    bench_line::BuildCurveLine(view, static_cast<int>(kLength / 500.0));
    return view;
}

void ReportCounters(benchmark::State& state, long long stations, int complete)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetItemsProcessed(stations);
    state.counters["elements"] = View().m_arrPmElement.GetSize();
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

void BM_EvaluateRandomStations(benchmark::State& state)
{
    CPmZdView& view = View();
    const double length = bench_line::BuildCurveLine(view, static_cast<int>(state.range(0)));
    SeedRandom(11);
    std::vector<double> stations(kRandomStations);
    for (double& station : stations)
        station = RandomInRange(kStart, kStart + length);
    CZh zh;
    int complete = 0;
    for (auto _ : state) {
        complete = 0;
        for (const double station : stations) {
            zh.station = station;
            complete += view.EvaluateStation(zh, false, false);
        }
        benchmark::DoNotOptimize(zh.elevation);
    }
    if (complete != kRandomStations)
        state.SkipWithError("a station on the line was not evaluated in full");
    state.SetItemsProcessed(state.iterations() * kRandomStations);
    state.counters["elements"] = view.m_arrPmElement.GetSize();
}
BENCHMARK(BM_EvaluateRandomStations)->ArgName("curves")->Arg(20)->Arg(2000);

} // namespace station_evaluation_bench
