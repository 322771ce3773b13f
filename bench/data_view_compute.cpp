// The "计算" command of the plan table against the plan computation alone: a 1,000-point
// intersection-point table is stored, computed and given its station hints, next to
// CPmZdView::ComputePlan on the same records. The command should stay within 1.5 times the
// computation and repaint the grid once.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <memory>

namespace {

constexpr int kPoints = 1000;

// The view and the models are widgets or hold them: they end in main, before the application
// object.
std::unique_ptr<CVazaDoc> g_doc;
std::unique_ptr<CPmZdView> g_line;
std::unique_ptr<CDataView> g_view;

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
    if (g_view)
        return *g_view;
    g_doc = std::make_unique<CVazaDoc>();
    g_line = std::make_unique<CPmZdView>();
    g_view = std::make_unique<CDataView>();
    g_pDoc = g_doc.get();
    g_pPmZdView = g_line.get();
    CDataView& view = *g_view;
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
}

void BM_ComputeCommand(benchmark::State& state)
{
    CDataView& view = PlanView();
    for (auto _ : state)
        view.OnCompute();
    PaintCounter counter;
    QWidget* cells = view.m_List.viewport();
    QApplication::processEvents();
    cells->installEventFilter(&counter);
    view.OnCompute();
    QApplication::processEvents();
    cells->removeEventFilter(&counter);
    state.counters["grid_paints"] = counter.paints;
    state.counters["last_station_hint_set"] = view.m_List.GetCellHint(kPoints - 1, 2).IsEmpty() ? 0 : 1;
}
BENCHMARK(BM_ComputeCommand)->Unit(benchmark::kMillisecond);

void BM_ComputePlanAlone(benchmark::State& state)
{
    PlanView();
    for (auto _ : state)
        benchmark::DoNotOptimize(g_line->ComputePlan());
}
BENCHMARK(BM_ComputePlanAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        g_view.reset();
        g_line.reset();
        g_doc.reset();
        g_pDoc = nullptr;
        g_pPmZdView = nullptr;
    });
}
