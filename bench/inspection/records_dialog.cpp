// The stake-out and inspection records dialog on large tables: its statistics over a grid of
// 10,000 rows, run on every notice of the grid, against a loop that reads the same cells; and a
// measured-point file of 100,000 lines imported, against reading the same file line by line and
// splitting each line into its fields. The ratios are reported: the statistics may cost at most
// three times the reads, the import at most four times the reading and splitting. The import is
// also set against keeping the same lines as rows of nine texts outside any grid, and against
// keeping only their bytes in one text. The first import takes its hundred thousand rows of cells
// from memory fresh from the system, whose first touch costs most of its time here: it is timed
// apart as the cold figure, and the imports after it work on memory the process already holds.

#include "geometry/number_text.h"
#include "inspection/point_batches.h"
#include "inspection/ui/fy_jc_dlg.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "support/figures.h"
#include "support/process_memory.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace records_dialog_bench {

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::unique_ptr<CFyJcDlg>& Dialog()
{
    static std::unique_ptr<CFyJcDlg> dialog;
    if (!dialog) {
        dialog = std::make_unique<CFyJcDlg>();
        dialog->BeginModalSession();
        ReleaseBeforeExit([] { dialog.reset(); });
    }
    return dialog;
}

void BM_RecordsStatistics(benchmark::State& state)
{
    CFyJcDlg& d = *Dialog();
    const int rows = static_cast<int>(state.range(0));
    // Batches of nine points and a blank row, every third point marked.
    d.m_grid.SetRows(rows, [](int row, CStringArray& cells) {
        if (row % 10 == 9)
            return;
        cells[1] = "P" + FormatInt(row);
        cells[2] = "1000.000";
        cells[3] = "2000.000";
        cells[4] = "100.000";
        cells[6] = row % 3 ? "否" : "是";
    });
    double statistics = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        d.UpdateStatistics();
        statistics += MillisecondsSince(start);
    }
    // The reference reads the cells the statistics look at, five times for a median.
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        int filled = 0;
        for (int row = 0; row < d.m_grid.GetRowCount(); ++row)
            for (int col = 0; col <= 6; ++col)
                filled += !d.m_grid.GetCellText(row, col).IsEmpty();
        benchmark::DoNotOptimize(filled);
        runs.push_back(MillisecondsSince(start));
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    state.counters["reads_ms"] = runs[2];
    figures::Limit(state, "ratio_to_reads", statistics / static_cast<double>(state.iterations()) / runs[2], 3);
}
BENCHMARK(BM_RecordsStatistics)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RecordsImport(benchmark::State& state)
{
    QTemporaryDir folder;
    const CString path = FromQString(folder.filePath("points.txt"));
    size_t fileBytes = 0;
    {
        std::ofstream out(path.GetString());
        for (int i = 0; i < state.range(0); ++i)
            out << "P" << i << "," << 1000 + i * 0.001 << "," << 2000 + i * 0.002 << ",100.5,桥\n";
        fileBytes = static_cast<size_t>(out.tellp());
    }
    // Each import first frees the rows the one before took: their pages stay with the process.
    KeepFreedMemory();
    CFyJcDlg& d = *Dialog();
    d.m_grid.SetRows(0, [](int, CStringArray&) {});
    const auto coldStart = std::chrono::steady_clock::now();
    d.ImportFile(path);
    const double cold = MillisecondsSince(coldStart);
    double import = 0.0;
    for (auto _ : state) {
        d.m_grid.SetRows(0, [](int, CStringArray&) {});
        const auto start = std::chrono::steady_clock::now();
        d.ImportFile(path);
        import += MillisecondsSince(start);
    }
    if (d.m_grid.GetRowCount() != state.range(0) + 1)
        state.SkipWithError("not every line was imported");
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        CStdioFile file(path, CFile::modeRead | CFile::typeText);
        CString line;
        CStringArray fields;
        int count = 0;
        while (file.ReadString(line)) {
            SplitString(line, fields, ',');
            count += fields.GetSize();
        }
        benchmark::DoNotOptimize(count);
        runs.push_back(MillisecondsSince(start));
    }
    // What keeping the lines costs whoever holds them: the same reading and splitting, each
    // line's fields moved into a row of the grid's nine texts, the rows kept (and freed after
    // the clock stops, as the import's are). The import cannot go below this.
    std::vector<double> kept;
    for (int run = 0; run < 5; ++run) {
        std::vector<CStringArray> rows;
        const auto start = std::chrono::steady_clock::now();
        CStdioFile file(path, CFile::modeRead | CFile::typeText);
        CString line;
        CStringArray fields;
        while (file.ReadString(line)) {
            SplitString(line, fields, ',');
            CStringArray row;
            row.SetSize(CPointTableCells::ColCount);
            for (int k = 0; k < fields.GetSize() && k + 1 < CPointTableCells::ColCount; ++k)
                row[k + 1] = std::move(fields[k]);
            rows.push_back(std::move(row));
        }
        kept.push_back(MillisecondsSince(start));
        benchmark::DoNotOptimize(rows.data());
    }
    // The least any import that keeps the lines holds: their bytes one after another in one text
    // (about a fifth of the rows' memory). Set against the rows, it shows what the cells cost.
    std::vector<double> keptText;
    for (int run = 0; run < 5; ++run) {
        std::string bytes;
        const auto start = std::chrono::steady_clock::now();
        bytes.reserve(fileBytes);
        CStdioFile file(path, CFile::modeRead | CFile::typeText);
        CString line;
        CStringArray fields;
        while (file.ReadString(line)) {
            SplitString(line, fields, ',');
            bytes.append(line.GetString(), static_cast<size_t>(line.GetLength()));
        }
        keptText.push_back(MillisecondsSince(start));
        benchmark::DoNotOptimize(bytes.data());
    }
    std::nth_element(runs.begin(), runs.begin() + 2, runs.end());
    std::nth_element(kept.begin(), kept.begin() + 2, kept.end());
    std::nth_element(keptText.begin(), keptText.begin() + 2, keptText.end());
    const double perImport = import / static_cast<double>(state.iterations());
    state.counters["cold_import_ms"] = cold;
    state.counters["reads_ms"] = runs[2];
    state.counters["kept_rows_ms"] = kept[2];
    state.counters["kept_text_ms"] = keptText[2];
    figures::Limit(state, "ratio_to_reads", perImport / runs[2], 4);
    state.counters["ratio_to_kept_rows"] = perImport / kept[2];
}
BENCHMARK(BM_RecordsImport)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace records_dialog_bench
