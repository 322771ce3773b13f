// The data-input view's store step against a plain copy: storing a 100,000-row grid of the
// line-crossing kind (six columns, the cells' safe form included) next to a loop that copies the
// same 600,000 texts into the records in the same run. The store should stay within three times
// the copy ("x_copy").

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace data_view_store_bench {

constexpr int kColumns = 6;

CString CellText(int row, int col)
{
    return FormatDouble(row * 10.0 + col * 0.125, 3);
}

CDataView& FilledView(int rows)
{
    CDataView& view = BenchModels().view;
    if (view.m_List.GetRowCount() != rows + 1) {
        LayOutForStore(view, "PMZD_ZHXQJ1", kColumns, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                view.m_List.SetCellText(r, c, CellText(r, c));
    }
    return view;
}

// The reference: the same texts, read from the grid and copied into the records in a loop.
void CopyTexts(const CListEx& grid, int rows)
{
    CString CPmZdView::CZhxQj::*const fields[kColumns] = {
        &CPmZdView::CZhxQj::m_strStartX, &CPmZdView::CZhxQj::m_strStartY,
        &CPmZdView::CZhxQj::m_strEndX,   &CPmZdView::CZhxQj::m_strEndY,
        &CPmZdView::CZhxQj::m_strAzimuth, &CPmZdView::CZhxQj::m_strRemark};
    CArray<CPmZdView::CZhxQj>& list = BenchModels().line.m_arrZhxQj;
    list.RemoveAll();
    list.SetSize(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            list[r].*fields[c] = grid.GetCellText(r, c + 1);
    benchmark::DoNotOptimize(list.GetData());
}

void BM_StoreGrid(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CDataView& view = FilledView(rows);
    double store = 0.0;
    for (auto _ : state) {
        BenchModels().line.m_arrZhxQj.RemoveAll();
        store += SecondsOf([&] { benchmark::DoNotOptimize(view.StoreGridToDoc(TRUE)); });
    }
    double copy = 0.0;
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        copy += SecondsOf([&] { CopyTexts(view.m_List, rows); });
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
    figures::Limit(state, "x_copy", store / copy, 3);
}
BENCHMARK(BM_StoreGrid)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace data_view_store_bench
