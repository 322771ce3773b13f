// The ground-line coordinate table, laid out across each section, of 1,000 and 10,000 stakes with
// 20 points a side on the bench line, against setting the same cells of a table of the same size
// with SetCellText alone; the ratio is reported and should stay at 2 or below
// ("ratio_to_set_cells"), and ten times the stakes may cost at most twelve times the time
// ("x_tenfold"): no row may lay out or paint the table.

#include "support/figures.h"
#include "support/ground_line_stakes.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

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

// The built table's cells, set again into a table of its size.
struct SameCells {
    int rows;
    int cols;
    std::vector<CString> texts;

    explicit SameCells(CPmZdView& view) : rows(view.GetRowCount()), cols(view.GetColCount())
    {
        texts.reserve(static_cast<size_t>(rows) * cols);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                texts.push_back(view.GetCellText(r, c));
    }

    // Processor milliseconds of one run, as the build's.
    double Set(CPmZdView& view) const
    {
        const double start = ThreadCpuSeconds();
        view.CreateTable(rows, cols, "", TRUE);
        size_t k = 0;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c, ++k)
                if (!texts[k].IsEmpty())
                    view.SetCellText(r, c, texts[k]);
        return 1000.0 * (ThreadCpuSeconds() - start);
    }
};

void BM_GroundLineCoordinateTable(benchmark::State& state)
{
    TableSetup setup(static_cast<int>(state.range(0)));
    // Of the table the setup built untimed.
    const SameCells cells(setup.line);
    const int rows = cells.rows;
    if (rows != static_cast<int>(state.range(0)) * (2 * kGroundLinePointsPerSide + 1))
        state.SkipWithError("not every stake was listed");
    // Each build is followed by the same cells set again, outside the benchmark's time: both sides
    // of the ratio meet the same speed of a shared machine's core.
    double elapsed = 0.0;
    double setCellsElapsed = 0.0;
    for (auto _ : state) {
        elapsed += setup.BuildTable();
        state.PauseTiming();
        setCellsElapsed += cells.Set(setup.line);
        state.ResumeTiming();
    }
    const double built = elapsed / static_cast<double>(state.iterations());
    state.counters["rows"] = rows;
    const double setCells = setCellsElapsed / static_cast<double>(state.iterations());
    state.counters["set_cells_ms"] = setCells;
    figures::Limit(state, "ratio_to_set_cells", built / setCells, 2);
    figures::GrowthLimit(state, "table", built, 12);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GroundLineCoordinateTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace section_tables_bench
