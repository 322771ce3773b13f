// Placing 200 and 2,000 piers of the sample highway template along the benchmark line: station,
// centre, axes and the six components with their units, built afresh for every pier. Ten times
// the piers should cost at most fifteen times the time ("x_tenfold").

#include "bench_line.h"

#include "bridge/bridge.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace pier_placement_bench {

constexpr double kLength = 20000.0;

CPmZdView& PlacementLine()
{
    static bool built = false;
    CPmZdView& view = bench_line::View("bench_pier_placement");
    if (!built) {
        bench_line::BuildCurveLine(view, static_cast<int>(kLength / 500.0));
        bench_line::PrepareForSections(view, kLength);
        built = true;
    }
    return view;
}

void BM_PlacePiers(benchmark::State& state)
{
    CPmZdView& view = PlacementLine();
    CBridge model;
    g_pPmZdView = &view;
    g_pBridge = &model;
    const int count = static_cast<int>(state.range(0));
    CBridge::CQl bridge;
    bridge.m_aDt.SetSize(count);
    for (int i = 0; i < count; ++i) {
        CBridge::CQlDt& pier = bridge.m_aDt[i];
        pier.m_strName = FormatInt(i) + "#墩";
        pier.m_strStation = view.FormatStation(bench_line::kStart + (i + 0.5) * kLength / count, 1, -100);
        pier.m_strCenter = i % 2 ? "垂直偏移;1.5;夹角;80;夹角;90" : "斜向偏移;0;夹角;90;平行中线;";
        pier.m_strJg = "示例公路桥墩";
    }
    int faults = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        seconds += SecondsOf([&] {
            for (CBridge::CQlDt& pier : bridge.m_aDt)
                faults += pier.ComputePlacement().IsEmpty() ? 0 : 1;
        });
        benchmark::DoNotOptimize(bridge.m_aDt[count - 1].m_dCenterX);
    }
    if (faults > 0)
        state.SkipWithError("a pier of the benchmark line was not placed");
    state.SetComplexityN(count);
    figures::GrowthLimit(state, "placement", seconds / static_cast<double>(state.iterations()), 15);
    g_pBridge = nullptr;
    g_pPmZdView = nullptr;
}
BENCHMARK(BM_PlacePiers)->Arg(200)->Arg(2000)->Complexity();
} // namespace pier_placement_bench
