// Storing the measured points of one lining stage against a plain copy: a 200,000-row grid of
// "SD_LXCLDM2" (five stored columns and the computed station column) next to a loop that copies
// the same texts into the records in the same run. The store should stay within three times the
// copy ("x_copy").

#include "geometry/number_text.h"
#include "support/data_view_bench.h"
#include "support/store_against_copy.h"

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

void BM_StoreMeasuredPoints(benchmark::State& state)
{
    using R = CSuiDao::CSdLxClPt;
    CString R::*const fields[kStoredColumns] = {&R::m_strName, &R::m_strX, &R::m_strY, &R::m_strH, &R::m_strCode};
    const int rows = static_cast<int>(state.range(0));
    StoreAgainstCopy(state, FilledView(rows), BenchModels().tunnel.m_arLxClPt[kStage], rows, fields);
}
BENCHMARK(BM_StoreMeasuredPoints)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace tunnel_points_store_bench
