// The lane-width drawing of the bench line at 50 km and at 100 km, with a width row every 500 m
// that widens or narrows the carriageways every second row: every plate's edge stretch by
// stretch, sampled along the curves and the changing stretches. The 100 km drawing should take at
// most 2.5 times the 50 km one ("x_100km"), since the rows are scanned once along the line. The
// reference evaluates the same stretch ends in a plain loop and adds their edge points to one
// polyline per plate.

#include "bench_drawing.h"
#include "bench_line.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace lane_width_drawing_bench {

// The line of the length with three plates a side and its width rows, built again only when
// another length is asked for.
CPmZdView& Line(double length)
{
    static double built = 0.0;
    CPmZdView& view = bench_line::View("bench_lane_width_drawing");
    if (built != length) {
        view.m_BzhHdm.SetDefaultsForType(1);
        view.m_BzhHdm.CheckPlates();
        view.m_bAutoStep = 1;
        bench_line::BuildCurveLine(view, static_cast<int>(length / 500.0));
        view.m_arrLkData.RemoveAll();
        for (int k = 1; 500.0 * k < length; ++k) {
            CPmZdView::CLkHpData row;
            row.m_strStation = FormatInt(500 * k);
            for (CArray<CPmZdView::CLkHpData::CBk>* side : {&row.m_arrLeft, &row.m_arrRight}) {
                side->SetSize(view.m_BzhHdm.m_arrLeft.GetSize());
                (*side)[0].m_strText = k / 2 % 2 ? "4.25" : "3.75";
            }
            view.m_arrLkData.Add(row);
        }
        view.m_bWidthsDone = 0;
        if (!view.CheckWidthData())
            std::abort();
        built = length;
    }
    return view;
}

void BM_DrawLaneWidthChanges(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { view.DrawLaneWidthChanges(); });
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    state.counters["polylines"] = drawing.m_arrPolyLines.GetSize();
    state.counters["vertices"] = vertices;
    figures::GrowthLimit(state, "drawing", seconds / static_cast<double>(state.iterations()), 2.5, "x_100km");
}
BENCHMARK(BM_DrawLaneWidthChanges)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainStretchEnds(benchmark::State& state)
{
    CPmZdView& view = Line(static_cast<double>(state.range(0)));
    CDrawView& drawing = bench_drawing::MainDrawing();
    CZh zh;
    for (auto _ : state) {
        drawing.NewDrawing(10);
        const int left = drawing.AddPolyLine("左");
        const int right = drawing.AddPolyLine("右");
        auto addEnds = [&](double station) {
            zh.doneFlags = 0;
            zh.station = station;
            if (!view.EvaluatePlan(zh, false) || !view.EvaluatePlateWidths(zh))
                return;
            for (const CZh::CBk& plate : zh.leftPlates)
                drawing.AddPolyLineVertex(plate.x, plate.y, 0.0, left);
            for (const CZh::CBk& plate : zh.rightPlates)
                drawing.AddPolyLineVertex(plate.x, plate.y, 0.0, right);
        };
        for (const CPmZdView::CPmElement& element : view.m_arrPmElement)
            addEnds(element.m_dStartMileage);
        for (const CPmZdView::CLkHpData& row : view.m_arrLkData)
            addEnds(row.m_dStation);
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
    }
}
BENCHMARK(BM_PlainStretchEnds)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace lane_width_drawing_bench
