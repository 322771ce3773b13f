// Building the accuracy table of a computed levelling net and the record table of a single-run
// levelling line, 1,000 and 10,000 rows, next to formatting as many numbers into a plain array of
// texts. The tables should cost at most three times the plain formatting, and ten times the rows
// at most fifteen times the time.

#include "geometry/number_text.h"
#include "support/row_scaling.h"
#include "traverse/ui/dx_view.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace adjustment_tables_bench {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FillNet(CDxView& view, int rows)
{
    view.ResetData();
    view.m_nTraverseType = CDxModel::Network;
    CString name;
    for (int i = 0; i < rows; ++i) {
        CDxModel::CUnit unit;
        name.Format("P%d", i);
        unit.name = i == 0 ? CString("A") : name;
        if (i == 0 || i == rows - 1)
            unit.textH = i == 0 ? "100" : "120";
        if (i < rows - 1) {
            unit.textHeightDiff = "0.0021";
            unit.textWeight = "0.35";
        }
        view.rows.Add(unit);
    }
}

void FillLine(CDxView& view, int rows)
{
    view.ResetData();
    view.m_nTraverseType = CDxModel::Levelling;
    CString name;
    for (int i = 0; i < rows; ++i) {
        CDxModel::CUnit unit;
        name.Format("L%d", i);
        unit.name = name;
        if (i % 50 == 0)
            unit.textH.Format("%d.000", 100 + i / 50);
        if (i < rows - 1)
            unit.textBacksight = "1.520";
        if (i > 0)
            unit.textForesight = i % 50 == 0 ? "1.500" : "1.499";
        view.rows.Add(unit);
    }
}

// Seconds of building the two tables, and of formatting as many values plainly.
void TimeTables(int rows, double* tables, double* plain)
{
    auto view = std::make_unique<CDxView>();
    view->resize(1200, 800);
    FillNet(*view, rows);
    view->RunAdjustment();
    auto start = std::chrono::steady_clock::now();
    view->BuildTables("JINGDU");
    const int accuracyCells = view->GetRowCount() * view->GetColCount();
    *tables = SecondsSince(start);
    FillLine(*view, rows);
    view->RunAdjustment();
    start = std::chrono::steady_clock::now();
    view->BuildTables("GCHJSH");
    *tables += SecondsSince(start);
    const int recordCells = view->GetRowCount() * view->GetColCount();

    std::vector<CString> texts(static_cast<size_t>(accuracyCells + recordCells));
    start = std::chrono::steady_clock::now();
    for (size_t k = 0; k < texts.size(); ++k)
        texts[k] = FormatDouble(100.0 + 0.0137 * static_cast<double>(k), 3);
    *plain = SecondsSince(start);
    benchmark::DoNotOptimize(texts.data());
}

void BM_AdjustmentTables(benchmark::State& state)
{
    ReportRowScaling(state, TimeTables);
}

BENCHMARK(BM_AdjustmentTables)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace adjustment_tables_bench
