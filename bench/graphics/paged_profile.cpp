// The paged profile of the bench line at 50 km and at 100 km on A3 at 1:1000, computed once
// beforehand: 350 m pages, each with its elevation window, ground, design and grade lines (the
// vertical curves filled in between stations), ruler and grid, every band of the table and the
// page box, then the sheet frames. The 100 km run should take at most 2.5 times the 50 km one
// ("x_100km").
// The reference walks the same stations in a plain loop, starting a page every 350 m and adding
// a design vertex and a band value per station.

#include "bench_drawing.h"
#include "bench_line.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace paged_profile_bench {

constexpr double kPageLength = 350.0;

CPmZdView& Line(double length)
{
    CPmZdView& view = bench_line::ProfileDrawingLine("bench_paged_profile", length);
    view.m_nPaperType = 3;
    return view;
}

// At 1:1000 with texts 2.5 mm high.
CDrawView& Drawing()
{
    CDrawView& drawing = bench_drawing::MainDrawing();
    drawing.m_dOtherScale = 1000.0;
    drawing.m_dOtherTextHeight = 25.0;
    return drawing;
}

void BM_DrawProfilePages(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = Drawing();
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { benchmark::DoNotOptimize(view.DrawProfilePages()); });
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    state.counters["stations"] = view.m_arrZh.GetSize();
    state.counters["sheets"] = drawing.m_nSheetCount;
    state.counters["vertices"] = vertices;
    state.counters["texts"] = drawing.m_nTextCount;
    figures::GrowthLimit(state, "pages", seconds / static_cast<double>(state.iterations()), 2.5, "x_100km");
}
BENCHMARK(BM_DrawProfilePages)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainPagedProfileLoop(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = Drawing();
    for (auto _ : state) {
        drawing.NewDrawing(17);
        int design = -1;
        double pageStart = -1e30, shift = 0.0;
        for (const CZh& zh : view.m_arrZh) {
            if (zh.station > pageStart + kPageLength) {
                pageStart = zh.station;
                shift += 520.0;
                design = drawing.AddPolyLine("纵断面设计线");
            }
            const double y = zh.station - pageStart + shift;
            drawing.AddPolyLineVertex((zh.elevation - 90.0) * 10.0, y, 0.0, design);
            CString text;
            text.Format("%.3f", zh.elevation);
            drawing.AddText("设计高程", text, -100.0, y, 5, 0.0, 0);
        }
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
    }
}
BENCHMARK(BM_PlainPagedProfileLoop)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace paged_profile_bench
