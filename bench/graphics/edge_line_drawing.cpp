// Four edge lines of the 100 km line drawn at a 1 m step, in vertices per second, against one
// plan evaluation per station along the same line in the same run (aim: a vertex costs no more
// than two plan evaluations, "x_evaluation"), and against one evaluation per metre of the
// clothoids only, where nearly every vertex lies. Each edge line widens by 1.5 m over 50 m every
// 2 km and holds its offset between, so the drawing samples both transitions and clothoids and
// takes arcs and straights whole.

#include "bench_line.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace edge_line_drawing_bench {

using bench_line::kStart;
constexpr double kLength = 100000.0;

CPmZdView& View()
{
    return bench_line::View("bench_edge_line_drawing");
}

// Rows of an edge line, stations counted from the line's start: widening and narrowing in turn
// every 2 km.
CString EdgeRows(double offset)
{
    CString rows;
    for (int k = 0; k * 2000.0 < kLength; ++k) {
        const double start = k * 2000.0 + 1000.0;
        const double wide = k % 2 ? offset : offset + 1.5;
        CString row;
        row.Format("%.0f,%.3f,,,,|%.0f,%.3f,,,,|", start, k % 2 ? offset + 1.5 : offset,
                   start + 50.0, wide);
        rows += row;
    }
    return rows;
}

CPmZdView& Line()
{
    static bool built = false;
    CPmZdView& view = View();
    if (!built) {
        bench_line::BuildPlan(view, {200, 190.0, 800.0, 10.0, 0.0});
        view.m_BzhHdm.SetDefaultsForType(1);
        view.m_BzhHdm.m_nWidthType = 1;
        view.m_BzhHdm.CheckPlates();
        view.m_bAutoStep = 1;
        view.m_arrDlBxLeft.SetSize(2);
        view.m_arrDlBxRight.SetSize(2);
        for (int i = 0; i < 2; ++i) {
            view.m_arrDlBxLeft[i].SetSideElementReference(&view, 1, i);
            view.m_arrDlBxLeft[i].m_strInput = EdgeRows(3.75 + 3.0 * i);
            view.m_arrDlBxRight[i].SetSideElementReference(&view, 0, i);
            view.m_arrDlBxRight[i].m_strInput = EdgeRows(3.75 + 3.0 * i);
        }
        built = true;
    }
    return view;
}

// Bare, as the combined drawings use it: the model side of the view.
CDrawView& Drawing()
{
    static CDrawView drawing;
    return drawing;
}

int DrawFourEdgeLines(CPmZdView& view, CDrawView& drawing)
{
    drawing.NewDrawing(10);
    for (int i = 0; i < 2; ++i) {
        view.m_arrDlBxLeft[i].DrawEdgeLine(drawing);
        view.m_arrDlBxRight[i].DrawEdgeLine(drawing);
    }
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyline : drawing.m_arrPolyLines)
        vertices += polyline.m_arrX.GetSize();
    return vertices;
}

constexpr int kEvaluations = static_cast<int>(kLength) + 1;

// The reference: one plan evaluation per metre, as in the station evaluation benchmark; the
// stations placed.
int EvaluatePlan(CPmZdView& view)
{
    CZh zh;
    int placed = 0;
    for (int i = 0; i < kEvaluations; ++i) {
        zh.station = kStart + i;
        placed += view.EvaluatePlan(zh, false);
    }
    benchmark::DoNotOptimize(zh.x);
    return placed;
}

void BM_DrawFourEdgeLines(benchmark::State& state)
{
    CPmZdView& view = Line();
    CDrawView& drawing = Drawing();
    int vertices = DrawFourEdgeLines(view, drawing);
    int placed = 0;
    double drawn = 0.0;
    double evaluated = 0.0;
    for (auto _ : state) {
        drawn += SecondsOf([&] { vertices = DrawFourEdgeLines(view, drawing); });
        benchmark::DoNotOptimize(drawing.m_arrPolyLines.GetData());
        evaluated += ReferenceSecondsOf(state, [&] { placed = EvaluatePlan(view); });
    }
    state.SetItemsProcessed(state.iterations() * vertices);
    state.counters["vertices"] = vertices;
    state.counters["placed"] = placed;
    figures::Limit(state, "x_evaluation", (drawn / vertices) / (evaluated / kEvaluations), 2);
}
BENCHMARK(BM_DrawFourEdgeLines)->Unit(benchmark::kMillisecond);

// Arcs and straights cost less to evaluate than clothoids, and the drawing takes them whole: this
// reference evaluates what the drawing samples.
void BM_EvaluatePlanOnClothoids(benchmark::State& state)
{
    CPmZdView& view = Line();
    std::vector<double> stations;
    const CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    for (int k = 0; k + 1 < chain.GetSize(); ++k) {
        if (chain[k].m_cType != 'H')
            continue;
        for (double s = chain[k].m_dStartMileage; s < chain[k + 1].m_dStartMileage; s += 1.0)
            stations.push_back(s);
    }
    CZh zh;
    int placed = 0;
    for (auto _ : state) {
        placed = 0;
        for (const double station : stations) {
            zh.station = station;
            placed += view.EvaluatePlan(zh, false);
        }
        benchmark::DoNotOptimize(zh.x);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(stations.size()));
    state.counters["placed"] = placed;
}
BENCHMARK(BM_EvaluatePlanOnClothoids)->Unit(benchmark::kMillisecond);

} // namespace edge_line_drawing_bench
