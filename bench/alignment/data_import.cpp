// The generic import of the data-input view: 100,000 lines of five fields into the grid, against
// splitting the same lines with SplitString alone. The import should stay within four times the
// splitting: it reads each line once and only appends rows at the grid's end.

#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/data_view.h"
#include "datainput/import_rows.h"
#include "geometry/number_text.h"
#include "platform/cfile.h"
#include "support/figures.h"
#include "support/process_memory.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace data_import_bench {

constexpr int kLines = 100000;
constexpr int kFields = 5;

std::unique_ptr<CDataView> g_view;

const std::vector<CString>& Lines()
{
    static const std::vector<CString> lines = [] {
        std::vector<CString> made;
        for (int k = 0; k < kLines; ++k)
            made.push_back("P" + FormatInt(k) + "," + FormatDouble(3000000.0 + k * 0.5, 3) + ","
                           + FormatDouble(500000.0 + k * 0.25, 3) + "," + FormatDouble(100.0 + k % 97, 3)
                           + ",地面");
        return made;
    }();
    return lines;
}

void BM_ImportTableLines(benchmark::State& state)
{
    QTemporaryDir folder;
    const CString path = CString(folder.filePath("table.csv").toLocal8Bit().constData());
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (const CString& line : Lines())
            file.WriteString(line + "\n");
    }
    if (!g_view) {
        g_view = std::make_unique<CDataView>();
        g_view->resize(800, 300);
        g_view->show();
    }
    CDataInSetDlg settings;
    settings.m_strFile = path;
    settings.m_aColMap.Add(0);
    for (int c = 1; c <= kFields; ++c)
        settings.m_aColMap.Add(c);
    CListEx& grid = g_view->m_List;
    const auto emptyGrid = [&grid] {
        grid.Reset();
        grid.m_arrColAttrib.SetSize(1);
        for (int c = 0; c <= kFields; ++c)
            grid.InsertColumn(c, "", LVCFMT_LEFT, 60, c);
        grid.SetRowCount(1);
    };
    // Every round after a first, untimed one: the first touch of the memory that 100,000 rows
    // take is the machine's cost, which the reference never pays.
    emptyGrid();
    ImportChosenFile(*g_view, settings);
    double splitSeconds = 0.0, importSeconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        CStringArray fields;
        for (const CString& line : Lines())
            SplitString(line, fields, ',');
        benchmark::DoNotOptimize(fields.GetSize());
        splitSeconds += Seconds(start);

        emptyGrid();
        start = std::chrono::steady_clock::now();
        ImportChosenFile(*g_view, settings);
        const double seconds = Seconds(start);
        importSeconds += seconds;
        state.SetIterationTime(seconds);
        if (grid.GetRowCount() != kLines + 1)
            state.SkipWithError("the import made another number of rows");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    figures::Limit(state, "import_vs_split", importSeconds / splitSeconds, 4);
}
BENCHMARK(BM_ImportTableLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

const bool g_released = ReleaseBeforeExit([] { g_view.reset(); });
} // namespace data_import_bench
