// The ground lines shown one row per point: 2,000 stakes of 25 points a side, 50,000 rows
// inserted one by one, against the same cells set into a grid sized at once in the same run. The
// layout should stay within three times the plain setting ("x_plain"): row insertion must not turn
// quadratic, and a cell set must not repaint the grid.

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace ground_line_points_layout_bench {

constexpr int kStakes = 2000;
constexpr int kPoints = 25;
constexpr int kRows = kStakes * kPoints;
constexpr int kColumns = 10;   // offsets: station, centre, 2 + 2 point cells, 4 type cells

struct Cell {
    int row;
    int col;
    CString text;
};

// The cells the layout fills, in the order it fills them.
std::vector<Cell> g_cells;

CString Point(int stake, int point, double side)
{
    return FormatDouble(side * (point + 1) * 1.5, 3) + ";" + FormatDouble(100.0 + stake * 0.01 + point * 0.1, 3);
}

CDataView& View()
{
    static CDataView& view = []() -> CDataView& {
        DataViewModels& models = BenchModels();
        models.view.resize(800, 300);
        models.view.show();
        CHdm& sections = models.sections;
        sections.m_nGroundOffsetType = 0;
        sections.m_arDmx.SetSize(kStakes);
        for (int s = 0; s < kStakes; ++s) {
            CHdm::CStrDmx& stake = sections.m_arDmx[s];
            stake.m_strStation = FormatDouble(s * 20.0, 3);
            stake.m_strCenterElev = FormatDouble(100.0 + s * 0.01, 3);
            stake.m_strFillCutL = "自动";
            stake.m_strFillCutR = "填";
            stake.m_strOldRiroL = "0";
            stake.m_strOldRiroR = "-5";
            for (int p = 0; p < kPoints; ++p) {
                if (p > 0) {
                    stake.m_strGroundL += "|";
                    stake.m_strGroundR += "|";
                }
                stake.m_strGroundL += Point(s, p, -1.0);
                stake.m_strGroundR += Point(s, p, 1.0);
                const int row = s * kPoints + p;
                if (p == 0) {
                    g_cells.push_back({row, 1, stake.m_strStation});
                    g_cells.push_back({row, 2, stake.m_strCenterElev});
                    g_cells.push_back({row, 7, stake.m_strFillCutL});
                    g_cells.push_back({row, 8, stake.m_strFillCutR});
                    g_cells.push_back({row, 9, stake.m_strOldRiroL});
                    g_cells.push_back({row, 10, stake.m_strOldRiroR});
                }
                const CString left = Point(s, p, -1.0);
                const CString right = Point(s, p, 1.0);
                const int split = left.Find(';');
                g_cells.push_back({row, 3, left.Left(split)});
                g_cells.push_back({row, 4, left.Mid(split + 1)});
                const int splitRight = right.Find(';');
                g_cells.push_back({row, 5, right.Left(splitRight)});
                g_cells.push_back({row, 6, right.Mid(splitRight + 1)});
            }
        }
        return models.view;
    }();
    return view;
}

// The reference: the same columns and cells, the rows made at once.
void SetSameCells(CDataView& view)
{
    view.ShowDataType("");
    CListEx& grid = view.m_List;
    for (int c = 1; c <= kColumns; ++c)
        grid.InsertColumn(c, "", LVCFMT_LEFT, 90, -1);
    grid.SetRowCount(kRows + 1);
    for (const Cell& cell : g_cells)
        grid.SetCellText(cell.row, cell.col, cell.text);
    benchmark::DoNotOptimize(grid.GetRowCount());
}

void BM_ShowGroundLinePoints(benchmark::State& state)
{
    CDataView& view = View();
    double layout = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        layout += SecondsOf([&] {
            view.ShowDataType("");
            view.ShowGroundLinePoints();
        });
        if (view.m_List.GetRowCount() != kRows + 1)
            state.SkipWithError("the layout made another number of rows");
        plain += ReferenceSecondsOf(state, [&] { SetSameCells(view); });
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    figures::Limit(state, "x_plain", layout / plain, 3);
}
BENCHMARK(BM_ShowGroundLinePoints)->Unit(benchmark::kMillisecond);
} // namespace ground_line_points_layout_bench
