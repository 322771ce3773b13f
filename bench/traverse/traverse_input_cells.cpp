// The cell rules of the traverse input table after one edit, on networks of 1,000 and 10,000 rows,
// next to a plain loop that sets every cell's protection and text once. Ten times the rows should
// cost at most fifteen times the time, and the 10,000-row pass at most three times the plain loop.

#include "support/row_scaling.h"
#include "traverse/ui/dx_view.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace traverse_input_cells_bench {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of the rules after one typed side, and of the plain loop over the same table.
void TimeCells(int rows, double* rules, double* plain)
{
    auto view = std::make_unique<CDxView>();
    view->resize(1200, 800);
    view->ResetData();
    view->m_nTraverseType = CDxModel::Network;
    view->rows.SetSize(rows);
    CString name;
    for (int i = 0; i < rows; ++i) {
        CDxModel::CUnit& unit = view->rows[i];
        name.Format("P%d", i);
        unit.name = name;
        unit.textAngle = "90 00 00";
        unit.textSide = "120.345";
        unit.textHeightDiff = "0.021";
    }
    view->BuildTables(CDxView::kInputTable);
    view->SetCellText(rows / 2, 3, "98.765");
    auto start = std::chrono::steady_clock::now();
    view->UpdateInputCells();
    *rules = SecondsSince(start);

    const int columns = view->GetColCount();
    start = std::chrono::steady_clock::now();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            view->SetCellReadOnly(r, c, FALSE);
            view->SetCellText(r, c, "1");
        }
    *plain = SecondsSince(start);
    benchmark::DoNotOptimize(view->GetCellText(rows, columns));
}

void BM_TraverseInputCells(benchmark::State& state)
{
    ReportRowScaling(state, TimeCells);
}

BENCHMARK(BM_TraverseInputCells)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace traverse_input_cells_bench
