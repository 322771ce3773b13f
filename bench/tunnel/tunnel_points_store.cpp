// Storing the measured points of one lining stage against a plain copy: a 200,000-row grid of
// "SD_LXCLDM2" (five stored columns and the computed station column) next to a loop that copies
// the same texts into the records in the same run. The store should stay within three times the
// copy ("x_copy").

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace tunnel_points_store_bench {

constexpr int kStage = 2;
constexpr int kStoredColumns = 5;

CDataView& FilledView(int rows)
{
    CDataView& view = BenchModels().view;
    if (view.m_List.GetRowCount() != rows + 1) {
        LayOutForStore(view, "SD_LXCLDM2", kStoredColumns + 1, rows);
        view.m_List.SetRows(rows, [](int r, CStringArray& texts) {
            texts[1] = "P" + FormatInt(r);
            texts[2] = FormatDouble(3500000.0 + r * 0.013, 3);
            texts[3] = FormatDouble(500000.0 + r * 0.017, 3);
            texts[4] = FormatDouble(100.0 + r * 0.001, 3);
            texts[5] = FormatDouble(1200.0 + r * 0.5, 3);
        });
    }
    return view;
}

// The reference: the same texts, read from the grid and copied into the records in a loop.
void CopyTexts(const CListEx& grid, int rows)
{
    using R = CSuiDao::CSdLxClPt;
    CString R::*const fields[kStoredColumns] = {&R::m_strName, &R::m_strX, &R::m_strY, &R::m_strH,
                                                &R::m_strCode};
    CArray<R>& list = BenchModels().tunnel.m_arLxClPt[kStage];
    list.RemoveAll();
    list.SetSize(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kStoredColumns; ++c)
            list[r].*fields[c] = grid.GetCellText(r, c + 1);
    benchmark::DoNotOptimize(list.GetData());
}

void BM_StoreMeasuredPoints(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CDataView& view = FilledView(rows);
    double store = 0.0;
    for (auto _ : state) {
        BenchModels().tunnel.m_arLxClPt[kStage].RemoveAll();
        store += SecondsOf([&] { benchmark::DoNotOptimize(view.StoreGridToDoc(TRUE)); });
    }
    double copy = 0.0;
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        copy += SecondsOf([&] { CopyTexts(view.m_List, rows); });
    state.SetItemsProcessed(state.iterations() * rows * kStoredColumns);
    figures::Limit(state, "x_copy", store / copy, 3);
}
BENCHMARK(BM_StoreMeasuredPoints)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace tunnel_points_store_bench
