// The ground-line coordinate table, laid out across each section, of 1,000 and 10,000 stakes with
// 20 points a side on the bench line, against setting the same cells of a table of the same size
// with SetCellText alone; the ratio is reported and should stay at 2 or below
// ("ratio_to_set_cells"), and ten times the stakes may cost at most twelve times the time
// ("x_tenfold"): no row may lay out or paint the table.

#include "support/figures.h"
#include "support/ground_line_stakes.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace section_tables_bench {

constexpr double kStakeSpacing = 10.0;

struct TableSetup {
    CPmZdView& line = bench_line::View("bench_section_tables");
    CHdm sections;
    explicit TableSetup(int stakes)
    {
        KeepFreedMemory();
        LayGroundLineStakes(line, sections, stakes, kStakeSpacing);
        // The table lists the stakes the line evaluates, prepared as the table prepares them
        // first; their preparation is not timed here.
        sections.PrepareSections();
        // Once untimed, so that no timed run pays for memory the process first touches.
        sections.ShowGroundLineXyzTable(2);
    }

    // Processor milliseconds: steadier than the clock on a loaded machine.
    double BuildTable()
    {
        const double start = ThreadCpuSeconds();
        sections.ShowGroundLineXyzTable(2);
        return 1000.0 * (ThreadCpuSeconds() - start);
    }
};

// The built table's cells set again into a table of its size; processor milliseconds, the median
// of five runs, as one run alone moves with the machine's state far more than the build's mean.
double SetCellsAgain(CPmZdView& view)
{
    const int rows = view.GetRowCount();
    const int cols = view.GetColCount();
    std::vector<CString> texts;
    texts.reserve(static_cast<size_t>(rows) * cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            texts.push_back(view.GetCellText(r, c));
    std::array<double, 5> runs{};
    for (double& run : runs) {
        const double start = ThreadCpuSeconds();
        view.CreateTable(rows, cols, "", TRUE);
        size_t k = 0;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c, ++k)
                if (!texts[k].IsEmpty())
                    view.SetCellText(r, c, texts[k]);
        run = 1000.0 * (ThreadCpuSeconds() - start);
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    return runs[2];
}

void BM_GroundLineCoordinateTable(benchmark::State& state)
{
    TableSetup setup(static_cast<int>(state.range(0)));
    double elapsed = 0.0;
    for (auto _ : state)
        elapsed += setup.BuildTable();
    const int rows = setup.line.GetRowCount();
    if (rows != static_cast<int>(state.range(0)) * (2 * kGroundLinePointsPerSide + 1))
        state.SkipWithError("not every stake was listed");
    const double built = elapsed / static_cast<double>(state.iterations());
    state.counters["rows"] = rows;
    const double setCells = SetCellsAgain(setup.line);
    state.counters["set_cells_ms"] = setCells;
    figures::Limit(state, "ratio_to_set_cells", built / setCells, 2);
    figures::GrowthLimit(state, "table", built, 12);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GroundLineCoordinateTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace section_tables_bench
