// The tunnel centre line in plan over a 20 km stretch of the bench line, its offset changing every
// 200 m so that every piece off the straights is a polyline at 1 m, next to the tunnel centre
// evaluated at the same 1 m stations. The drawing, the line's own centre line included, should
// take at most 1.5 times the evaluations (x_evaluate).

#include "bench_line.h"

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tunnel_centre_plan_bench {

constexpr int kLineCurves = 40;  // 500 m each
constexpr double kStretch = 20000.0;
constexpr double kOffsetSpacing = 200.0;

CPmZdView& Line()
{
    static CPmZdView& view = []() -> CPmZdView& {
        CPmZdView& line = bench_line::View("bench_tunnel_centre_plan");
        bench_line::BuildCurveLine(line, kLineCurves);
        line.m_bGroundLineDone = line.m_bWidthsDone = line.m_bCrossfallsDone = line.m_bJunctionsDone = 1;
        g_pPmZdView = &line;
        return line;
    }();
    return view;
}

CDrawView& Drawing()
{
    static CDrawView drawing;
    g_pDrawView = &drawing;
    return drawing;
}

// One layout row over the stretch and an offset row every 200 m, swinging between 0 and 1.5.
CSuiDao& Tunnel()
{
    static CSuiDao tunnel;
    if (!tunnel.m_arShjDmSet.IsEmpty())
        return tunnel;
    CSuiDao::CSdShjDmSet row;
    row.m_strStartStation = "0";
    row.m_strEndStation = FormatDouble(kStretch, 3);
    row.m_strStartSection = "示例隧道";
    tunnel.m_arShjDmSet.Add(row);
    for (double s = 0.0; s <= kStretch; s += kOffsetSpacing) {
        CSuiDao::CSdZhx offset;
        offset.m_strStation = FormatDouble(s, 3);
        offset.m_strValue = static_cast<int>(s / kOffsetSpacing) % 2 ? "1.5" : "0";
        tunnel.m_arZhx.Add(offset);
    }
    return tunnel;
}

void BM_CentreLinePlanAgainstEvaluations(benchmark::State& state)
{
    Line();
    CDrawView& drawing = Drawing();
    CSuiDao& tunnel = Tunnel();
    if (!tunnel.CheckOffsetTable()) {
        state.SkipWithError("the offset table was refused");
        return;
    }
    // Once before measuring, so that neither side pays for the drawing's first memory.
    tunnel.DrawCentreLinePlan(10);
    double plan = 0.0, evaluations = 0.0;
    for (auto _ : state) {
        plan += SecondsOf([&] { tunnel.DrawCentreLinePlan(10); });
        evaluations += SecondsOf([&] {
            double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0, sum = 0.0;
            for (double s = 0.0; s <= kStretch; s += 1.0) {
                tunnel.EvaluateTunnelCentre(bench_line::kStart + s, offset, x, y, h, azimuth, 0);
                sum += x;
            }
            benchmark::DoNotOptimize(sum);
        });
    }
    int vertices = 0;
    for (const CDrawView::CPolyLine& polyLine : drawing.m_arrPolyLines)
        vertices += polyLine.m_arrX.GetSize();
    state.counters["vertices"] = vertices;
    state.counters["stakes"] = drawing.m_nStationMarkCount;
    figures::Limit(state, "x_evaluate", plan / evaluations, 1.5);
}
BENCHMARK(BM_CentreLinePlanAgainstEvaluations)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace tunnel_centre_plan_bench
