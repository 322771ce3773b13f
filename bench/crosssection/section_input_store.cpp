// The stores of the cross-section input kinds against plain copies: a 1,000,000-row terrain
// point grid ("TIN_PT_1", five columns) next to a loop that copies the same five million texts
// into the point records in the same run, within three times the copy ("x_copy"); and the
// multi-row ground-line store, which must stay linear: 10,000 stakes of 40 rows at most 2.2 times
// the time of 10,000 stakes of 20 ("x_twice_the_rows").

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "support/store_against_copy.h"

#include <benchmark/benchmark.h>

namespace section_input_store_bench {

constexpr int kPointColumns = 5;
constexpr int kStakes = 10000;

CDataView& PointView(int rows)
{
    CDataView& view = BenchModels().view;
    if (view.m_strDataType != "TIN_PT_1" || view.m_List.GetRowCount() != rows + 1) {
        LayOutForStore(view, "TIN_PT_1", kPointColumns, rows);
        for (int r = 0; r < rows; ++r) {
            view.m_List.SetCellText(r, 1, "P" + FormatInt(r));
            for (int c = 2; c <= 4; ++c)
                view.m_List.SetCellText(r, c, FormatDouble(r * 10.0 + c * 0.125, 3));
            view.m_List.SetCellText(r, 5, "地面");
        }
    }
    return view;
}

void BM_StoreTerrainPoints(benchmark::State& state)
{
    CString CHdm::CTinPt::*const fields[kPointColumns] = {&CHdm::CTinPt::m_strName, &CHdm::CTinPt::m_strX,
                                                          &CHdm::CTinPt::m_strY, &CHdm::CTinPt::m_strH,
                                                          &CHdm::CTinPt::m_strCode};
    const int rows = static_cast<int>(state.range(0));
    StoreAgainstCopy(state, PointView(rows), BenchModels().sections.m_arTinPt[0], rows, fields);
}
BENCHMARK(BM_StoreTerrainPoints)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Ground lines typed one point per row and side (offset type 0): rowsPerStake rows a stake.
void BM_StoreMultiRowGroundLines(benchmark::State& state)
{
    const int rowsPerStake = static_cast<int>(state.range(0));
    CDataView& view = BenchModels().view;
    BenchModels().sections.m_nGroundOffsetType = 0;
    LayOutForStore(view, "HDM_DMX2", 10, kStakes * rowsPerStake);
    for (int s = 0; s < kStakes; ++s) {
        const int first = s * rowsPerStake;
        view.m_List.SetCellText(first, 1, FormatInt(100 + 20 * s));
        view.m_List.SetCellText(first, 2, "50.5");
        for (int r = first; r < first + rowsPerStake; ++r) {
            const CString offset = FormatDouble((r - first + 1) * 1.5, 3);
            view.m_List.SetCellText(r, 3, offset);
            view.m_List.SetCellText(r, 4, "-0.25");
            view.m_List.SetCellText(r, 5, offset);
            view.m_List.SetCellText(r, 6, "0.75");
        }
    }
    double seconds = 0.0;
    for (auto _ : state)
        seconds += SecondsOf([&] { benchmark::DoNotOptimize(view.StoreGridToDoc(TRUE)); });
    state.SetItemsProcessed(state.iterations() * kStakes * rowsPerStake);
    figures::GrowthLimit(state, "ground lines", seconds / static_cast<double>(state.iterations()), 2.2,
                         "x_twice_the_rows");
}
BENCHMARK(BM_StoreMultiRowGroundLines)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace section_input_store_bench
