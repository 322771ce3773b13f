// The profile sheet and the superelevation drawing of the bench line at 50 km and at 100 km,
// computed once beforehand, with a crossfall row every 200 m turning between -2 % and 4 %. Each 100
// km drawing should take at most 2.5 times its 50 km one ("x_100km"). The reference walks the same
// stations in a plain loop, adding a design vertex and a band value per station.

#include "bench_drawing.h"
#include "bench_line.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace profile_sheet_bench {

CPmZdView& Line(double length)
{
    return bench_line::ProfileDrawingLine("bench_profile_sheet", length);
}

// The drawing's counts, and its time against the 50 km drawing's.
void Count(benchmark::State& state, const char* name, double seconds, const CPmZdView& view,
           const CDrawView& drawing)
{
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    state.counters["stations"] = view.m_arrZh.GetSize();
    state.counters["vertices"] = vertices;
    state.counters["texts"] = drawing.m_nTextCount;
    figures::GrowthLimit(state, name, seconds / static_cast<double>(state.iterations()), 2.5, "x_100km");
}

void BM_DrawProfileSheet(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { view.DrawProfileSheet(); });
    Count(state, "profile", seconds, view, drawing);
}
BENCHMARK(BM_DrawProfileSheet)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DrawSuperelevation(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { view.DrawSuperelevation(); });
    Count(state, "superelevation", seconds, view, drawing);
}
BENCHMARK(BM_DrawSuperelevation)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainProfileLoop(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    for (auto _ : state) {
        drawing.NewDrawing(17);
        const int design = drawing.AddPolyLine("纵断面路面线");
        for (const CZh& zh : view.m_arrZh) {
            drawing.AddPolyLineVertex(zh.elevation * 10.0, zh.station, 0.0, design);
            CString text;
            text.Format("%.3f", zh.elevation);
            drawing.AddText("设计高程", text, -100.0, zh.station, 5, 0.0, 0);
        }
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
    }
}
BENCHMARK(BM_PlainProfileLoop)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace profile_sheet_bench
