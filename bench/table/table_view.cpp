// The result table view at 100,000 rows of 12 columns: filling it through the cell setters next to
// formatting the same values into a plain array; the first layout (the width pass over every
// row); a paint of a 1600 × 900 view at the top, the middle, the end and after a jump to row
// 50,000, next to a table of 100 rows; and printing to PDF, whose time per page should not grow
// with the table (2,000 rows against 200). A table grown in steps of 1,000 rows as its last rows
// are written, as the result builders grow theirs, against the same table made at its size at
// once, at 10,000 and 100,000 rows: grown within 1.5 times made at once at 100,000 rows
// ("grown_vs_at_once"), ten times the rows within 15 times the time ("x_tenfold"), the first,
// cold run reported apart ("cold_ms").

#include "geometry/number_text.h"
#include "platform/cdc.h"
#include "platform/print_info.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "table/table_view.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace table_view_bench {

constexpr int kColumns = 12;

double Value(int row, int col)
{
    return 3512.5 + row * 20.125 + col * 0.001;
}

void FillRow(CTableView& view, int r)
{
    for (int c = 1; c <= kColumns; ++c)
        view.SetCellDouble(r, c, Value(r, c), 3);
}

void Fill(CTableView& view, int rows)
{
    for (int r = 1; r <= rows; ++r)
        FillRow(view, r);
}

void StartTable(CTableView& view, int rows)
{
    view.CreateTable(rows, kColumns, "逐桩坐标表");
    for (int c = 1; c <= kColumns; ++c)
        view.SetColumn(c, "坐标", "(m)");
}

std::unique_ptr<CTableView> MakeTable(int rows)
{
    auto view = std::make_unique<CTableView>();
    view->resize(1600, 900);
    StartTable(*view, rows);
    Fill(*view, rows);
    return view;
}

void BM_FillThroughSetters(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CTableView view;
    view.CreateTable(rows, kColumns, "表");
    for (auto _ : state)
        Fill(view, rows);
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}
BENCHMARK(BM_FillThroughSetters)->Arg(100000)->Unit(benchmark::kMillisecond);

// The reference: the same values formatted into a plain table of texts.
void BM_FillPlainArray(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::vector<CString>> table(rows + 1, std::vector<CString>(kColumns + 1));
    for (auto _ : state) {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                table[r][c] = FormatDouble(Value(r, c), 3);
        benchmark::DoNotOptimize(table.data());
    }
    state.SetItemsProcessed(state.iterations() * rows * kColumns);
}
BENCHMARK(BM_FillPlainArray)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FirstLayout(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    auto view = MakeTable(rows);
    for (auto _ : state) {
        // Every row written anew, as a builder leaves its table.
        state.PauseTiming();
        Fill(*view, rows);
        state.ResumeTiming();
        view->CalcColumnWidths(1, -1, FALSE);
    }
}
BENCHMARK(BM_FirstLayout)->Arg(100000)->Unit(benchmark::kMillisecond);

// Arguments: rows, and the top row as a share of the table (0 top, 1 middle, 2 end, 3 row 50,000
// reached by a jump of the thumb from the top).
void BM_Paint(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    auto view = MakeTable(rows);
    const int visible = view->height() / view->m_nRowHeight;
    const int tops[] = {1, rows / 2, std::max(1, rows - visible + 1), 50000};
    view->CalcColumnWidths(1, -1, FALSE);
    view->CalcColumnWidths(std::min(rows, tops[state.range(1)]), -1, FALSE);
    QImage image(view->width(), view->height(), QImage::Format_RGB32);
    for (auto _ : state) {
        CDC dc(&image);
        view->OnDraw(&dc);
    }
}
BENCHMARK(BM_Paint)
    ->Args({100, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Args({100000, 3})
    ->Unit(benchmark::kMillisecond);

// Time per printed page: items are pages.
void BM_PrintToPdf(benchmark::State& state)
{
    auto view = MakeTable(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("table.pdf"));
        CPrintInfo info;
        info.m_pPrinter = &printer;
        CDC dc(&printer, TRUE);
        view->PrintPages(&dc, &info);
        pages = view->m_nPageCount;
        state.counters["pages"] = pages;
    }
    state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_PrintToPdf)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

constexpr int kGrowthStep = 1000;
constexpr int kGrowthSlack = 100;

void MakeAtOnce(CTableView& view, int rows)
{
    StartTable(view, rows);
    Fill(view, rows);
    view.CalcColumnWidths(-1, -1, FALSE);
}

void GrowInSteps(CTableView& view, int rows)
{
    StartTable(view, kGrowthStep);
    for (int r = 1; r <= rows; ++r) {
        if (r > view.GetRowCount() - kGrowthSlack)
            view.SetRowCount(view.GetRowCount() + kGrowthStep);
        FillRow(view, r);
    }
    view.SetRowCount(rows);
}

bool SameWidths(const CTableView& a, const CTableView& b)
{
    for (int c = 1; c <= kColumns; ++c)
        if (a.m_arrColumns[c].m_nWidth != b.m_arrColumns[c].m_nWidth)
            return false;
    return true;
}

void BM_GrowInSteps(benchmark::State& state)
{
    CTableView grown;
    CTableView atOnce;
    grown.resize(1600, 900);
    atOnce.resize(1600, 900);
    const auto best = [](CTableView& view, void (*make)(CTableView&, int), int rows) {
        return FastestOf(3, [&] { return SecondsOf([&] { make(view, rows); }); });
    };
    double cold = 0.0, few = 0.0, many = 0.0, manyAtOnce = 0.0;
    for (auto _ : state) {
        cold = SecondsOf([&grown] { GrowInSteps(grown, 100000); });
        few = best(grown, GrowInSteps, 10000);
        many = best(grown, GrowInSteps, 100000);
        manyAtOnce = best(atOnce, MakeAtOnce, 100000);
        state.SetIterationTime(many);
        if (!SameWidths(grown, atOnce))
            state.SkipWithError("the table grown in steps is not as wide as the table made at once");
    }
    state.counters["cold_ms"] = 1e3 * cold;
    state.counters["ms_10k"] = 1e3 * few;
    state.counters["ms_100k"] = 1e3 * many;
    state.counters["ms_100k_at_once"] = 1e3 * manyAtOnce;
    figures::Limit(state, "x_tenfold", many / few, 15);
    figures::Limit(state, "grown_vs_at_once", many / manyAtOnce, 1.5);
}
BENCHMARK(BM_GrowInSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace table_view_bench
