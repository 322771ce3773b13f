// Opening the whole-line section of a version-1100 project whose pile-coordinate block holds 1,000
// and 10,000 lines, converted into bridges, next to reading the same lines through the project
// file's line stream alone. Ten times the lines should cost at most fifteen times the time, and
// the 10,000-line block at most three times the plain read.

#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/crypt_lines.h"
#include "support/process_memory.h"
#include "support/row_scaling.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace pile_coordinates_bench {

constexpr const char* kPilePassword = "K9";
constexpr int kPileFileVersion = 1100;
constexpr int kPileLinesPerBridge = 50;

struct PileWorld {
    QTemporaryDir folder;
    CVazaDoc doc;
    CBridge bridge;
    CHdm hdm;
    std::unique_ptr<CPmZdView> view = std::make_unique<CPmZdView>();
};

PileWorld* g_pileWorld = nullptr;

// Made once the application runs: the whole-line view is a widget.
PileWorld& ThePileWorld()
{
    if (!g_pileWorld) {
        // Each open first frees the model the run before built: its pages stay with the process.
        KeepFreedMemory();
        g_pileWorld = new PileWorld;
        g_pileWorld->doc.m_nFileVersion = kPileFileVersion;
        g_pDoc = &g_pileWorld->doc;
        g_pBridge = &g_pileWorld->bridge;
        g_pHdm = &g_pileWorld->hdm;
        g_pPmZdView = g_pileWorld->view.get();
    }
    return *g_pileWorld;
}

// The section as an older version wrote it: a header line per bridge, then its piers, each of a
// pile group and a cap.
std::vector<CString> PileSectionLines(int pileLines)
{
    std::vector<CString> lines{kWholeLineSectionMarker, "[桥桩坐标数据]"};
    for (int i = 0; i < pileLines; ++i) {
        if (i % kPileLinesPerBridge == 0) {
            lines.push_back("沙河" + FormatInt(i / kPileLinesPerBridge) + "号大桥,左幅");
            continue;
        }
        if (i % 2 == 1)
            lines.push_back(FormatInt(i) + "#墩," + FormatInt(1000 + i * 15) +
                            ",相交中线;0;90,桩基,0;3,-2;2,1.5,1,D-2");
        else
            lines.push_back(",,,承台,0;5,-3;3,1,A1,M-1");
    }
    lines.push_back("[桥桩坐标数据结束]");
    lines.push_back(kSectionTerminator);
    return lines;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of opening the section with its pile block, and of reading its lines plainly.
void TimePileBlock(int pileLines, double* open, double* plain)
{
    PileWorld& w = ThePileWorld();
    const CString path = FromQtPath(w.folder.path()) + "\\piles.kvf";
    const std::vector<CString> lines = PileSectionLines(pileLines);
    WriteLines(lines, path, kPilePassword);
    w.bridge.m_aQl.RemoveAll();

    auto start = std::chrono::steady_clock::now();
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    file.SetKey(kPilePassword);
    CString marker;
    file.ReadString(marker, TRUE);
    const int whole = w.view->ReadProjectSection(&file);
    file.Close();
    *open = SecondsSince(start);
    int piers = 0;
    for (const CBridge::CQl& bridge : w.bridge.m_aQl)
        piers += bridge.m_aDt.GetSize();
    if (whole != TRUE || piers != pileLines - (pileLines + kPileLinesPerBridge - 1) / kPileLinesPerBridge)
        std::abort();

    start = std::chrono::steady_clock::now();
    const int read = ReadLines(path, kPilePassword);
    *plain = SecondsSince(start);
    benchmark::DoNotOptimize(read);
}

void BM_PileCoordinates(benchmark::State& state)
{
    ReportRowScaling(state, TimePileBlock);
}

BENCHMARK(BM_PileCoordinates)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool g_released = ReleaseBeforeExit([] {
    g_pDoc = nullptr;
    g_pBridge = nullptr;
    g_pHdm = nullptr;
    g_pPmZdView = nullptr;
    delete g_pileWorld;
    g_pileWorld = nullptr;
});

} // namespace pile_coordinates_bench
