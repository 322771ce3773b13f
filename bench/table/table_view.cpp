// The result table view at 100,000 rows of 12 columns: filling it through the cell setters next to
// formatting the same values into a plain array; the first layout (the width pass over every
// row); a paint of a 1600 × 900 view at the top, the middle, the end and after a jump to row
// 50,000, next to a table of 100 rows; and printing to PDF, whose time per page should not grow
// with the table (2,000 rows against 200).

#include "geometry/number_text.h"
#include "platform/cdc.h"
#include "platform/print_info.h"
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

void Fill(CTableView& view, int rows)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kColumns; ++c)
            view.SetCellDouble(r, c, Value(r, c), 3);
}

std::unique_ptr<CTableView> MakeTable(int rows)
{
    auto view = std::make_unique<CTableView>();
    view->resize(1600, 900);
    view->CreateTable(rows, kColumns, "逐桩坐标表");
    for (int c = 1; c <= kColumns; ++c)
        view->SetColumn(c, "坐标", "(m)");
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
    auto view = MakeTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        view->m_bWidthsValid = FALSE;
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

} // namespace table_view_bench
