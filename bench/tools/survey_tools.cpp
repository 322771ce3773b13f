// The calculate command on resections of 10,000 and 100,000 rows: every row's point written, its
// four points and three lines drawn. Figure 1: ten times the rows cost at most 15 times the time
// ("x_tenfold"). Figure 2: at 100,000 rows within 3 times a plain loop that reads the same cells,
// resects the same rows, writes the same outputs through the table's setters and makes the same
// drawing calls ("x_plain"). The first, cold run is reported apart ("cold_ms").

#include "bench_drawing.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"
#include "support/seconds_of.h"
#include "support/tool_calculation.h"
#include "tools/ui/aux_view.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace survey_tools_bench {

void ShowRows(CAuxView& view, int rows)
{
    CStringArray& store = view.m_arrToolRows[CAuxModel::FindTool("HFJH")];
    store.SetSize(rows);
    // The points of the worked example moved along, with angles a little off the right angle.
    for (int i = 0; i < rows; ++i)
        store[i].Format("%d,%d,%d,%d,%d,%d,90.%02d,89.%02d", 1000 + i, 1100 + i, 1100 + i, 1000 + i, 1000 + i,
                        900 + i, i % 60, 59 - i % 60);
    view.m_strToolKey.Empty();
    view.SelectTool("HFJH");
}

// The command's input and output alone: every row's cells read, its results written and its
// entities drawn.
double PlainLoop(CAuxView& view)
{
    return SecondsOf([&view] {
        CDrawingBuilder& drawing = bench_drawing::MainDrawing();
        drawing.NewDrawing(14);
        const int decimals = view.m_nCoordDecimals;
        CString name;
        for (int r = 1; r <= view.GetRowCount(); ++r) {
            double p[6];
            for (int c = 0; c < 6; ++c)
                p[c] = atof_c(view.GetCellText(r, c + 1));
            const double alpha = ParseAngleText(view.GetCellText(r, 7));
            const double beta = ParseAngleText(view.GetCellText(r, 8));
            double x = 0.0, y = 0.0;
            Resection(p[0], p[1], p[2], p[3], p[4], p[5], alpha, beta, &x, &y);
            view.SetCellDouble(r, 9, x, decimals);
            view.SetCellDouble(r, 10, y, decimals);
            for (const char* format : {"A%d", "B%d", "C%d"}) {
                name.Format(format, r);
                const int k = format[0] - 'A';
                drawing.AddControlPoint(name, 1, p[2 * k], p[2 * k + 1], "", -1.0, -1.0, -1.0);
            }
            name.Format("P%d", r);
            drawing.AddControlPoint(name, 0, x, y, "", -1.0, -1.0, -1.0);
            for (int k = 0; k < 3; ++k)
                drawing.AddLine("后方交会", p[2 * k], p[2 * k + 1], x, y);
        }
    });
}

void BM_CalculateResections(benchmark::State& state)
{
    tool_calculation::TimeCalculate(state, ShowRows, PlainLoop);
}
BENCHMARK(BM_CalculateResections)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace survey_tools_bench
