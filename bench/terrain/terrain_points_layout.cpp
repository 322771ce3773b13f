// The points of a terrain model shown in the data-input grid: 500,000 surveyed points of five
// texts each, against the same cells set into a grid sized at once with painting held off, in the
// same run. The layout should stay within twice the plain setting ("x_plain"): it must neither
// grow the rows one by one nor repaint per cell.

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace terrain_points_layout_bench {

constexpr int kPoints = 500000;
constexpr int kColumns = 5;

CDataView& View()
{
    static CDataView& view = []() -> CDataView& {
        DataViewModels& models = BenchModels();
        models.view.resize(800, 300);
        models.view.show();
        CArray<CHdm::CTinPt>& points = models.sections.m_arTinPt[0];
        points.SetSize(kPoints);
        for (int k = 0; k < kPoints; ++k) {
            points[k].m_strName = "P" + FormatInt(k);
            points[k].m_strX = FormatDouble(3000000.0 + (k % 1000) * 2.5, 3);
            points[k].m_strY = FormatDouble(500000.0 + (k / 1000) * 2.5, 3);
            points[k].m_strH = FormatDouble(100.0 + (k % 97) * 0.1, 3);
            points[k].m_strCode = k % 3 ? "地面" : "陡坎";
        }
        return models.view;
    }();
    return view;
}

// The reference: the same columns and cells, the rows made at once, no repaint until the end.
void SetSameCells(CDataView& view)
{
    const CArray<CHdm::CTinPt>& points = BenchModels().sections.m_arTinPt[0];
    view.ShowDataType("");
    CListEx& grid = view.m_List;
    for (int c = 1; c <= kColumns; ++c)
        grid.InsertColumn(c, "", LVCFMT_LEFT, 75, -1);
    grid.SetRedraw(FALSE);
    grid.SetRowCount(kPoints + 1);
    for (int k = 0; k < kPoints; ++k) {
        const CHdm::CTinPt& point = points[k];
        grid.SetCellText(k, 1, point.m_strName);
        grid.SetCellText(k, 2, point.m_strX);
        grid.SetCellText(k, 3, point.m_strY);
        grid.SetCellText(k, 4, point.m_strH);
        grid.SetCellText(k, 5, point.m_strCode);
    }
    grid.SetRedraw(TRUE);
    benchmark::DoNotOptimize(grid.GetRowCount());
}

void BM_ShowTerrainPoints(benchmark::State& state)
{
    CDataView& view = View();
    double layout = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        layout += SecondsOf([&] {
            view.ShowDataType("");
            view.ShowDtmPoints(0);
        });
        if (view.m_List.GetRowCount() != kPoints + 1)
            state.SkipWithError("the layout made another number of rows");
        plain += ReferenceSecondsOf(state, [&] { SetSameCells(view); });
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    figures::Limit(state, "x_plain", layout / plain, 2);
}
BENCHMARK(BM_ShowTerrainPoints)->Unit(benchmark::kMillisecond);

} // namespace terrain_points_layout_bench
