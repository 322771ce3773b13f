// Editing the plan table of the running program: one cell of an intersection point confirmed
// through the grid's end of edit (the store, the recompute, the hints and the drawing it causes,
// until the program is idle again), and a click on another row, at 5,000 intersection points
// next to 50 in the same process. The 5,000-point edit should stay within 5 times the 50-point one
// ("x_50_points"), and the row click within 2 times.

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/startup_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "support/figures.h"
#include "support/widget_benchmarks.h"

#include <QApplication>
#include <QSettings>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace plan_table_edit_bench {

// The program started offscreen, as main() starts it, with the plan table shown.
std::unique_ptr<CProcessObjects> g_program;

CDataView& PlanTable(int points)
{
    if (!g_program) {
        QSettings("Orvane", "Tesselin").clear();
        g_program = std::make_unique<CProcessObjects>();
        g_program->theApp.InitInstance();
        QApplication::processEvents();
    }
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_PM");
    CListEx& grid = view.m_List;
    // Legs of 300 to 1,500 m turning left and right by 8 to 30 degrees; at each point 40 to 100 m
    // spirals around an arc of up to 2,000 m whose tangents take no more than 45 % of either leg.
    std::vector<double> legs(points), turns(points);
    for (int i = 0; i < points; ++i) {
        legs[i] = 300.0 + (i * 271) % 1201;
        turns[i] = (i % 2 ? 1.0 : -1.0) * (8.0 + (i * 7) % 23) * M_PI / 180.0;
    }
    double x = 3500000.0, y = 500000.0, azimuth = 0.3;
    grid.SetRows(points, [&](int i, CStringArray& texts) {
        texts[1] = i == 0 ? CString("QD") : (i == points - 1 ? CString("ZD") : "JD" + FormatInt(i));
        texts[3] = FormatDouble(x, 3);
        texts[4] = FormatDouble(y, 3);
        if (i > 0 && i < points - 1) {
            const double spiral = 40 + (i * 37) % 61;
            const double turn = std::fabs(turns[i]);
            const double tangent = 0.45 * std::min(legs[i - 1], legs[i]) - spiral / 2.0;
            // Long enough that the spirals leave an arc, short enough for the legs.
            const double radius = std::max(1.2 * spiral / turn, std::min(2000.0, tangent / std::tan(turn / 2.0)));
            texts[6] = FormatDouble(std::ceil(radius / 10.0) * 10.0, 0);
            texts[5] = FormatDouble(spiral, 0);
            texts[7] = texts[5];
        }
        azimuth += turns[i];
        x += legs[i] * std::cos(azimuth);
        y += legs[i] * std::sin(azimuth);
    });
    grid.SetCellText(0, 2, "0");
    view.StoreGridToDoc(TRUE);
    view.OnCompute();
    QApplication::processEvents();
    return view;
}

// A radius typed anew, as the edit box reports it.
void ConfirmEdit(CListEx& grid, int row, const CString& radius)
{
    grid.SetCurCell(row, 6);
    std::string typed = radius.str();
    NMLVDISPINFO info;
    info.item.iItem = row;
    info.item.iSubItem = 6;
    info.item.pszText = typed.data();
    grid.OnEditEnd(&info, &grid.m_wndEdit);
    QApplication::processEvents();
}

// The milliseconds of one action, and at 5,000 points against the 50-point run before.
void Record(benchmark::State& state, const char* action, double seconds, double limit)
{
    const double millis = 1000.0 * seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = millis;
    figures::GrowthLimit(state, action, millis, limit, "x_50_points");
}

void BM_ConfirmEdit(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CListEx& grid = PlanTable(points).m_List;
    const int row = points / 2;
    // A smaller radius still fits between the legs.
    const CString radii[] = {grid.GetCellText(row, 6), FormatInt(atoi(grid.GetCellText(row, 6)) - 10)};
    int k = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        ConfirmEdit(grid, row, radii[++k % 2]);
    Record(state, "edit", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5);
}
BENCHMARK(BM_ConfirmEdit)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClickRow(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CListEx& grid = PlanTable(points).m_List;
    int k = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        grid.SelectCells(points / 2 + k++ % 2, 2, 0);
        QApplication::processEvents();
    }
    Record(state, "click", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2);
}
BENCHMARK(BM_ClickRow)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool g_released = ReleaseBeforeExit([] {
    if (g_program)
        g_program->theApp.ExitInstance();
    g_program.reset();
});
} // namespace plan_table_edit_bench
