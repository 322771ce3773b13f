// The paged plan of the bench line at 50 km and at 100 km on A3 at 1:2000, computed once
// beforehand: 700 m pages, each with its centre line and three plates a side traced along the 20 m
// stations (points between stations on the curves), a mark per station, the element labels, the
// page box and north arrow, then the sheet frames. The 100 km run should take at most 2.5 times the
// 50 km one ("x_100km"). The reference walks the same stations in a plain loop, mapping each into
// its page and adding a mark and the centre and plate edge points.

#include "bench_line.h"
#include "app/process_objects.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace paged_plan_bench {

constexpr double kPageLength = 700.0;

// Elements without intersection points, on A3.
CPmZdView& Line(double length)
{
    CPmZdView& view = bench_line::PlanDrawingLine("bench_paged_plan", length);
    view.m_nPlanDataType = 1;
    view.m_nPaperType = 3;
    return view;
}

// Bare, as the model side of the view draws into it.
CDrawView& Drawing()
{
    static CDrawView drawing;
    drawing.m_dOtherScale = 2000.0;
    drawing.m_dOtherTextHeight = 30.0;
    g_pDrawView = &drawing;
    return drawing;
}

void BM_DrawPlanPages(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = Drawing();
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { benchmark::DoNotOptimize(view.DrawPlanPages()); });
    state.counters["stations"] = view.m_arrZh.GetSize();
    state.counters["sheets"] = drawing.m_nSheetCount;
    state.counters["marks"] = drawing.m_nStationMarkCount;
    figures::GrowthLimit(state, "pages", seconds / static_cast<double>(state.iterations()), 2.5, "x_100km");
}
BENCHMARK(BM_DrawPlanPages)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainPagedLoop(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = Drawing();
    for (auto _ : state) {
        drawing.NewDrawing(16);
        int centre = -1, left = -1, right = -1;
        double pageStart = -1e30, originX = 0.0, originY = 0.0, turn = 0.0, shift = 0.0;
        for (const CZh& zh : view.m_arrZh) {
            if (zh.station > pageStart + kPageLength) {
                pageStart = zh.station;
                originX = zh.x;
                originY = zh.y;
                turn = zh.azimuth - kHalfPi;
                shift += 1040.0;
                centre = drawing.AddPolyLine("道路中线");
                left = drawing.AddPolyLine("左");
                right = drawing.AddPolyLine("右");
            }
            double x = 0.0, y = 0.0;
            WorldToLocal(originX, originY, turn, zh.x, zh.y, &x, &y);
            drawing.AddPolyLineVertex(x, y + shift, 0.0, centre);
            drawing.AddStationMark("整桩号", x, y + shift, "", "", 6, zh.azimuth - turn, 1, 0.0);
            for (const CZh::CBk& plate : zh.leftPlates) {
                WorldToLocal(originX, originY, turn, plate.x, plate.y, &x, &y);
                drawing.AddPolyLineVertex(x, y + shift, 0.0, left);
            }
            for (const CZh::CBk& plate : zh.rightPlates) {
                WorldToLocal(originX, originY, turn, plate.x, plate.y, &x, &y);
                drawing.AddPolyLineVertex(x, y + shift, 0.0, right);
            }
        }
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
    }
}
BENCHMARK(BM_PlainPagedLoop)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace paged_plan_bench
