// The grid's table operations at 10,000 rows (9,999 data rows and the blank one, the largest grid
// whose changes are still snapshotted): filtering half the rows away and sorting, each with its
// undo snapshot and notices, against deleting the same rows one at a time.

#include "geometry/number_text.h"
#include "platform/qt_user_interaction.h"
#include "table/list_calc_dlg.h"
#include "table/list_ex.h"


#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace grid_calc_bench {

constexpr int kDataRows = 9999;

// Column 1 alternates between values inside and outside 0..10; the other columns are filler.
std::unique_ptr<CListEx> MakeCalcGrid()
{
    auto grid = std::make_unique<CListEx>();
    for (int col = 0; col < 10; ++col)
        grid->InsertColumn(col, col == 0 ? "序号" : "数据", LVCFMT_LEFT, 100, col);
    grid->SetRowCount(kDataRows + 1);
    for (int row = 0; row < kDataRows; ++row) {
        grid->SetCellText(row, 1, FormatDouble(row % 2 == 0 ? (row * 7919 % 1000) / 100.0 : 50.0 + row, 3));
        for (int col = 2; col < 10; ++col)
            grid->SetCellText(row, col, FormatDouble(1000.0 + row * 12.345 + col, 3));
    }
    grid->SetCurCell(0, 1);
    return grid;
}

// The filter's and the sort's questions are answered Yes, the reports closed, without a window.
class CAnswerYes : public CQtUserInteraction {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDYES; }
};

void BM_Filter10000Rows(benchmark::State& state)
{
    CAnswerYes answers;
    CUserInteractionScope scope(&answers);
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = MakeCalcGrid();
        CListCalcDlg dialog;
        dialog.m_pList = grid.get();
        dialog.m_dFilterMin = 0;
        dialog.m_dFilterMax = 10;
        dialog.UpdateData(FALSE);
        state.ResumeTiming();
        dialog.OnFilter();
    }
}
BENCHMARK(BM_Filter10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

// Reference: the same rows deleted one by one, without snapshot or notices.
void BM_DeleteRowsOneByOne(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = MakeCalcGrid();
        state.ResumeTiming();
        for (int row = kDataRows - 1; row >= 0; --row)
            if (atof(grid->GetCellText(row, 1)) > 10)
                grid->DeleteItem(row);
    }
}
BENCHMARK(BM_DeleteRowsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Sort10000Rows(benchmark::State& state)
{
    CAnswerYes answers;
    CUserInteractionScope scope(&answers);
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = MakeCalcGrid();
        CListCalcDlg dialog;
        dialog.m_pList = grid.get();
        state.ResumeTiming();
        dialog.OnSort();
    }
}
BENCHMARK(BM_Sort10000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace grid_calc_bench
