// The centre line of the bench line drawn into a bare drawing view, at 50 km and at 100 km:
// straights, 80 m spirals sampled at the automatic step of R 800 (1.41 m), arcs whole and a
// main-point mark at every junction. The 100 km drawing should take at most 2.5 times the 50 km
// one ("x_100km"): nothing in it may grow with the length already drawn.

#include "bench_drawing.h"
#include "bench_line.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace centre_line_drawing_bench {

CPmZdView& Line(double length)
{
    static double built = 0.0;
    CPmZdView& view = bench_line::View("bench_centre_line_drawing");
    if (built != length) {
        bench_line::BuildPlan(view, {static_cast<int>(length / 500.0), 190.0, 800.0, 10.0, 0.0});
        view.m_bAutoStep = 1;
        built = length;
    }
    return view;
}

void BM_DrawCenterLine(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    double seconds = 0.0;
    for (auto _ : state) {
        seconds += SecondsOf([&] {
            drawing.NewDrawing(10);
            view.DrawCenterLine(-1, FALSE);
        });
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
    }
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    state.counters["vertices"] = vertices;
    state.counters["marks"] = drawing.m_nStationMarkCount;
    state.counters["arcs"] = drawing.m_arrArcs.GetSize();
    figures::GrowthLimit(state, "drawing", seconds / static_cast<double>(state.iterations()), 2.5, "x_100km");
}
BENCHMARK(BM_DrawCenterLine)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace centre_line_drawing_bench
