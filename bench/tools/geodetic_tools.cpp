// The calculate command on the Gauss projection of 10,000 and 100,000 rows: every row's plane
// coordinates written and its point drawn. Figure 1: ten times the rows cost at most 15 times the
// time ("x_tenfold"). Figure 2: at 100,000 rows within 3 times a plain loop that reads the same
// cells, projects the same points, writes the same outputs through the table's setters and draws
// the same points ("x_plain"). The first, cold run is reported apart ("cold_ms").

#include "bench_drawing.h"
#include "geometry/angle_text.h"
#include "support/seconds_of.h"
#include "support/tool_calculation.h"
#include "tools/ui/aux_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace geodetic_tools_bench {

void ShowRows(CAuxView& view, int rows)
{
    CStringArray& store = view.m_arrToolRows[CAuxModel::FindTool("GSZHSH")];
    store.SetSize(rows);
    for (int i = 0; i < rows; ++i)
        store[i].Format("P%d,%d %02d %02d.%04d,%d %02d %02d.%04d", i, 20 + i % 30, i % 60, i % 59, i % 9973,
                        112 + i % 4, (i / 7) % 60, (i / 3) % 59, i % 7919);
    view.m_strToolKey.Empty();
    view.SelectTool("GSZHSH");
}

// The command's input and output alone: every row's cells read, its results written and its
// entities drawn.
double PlainLoop(CAuxView& view)
{
    return SecondsOf([&view] {
        CDrawingBuilder& drawing = bench_drawing::MainDrawing();
        drawing.NewDrawing(14);
        CGeodesy geodesy;
        const CAuxModel::CSettings& s = view.m_set;
        geodesy.SetEllipsoid(s.nCoordSystem, s.bY500km, s.dCustomA, s.dCustomInvF, s.dProjectionHeight,
                             DmsToRadian(s.dAreaLatitude), s.nExpansionMethod);
        const double L0 = DmsToRadian(s.dMeridianBefore);
        const int decimals = view.m_nCoordDecimals;
        for (int r = 1; r <= view.GetRowCount(); ++r) {
            const double B = ParseAngleText(view.GetCellText(r, 2));
            const double L = ParseAngleText(view.GetCellText(r, 3));
            double x = 0.0, y = 0.0;
            geodesy.GaussForward(B, L, L0, &x, &y);
            view.SetCellDouble(r, 4, x, decimals);
            view.SetCellDouble(r, 5, y, decimals);
            drawing.AddControlPoint(view.GetCellText(r, 1), 1, x, y, "", -1.0, -1.0, -1.0);
        }
    });
}

void BM_CalculateGaussProjection(benchmark::State& state)
{
    tool_calculation::TimeCalculate(state, ShowRows, PlainLoop);
}
BENCHMARK(BM_CalculateGaussProjection)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace geodetic_tools_bench
