// Storing the measured points of one lining stage against a plain copy: a 200,000-row grid of
// "SD_LXCLDM2" (five stored columns and the computed station column) next to a loop that copies
// the same texts into the records. The store should stay within three times the copy.

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "support/widget_benchmarks.h"
#include "tunnel/sui_dao.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kStage = 2;
constexpr int kStoredColumns = 5;

std::unique_ptr<CVazaDoc> g_doc;
std::unique_ptr<CSuiDao> g_tunnel;
std::unique_ptr<CDataView> g_view;

CDataView& FilledView(int rows)
{
    if (!g_view) {
        g_doc = std::make_unique<CVazaDoc>();
        g_tunnel = std::make_unique<CSuiDao>();
        g_view = std::make_unique<CDataView>();
        g_pDoc = g_doc.get();
        g_pSuiDao = g_tunnel.get();
    }
    CDataView& view = *g_view;
    if (view.m_List.GetRowCount() != rows + 1) {
        view.ShowDataType("SD_LXCLDM2");
        for (int col = 1; col <= kStoredColumns + 1; ++col)
            view.m_List.InsertColumn(col, "数据", LVCFMT_LEFT, 60, col);
        view.m_List.SetRows(rows, [](int r, CStringArray& texts) {
            texts[1] = "P" + FormatInt(r);
            texts[2] = FormatDouble(3500000.0 + r * 0.013, 3);
            texts[3] = FormatDouble(500000.0 + r * 0.017, 3);
            texts[4] = FormatDouble(100.0 + r * 0.001, 3);
            texts[5] = FormatDouble(1200.0 + r * 0.5, 3);
        });
        view.MarkLaidOut();
    }
    return view;
}

void BM_StoreMeasuredPoints(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CDataView& view = FilledView(rows);
    for (auto _ : state) {
        g_tunnel->m_arLxClPt[kStage].RemoveAll();
        benchmark::DoNotOptimize(view.StoreGridToDoc(TRUE));
    }
    state.SetItemsProcessed(state.iterations() * rows * kStoredColumns);
}
BENCHMARK(BM_StoreMeasuredPoints)->Arg(200000)->Unit(benchmark::kMillisecond);

// The reference: the same texts, read from the grid and copied into the records in a loop.
void BM_CopyTexts(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CDataView& view = FilledView(rows);
    const CListEx& grid = view.m_List;
    using R = CSuiDao::CSdLxClPt;
    CString R::*const fields[kStoredColumns] = {&R::m_strName, &R::m_strX, &R::m_strY, &R::m_strH,
                                                &R::m_strCode};
    for (auto _ : state) {
        CArray<R>& list = g_tunnel->m_arLxClPt[kStage];
        list.RemoveAll();
        list.SetSize(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kStoredColumns; ++c)
                list[r].*fields[c] = grid.GetCellText(r, c + 1);
        benchmark::DoNotOptimize(list.GetData());
    }
    state.SetItemsProcessed(state.iterations() * rows * kStoredColumns);
}
BENCHMARK(BM_CopyTexts)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        g_view.reset();
        g_tunnel.reset();
        g_doc.reset();
        g_pDoc = nullptr;
        g_pSuiDao = nullptr;
    });
}
