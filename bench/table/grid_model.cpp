// The editable grid's cell store against a plain table of texts: filling a grid of 100,000 rows
// of 10 columns cell by cell next to filling a vector of vectors with the same texts, and the
// grid's whole text taken and set again at 10,000 and 100,000 rows, which should cost ten times
// as much for ten times the rows.

#include "geometry/number_text.h"
#include "platform/list_ctrl.h"
#include "table/list_ex.h"
#include "support/widget_benchmarks.h"


#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace grid_model_bench {

constexpr int kColumns = 10;
constexpr int kTexts = 1000;

// The grid is a widget: it needs the application object, which needs no screen offscreen. It
// ends in main, before the application object: at exit the toolkit's window system is gone.
std::unique_ptr<CListEx> g_grid;

CListEx& Grid()
{
    if (!g_grid) {
        g_grid = std::make_unique<CListEx>();
        for (int col = 0; col < kColumns; ++col)
            g_grid->InsertColumn(col, col == 0 ? "序号" : "数据", LVCFMT_LEFT, 60, col);
    }
    return *g_grid;
}

// Station-like texts, as input tables hold them.
const std::vector<CString>& Texts()
{
    static const std::vector<CString> texts = [] {
        std::vector<CString> made;
        for (int i = 0; i < kTexts; ++i)
            made.push_back(FormatDouble(1000.0 + i * 12.345, 3));
        return made;
    }();
    return texts;
}

const CString& TextOf(int row, int col)
{
    return Texts()[(row * kColumns + col) % kTexts];
}

void FillGrid(CListEx& grid, int rows)
{
    grid.SetRowCount(0);
    grid.SetRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < kColumns; ++col)
            grid.SetCellText(row, col, TextOf(row, col));
}

// The reference: the same texts into a plain table made for them.
void BM_FillPlainTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::vector<CString>> table(rows, std::vector<CString>(kColumns));
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < kColumns; ++col)
                table[row][col] = TextOf(row, col);
        benchmark::DoNotOptimize(table.data());
    }
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}
BENCHMARK(BM_FillPlainTable)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FillGrid(benchmark::State& state)
{
    CListEx& grid = Grid();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FillGrid(grid, rows);
        benchmark::DoNotOptimize(grid.m_arrItems.GetData());
    }
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
    grid.SetRowCount(0);
}
BENCHMARK(BM_FillGrid)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GetTableText(benchmark::State& state)
{
    CListEx& grid = Grid();
    const int rows = static_cast<int>(state.range(0));
    // The first text taken adds the blank row; the grid stays as it is from then on.
    FillGrid(grid, rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.GetTableText('|', ';'));
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_GetTableText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SetTableText(benchmark::State& state)
{
    CListEx& grid = Grid();
    const int rows = static_cast<int>(state.range(0));
    FillGrid(grid, rows);
    const CString text = grid.GetTableText('|', ';');
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.SetTableText(text, '|', ';'));
    if (grid.GetRowCount() != rows + 1)
        state.SkipWithError("the grid did not get its rows back");
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_SetTableText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

const bool g_released = ReleaseBeforeExit([] {
    g_grid.reset();
});

} // namespace grid_model_bench
