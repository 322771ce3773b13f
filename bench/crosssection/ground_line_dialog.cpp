// The ground-line dialog on one stake whose sides hold 200 and 2,000 points: loading the row,
// sorting both sides (by offset, and by the distance of coordinates from the centre point) and
// storing the row. The 2,000-point run should cost at most twelve times the 200-point run
// ("x_tenfold"): the point grids are filled at once, the sort is not quadratic and the join
// appends in one pass.

#include "app/process_objects.h"
#include "crosssection/ui/dmx_input_dlg.h"
#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace ground_line_dialog_bench {

// Points stand outward in reverse order, so that the sort has every row to move.
CString SidePoints(int count, double side, bool coordinates)
{
    CString text;
    for (int k = count; k >= 1; --k) {
        if (k < count)
            text += "|";
        const CString offset = FormatDouble(side * k * 0.5, 3);
        const CString height = FormatDouble(100.0 - k * 0.01, 3);
        text += coordinates ? "100;" + offset + ";" + height : FormatDouble(k * 0.5, 3) + ";" + height;
    }
    return text;
}

CDataView& PreparedView()
{
    static CDataView& view = []() -> CDataView& {
        DataViewModels& models = BenchModels();
        CPmZdView& line = models.line;
        line.m_arrJd.SetSize(2);
        line.m_arrJd[0].m_strName = "QD";
        line.m_arrJd[0].m_strStation = "0";
        line.m_arrJd[0].m_strX = "0";
        line.m_arrJd[0].m_strY = "0";
        line.m_arrJd[1].m_strName = "ZD";
        line.m_arrJd[1].m_strX = "1000";
        line.m_arrJd[1].m_strY = "0";
        line.ComputePlan();
        models.sections.m_nGroundHeightType = 2;
        models.view.ShowDataType("HDM_DMX");
        return models.view;
    }();
    return view;
}

void BM_GroundLineDialogRow(benchmark::State& state, bool coordinates)
{
    CDataView& view = PreparedView();
    // The dialog writes into the program's data-input grid.
    g_pDataView = &view;
    g_pHdm->m_nGroundOffsetType = coordinates ? 2 : 0;
    const int points = static_cast<int>(state.range(0));
    const CString left = SidePoints(points, -1.0, coordinates);
    const CString right = SidePoints(points, 1.0, coordinates);
    CListEx& grid = view.m_List;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        grid.SetRowCount(2);
        grid.SetCellText(0, 1, "K0+100");
        grid.SetCellText(0, 2, "100");
        grid.SetCellText(0, 3, left);
        grid.SetCellText(0, 4, right);
        CDmxInputDlg dialog;
        dialog.m_nRow = 1;
        state.ResumeTiming();
        bool stored = false;
        seconds += SecondsOf([&] {
            dialog.OnInitDialog();
            dialog.OnSortLeft();
            dialog.OnSortRight();
            stored = dialog.StoreRow();
        });
        if (!stored)
            state.SkipWithError("the row was refused");
    }
    if (grid.GetCellText(0, 3).Find("|") < 0)
        state.SkipWithError("the row lost its points");
    state.SetItemsProcessed(state.iterations() * points * 2);
    figures::GrowthLimit(state, coordinates ? "coordinates" : "offsets",
                         seconds / static_cast<double>(state.iterations()), 12);
    g_pDataView = nullptr;
}
BENCHMARK_CAPTURE(BM_GroundLineDialogRow, offsets, false)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GroundLineDialogRow, coordinates, true)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
} // namespace ground_line_dialog_bench
