// The profile sheet and the superelevation drawing of the bench line at 50 km and at 100 km,
// computed once beforehand, with a crossfall row every 200 m turning between -2 % and 4 %. Each
// 100 km drawing should take at most 2.5 times its 50 km one. The reference walks the same
// stations in a plain loop, adding a design vertex and a band value per station.

#include "bench_drawing.h"
#include "bench_line.h"
#include "alignment/width_crossfall_row.h"
#include "graphics/draw_view.h"

#include <benchmark/benchmark.h>

namespace {

CPmZdView& Line(double length)
{
    static double built = 0.0;
    CPmZdView& view = bench_line::View("bench_profile_sheet");
    if (built != length) {
        view.m_BzhHdm.SetDefaultsForType(1);
        view.m_BzhHdm.CheckPlates();
        view.m_dStationInterval = 20.0;
        view.m_arrHpData.RemoveAll();
        for (int i = 0; 200.0 * i <= length; ++i) {
            CPmZdView::CLkHpData row;
            row.m_strStation = view.FormatStation(bench_line::kStart + 200.0 * i, 1, -100);
            CPmZdView::CLkHpData::CBk lane;
            lane.m_strText = i % 2 ? "4" : "-2";
            row.m_arrLeft.Add(lane);
            row.m_arrRight.Add(lane);
            view.m_arrHpData.Add(row);
        }
        view.m_bCrossfallsDone = 0;
        const double computed = bench_line::BuildCurveLine(view, static_cast<int>(length / 500.0));
        bench_line::ComputeStations(view, computed);
        built = length;
    }
    return view;
}

void Count(benchmark::State& state, const CPmZdView& view, const CDrawView& drawing)
{
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    state.counters["stations"] = view.m_arrZh.GetSize();
    state.counters["vertices"] = vertices;
    state.counters["texts"] = drawing.m_nTextCount;
}

void BM_DrawProfileSheet(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    for (auto _ : state)
        view.DrawProfileSheet();
    Count(state, view, drawing);
}
BENCHMARK(BM_DrawProfileSheet)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DrawSuperelevation(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    for (auto _ : state)
        view.DrawSuperelevation();
    Count(state, view, drawing);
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

} // namespace
