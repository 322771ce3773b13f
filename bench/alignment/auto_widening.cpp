// The road designer's run over the long test line cut to 200 and to 2,000 curves of radius 200
// (each widened and superelevated over its spirals), in the same run: ten times the curves should
// cost at most twelve times as much (x_2000_over_200), since rows are appended and never placed
// by a search; and the run over 2,000 curves should cost at most three times appending the same
// rows to the tables in a plain loop (x_plain_append).

#include "bench_line.h"
#include "designaids/road_widening_design.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace auto_widening_bench {

using CLkHpData = CPmZdView::CLkHpData;

CPmZdView& View()
{
    static CPmZdView& view = []() -> CPmZdView& {
        CPmZdView& v = bench_line::View("bench_auto_widening");
        v.m_BzhHdm.SetDefaultsForType(1);
        v.m_BzhHdm.CheckPlates();
        return v;
    }();
    return view;
}

CRoadWideningDesign& Design()
{
    static CRoadWideningDesign design = [] {
        CRoadWideningDesign d;
        d.m_dCrossfall = -0.02;
        d.m_dLaneWidth = 3.75;
        d.BuildSuperelevationRules({});
        d.BuildWideningRules();
        return d;
    }();
    return design;
}

// Times work on emptied tables. The rows they held are freed after the timing: freeing the last
// run's rows, and the heap that leaves behind, is no part of this run.
double SecondsOnEmptyTables(auto&& work)
{
    CPmZdView& view = View();
    const CArray<CLkHpData> widths = std::move(view.m_arrLkData);
    const CArray<CLkHpData> crossfalls = std::move(view.m_arrHpData);
    view.m_arrLkData.RemoveAll();
    view.m_arrHpData.RemoveAll();
    return SecondsOf(work);
}

// The design's run over a line of this many curves.
double DesignSeconds(int curves)
{
    CPmZdView& view = View();
    bench_line::BuildPlan(view, {curves, 190.0, 200.0, 10.0, 0.0});
    CRoadWideningRun run(Design(), view);
    return SecondsOnEmptyTables([&] { run.Run(); });
}

void BM_DesignWidthsAndCrossfalls(benchmark::State& state)
{
    // The fastest of the runs, so that a pause of the machine is not taken for the work's cost.
    double small = 1e9;
    double large = 1e9;
    double plain = 1e9;
    int rows = 0;
    for (auto _ : state) {
        small = std::min(small, DesignSeconds(200));
        large = std::min(large, DesignSeconds(2000));
        CPmZdView& view = View();
        rows = view.m_arrLkData.GetSize() + view.m_arrHpData.GetSize();
        // The reference: the same rows appended one by one.
        const CArray<CLkHpData> widths = view.m_arrLkData;
        const CArray<CLkHpData> crossfalls = view.m_arrHpData;
        plain = std::min(plain, SecondsOnEmptyTables([&] {
            for (int r = 0; r < widths.GetSize(); ++r)
                view.m_arrLkData.Add(widths[r]);
            for (int r = 0; r < crossfalls.GetSize(); ++r)
                view.m_arrHpData.Add(crossfalls[r]);
        }));
        benchmark::DoNotOptimize(view.m_arrHpData.GetData());
    }
    state.counters["rows_2000"] = rows;
    figures::Limit(state, "x_2000_over_200", large / small, 12);
    figures::Limit(state, "x_plain_append", large / plain, 3);
}
BENCHMARK(BM_DesignWidthsAndCrossfalls)->Unit(benchmark::kMillisecond);
} // namespace auto_widening_bench
