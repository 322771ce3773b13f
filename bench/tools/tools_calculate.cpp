// The calculate command on inverse plane coordinates of 10,000 and 100,000 rows: every row's
// azimuth and distance written, its two points and its line drawn. Figure 1: ten times the rows
// cost at most 15 times the time ("x_tenfold"). Figure 2: at 100,000 rows within 3 times a plain
// loop that reads the same cells, writes the same outputs through the table's setters and makes
// the same drawing calls ("x_plain"). The first, cold run is reported apart ("cold_ms").

#include "bench_drawing.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"
#include "support/seconds_of.h"
#include "support/tool_calculation.h"
#include "tools/ui/aux_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tools_calculate_bench {

void ShowRows(CAuxView& view, int rows)
{
    CStringArray& store = view.m_arrToolRows[CAuxModel::FindTool("PMZBFSH")];
    store.SetSize(rows);
    for (int i = 0; i < rows; ++i)
        store[i].Format("A%d,%.3f,%.3f,B%d,%.3f,%.3f", i, 3500000.0 + i, 500000.0 + i, i,
                        3500100.0 + i % 97, 500050.0 + i % 89);
    view.m_strToolKey.Empty();
    view.SelectTool("PMZBFSH");
}

// The command's input and output alone: every row's cells read, its results written and its
// entities drawn.
double PlainLoop(CAuxView& view)
{
    return SecondsOf([&view] {
        CDrawingBuilder& drawing = bench_drawing::MainDrawing();
        drawing.NewDrawing(14);
        const int angleDecimals = view.m_nAngleDecimals;
        const int distanceDecimals = view.m_nDistanceDecimals;
        for (int r = 1; r <= view.GetRowCount(); ++r) {
            const double xs = atof_c(view.GetCellText(r, 2));
            const double ys = atof_c(view.GetCellText(r, 3));
            const double xe = atof_c(view.GetCellText(r, 5));
            const double ye = atof_c(view.GetCellText(r, 6));
            double azimuth = 0.0, distance = 0.0;
            InverseAzimuth(xs, ys, xe, ye, &azimuth, &distance);
            view.SetCellAngle(r, 7, azimuth, angleDecimals);
            view.SetCellDouble(r, 8, distance, distanceDecimals);
            drawing.AddControlPoint(view.GetCellText(r, 1), 1, xs, ys, "", -1.0, -1.0, -1.0);
            drawing.AddControlPoint(view.GetCellText(r, 4), 1, xe, ye, "", -1.0, -1.0, -1.0);
            drawing.AddLine("坐标反算", xs, ys, xe, ye);
        }
    });
}

void BM_CalculateInversePlaneCoordinates(benchmark::State& state)
{
    tool_calculation::TimeCalculate(state, ShowRows, PlainLoop);
}
BENCHMARK(BM_CalculateInversePlaneCoordinates)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace tools_calculate_bench
