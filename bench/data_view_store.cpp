// The data-input view's store step against a plain copy: storing a 100,000-row grid of the
// line-crossing kind (six columns, the cells' safe form included) next to a loop that copies the
// same 600,000 texts into the records. The store should stay within three times the copy.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 6;

// The view and the models are widgets or hold them: they end in main, before the application
// object.
std::unique_ptr<CVazaDoc> g_doc;
std::unique_ptr<CPmZdView> g_line;
std::unique_ptr<CDataView> g_view;

CString CellText(int row, int col)
{
    return FormatDouble(row * 10.0 + col * 0.125, 3);
}

CDataView& FilledView(int rows)
{
    if (!g_view) {
        g_doc = std::make_unique<CVazaDoc>();
        g_line = std::make_unique<CPmZdView>();
        g_view = std::make_unique<CDataView>();
        g_pDoc = g_doc.get();
        g_pPmZdView = g_line.get();
    }
    CDataView& view = *g_view;
    if (view.m_List.GetRowCount() != rows + 1) {
        view.ShowDataType("PMZD_ZHXQJ1");
        for (int col = 1; col <= kColumns; ++col)
            view.m_List.InsertColumn(col, "数据", LVCFMT_LEFT, 60, col);
        view.m_List.SetRowCount(rows + 1);
        for (int r = 0; r < rows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                view.m_List.SetCellText(r, c, CellText(r, c));
        view.MarkLaidOut();
    }
    return view;
}

void BM_StoreGrid(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CDataView& view = FilledView(rows);
    for (auto _ : state) {
        g_line->m_arrZhxQj.RemoveAll();
        benchmark::DoNotOptimize(view.StoreGridToDoc(TRUE));
    }
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}
BENCHMARK(BM_StoreGrid)->Arg(100000)->Unit(benchmark::kMillisecond);

// The reference: the same texts, read from the grid and copied into the records in a loop.
void BM_CopyTexts(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CDataView& view = FilledView(rows);
    const CListEx& grid = view.m_List;
    CString CPmZdView::CZhxQj::*const fields[kColumns] = {
        &CPmZdView::CZhxQj::m_strStartX, &CPmZdView::CZhxQj::m_strStartY,
        &CPmZdView::CZhxQj::m_strEndX,   &CPmZdView::CZhxQj::m_strEndY,
        &CPmZdView::CZhxQj::m_strAzimuth, &CPmZdView::CZhxQj::m_strRemark};
    for (auto _ : state) {
        CArray<CPmZdView::CZhxQj>& list = g_line->m_arrZhxQj;
        list.RemoveAll();
        list.SetSize(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                list[r].*fields[c] = grid.GetCellText(r, c + 1);
        benchmark::DoNotOptimize(list.GetData());
    }
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}
BENCHMARK(BM_CopyTexts)->Arg(100000)->Unit(benchmark::kMillisecond);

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
