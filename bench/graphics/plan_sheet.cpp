// The plan sheet of the bench line at 50 km and at 100 km, computed once beforehand: three plates a
// side traced along the 20 m stations (points between stations on the curves only), a mark per
// station, the centre line element by element with its labels. The 100 km sheet should take at most
// 2.5 times the 50 km one ("x_100km"). The reference walks the same stations in a plain loop,
// adding a mark and the plates' edge points of each station.

#include "bench_drawing.h"
#include "bench_line.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace plan_sheet_bench {

CPmZdView& Line(double length)
{
    return bench_line::PlanDrawingLine("bench_plan_sheet", length);
}

void BM_DrawPlanSheet(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { benchmark::DoNotOptimize(view.DrawPlanSheet(0)); });
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    state.counters["stations"] = view.m_arrZh.GetSize();
    state.counters["vertices"] = vertices;
    state.counters["marks"] = drawing.m_nStationMarkCount;
    figures::GrowthLimit(state, "sheet", seconds / static_cast<double>(state.iterations()), 2.5, "x_100km");
}
BENCHMARK(BM_DrawPlanSheet)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainStationLoop(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    for (auto _ : state) {
        drawing.NewDrawing(10);
        const int left = drawing.AddPolyLine("左");
        const int right = drawing.AddPolyLine("右");
        for (const CZh& zh : view.m_arrZh) {
            drawing.AddStationMark("整桩号", zh.x, zh.y, "", "", 6, zh.azimuth, 1, 0.0);
            for (const CZh::CBk& plate : zh.leftPlates)
                drawing.AddPolyLineVertex(plate.x, plate.y, 0.0, left);
            for (const CZh::CBk& plate : zh.rightPlates)
                drawing.AddPolyLineVertex(plate.x, plate.y, 0.0, right);
        }
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
    }
}
BENCHMARK(BM_PlainStationLoop)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace plan_sheet_bench
