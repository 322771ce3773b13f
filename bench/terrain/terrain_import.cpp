// 3-D points read straight into a terrain model: a file of 1,000,000 XYZ lines against a plain
// read of the same file and a count of its line breaks. The import should stay within three
// times that, and its peak memory within the file's size and 32 bytes per point.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "platform/cfile.h"
#include "support/process_memory.h"
#include "support/widget_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace terrain_import_bench {

constexpr int kPoints = 1000000;

std::unique_ptr<CHdm> g_sections;
std::unique_ptr<CDataView> g_view;

// The plain read: the whole file in one piece, then its line breaks counted.
long CountLineBreaks(const CString& path)
{
    CFile file(path, CFile::modeRead);
    std::vector<char> bytes(static_cast<size_t>(file.GetLength()));
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n'));
}

void BM_ImportTerrainPoints(benchmark::State& state)
{
    QTemporaryDir folder;
    const CString path = CString(folder.filePath("points.xyz").toLocal8Bit().constData());
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (int k = 0; k < kPoints; ++k)
            file.WriteString(FormatDouble(3000000.0 + (k % 1000) * 2.5, 3) + ","
                             + FormatDouble(500000.0 + (k / 1000) * 2.5, 3) + ","
                             + FormatDouble(100.0 + (k % 97) * 0.1, 3) + "\n");
    }
    const long fileBytes = static_cast<long>(CFile(path, CFile::modeRead).GetLength());
    if (!g_view) {
        g_sections = std::make_unique<CHdm>();
        g_pHdm = g_sections.get();
        g_view = std::make_unique<CDataView>();
        g_view->m_strDataType = "TIN_PT_1";
    }
    CDataInSetDlg settings;
    settings.m_bPointImport = TRUE;
    settings.m_bDirectTin = TRUE;
    settings.m_nLineEstimate = kPoints;
    for (int n : {0, 1, 1, 2, 3})
        settings.m_aColMap.Add(n);
    double readSeconds = 0.0, importSeconds = 0.0;
    long peakGrowth = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CountLineBreaks(path));
        readSeconds += Seconds(start);

        g_sections->m_tin[0].Clear(0);
        ResetPeakMemory();
        const long before = StatusKilobytes("VmRSS:");
        start = std::chrono::steady_clock::now();
        g_view->ImportTerrainPoints(path, settings, ',');
        const double seconds = Seconds(start);
        importSeconds += seconds;
        state.SetIterationTime(seconds);
        peakGrowth = std::max(peakGrowth, StatusKilobytes("VmHWM:") - before);
        if (g_sections->m_tin[0].GetPoints().GetSize() != kPoints)
            state.SkipWithError("the import made another number of points");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["import_vs_read"] = importSeconds / readSeconds;
    state.counters["peak_growth_kB"] = static_cast<double>(peakGrowth);
    state.counters["limit_kB"] = (fileBytes + 32.0 * kPoints) / 1024.0;
}
BENCHMARK(BM_ImportTerrainPoints)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

const bool g_released = ReleaseBeforeExit([] {
    g_view.reset();
    g_sections.reset();
    g_pHdm = nullptr;
});

} // namespace terrain_import_bench
