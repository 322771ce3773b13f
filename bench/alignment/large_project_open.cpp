// Opening a 50 MB project of profile ground-line rows through the document, next to reading the
// same file's lines with CStdioFile and nothing else. The open should take at most 2.5 times the
// plain read ("x_plain_read"), and the memory it adds at its peak should stay within 3 times the
// file's size ("peak_x_file": the rise of the process's peak resident size over what it held
// before the open).
//
// "fresh" opens into a model that never held rows, as after starting the program, so the open
// also takes the table's memory from the system; "reused" opens into the model of the open
// before, whose emptied table keeps its room, which leaves the reader's own cost per row.

#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace large_project_open_bench {

constexpr long long kFileBytes = 50LL * 1024 * 1024;
// "123456.500,1234.567" and its line end.
constexpr long long kRowBytes = 21;

// A value in kB from /proc/self/status ("VmRSS", "VmHWM"), 0 when it cannot be read.
long long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word.size() == std::strlen(key) + 1 && word.compare(0, word.size() - 1, key) == 0) {
            long long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

// Memory the process holds from now on, for measuring the peak of what comes next: freed heap
// goes back to the system and the peak resident size starts again from the present one.
long long StartPeakMeasure()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKb("VmRSS");
}

struct LargeProject {
    LargeProject()
    {
        g_pBridge = &bridge;
        g_pHdm = &hdm;
        view = std::make_unique<CPmZdView>();
        g_pPmZdView = view.get();
        doc = std::make_unique<CVazaDoc>();
        path = FromQtPath(dir.path()) + "\\ground_line.kvf";

        // Stations every half metre and elevations of a rolling ground.
        const long long rows = kFileBytes / kRowBytes;
        for (long long i = 0; i < rows; ++i) {
            CPmZdView::CZdmDmx row;
            row.m_strStation = FormatDouble(100000.0 + 0.5 * static_cast<double>(i), 3);
            row.m_strElevation = FormatDouble(1200.0 + static_cast<double>(i % 50000) / 1000.0, 3);
            view->m_arrZdmDmx.Add(row);
        }
        doc->SaveToFile(path, TRUE);
        CFile file(path, CFile::modeRead);
        bytes = static_cast<long long>(file.GetLength());
        FreshStart();
    }

    // A model that never held rows, as after starting the program: an emptied array keeps its
    // room, and reading into it would hide what the open allocates.
    void FreshStart()
    {
        doc.reset();
        view = std::make_unique<CPmZdView>();
        g_pPmZdView = view.get();
        doc = std::make_unique<CVazaDoc>();
    }

    // The reference: every line of the file read into a string and left there.
    long long ReadLines() const
    {
        CStdioFile file(path, CFile::modeRead | CFile::typeText);
        CString line;
        long long lines = 0;
        while (file.ReadString(line))
            ++lines;
        return lines;
    }

    QTemporaryDir dir;
    CBridge bridge;
    CHdm hdm;
    std::unique_ptr<CPmZdView> view;
    std::unique_ptr<CVazaDoc> doc;
    CString path;
    long long bytes = 0;
};

// Holds views, which must end before the application object: main releases it.
std::unique_ptr<LargeProject> g_project;

LargeProject& TheProject()
{
    if (!g_project)
        g_project = std::make_unique<LargeProject>();
    return *g_project;
}

void BM_ReadLinesWithStdioFile(benchmark::State& state)
{
    LargeProject& p = TheProject();
    long long lines = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lines = p.ReadLines());
    state.SetBytesProcessed(state.iterations() * p.bytes);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadLinesWithStdioFile)->Unit(benchmark::kMillisecond);

void BM_OpenLargeProject(benchmark::State& state, bool freshModel)
{
    LargeProject& p = TheProject();
    if (!freshModel) {
        p.FreshStart();
        p.doc->OnOpenDocument(p.path);
    }
    double open = 0.0;
    double plain = 0.0;
    double peakKb = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        if (freshModel)
            p.FreshStart();
        const long long before = StartPeakMeasure();
        state.ResumeTiming();
        open += SecondsOf([&] {
            if (!p.doc->OnOpenDocument(p.path))
                state.SkipWithError("the project did not open");
        });
        state.PauseTiming();
        peakKb = std::max(peakKb, static_cast<double>(StatusKb("VmHWM") - before));
        state.ResumeTiming();
        plain += ReferenceSecondsOf(state, [&] { benchmark::DoNotOptimize(p.ReadLines()); });
    }
    state.SetBytesProcessed(state.iterations() * p.bytes);
    state.counters["rows"] = static_cast<double>(p.view->m_arrZdmDmx.GetSize());
    figures::Limit(state, "x_plain_read", open / plain, 2.5);
    figures::Limit(state, "peak_x_file", peakKb * 1024.0 / static_cast<double>(p.bytes), 3);
}
BENCHMARK_CAPTURE(BM_OpenLargeProject, fresh, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLargeProject, reused, false)->Unit(benchmark::kMillisecond);

const bool g_released = ReleaseBeforeExit([] { g_project.reset(); });
} // namespace large_project_open_bench
