// Exporting a result table of 100,000 rows × 12 columns: the text export (table bytes, UTF-8,
// written through a temporary file; wanted under 1 s, "seconds") next to printing the same cells
// with fprintf, and the .xlsx export of 20,000 and 100,000 rows (wanted under 5 s) next to writing
// the same strings with libxlsxwriter in a bare loop. peak_growth_kB, how far the process's peak
// resident memory rose while exporting, should not grow with the rows for the workbook.

#include "platform/file_paths.h"
#include "table/office_tables.h"
#include "table/table_export.h"
#include "table/table_view.h"
#include "platform/safe_file_save.h"
#include "support/figures.h"
#include "support/process_memory.h"
#include "support/seconds_of.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace table_export_bench {

// Tables are built once per row count and kept in a shared map, so the exports and their
// references at 100,000 rows read the very same cells. Each benchmark writes into a temporary
// folder of its own, overwriting one file in every iteration. The exports time themselves and
// check their mean seconds against a limit, while the references rely on the library's clock. The
// map has to be emptied before the application object ends, because it owns widgets.
constexpr int kExportColumns = 12;

std::map<int, std::unique_ptr<CTableView>>& Tables()
{
    static std::map<int, std::unique_ptr<CTableView>> tables;
    return tables;
}

CTableView& ExportTable(int rows)
{
    // Indexing adds an empty pointer for a row count not seen before, which the block below fills.
    // Map entries don't move when others are added, so this reference and the returned view stay
    // valid until the map is cleared.
    std::unique_ptr<CTableView>& view = Tables()[rows];
    if (!view) {
        view = std::make_unique<CTableView>();
        view->CreateTable(rows, kExportColumns, "逐桩坐标表");
        for (int c = 1; c <= kExportColumns; ++c)
            view->SetColumn(c, c == 1 ? "桩号" : "坐标", "(m)");
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= kExportColumns; ++c)
                view->SetCellDouble(r, c, 3512.5 + r * 20.125 + c * 0.001, 3);
    }
    return *view;
}

void BM_TextExport(benchmark::State& state)
{
    CTableView& view = ExportTable(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const CString path = FromQtPath(folder.filePath("table.txt"));
    double seconds = 0.0;
    for (auto _ : state) {
        CString problem;
        // Building the table's bytes, encoding them and saving the file are all inside the
        // measured call; problem is declared outside it so that the check comes after the clock
        // has stopped. An empty text means success.
        seconds += SecondsOf(
            [&] { problem = SaveFileBytes(path, EncodeExportText(TableTextBytes(view, false), true, false)); });
        if (!problem.IsEmpty())
            state.SkipWithError("the text file could not be written");
    }
    figures::Limit(state, "seconds", seconds / static_cast<double>(state.iterations()), 1);
}
BENCHMARK(BM_TextExport)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TextReferenceFprintf(benchmark::State& state)
{
    CTableView& view = ExportTable(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const std::string path = folder.filePath("reference.txt").toStdString();
    for (auto _ : state) {
        // Binary mode keeps the CR LF written below as it is on every platform.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        for (int r = 1; r <= view.GetRowCount(); ++r)
            for (int c = 1; c <= kExportColumns; ++c)
                std::fprintf(file, c < kExportColumns ? "%s\t" : "%s\r\n",
                             view.m_arrRows[r].m_arrCols[c].m_strText.GetString());
        // Closing flushes what is still buffered, so it belongs to the timed work.
        std::fclose(file);
    }
}
BENCHMARK(BM_TextReferenceFprintf)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_XlsxExport(benchmark::State& state)
{
    CTableView& view = ExportTable(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const CString path = FromQtPath(folder.filePath("table.xlsx"));
    long peakGrowth = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // The peak is reset before the current size is read, so that an earlier, larger run
        // doesn't count. With 300,000 kB resident before and a peak of 312,000 kB, the growth is
        // 12,000 kB; the largest of the iterations is reported.
        ResetPeakMemory();
        const long before = StatusKilobytes("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        CXlsxTables book(path);
        // Both calls return an empty text on success, and a failed AddTable skips Save.
        if (!book.AddTable(view).IsEmpty() || !book.Save().IsEmpty())
            state.SkipWithError("the workbook could not be written");
        // With UseManualTime the reported time is the one handed over here, which leaves out the
        // memory readings.
        state.SetIterationTime(Seconds(start));
        seconds += Seconds(start);
        peakGrowth = std::max(peakGrowth, StatusKilobytes("VmHWM:") - before);
    }
    state.counters["peak_growth_kB"] = static_cast<double>(peakGrowth);
    figures::Limit(state, "seconds", seconds / static_cast<double>(state.iterations()), 5);
}
BENCHMARK(BM_XlsxExport)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

void BM_XlsxReferenceLoop(benchmark::State& state)
{
    CTableView& view = ExportTable(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const std::string path = folder.filePath("reference.xlsx").toStdString();
    for (auto _ : state) {
        lxw_workbook_options options {};
        // In this mode libxlsxwriter keeps only the current row in memory and writes it out when
        // the next begins, so cells must come in row order, as the loops below deliver them.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        for (int r = 1; r <= view.GetRowCount(); ++r)
            for (int c = 1; c <= kExportColumns; ++c)
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c - 1),
                                       view.m_arrRows[r].m_arrCols[c].m_strText.GetString(), nullptr);
        // Closing assembles the file and frees the workbook, so much of the cost falls here and
        // must stay in the loop.
        workbook_close(book);
    }
}
BENCHMARK(BM_XlsxReferenceLoop)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Clearing through Tables() also works when no benchmark asked for a table, since the map is then
// created empty.
const bool g_released = ReleaseBeforeExit([] { Tables().clear(); });

} // namespace table_export_bench
