// The layering settings dialog loading a sequence of 200 and 2,000 rows into its grid and checking
// them on OK. Ten times the rows may cost at most fifteen times the time ("x_tenfold"): rows are
// loaded in one pass and each is checked once.

#include "geometry/number_text.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

namespace layering_dialog_bench {

void BM_LayeringDialogRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CStringArray rows;
    for (int i = 0; i < count; ++i)
        rows.Add(FormatInt(1 + i % 4) + ",0.2," + FormatInt(90 + i % 7) + "," + (i % 3 == 1 ? "" : "按车道") + "," +
                 (i % 2 ? "" : "不变"));
    rows[count - 1] = "1,0.3,93,-2,从中线起算";
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        CLjFcDlg dialog;
        dialog.m_layerRows.Copy(rows);
        state.ResumeTiming();
        bool refused = false;
        seconds += SecondsOf([&] {
            dialog.BeginModalSession();
            refused = !dialog.CheckRows().IsEmpty();
        });
        if (refused || dialog.m_layerRows.GetSize() != count)
            state.SkipWithError("the rows were refused");
    }
    state.SetItemsProcessed(state.iterations() * count);
    figures::GrowthLimit(state, "rows", seconds / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_LayeringDialogRows)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace layering_dialog_bench
