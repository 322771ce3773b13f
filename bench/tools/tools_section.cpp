// Rows per second: the survey tools' section with 1,000 and 10,000 rows in each of its 26 blocks
// written to a file and read back, plain and enciphered, next to the same lines written and read
// through the project file's line stream alone. The section should cost little more than its
// lines, and ten times the rows about ten times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "tools/ui/aux_view.h"
#include "support/crypt_lines.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

namespace tools_section_bench {

constexpr int kRowCounts[2] = {1000, 10000};
const char* const kPasswords[2] = {"", "K9"};

struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<CAuxView> view = std::make_unique<CAuxView>();
    std::vector<CString> lines[2];   // of the section with each row count, as written
};

// Each row as a user types it: a point name, then coordinates and angles.
void Fill(CAuxView& view, int rows)
{
    for (CStringArray& list : view.m_arrToolRows) {
        list.SetSize(rows);
        for (int r = 0; r < rows; ++r) {
            CString row = "点" + FormatInt(r);
            for (int f = 0; f < 4; ++f)
                row += "," + FormatDouble(3380000.0 + 12.345 * r + f, -3);
            list[r] = row;
        }
    }
}

CString PathOf(const Setup& s, const char* name)
{
    return FromQtPath(s.folder.path()) + "\\" + name;
}

Setup& TheSetup()
{
    static Setup* setup = [] {
        auto* s = new Setup;
        for (int k = 0; k < 2; ++k) {
            Fill(*s->view, kRowCounts[k]);
            const CString path = PathOf(*s, "lines.kvf");
            CCryptFile file;
            file.Open(path, CFile::modeCreate | CFile::modeWrite);
            s->view->WriteData(file);
            file.Close();
            s->lines[k] = LinesOf(path);
        }
        return s;
    }();
    return *setup;
}

void WriteSection(CAuxView& view, const CString& path, const char* password)
{
    CCryptFile out;
    out.Open(path, CFile::modeCreate | CFile::modeWrite);
    out.SetKey(password);
    view.WriteData(out);
    out.Close();
}

void ReadSection(CAuxView& view, const CString& path, const char* password)
{
    CCryptFile in;
    in.Open(path, CFile::modeRead);
    in.SetKey(password);
    CString marker;
    in.ReadString(marker, TRUE);
    view.ReadData(in, nullptr);
    in.Close();
}

// What a run times: the section or its lines, written, read or both.
enum Steps { WrittenAndRead, Written, Read };

// Arguments: the rows per block (1,000, 10,000) and the cipher (plain, enciphered).
template <Steps steps>
void BM_Section(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    CAuxView& view = *s.view;
    Fill(view, kRowCounts[k]);
    const CString path = PathOf(s, "section.kvf");
    WriteSection(view, path, password);
    for (auto _ : state) {
        if (steps != Read)
            WriteSection(view, path, password);
        if (steps != Written)
            ReadSection(view, path, password);
        if (view.m_arrToolRows[25].GetSize() != kRowCounts[k])
            state.SkipWithError("the section did not read back");
    }
    state.SetItemsProcessed(state.iterations() * CAuxModel::ToolCount * kRowCounts[k]);
}

template <Steps steps>
void BM_SameLines(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    const std::vector<CString>& lines = s.lines[k];
    const CString path = PathOf(s, "lines.kvf");
    WriteLines(lines, path, password);
    for (auto _ : state) {
        if (steps != Read)
            WriteLines(lines, path, password);
        if (steps != Written && ReadLines(path, password) != static_cast<int>(lines.size()))
            state.SkipWithError("the lines did not read back");
    }
    state.SetItemsProcessed(state.iterations() * CAuxModel::ToolCount * kRowCounts[k]);
}

void Register(const char* name, void (*bench)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, bench)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
}

// Each step beside its lines, so that a ratio is read from neighbouring runs.
const bool kRegistered = [] {
    Register("BM_SectionWrittenAndRead", BM_Section<WrittenAndRead>);
    Register("BM_SameLinesThroughTheFile", BM_SameLines<WrittenAndRead>);
    Register("BM_SectionWritten", BM_Section<Written>);
    Register("BM_SameLinesWritten", BM_SameLines<Written>);
    Register("BM_SectionRead", BM_Section<Read>);
    Register("BM_SameLinesRead", BM_SameLines<Read>);
    return true;
}();

const bool g_released = ReleaseBeforeExit([] {
    TheSetup().view.reset();
    // The setup lives as long as the process, its folder's destructor never runs: the written
    // sections would stay behind after every run.
    TheSetup().folder.remove();
});

} // namespace tools_section_bench
