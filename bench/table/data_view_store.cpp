// The data-input view's store step against a plain copy: storing a 100,000-row grid of the
// line-crossing kind (six columns, the cells' safe form included) next to a loop that copies the
// same 600,000 texts into the records in the same run. The store should stay within three times
// the copy ("x_copy").

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/store_against_copy.h"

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

void BM_StoreGrid(benchmark::State& state)
{
    CString CPmZdView::CZhxQj::*const fields[kColumns] = {
        &CPmZdView::CZhxQj::m_strStartX, &CPmZdView::CZhxQj::m_strStartY,
        &CPmZdView::CZhxQj::m_strEndX,   &CPmZdView::CZhxQj::m_strEndY,
        &CPmZdView::CZhxQj::m_strAzimuth, &CPmZdView::CZhxQj::m_strRemark};
    const int rows = static_cast<int>(state.range(0));
    StoreAgainstCopy(state, FilledView(rows), BenchModels().line.m_arrZhxQj, rows, fields);
}
BENCHMARK(BM_StoreGrid)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace data_view_store_bench
