// The "计算" command of the plan table against the plan computation alone: a 1,000-point
// intersection-point table is stored, computed and given its station hints, next to
// CPmZdView::ComputePlan on the same records in the same run. The command should stay within 1.5
// times the computation ("x_plan") and repaint the grid once ("grid_paints").

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

namespace data_view_compute_bench {

constexpr int kPoints = 1000;

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A zigzag line: a point every 300 m along X, 100 m to either side, a 150 m radius at each turn.
CDataView& PlanView()
{
    static CDataView& laidOut = []() -> CDataView& {
        CDataView& view = BenchModels().view;
        view.resize(900, 400);
        view.show();
        view.ShowDataType("PMZD_PM");
        CListEx& grid = view.m_List;
        grid.SetRowCount(kPoints + 1);
        for (int i = 0; i < kPoints; ++i) {
            grid.SetCellText(i, 1, i == 0 ? CString("QD") : "JD" + FormatInt(i));
            grid.SetCellText(i, 3, FormatDouble(300.0 * i, 3));
            grid.SetCellText(i, 4, FormatDouble(i % 2 ? 100.0 : -100.0, 3));
            if (i > 0 && i < kPoints - 1)
                grid.SetCellText(i, 6, "150");
        }
        grid.SetCellText(0, 2, "0");
        grid.SetCurCell(0, 1);
        view.StoreGridToDoc(TRUE);
        return view;
    }();
    return laidOut;
}

void BM_ComputeCommand(benchmark::State& state)
{
    CDataView& view = PlanView();
    double command = 0.0;
    double plan = 0.0;
    for (auto _ : state) {
        command += SecondsOf([&] { view.OnCompute(); });
        plan += ReferenceSecondsOf(state, [] { benchmark::DoNotOptimize(BenchModels().line.ComputePlan()); });
    }
    PaintCounter counter;
    QWidget* cells = view.m_List.viewport();
    QApplication::processEvents();
    cells->installEventFilter(&counter);
    view.OnCompute();
    QApplication::processEvents();
    cells->removeEventFilter(&counter);
    figures::Limit(state, "grid_paints", counter.paints, 1);
    state.counters["last_station_hint_set"] = view.m_List.GetCellHint(kPoints - 1, 2).IsEmpty() ? 0 : 1;
    figures::Limit(state, "x_plan", command / plan, 1.5);
}
BENCHMARK(BM_ComputeCommand)->Unit(benchmark::kMillisecond);

} // namespace data_view_compute_bench
