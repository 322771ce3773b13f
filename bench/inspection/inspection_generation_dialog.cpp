// The section grid of the layered records' generation over layerings of 500 and 5,000 sections:
// FillAllSections (one row a section, then numbered) and RenumberAndCount (run on every grid
// notice). Ten times the sections may cost at most fifteen times the time, in one run; and
// RenumberAndCount of the 5,000 rows, cut into batches of ten, may take at most three times a
// reference loop that reads the same cells of the grid and writes the same labels.

#include "bench_line.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "inspection/section_batches.h"
#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_view.h"
#include "support/layered_sections.h"

#include "support/figures.h"
#include "support/median_timing.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace inspection_generation_dialog_bench {

constexpr int kGridSectionCounts[2] = {500, 5000};

struct GridSetup {
    // First: the application object the widgets below need comes with the line model.
    CPmZdView& line = bench_line::View("bench_inspection_generation_dialog");
    CHdm sections[2];
    CJcView records[2];
    std::vector<CFcJcHelperDlg*> dialogs;

    GridSetup()
    {
        line.m_dMileageOrigin = 0.0;
        g_pPmZdView = &line;
        for (int k = 0; k < 2; ++k) {
            layered_sections::Lay(sections[k], kGridSectionCounts[k]);
            g_pHdm = &sections[k];
            records[k].m_layerCount = 5;
            records[k].BuildLayering();
            CFcJcHelperDlg& dialog = records[k].GenerationDialog();
            // Its columns and controls, and the grid of all sections, as an opening makes them.
            dialog.OnInitDialog();
            dialogs.push_back(&dialog);
        }
        g_pHdm = nullptr;
    }

    // The grid of all sections, an empty row after every tenth.
    void CutIntoBatches(int which)
    {
        CListEx& grid = dialogs[which]->m_grid;
        dialogs[which]->FillAllSections();
        for (int row = grid.GetRowCount() - 11; row > 0; row -= 10)
            grid.InsertRow(row, "");
    }
};

GridSetup& Setup()
{
    // Kept to the end of the process, as the line model is: the widgets outlive main.
    static GridSetup* setup = new GridSetup();
    return *setup;
}

void BM_FillAllSections(benchmark::State& state)
{
    GridSetup& setup = Setup();
    const int which = state.range(0) == kGridSectionCounts[1] ? 1 : 0;
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.dialogs[which]->FillAllSections();
        elapsed += median_timing::ElapsedMs(start);
    }
    if (setup.dialogs[which]->m_grid.GetRowCount() != state.range(0) + 1)
        state.SkipWithError("not one row a section");
    if (which == 1) {
        const double small = median_timing::MedianOfFiveMs([&] { setup.dialogs[0]->FillAllSections(); });
        figures::Limit(state, "ratio_to_500", elapsed / static_cast<double>(state.iterations()) / small, 15);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillAllSections)->Arg(kGridSectionCounts[0])->Arg(kGridSectionCounts[1])->Unit(benchmark::kMillisecond);

// What the reference does: every row's station and mark read, the number and mark written.
void ReferenceLabels(CListEx& grid)
{
    const int rows = grid.GetRowCount();
    int batch = 1, inBatch = 0, marked = 0;
    for (int i = 0; i < rows; ++i) {
        if (grid.GetCellText(i, CSectionGridCells::Station).IsEmpty()) {
            grid.SetCellText(i, CSectionGridCells::Number, " ");
            grid.SetCellText(i, CSectionGridCells::SpotCheck, "否");
            batch += inBatch > 0;
            inBatch = 0;
            continue;
        }
        grid.SetCellText(i, CSectionGridCells::Number, FormatInt(batch) + "-" + FormatInt(++inBatch));
        marked += grid.GetCellText(i, CSectionGridCells::SpotCheck) == "是";
    }
    benchmark::DoNotOptimize(marked);
}

void BM_RenumberAndCount(benchmark::State& state)
{
    GridSetup& setup = Setup();
    const int which = state.range(0) == kGridSectionCounts[1] ? 1 : 0;
    setup.CutIntoBatches(0);
    setup.CutIntoBatches(1);
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setup.dialogs[which]->RenumberAndCount();
        elapsed += median_timing::ElapsedMs(start);
    }
    const double perRun = elapsed / static_cast<double>(state.iterations());
    if (which == 1) {
        const double small = median_timing::MedianOfFiveMs([&] { setup.dialogs[0]->RenumberAndCount(); });
        const double reference = median_timing::MedianOfFiveMs([&] { ReferenceLabels(setup.dialogs[1]->m_grid); });
        figures::Limit(state, "ratio_to_500", perRun / small, 15);
        state.counters["reference_ms"] = reference;
        figures::Limit(state, "ratio_to_reference", perRun / reference, 3);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenumberAndCount)->Arg(kGridSectionCounts[0])->Arg(kGridSectionCounts[1])->Unit(benchmark::kMillisecond);

} // namespace inspection_generation_dialog_bench
